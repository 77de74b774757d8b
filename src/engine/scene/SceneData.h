#pragma once
// Object descriptions that prefab files, screen scenes and Tiled levels turn
// into, and the builder that makes live objects of them.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Scene;

struct ComponentDesc {
    std::string type;     // registered class name
    nlohmann::json fields = nlohmann::json::object();
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    std::string layer;  // layer name; "" is layer 0
    bool active = true;
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    // Key that references in the same file use: {"$ref": key}. Prefabs use
    // child paths ("Arm/Hand"), levels use Tiled object ids.
    std::string key;
};

// Where a description came from, for error messages.
struct BuildContext {
    std::string file;
};

// Builds live objects under parent (or as roots). Nothing runs yet; the
// caller activates the roots. Throws LoadError naming file, object, field.
std::vector<GameObject*> buildObjects(Scene& scene, const std::vector<ObjectDesc>& descs, Transform* parent,
                                      const BuildContext& ctx);

// Sets one registered field of a component from JSON (exposed for tools and
// tests). refs maps reference keys to built objects.
void applyField(Component& c, const std::string& field, const nlohmann::json& value,
                const std::map<std::string, GameObject*>& refs, const std::string& where);

// Field values as JSON (for the dump and the trace); null for references
// in lists.
nlohmann::json fieldValue(Component& c, const std::string& field);

// A description of a component made in code, from the values of all its
// registered fields: code that writes descriptions (the Tiled reader's
// tilemaps) fills in the component itself and names no field by hand.
// References are left out (descriptions set them by key). Throws LoadError
// when the class is not registered.
ComponentDesc describe(Component& c, const std::type_info& type);
template <class T>
ComponentDesc describe(T& c) {
    return describe(c, typeid(T));
}

}  // namespace eng
