/*
 * Keeps the tables that lead from a name to a TypeInfo and from a C++ type to that name. A lookup
 * by type goes through both tables, and invokeHandler() goes from a component's type name to the
 * handlers of its class. Class-wide values sit in a separate list.
 */
#include "engine/scene/Registry.h"

#include <cstdio>

namespace eng {

const char* fieldKindName(FieldKind k) {
    switch (k) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vec2: return "vector2";
        case FieldKind::Vec3: return "vector3";
        case FieldKind::Color: return "colour";
        case FieldKind::Layers: return "layer mask";
        case FieldKind::Sprite: return "sprite";
        case FieldKind::Clip: return "sound clip";
        case FieldKind::Prefab: return "template";
        case FieldKind::Object: return "object reference";
        case FieldKind::Component: return "component reference";
    }
    return "?";
}

const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

Registry& registry() {
    static Registry r;
    return r;
}

// A name registered again reuses its map node, so TypeInfo pointers from find() stay valid. A
// class registered under two names is found by type under the later one.
TypeInfo& Registry::entry(const std::string& name, std::type_index type) {
    TypeInfo& info = types_[name];
    info.name = name;
    info.type = type;
    byType_[type] = name;
    return info;
}

const TypeInfo* Registry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : find(it->second);
}

// The scan keeps names unique; a replaced entry keeps its place in the list.
void Registry::putStatic(StaticInfo s) {
    for (auto& e : statics_)
        if (e.name == s.name) {
            e = std::move(s);
            return;
        }
    statics_.push_back(std::move(s));
}

bool invokeHandler(Component& c, const std::string& handler) {
    const TypeInfo* info = registry().find(c.typeName());
    if (!info) return false;
    auto it = info->handlers.find(handler);
    if (it == info->handlers.end()) return false;
    it->second(c);
    return true;
}

}  // namespace eng
