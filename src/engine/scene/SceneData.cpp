/*
 * Turns object descriptions into objects in a scene, and component fields back into JSON.
 * buildObjects() works in two passes: create() makes the objects with their components and records
 * their keys in refs, then applyField() finds each field in the registry, checks its JSON value
 * and writes it through the field's address. setOne() converts one value, for single fields and
 * list elements alike. A rejected value throws a LoadError whose text carries the file, object and
 * field. fieldValue() and describe() read through the same registry entries.
 */
#include "engine/scene/SceneData.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/io/Errors.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace eng {

using nlohmann::json;

namespace {

// Being noreturn, it can end a function that returns a value, as in vector() and colour().
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

// "an Animator", "a Rigidbody2D".
std::string withArticle(const std::string& noun) {
    const bool vowel = !noun.empty() && std::string("AEIOU").find(noun[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + noun;
}

// Keeps messages short: text over 40 characters is cut to 37 and three dots, which is 40 again.
std::string shortJson(const json& v) {
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Whole numbers are accepted too: 3 becomes 3.0f. The value is read as a double first so that the
// range test can see one such as 1e39, which is finite as a double but above a float's maximum of
// about 3.4e38.
float number(const json& v, const std::string& where, const char* kind) {
    if (!v.is_number()) fail(where, std::string("expects ") + kind + ", got " + shortJson(v));
    double d = v.get<double>();
    // Past a float's range the conversion is undefined, and NaN or infinity
    // poisons whatever it is added to.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        fail(where, std::string("expects ") + kind + " within a float's range, got " + shortJson(v));
    return static_cast<float>(d);
}

int wholeNumber(const json& v, const std::string& where) {
    // A number written with a fraction, even 3.0, is stored as floating point by the JSON library
    // and is refused here.
    if (!v.is_number_integer()) fail(where, "expects int, got " + shortJson(v));
    // The library keeps signed and unsigned values apart, so each is compared in its own 64-bit
    // type; a huge unsigned value read as signed could turn negative and pass. 2147483648 is one
    // above the limit and fails.
    bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                       : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                             v.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) fail(where, "expects int, a whole number of 32 bits, got " + shortJson(v));
    return static_cast<int>(v.get<int64_t>());
}

// Accepts an array or an object with x and y. For a vector3 the z may be left out. For a vector2
// an array of three is refused, while an object's z is still checked as a number and then dropped
// by setOne().
Vec3 vector(const json& v, const std::string& where, bool three) {
    const char* kind = three ? "vector3 [x, y, z]" : "vector2 [x, y]";
    if (v.is_array() && (v.size() == 2 || (three && v.size() == 3))) {
        Vec3 out;
        out.x = number(v[0], where, kind);
        out.y = number(v[1], where, kind);
        if (v.size() == 3) out.z = number(v[2], where, kind);
        return out;
    }
    if (v.is_object() && v.contains("x") && v.contains("y")) {
        return {number(v["x"], where, kind), number(v["y"], where, kind),
                v.contains("z") ? number(v["z"], where, kind) : 0.0f};
    }
    fail(where, std::string("expects ") + kind + ", got " + shortJson(v));
}

Color colour(const json& v, const std::string& where) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // The # is optional. Each pair of hex digits is divided by 255, with alpha last:
        // "#ff800080" gives red 1, green about 0.5, blue 0 and alpha about 0.5; six digits give
        // alpha 1.
        if (!s.empty() && s[0] == '#') s = s.substr(1);
        auto hex = [&](size_t i) {
            return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
        };
        // stoi throws when it finds no number in a pair. The empty catch lets that case fall
        // through to the same message as a text of the wrong length.
        try {
            if (s.size() == 6) return Color{hex(0), hex(2), hex(4), 1};
            if (s.size() == 8) return Color{hex(0), hex(2), hex(4), hex(6)};
            // Tiled writes #AARRGGBB.
        } catch (...) {
        }
        fail(where, "expects a colour \"#rrggbb\" or \"#rrggbbaa\", got " + shortJson(v));
    }
    // Array components are taken as they are, without dividing by 255, so full red is [1, 0, 0]. A
    // missing alpha means 1.
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        Color c;
        c.r = number(v[0], where, "colour");
        c.g = number(v[1], where, "colour");
        c.b = number(v[2], where, "colour");
        c.a = v.size() == 4 ? number(v[3], where, "colour") : 1.0f;
        return c;
    }
    fail(where, "expects a colour, got " + shortJson(v));
}

