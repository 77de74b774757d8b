#pragma once
// The custom properties of a Tiled map, layer, tile or object, and how they
// set the fields of the objects a level makes: "Component.field" (or just
// "field" when one component has it), "field[0]", "field[1]" for lists, and
// "tag", "layer", "active" for the object itself.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/AssetFiles.h"
#include "engine/scene/SceneData.h"

namespace eng {

struct TiledProperty {
    std::string name;
    std::string type;  // bool, int, float, string, color, file, object, class
    nlohmann::json value;
};

class TiledProperties {
public:
    // Tiled's "properties" list (absent is empty).
    static TiledProperties parse(const nlohmann::json& owner, const std::string& where);

    const std::vector<TiledProperty>& all() const { return list_; }
    const TiledProperty* find(const std::string& name) const;
    bool empty() const { return list_.empty(); }

    // Typed reads of properties that the loader itself uses.
    std::string text(const std::string& name, const std::string& fallback, const std::string& where) const;
    float number(const std::string& name, float fallback, const std::string& where) const;
    int integer(const std::string& name, int fallback, const std::string& where) const;
    // Fails naming where for any property outside names.
    void allowOnly(const std::set<std::string>& names, const std::string& where) const;

    // Sets the object's tag, layer, active flag and component fields from the
    // properties not in skip. objectIds are the ids that object properties
    // may name; file resolves file properties.
    void applyTo(ObjectDesc& d, const std::set<int>& objectIds, const DataPath& file, const std::string& where,
                 const std::set<std::string>& skip = {}) const;

private:
    std::vector<TiledProperty> list_;
};

}  // namespace eng
