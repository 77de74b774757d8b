/*
 * Walks the objects of a scene and gathers the names of the sprites and clips they may use. Live
 * components are read through the registry's field list and templates through their JSON
 * descriptions; both paths end in the same sprite, clip, prefab and controller methods. A
 * template's fields can name further templates, so the walk goes on until no new name turns up.
 * Names are kept in sets, so one used twice is listed once.
 */
#include "engine/runtime/SceneAssets.h"

#include <typeindex>
#include <unordered_set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/io/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

class Collector {
public:
    void object(const GameObject& g) {
        for (const auto& c : g.components()) component(*c);
    }

    // Copies the sets into vectors, so the names come out in no fixed order.
    SceneAssets take() { return {{sprites_.begin(), sprites_.end()}, {clips_.begin(), clips_.end()}}; }

private:
    void component(Component& c) {
        // typeid gives the component's real class, so the lookup finds the fields of the derived
        // type although c is a Component&.
        if (const TypeInfo* info = registry().find(std::type_index(typeid(c)))) {
            for (const FieldInfo& f : info->fields) {
                // The address is untyped: kind and list together pick the cast, so a registered
                // field must really hold the type they state.
                void* at = f.address(c);
                if (f.kind == FieldKind::Sprite) {
                    if (f.list) {
                        for (const Sprite& s : *static_cast<std::vector<Sprite>*>(at)) sprite(s.name);
                    } else {
                        sprite(static_cast<Sprite*>(at)->name);
                    }
                } else if (f.kind == FieldKind::Prefab) {
                    if (f.list) {
                        for (const Prefab& p : *static_cast<std::vector<Prefab>*>(at)) prefab(p.name);
                    } else {
                        prefab(static_cast<Prefab*>(at)->name);
                    }
                } else if (f.kind == FieldKind::Clip) {
                    if (f.list) {
                        for (const AudioClip& a : *static_cast<std::vector<AudioClip>*>(at)) clip(a.name);
                    } else {
                        clip(static_cast<AudioClip*>(at)->name);
                    }
                }
            }
        }
        // The engine's own, also where no registry lists them.
        if (auto* r = dynamic_cast<SpriteRenderer*>(&c)) sprite(r->sprite.name);
        if (auto* m = dynamic_cast<SpriteMask*>(&c)) sprite(m->sprite.name);
        // An animator names only its controller; the sprites are the frames of that controller's
        // states.
        if (auto* a = dynamic_cast<Animator*>(&c)) controller(a->controller);
        if (auto* t = dynamic_cast<Tilemap*>(&c))
            for (const std::string& tile : t->tiles) sprite(tile);
    }

    // A template's description: the same rules on its fields as written.
    void description(const ObjectDesc& d) {
        for (const ComponentDesc& c : d.components) {
            const TypeInfo* info = registry().find(c.type);
            // Without a registered type there is no telling which keys hold asset names.
            if (!info || !c.fields.is_object()) continue;
            for (auto it = c.fields.begin(); it != c.fields.end(); ++it) {
                const FieldInfo* f = info->field(it.key());
                if (!f) continue;
                bool sprites = f->kind == FieldKind::Sprite, prefabs = f->kind == FieldKind::Prefab;
                bool clips = f->kind == FieldKind::Clip;
                // A controller is known by component type and key, not by field kind, yet the key
                // must still be registered to get this far.
                bool controllers = c.type == "Animator" && it.key() == "controller";
                if (!sprites && !prefabs && !clips && !controllers) continue;
                auto one = [&](const nlohmann::json& v) {
                    if (!v.is_string()) return;
                    if (sprites) sprite(v.get<std::string>());
                    else if (prefabs) prefab(v.get<std::string>());
                    else if (clips) clip(v.get<std::string>());
                    else controller(v.get<std::string>());
                };
                // A field may hold one name or an array of names; values that are not strings are
                // passed over.
                if (it.value().is_array()) {
                    for (const auto& v : it.value()) one(v);
                } else {
                    one(it.value());
                }
            }
        }
        for (const ObjectDesc& child : d.children) description(child);
    }

    void sprite(const std::string& name) {
        if (!name.empty()) sprites_.insert(name);
    }

    void clip(const std::string& name) {
        if (!name.empty()) clips_.insert(name);
    }

    // Templates and controllers that do not load are the loader's to report
    // when they are used; here they name nothing.
    void prefab(const std::string& name) {
        // The name is marked as seen before its description is read, so templates that name each
        // other come to an end: A leads to B, B leads back to A, and the second A returns here.
        if (name.empty() || !prefabsSeen_.insert(name).second) return;
        try {
            description(prefabs().get(name));
        } catch (const LoadError&) {
        }
    }

    void controller(const std::string& name) {
        // A controller that failed to load stays marked, so this collector does not try it again.
        if (name.empty() || !controllersSeen_.insert(name).second) return;
        try {
            for (const AnimatorState& s : animatorController(name)->states())
                for (const std::string& f : s.frames) sprite(f);
        } catch (const LoadError&) {
        }
    }

    std::unordered_set<std::string> sprites_, clips_, prefabsSeen_, controllersSeen_;
};

}  // namespace

SceneAssets sceneAssets(Scene& scene) {
    Collector c;
    for (const auto& g : scene.objects()) c.object(*g);
    return c.take();
}

}  // namespace eng