// A whole number is the mask itself, not the index of a layer: 3 selects layers 0 and 1. Names
// give one bit each and a list combines them, so names for layers 3 and 5 give 8 | 32 = 40.
LayerMask layerMask(const json& v, const std::string& where) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() ? v.get<uint64_t>() > 0xFFFFFFFFu : v.get<int64_t>() < 0)
            fail(where, "expects the bits of a layer mask (0 to 4294967295), got " + shortJson(v));
        return {static_cast<uint32_t>(v.get<uint64_t>())};
    }
    auto one = [&](const json& n) -> uint32_t {
        if (!n.is_string()) fail(where, "expects layer names, got " + shortJson(n));
        int l = layers::fromName(n.get<std::string>());
        if (l < 0) fail(where, "unknown layer \"" + n.get<std::string>() + "\"");
        return 1u << l;
    };
    if (v.is_string()) return {one(v)};
    if (v.is_array()) {
        LayerMask m;
        for (auto& n : v) m.bits |= one(n);
        return m;
    }
    fail(where, "expects a layer name or a list of layer names, got " + shortJson(v));
}

// null gives an empty text, so null in a sprite, clip or template field sets an empty name. Plain
// string fields do not come through here and refuse null.
std::string text(const json& v, const std::string& where, const char* kind) {
    if (v.is_null()) return "";
    if (!v.is_string()) fail(where, std::string("expects ") + kind + " (a name), got " + shortJson(v));
    return v.get<std::string>();
}

// Sprites, clips and templates are found by name in the game's own folders;
// a path in their place would point the readers elsewhere.
std::string assetName(const json& v, const std::string& where, const char* kind) {
    std::string name = text(v, where, kind);
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        fail(where, std::string("expects ") + kind + " by its name, not a path: got " + shortJson(v));
    return name;
}

// Looks an object up by its key in this build. Returns null for an explicit null or the key 0; a
// key that is not in refs is an error.
GameObject* reference(const json& v, const std::map<std::string, GameObject*>& refs, const std::string& where) {
    if (v.is_null()) return nullptr;
    std::string key;
    if (v.is_object() && v.contains("$ref")) {
        const json& k = v["$ref"];
        // A key that is not a string is turned into its JSON text, so {"$ref": 12} and {"$ref":
        // "12"} name the same object.
        key = k.is_string() ? k.get<std::string>() : k.dump();
    } else {
        fail(where, "expects an object reference {\"$ref\": ...}, got " + shortJson(v));
    }
    if (key == "0") return nullptr;  // Tiled's "no object"
    auto it = refs.find(key);
    if (it == refs.end()) fail(where, "refers to \"" + key + "\", which is not in this file");
    return it->second;
}

// addr must point at exactly the type that f.kind stands for, since a cast from void* checks
// nothing. For a component reference that is a plain Component*, not the Ref member.
void setOne(const FieldInfo& f, void* addr, const json& v, const std::map<std::string, GameObject*>& refs,
            const std::string& where) {
    switch (f.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) fail(where, "expects bool, got " + shortJson(v));
            *static_cast<bool*>(addr) = v.get<bool>();
            break;
        case FieldKind::Int:
            *static_cast<int*>(addr) = wholeNumber(v, where);
            break;
        case FieldKind::Float: *static_cast<float*>(addr) = number(v, where, "float"); break;
        case FieldKind::String:
            if (!v.is_string()) fail(where, "expects string, got " + shortJson(v));
            *static_cast<std::string*>(addr) = v.get<std::string>();
            break;
        case FieldKind::Vec2: *static_cast<Vec2*>(addr) = vector(v, where, false).xy(); break;
        case FieldKind::Vec3: *static_cast<Vec3*>(addr) = vector(v, where, true); break;
        case FieldKind::Color: *static_cast<Color*>(addr) = colour(v, where); break;
        case FieldKind::Layers: *static_cast<LayerMask*>(addr) = layerMask(v, where); break;
        case FieldKind::Sprite: static_cast<Sprite*>(addr)->name = assetName(v, where, "sprite"); break;
        case FieldKind::Clip: static_cast<AudioClip*>(addr)->name = assetName(v, where, "sound clip"); break;
        case FieldKind::Prefab: static_cast<Prefab*>(addr)->name = assetName(v, where, "template"); break;
        case FieldKind::Object: {
            // The components of the target can be tested here because buildObjects() has made
            // every object before it sets fields. A null reference skips these tests.
            GameObject* g = reference(v, refs, where);
            for (const TargetNeed& need : f.targetNeeds)
                if (g && !need.present(*g))
                    fail(where, "refers to \"" + g->name() + "\", which lacks " + need.what +
                                    ": name an object that has one");
            *static_cast<Ref<GameObject>*>(addr) = g;
            break;
        }
        case FieldKind::Component: {
            // Lists of component references are gathered by applyField.
            GameObject* g = reference(v, refs, where);
            // The lookup picks the component of the wanted type on the named object, so the data
            // names only the object and never the component.
            Component* c = g ? f.componentOf(g) : nullptr;
            if (g && !c) fail(where, "object \"" + g->name() + "\" has no " + f.refType);
            *static_cast<Component**>(addr) = c;
            break;
        }
    }
}

