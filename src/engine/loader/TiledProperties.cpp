/*
 * Reads custom properties into a list and writes them onto an object description. parse checks
 * that each value fits its declared type, so the later steps start from well-formed pairs. applyTo
 * then takes each property through resolve, which finds the field it means, convert, which shapes
 * the value for that field's kind, and named, which checks assets, before PrefabReader stores it.
 * List items take a detour: they are gathered by index and stored together after all other
 * properties. Errors are thrown as LoadError, with the place in the map put in front.
 */
#include "engine/loader/TiledProperties.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/io/Errors.h"
#include "engine/io/JsonText.h"
#include "engine/loader/AssetNames.h"
#include "engine/loader/PrefabReader.h"
#include "engine/loader/TiledJson.h"
#include "engine/loader/TiledPaths.h"
#include "engine/scene/Registry.h"

namespace eng {

using nlohmann::json;

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string trim(const std::string& s) {
    // Strips spaces and tabs only; text made of nothing else becomes "".
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Splits at commas, with or without one pair of outer brackets: "[1, 2]" gives "1" and "2". Empty
// items are kept, so "" gives one empty item and "1,,2" gives three; callers decide whether to
// drop or refuse them.
std::vector<std::string> splitList(std::string s) {
    s = trim(s);
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(',', start);
        if (end == std::string::npos) end = s.size();
        out.push_back(trim(s.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

// "#AARRGGBB" (as Tiled writes it) or "#RRGGBB" to [r, g, b, a].
json tiledColour(const json& v, const std::string& where) {
    std::string s = v.is_string() ? v.get<std::string>() : "";
    // The leading # is optional.
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    bool hex = !s.empty() && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!hex || (s.size() != 6 && s.size() != 8)) fail(where, "expects a colour \"#aarrggbb\", got " + v.dump());
    // Reads the two hex digits at i as 0 to 1. In "#80FF0000" the alpha comes first, so the result
    // is [1, 0, 0, 0.502], with 128 / 255 as its last number.
    auto byte = [&](size_t i) { return static_cast<float>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
    if (s.size() == 6) return json::array({byte(0), byte(2), byte(4), 1.0f});
    return json::array({byte(2), byte(4), byte(6), byte(0)});
}

// What a property name points at. The component keeps the child path for PrefabReader, while the
// type is its last part, used for the registry lookup and in messages. The index stays -1 when the
// name means the whole field.
struct Target {
    std::string component;  // "Type" or "Child/Path/Type"
    std::string type;
    std::string field;
    int index = -1;  // an item of a list field
    const FieldInfo* info = nullptr;
};

}  // namespace

TiledProperties TiledProperties::parse(const json& owner, const std::string& where) {
    TiledProperties p;
    if (!owner.is_object() || !owner.contains("properties")) return p;
    const json& list = owner["properties"];
    if (!list.is_array()) fail(where, "\"properties\" must be a list");
    std::set<std::string> names;
    for (auto& item : list) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string())
            fail(where, "a property without a name");
        TiledProperty prop;
        prop.name = item["name"].get<std::string>();
        std::string at = where + ": property " + inQuotes(prop.name);
        // Duplicates are refused here, so find() has at most one match.
        if (!names.insert(prop.name).second) fail(at, "is given twice");
        // A property without a type counts as a string.
        prop.type = item.contains("type") ? tiled::text(item, "type", at) : "string";
        if (!item.contains("value")) fail(at, "has no value");
        prop.value = item["value"];
        const json& v = prop.value;
        bool fits;
        // An int must be written as a JSON integer, so 3.0 does not pass, while a float takes 3 as
        // well.
        if (prop.type == "bool") fits = v.is_boolean();
        else if (prop.type == "int" || prop.type == "object") fits = v.is_number_integer();
        else if (prop.type == "float") fits = v.is_number();
        else if (prop.type == "string" || prop.type == "color" || prop.type == "file") fits = v.is_string();
        else if (prop.type == "class") fits = v.is_object();
        else fail(at, "unknown property type " + inQuotes(prop.type) + " (Tiled writes bool, int, float, string, "
                                                                       "color, file, object and class)");
        if (!fits) fail(at, "holds " + v.dump().substr(0, 40) + ", which is no " + prop.type);
        p.list_.push_back(std::move(prop));
    }
    return p;
}

// The pointer goes into list_ and lives only as long as this object keeps its list.
const TiledProperty* TiledProperties::find(const std::string& name) const {
    for (auto& p : list_)
        if (p.name == name) return &p;
    return nullptr;
}

std::string TiledProperties::text(const std::string& name, const std::string& fallback,
                                  const std::string& where) const {
    const TiledProperty* p = find(name);
    if (!p) return fallback;
    if (!p->value.is_string()) fail(where, "property " + inQuotes(name) + " expects a string");
    return p->value.get<std::string>();
}

// Goes by the JSON value and not by the declared type, so an int property is fine here. A missing
// property gives the fallback, but one with a wrong value throws.
float TiledProperties::number(const std::string& name, float fallback, const std::string& where) const {
    const TiledProperty* p = find(name);
    if (!p) return fallback;
    return tiled::numberOf<float>(p->value, "property " + inQuotes(name), where);
}

// A float property passes when it holds a whole number: 2.0 gives 2, and 2.5 throws.
int TiledProperties::integer(const std::string& name, int fallback, const std::string& where) const {
    const TiledProperty* p = find(name);
    if (!p) return fallback;
    return tiled::numberOf<int>(p->value, "property " + inQuotes(name), where);
}

// Stops at the first unknown property in file order; the known names are listed in the set's
// sorted order.
void TiledProperties::allowOnly(const std::set<std::string>& names, const std::string& where) const {
    for (auto& p : list_) {
        if (names.count(p.name)) continue;
        std::string known;
        for (auto& n : names) known += (known.empty() ? "" : ", ") + n;
        fail(where, "unknown property " + inQuotes(p.name) + (known.empty() ? "" : " (known here: " + known + ")"));
    }
}

namespace {

// Finds the field that a property name means. An index suffix is cut off first; what remains is
// either qualified with a component, looked up in the registry, or a bare field name, searched for
// among the object's own components.
Target resolve(const ObjectDesc& d, const std::string& name, const std::string& where) {
    Target t;
    std::string s = name;
    if (!s.empty() && s.back() == ']') {
        size_t open = s.rfind('[');
        // In "points[2]" the bracket is at 6 and the size is 9, so one character is taken from 7
        // on: "2". Signs and blanks are refused along with other non-digits.
        std::string digits = open == std::string::npos ? "" : s.substr(open + 1, s.size() - open - 2);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            fail(where, "a list item is written field[0], field[1], ...");
        t.index = std::atoi(digits.c_str());
        s = s.substr(0, open);
    }
    // The last dot separates the field: "Arm/Hand/BoxCollider.size" gives that component path, the
    // type "BoxCollider" and the field "size". Only the type and field are checked here, not
    // whether the object has such a component.
    size_t dot = s.rfind('.');
    if (dot != std::string::npos) {
        t.component = s.substr(0, dot);
        t.field = s.substr(dot + 1);
        size_t slash = t.component.rfind('/');
        t.type = slash == std::string::npos ? t.component : t.component.substr(slash + 1);
        const TypeInfo* info = registry().find(t.type);
        if (!info) fail(where, "unknown component type " + inQuotes(t.type));
        t.info = info->field(t.field);
        if (!t.info) fail(where, t.type + " has no field " + inQuotes(t.field));
        return t;
    }
    t.field = s;
    std::vector<std::string> owners;
    std::string all;
    // Each component's type goes into the list for the error message, even if the registry does
    // not know it.
    for (auto& c : d.components) {
        all += (all.empty() ? "" : ", ") + c.type;
        const TypeInfo* info = registry().find(c.type);
        const FieldInfo* f = info ? info->field(s) : nullptr;
        if (!f) continue;
        bool seen = false;
        // Several components of one type count as one owner, so they do not make the name
        // ambiguous.
        for (auto& o : owners) seen = seen || o == c.type;
        if (seen) continue;
        owners.push_back(c.type);
        t.info = f;
    }
    if (owners.empty())
        fail(where, "no component of this object has a field " + inQuotes(s) +
                        (all.empty() ? " (it has no components)" : " (it has " + all + ")"));
    if (owners.size() > 1)
        fail(where, inQuotes(s) + " is a field of both " + owners[0] + " and " + owners[1] + ": write " + owners[0] +
                        "." + s + " or " + owners[1] + "." + s);
    t.component = t.type = owners[0];
    return t;
}

// Turns a property's value into the JSON that the target field takes, or throws. The element flag
// says that the value is one item of a list field, which is then treated like a plain field of the
// same kind.
json convert(const TiledProperty& p, const Target& t, bool element, const std::set<int>& ids, const DataPath& file,
             const std::string& where) {
    FieldKind k = t.info->kind;
    std::string wanted = std::string(fieldKindName(k)) + (t.info->list && !element ? " list" : "");
    // Never returns: fail throws. The callers below can therefore go on as if the kind were right.
    auto bad = [&]() -> json {
        fail(where, "a " + p.type + " property cannot set " + t.type + "." + t.field + " (a " + wanted +
                        "): give the property a fitting type");
    };
    const json& v = p.value;
    // A whole list comes as JSON text in a string property and is returned as parsed. Valid JSON
    // that is no list, such as 5, drops through to the message below.
    if (t.info->list && !element) {
        if (p.type != "string") bad();
        try {
            json list = parseJsonText(v.get<std::string>());
            if (list.is_array()) return list;
        } catch (const JsonTextError& e) {
            fail(where, std::string("not a JSON list: ") + e.what());
        }
        fail(where, "a list field takes a JSON list such as [1, 2], or properties " + t.field + "[0], " + t.field +
                        "[1], ...");
    }
    if (p.type == "bool") {
        if (k != FieldKind::Bool) bad();
        return v;
    }
    if (p.type == "int") {
        if (k != FieldKind::Int && k != FieldKind::Float && k != FieldKind::Layers) bad();
        // parse let any integer through; this refuses one beyond the range of int, such as
        // 3000000000.
        return tiled::numberOf<int>(v, "the value", where);
    }
    if (p.type == "float") {
        if (k != FieldKind::Float) bad();
        return tiled::numberOf<float>(v, "the value", where);
    }
    if (p.type == "color") {
        if (k != FieldKind::Color) bad();
        return tiledColour(v, where);
    }
    if (p.type == "string") {
        std::string s = v.is_string() ? v.get<std::string>() : "";
        switch (k) {
            case FieldKind::String:
            case FieldKind::Sprite:
            case FieldKind::Clip:
            case FieldKind::Prefab:
            // A colour typed into a string property is passed on as text and does not go through
            // tiledColour.
            case FieldKind::Color: return s;
            case FieldKind::Layers: {
                json names = json::array();
                // Blank items are dropped, so an empty string gives an empty list of layers.
                for (auto& n : splitList(s))
                    if (!n.empty()) names.push_back(n);
                return names;
            }
            case FieldKind::Vec2:
            case FieldKind::Vec3: {
                json out = json::array();
                for (auto& n : splitList(s)) {
                    char* end = nullptr;
                    // strtof sets errno on a range error but does not clear it on success, so an
                    // old value would be mistaken for a failure.
                    errno = 0;
                    float f = std::strtof(n.c_str(), &end);
                    // The number must use up the whole item: "1.5px" leaves end at the "p" and is
                    // refused, and so is the blank item of "1,,2".
                    if (n.empty() || *end) fail(where, "expects numbers \"x, y\", got " + inQuotes(s));
                    // strtof takes "nan" and "inf", and gives infinity past a float's range.
                    if (!std::isfinite(f) || errno == ERANGE)
                        fail(where, "expects finite numbers within a float's range, got " + inQuotes(n));
                    out.push_back(f);
                }
                return out;
            }
            default: bad();
        }
    }
    if (p.type == "file") {
        std::string s = v.is_string() ? v.get<std::string>() : "";
        if (k != FieldKind::Sprite && k != FieldKind::Clip && k != FieldKind::Prefab && k != FieldKind::String) bad();
        // An unset file property must return before namedFile, which refuses an empty path.
        if (s.empty()) return "";
        // The path is checked for each kind, although sprites, clips and prefabs keep only the
        // file's stem; a string field keeps the path.
        DataPath named = tiled::namedFile(file, s, "the file", where);
        return k == FieldKind::String ? named.path : fileStem(s);
    }
    if (p.type == "object") {
        if (k != FieldKind::Object && k != FieldKind::Component) bad();
        int id = tiled::numberOf<int>(v, "an object reference", where);
        // Tiled writes 0 for a reference to no object, which becomes null.
        if (id == 0) return nullptr;
        if (!ids.count(id)) fail(where, "refers to object " + std::to_string(id) + ", which is not in this map");
        // The id is stored as a string under "$ref"; it is known to be in ids at this point.
        return json{{"$ref", std::to_string(id)}};
    }
    // parse accepts class properties, so a map may carry them where they are skipped; they fail
    // only when applied to a field.
    if (p.type == "class") fail(where, "class properties are not read: write one property per field (Component.field)");
    fail(where, "unknown property type " + inQuotes(p.type));
}

// A sprite, clip or template that the value names must exist.
json named(const Target& t, json value, const std::string& where) {
    // Values other than strings, such as the null of an unset reference, name no asset and pass.
    auto check = [&](const json& v) {
        if (!v.is_string()) return;
        if (std::string what = missingAsset(t.info->kind, v.get<std::string>()); !what.empty()) fail(where, what);
    };
    if (value.is_array())
        for (auto& item : value) check(item);
    else
        check(value);
    return value;
}

}  // namespace

// Applies the properties in list order, except that list items wait until the loop is done. A
// throw midway leaves the object with the properties already applied.
void TiledProperties::applyTo(ObjectDesc& d, const std::set<int>& ids, const DataPath& file, const std::string& where,
                              const std::set<std::string>& skip) const {
    struct Items {
        Target target;
        std::map<int, json> byIndex;
        std::string where;
    };
    std::map<std::string, Items> lists;
    for (auto& p : list_) {
        if (skip.count(p.name)) continue;
        std::string at = where + ": property " + inQuotes(p.name);
        // These names, and "active" below, are taken before any field lookup, so a component field
        // of the same name has to be written as Component.field.
        if (p.name == "tag" || p.name == "layer") {
            if (!p.value.is_string()) fail(at, "expects a string");
            std::string s = p.value.get<std::string>();
            if (p.name == "tag") {
                d.tag = s;
            } else {
                // Layers must be known by name; a tag may be any string.
                if (layers::fromName(s) < 0) fail(at, "unknown layer " + inQuotes(s));
                d.layer = s;
            }
            continue;
        }
        if (p.name == "active") {
            if (!p.value.is_boolean()) fail(at, "expects a bool");
            d.active = p.value.get<bool>();
            continue;
        }
        Target t = resolve(d, p.name, at);
        if (t.index >= 0) {
            if (!t.info->list) fail(at, t.type + "." + t.field + " is not a list");
            // The key is built from the resolved target, so "points[0]" and "Path.points[1]" land
            // in the same list when Path is the only owner of points.
            auto& items = lists[t.component + "." + t.field];
            items.target = t;
            items.where = at;
            // If two spellings name the same index, the later one wins.
            items.byIndex[t.index] = named(t, convert(p, t, true, ids, file, at), at);
            continue;
        }
        PrefabReader::overrideField(d, t.component, t.field, named(t, convert(p, t, false, ids, file, at), at), at);
    }
    // The items could not be stored one by one above, because they may come in any order and the
    // list is complete only now.
    for (auto& [name, items] : lists) {
        json arr = json::array();
        for (auto& [index, value] : items.byIndex) {
            // The map yields ascending indices, so a gap shows when an index runs ahead of the
            // list: with 0, 1 and 3, the array holds two items at 3 and [2] is reported missing.
            if (index != static_cast<int>(arr.size()))
                fail(items.where, name + "[" + std::to_string(arr.size()) + "] is missing");
            arr.push_back(value);
        }
        PrefabReader::overrideField(d, items.target.component, items.target.field, arr, items.where);
    }
}

}  // namespace eng