template <class T>
void assignList(void* addr, const json& v, const FieldInfo& f, const std::map<std::string, GameObject*>& refs,
                const std::string& where) {
    // The old contents are replaced, not extended. Sizing the vector first gives each element an
    // address for setOne() to write to, and the index joins the message, as in "field[2]". If an
    // element fails, the earlier ones are already written.
    auto& out = *static_cast<std::vector<T>*>(addr);
    out.clear();
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        setOne(f, &out[i], v[i], refs, where + "[" + std::to_string(i) + "]");
}

// Climbs from the object to its topmost ancestor, putting each name in front: an object C inside B
// inside A gives "A/B/C".
std::string objectPath(const GameObject* g) {
    std::string p = g->name();
    for (const Transform* t = g->transform().parent(); t; t = t->parent()) p = t->gameObject()->name() + "/" + p;
    return p;
}

}  // namespace

void applyField(Component& c, const std::string& field, const json& value,
                const std::map<std::string, GameObject*>& refs, const std::string& where) {
    const TypeInfo* info = registry().find(c.typeName());
    if (!info) fail(where, "unknown component type \"" + c.typeName() + "\"");
    const FieldInfo* f = info->field(field);
    std::string at = where + ": " + c.typeName() + "." + field;
    if (!f) fail(where, c.typeName() + " has no field \"" + field + "\"");
    void* addr = f->address(c);
    // The type of the Ref member is known only to the registry's setRefs, so the components are
    // gathered as plain pointers and handed over together. The member changes only after every
    // entry has been resolved.
    if (f->kind == FieldKind::Component) {
        std::vector<Component*> found;
        auto one = [&](const json& v, const std::string& w) {
            Component* comp = nullptr;
            setOne(*f, &comp, v, refs, w);
            found.push_back(comp);
        };
        // A single reference also goes through the list, as its one entry; that entry is null when
        // the data says null.
        if (!f->list) {
            one(value, at);
        } else {
            if (!value.is_array()) fail(at, std::string("expects a list of ") + fieldKindName(f->kind) + ", got " + shortJson(value));
            for (size_t i = 0; i < value.size(); ++i) one(value[i], at + "[" + std::to_string(i) + "]");
        }
        f->setRefs(addr, found);
        return;
    }
    if (!f->list) {
        setOne(*f, addr, value, refs, at);
        // The check sees the value after it is stored in the member, so a refused value is already
        // in the component when the error is thrown.
        if (f->check)
            if (std::string problem = f->check(addr); !problem.empty()) fail(at, problem);
        return;
    }
    if (!value.is_array()) fail(at, std::string("expects a list of ") + fieldKindName(f->kind) + ", got " + shortJson(value));
    switch (f->kind) {
        case FieldKind::Bool: {
            // A vector of bools packs its items into bits that have no address, so each value goes
            // through a local bool and not through assignList().
            auto& out = *static_cast<std::vector<bool>*>(addr);
            out.clear();
            for (size_t i = 0; i < value.size(); ++i) {
                bool b = false;
                setOne(*f, &b, value[i], refs, at + "[" + std::to_string(i) + "]");
                out.push_back(b);
            }
            break;
        }
        case FieldKind::Int: assignList<int>(addr, value, *f, refs, at); break;
        case FieldKind::Float: assignList<float>(addr, value, *f, refs, at); break;
        case FieldKind::String: assignList<std::string>(addr, value, *f, refs, at); break;
        case FieldKind::Vec2: assignList<Vec2>(addr, value, *f, refs, at); break;
        case FieldKind::Vec3: assignList<Vec3>(addr, value, *f, refs, at); break;
        case FieldKind::Color: assignList<Color>(addr, value, *f, refs, at); break;
        case FieldKind::Layers: assignList<LayerMask>(addr, value, *f, refs, at); break;
        case FieldKind::Sprite: assignList<Sprite>(addr, value, *f, refs, at); break;
        case FieldKind::Clip: assignList<AudioClip>(addr, value, *f, refs, at); break;
        case FieldKind::Prefab: assignList<Prefab>(addr, value, *f, refs, at); break;
        case FieldKind::Object: assignList<Ref<GameObject>>(addr, value, *f, refs, at); break;
        case FieldKind::Component: break;  // handled above
    }
    // For a list the check gets the whole vector, once all its elements are set.
    if (f->check)
        if (std::string problem = f->check(addr); !problem.empty()) fail(at, problem);
}

namespace {

// One value of a field's kind at a; references in lists are null (their
// element type is not known here).
json valueAt(const FieldInfo& f, void* a, bool inList) {
    // Object and component references come out as the object's name or null, not in the {"$ref"}
    // form that reference() reads.
    switch (f.kind) {
        case FieldKind::Bool: return *static_cast<bool*>(a);
        case FieldKind::Int: return *static_cast<int*>(a);
        case FieldKind::Float: return *static_cast<float*>(a);
        case FieldKind::String: return *static_cast<std::string*>(a);
        case FieldKind::Vec2: { auto v = *static_cast<Vec2*>(a); return json::array({v.x, v.y}); }
        case FieldKind::Vec3: { auto v = *static_cast<Vec3*>(a); return json::array({v.x, v.y, v.z}); }
        case FieldKind::Color: { auto v = *static_cast<Color*>(a); return json::array({v.r, v.g, v.b, v.a}); }
        case FieldKind::Layers: return static_cast<LayerMask*>(a)->bits;
        case FieldKind::Sprite: return static_cast<Sprite*>(a)->name;
        case FieldKind::Clip: return static_cast<AudioClip*>(a)->name;
        case FieldKind::Prefab: return static_cast<Prefab*>(a)->name;
        case FieldKind::Object: {
            GameObject* g = static_cast<Ref<GameObject>*>(a)->get();
            return g ? json(g->name()) : json(nullptr);
        }
        case FieldKind::Component: {
            Component* comp = inList ? nullptr : f.getRef(a);
            return comp ? json(comp->gameObject()->name()) : json(nullptr);
        }
    }
    return nullptr;
}

json valueOf(const FieldInfo& f, Component& c) {
    void* a = f.address(c);
    if (!f.list) return valueAt(f, a, false);
    // A list of bools has no elements function, so it gives null here.
    if (!f.elements) return nullptr;
    json out = json::array();
    for (void* e : f.elements(a)) out.push_back(valueAt(f, e, true));
    return out;
}

}  // namespace

// An unknown class or field gives null and no error, which looks the same as an empty reference.
json fieldValue(Component& c, const std::string& field) {
    const TypeInfo* info = registry().find(c.typeName());
    const FieldInfo* f = info ? info->field(field) : nullptr;
    return f ? valueOf(*f, c) : json(nullptr);
}

// The class is found by the C++ type passed in, not by the component's own type name. type must be
// the real class of c, because the registered addresses cast c to it. An unregistered class
// throws.
ComponentDesc describe(Component& c, const std::type_info& type) {
    const TypeInfo* info = registry().find(std::type_index(type));
    if (!info) throw LoadError(std::string("no component class is registered for ") + type.name());
    ComponentDesc d;
    d.type = info->name;
    // References are left out, since a description made from one component has no keys for other
    // objects.
    for (const FieldInfo& f : info->fields)
        if (f.kind != FieldKind::Object && f.kind != FieldKind::Component) d.fields[f.name] = valueOf(f, c);
    return d;
}

namespace {

// Links a made object to its description for the second pass. It points into the caller's list,
// which must stay unchanged until buildObjects() is done.
struct Pending {
    GameObject* obj;
    const ObjectDesc* desc;
};

// Makes one object and then its children, depth first, so a parent stands before its descendants
// in out. Field values are not touched yet.
void create(Scene& scene, const ObjectDesc& d, Transform* parent, const BuildContext& ctx,
            std::vector<Pending>& out, std::map<std::string, GameObject*>& refs, const std::string& pathPrefix) {
    GameObject* g = scene.createObject(d.name, parent);
    std::string where = ctx.file + ": object \"" + pathPrefix + d.name + "\"";
    g->setTag(d.tag);
    if (!d.layer.empty()) {
        int l = layers::fromName(d.layer);
        if (l < 0) fail(where, "unknown layer \"" + d.layer + "\"");
        g->setLayer(l);
    }
    g->setActive(d.active);
    g->transform().setLocalPosition(d.position);
    g->transform().setLocalRotation(d.rotation);
    g->transform().setLocalScale(d.scale);
    // Noted before the components are added, so an error in them or in the children finds the
    // object in the list to discard.
    out.push_back({g, &d});
    std::vector<const TypeInfo*> types;
    // Components are added in the order of the description; buildObjects() later pairs the two by
    // index, so nothing may be skipped or put in between.
    for (auto& cd : d.components) {
        const TypeInfo* info = registry().find(cd.type);
        if (!info || !info->make) fail(where, "unknown component type \"" + cd.type + "\"");
        g->addComponent(info->make(), info->name);
        types.push_back(info);
    }
    // Needs are tested after all the components are there, so their order in the data does not
    // matter.
    for (const TypeInfo* info : types)
        for (const NeedInfo& need : info->needs)
            if (!need.present(*g))
                fail(where, info->name + " needs " + withArticle(GameObject::typeNameOf(*need.type)) + " on its object");
    // An object without a key cannot be referred to. If a key occurs twice, the later object takes
    // it.
    if (!d.key.empty()) refs[d.key] = g;
    // The prefix grows with the depth: under "Level" a child "Bag" is reported as "Level/Bag".
    for (auto& child : d.children) create(scene, child, &g->transform(), ctx, out, refs, pathPrefix + d.name + "/");
}

}  // namespace

// Returns the top objects in the order of descs. They are not activated here: the creation steps
// wait for Scene::activate() or activateAll().
std::vector<GameObject*> buildObjects(Scene& scene, const std::vector<ObjectDesc>& descs, Transform* parent,
                                      const BuildContext& ctx) {
    std::vector<Pending> made;
    std::map<std::string, GameObject*> refs;
    std::vector<GameObject*> roots;
    try {
        for (auto& d : descs) {
            // create() adds the parent before its children, so the top object is at the old size
            // of made. If the first description makes three objects, the second one's top is at
            // index 3.
            size_t first = made.size();
            create(scene, d, parent, ctx, made, refs, "");
            roots.push_back(made[first].obj);
        }
        // Fields after every object exists, so references can point anywhere
        // in the file.
        for (auto& p : made) {
            // This path climbs past the given parent to the scene's root, so it can be longer than
            // the one create() reports.
            std::string where = ctx.file + ": object \"" + objectPath(p.obj) + "\"";
            const auto& comps = p.obj->components();
            for (size_t i = 0; i < p.desc->components.size(); ++i) {
                const ComponentDesc& cd = p.desc->components[i];
                if (!cd.fields.is_object()) fail(where, cd.type + ": fields must be an object");
                for (auto it = cd.fields.begin(); it != cd.fields.end(); ++it)
                    applyField(*comps[i], it.key(), it.value(), refs, where);
            }
        }
    } catch (...) {
        // A broken description leaves nothing half made behind.
        std::vector<GameObject*> tops;
        // Only the top objects are passed on, because discard() takes their descendants along;
        // passing a child as well would free it twice. Objects that were already under the parent
        // are not in made and stay.
        for (auto& p : made)
            if (p.obj->transform().parent() == parent) tops.push_back(p.obj);
        for (GameObject* g : tops) scene.discard(g);
        // Passes the same error on to the caller after the clean-up.
        throw;
    }
    return roots;
}

}  // namespace eng
