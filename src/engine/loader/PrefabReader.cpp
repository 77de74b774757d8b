/*
 * Turns template and object JSON into ObjectDesc trees and reports bad data as LoadError with the
 * file and object. fromFolder gives the template library its reader, which guards against
 * recursion and calls readFile; that parses the tree with parseObject, checks its references and
 * builds it once as a trial. An object with a "prefab" starts from that template's tree and then
 * applies its own entries. Objects are known by keys, the path of names from the file's root, and
 * rebase moves a template's keys and references together to the place where it is put.
 */
#include "engine/loader/PrefabReader.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "engine/io/Errors.h"
#include "engine/io/JsonText.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"

namespace eng {

using nlohmann::json;

namespace {

const std::set<std::string> kObjectKeys = {"name",     "tag",   "layer",      "active",  "position",
                                           "rotation", "scale", "components", "children"};
// Allowed beside the keys above only when the object has a "prefab"; on a plain object "fields" is
// an unknown key.
const std::set<std::string> kInstanceOnlyKeys = {"prefab", "fields"};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string shortJson(const json& v) {
    std::string s = v.dump();
    // Keeps messages short: 37 characters and three dots make 40.
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// The key must be present, since at() throws the JSON library's own exception otherwise; callers
// test for it first.
std::string text(const json& j, const char* key, const std::string& where) {
    const json& v = j.at(key);
    if (!v.is_string()) fail(where, std::string("\"") + key + "\" expects a string, got " + shortJson(v));
    return v.get<std::string>();
}

float number(const json& v, const std::string& where, const std::string& what) {
    if (!v.is_number()) fail(where, what + " expects a number, got " + shortJson(v));
    double d = v.get<double>();
    // The number arrives as a double, so 1e39 is finite here but would not fit the float it is
    // cast to.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        fail(where, what + " expects a number within a float's range, got " + shortJson(v));
    return static_cast<float>(d);
}

// defaultZ fills in a missing third number: 0 for a position and 1 for a scale, so a scale of [2,
// 3] becomes 2, 3, 1.
Vec3 vector(const json& v, const std::string& where, const char* key, float defaultZ) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        fail(where, std::string("\"") + key + "\" expects [x, y] or [x, y, z], got " + shortJson(v));
    std::string what = std::string("\"") + key + "\"";
    return {number(v[0], where, what), number(v[1], where, what), v.size() == 3 ? number(v[2], where, what) : defaultZ};
}

// Calls fn for every {"$ref": key} inside a field value.
void forEachRef(json& v, const std::function<void(json& ref)>& fn) {
    if (v.is_object()) {
        // An object with "$ref" is a reference as a whole, so other keys beside it are not
        // searched. fn receives the stored value itself and may replace it.
        if (v.contains("$ref")) {
            fn(v["$ref"]);
            return;
        }
        for (auto& [k, item] : v.items()) forEachRef(item, fn);
    } else if (v.is_array()) {
        for (auto& item : v) forEachRef(item, fn);
    }
}

// References may be written as numbers too: 12 gives the key "12".
std::string refKey(const json& ref) { return ref.is_string() ? ref.get<std::string>() : ref.dump(); }

// With the prefix "Hall/Door", the template's root "." becomes "Hall/Door" and its child "Handle"
// becomes "Hall/Door/Handle".
std::string moveKey(const std::string& prefix, const std::string& key) {
    return key == "." ? prefix : PrefabReader::childKey(prefix, key);
}

// Keys and the references to them must move by the same prefix, or references inside the template
// would no longer find their objects.
void rebase(ObjectDesc& d, const std::string& prefix) {
    if (!d.key.empty()) d.key = moveKey(prefix, d.key);
    for (auto& c : d.components)
        forEachRef(c.fields, [&](json& ref) {
            std::string k = refKey(ref);
            // An empty reference and 0 are left as they are; checkReferences lets 0 pass without
            // looking it up.
            if (!k.empty() && k != "0") ref = moveKey(prefix, k);
        });
    for (auto& child : d.children) rebase(child, prefix);
}

const TypeInfo& componentType(const std::string& type, const std::string& where) {
    const TypeInfo* info = registry().find(type);
    // A registered type without a make function cannot be built as a component, so it is reported
    // like one that does not exist.
    if (!info || !info->make) fail(where, "unknown component type " + inQuotes(type));
    return *info;
}

void checkField(const TypeInfo& info, const std::string& field, const std::string& where) {
    if (!info.field(field)) fail(where, info.name + " has no field " + inQuotes(field));
}

ComponentDesc parseComponent(const json& j, const std::string& where) {
    if (!j.is_object() || !j.contains("type")) fail(where, "a component must be an object with a \"type\"");
    ComponentDesc c;
    c.type = text(j, "type", where);
    const TypeInfo& info = componentType(c.type, where);
    auto add = [&](const std::string& k, const json& v) {
        checkField(info, k, where);
        json value = v;
        // An empty reference means the root of the template, whose key is ".". When the template
        // is placed, rebase turns that into the key of the placed object.
        forEachRef(value, [](json& ref) {
            if (ref.is_string() && ref.get<std::string>().empty()) ref = ".";
        });
        c.fields[k] = std::move(value);
    };
    for (auto& [k, v] : j.items()) {
        if (k == "type") continue;
        // Fields may also be grouped: {"type": "Image", "fields": {"sprite": ...}}.
        if (k == "fields" && v.is_object() && !info.field("fields")) {
            // Grouped fields go through the same checks as flat ones. A type that has a field of
            // its own called "fields" does not get here.
            for (auto& [fk, fv] : v.items()) add(fk, fv);
            continue;
        }
        add(k, v);
    }
    return c;
}

// Walks one name at a time: "Body/Arm" finds Body among the root's children, then Arm among
// Body's. An empty path is the root itself, the first of several children with one name wins, and
// a missing step gives null.
ObjectDesc* findByPath(ObjectDesc& root, const std::string& path) {
    ObjectDesc* d = &root;
    size_t start = 0;
    while (d && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(start, end - start);
        ObjectDesc* next = nullptr;
        for (auto& c : d->children)
            if (c.name == name) {
                next = &c;
                break;
            }
        d = next;
        start = end + 1;
    }
    return d;
}

// Templates being read now, innermost last: a template that contains itself
// would otherwise recurse for ever.
std::vector<std::string>& readingStack() {
    // Shared by all readers, so a loop that runs through several templates is noticed as well.
    static std::vector<std::string> s;
    return s;
}

}  // namespace

// The root's "." does not appear in the keys below it: Arm under the root is "Arm", and Hand under
// that is "Arm/Hand".
std::string PrefabReader::childKey(const std::string& parentKey, const std::string& name) {
    return parentKey.empty() || parentKey == "." ? name : parentKey + "/" + name;
}

json PrefabReader::parseJson(const std::string& bytes, const std::string& file) {
    try {
        return parseJsonText(bytes);
    } catch (const JsonTextError& e) {
        throw LoadError(file + ": not valid JSON: " + e.what());
    }
}

ObjectDesc PrefabReader::instance(const std::string& prefab, const std::string& key) {
    // Rebasing works on this local tree, so the library's template keeps its own keys for the next
    // instance.
    ObjectDesc d = prefabs().get(prefab);
    rebase(d, key);
    return d;
}

void PrefabReader::overrideField(ObjectDesc& inst, const std::string& component, const std::string& field,
                                 const json& value, const std::string& where) {
    // "Body/Arm/Image" means the Image on the child Body/Arm; a plain "Image" has an empty path
    // and means the instance's root.
    size_t slash = component.rfind('/');
    std::string path = slash == std::string::npos ? "" : component.substr(0, slash);
    std::string type = slash == std::string::npos ? component : component.substr(slash + 1);
    ObjectDesc* target = findByPath(inst, path);
    if (!target) fail(where, "the template has no child " + inQuotes(path));
    for (auto& c : target->components) {
        // The first component of the type takes the value; a second one of the same type on that
        // object cannot be reached this way.
        if (c.type != type) continue;
        checkField(componentType(type, where), field, where);
        c.fields[field] = value;
        return;
    }
    fail(where, "the template has no " + type + (path.empty() ? "" : " on " + inQuotes(path)) + " (setting " + type +
                    "." + field + ")");
}

// parentKey builds the keys that references use, while parentDisplay builds the path shown in
// messages. They differ in a template, where the display path begins with the root's name and the
// key does not.
ObjectDesc PrefabReader::parseObject(const json& j, const std::string& file, const std::string& parentKey,
                                     const std::string& parentDisplay, bool templateRoot) {
    if (!j.is_object())
        fail(file, (parentDisplay.empty() ? std::string("an object") : "a child of " + inQuotes(parentDisplay)) +
                       " must be a JSON object, got " + shortJson(j));
    bool isInstance = j.contains("prefab");
    std::string firstWhere = file + ": " + (parentDisplay.empty() ? "object" : "a child of " + inQuotes(parentDisplay));

    ObjectDesc d;
    if (isInstance) {
        std::string prefab = text(j, "prefab", firstWhere);
        try {
            // The template comes first, so the entries read below replace or extend what it says.
            d = prefabs().get(prefab);
        } catch (const LoadError& e) {
            // Puts the place of use in front of the template's own message, so an error deep in
            // nested templates names the whole way down.
            fail(firstWhere, "template " + inQuotes(prefab) + ": " + e.what());
        }
    }
    if (j.contains("name"))
        d.name = text(j, "name", firstWhere);
    else if (!isInstance && templateRoot)
        d.name = fileStem(file);
    else if (!isInstance)
        fail(firstWhere, "has no \"name\"");

    std::string display = parentDisplay.empty() ? d.name : parentDisplay + "/" + d.name;
    std::string where = file + ": object " + inQuotes(display);
    std::string key = templateRoot ? "." : childKey(parentKey, d.name);
    // Must come before this object's own entries are read, as those already use this file's keys.
    // For a template whose root is itself an instance the key is ".", which leaves the inner keys
    // unchanged.
    if (isInstance) rebase(d, key);
    d.key = key;

    for (auto& [k, v] : j.items())
        if (!kObjectKeys.count(k) && !(isInstance && kInstanceOnlyKeys.count(k)))
            fail(where, "unknown key " + inQuotes(k));

    if (j.contains("tag")) d.tag = text(j, "tag", where);
    if (j.contains("layer")) {
        d.layer = text(j, "layer", where);
        // The layer table has to be set before objects are read, or layers other than the default
        // one are refused.
        if (layers::fromName(d.layer) < 0) fail(where, "\"layer\": unknown layer " + inQuotes(d.layer));
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) fail(where, "\"active\" expects true or false, got " + shortJson(j["active"]));
        d.active = j["active"].get<bool>();
    }
    // The whole vector is replaced: an instance that gives [x, y] gets z 0, not the z of its
    // template.
    if (j.contains("position")) d.position = vector(j["position"], where, "position", 0);
    if (j.contains("rotation")) d.rotation = number(j["rotation"], where, "\"rotation\"");
    if (j.contains("scale")) d.scale = vector(j["scale"], where, "scale", 1);

    // Handled before "components" and "children", so overrides reach what the template brought,
    // not what this object adds.
    if (j.contains("fields")) {
        const json& f = j["fields"];
        if (!f.is_object()) fail(where, "\"fields\" expects {\"Component\": {\"field\": value}}");
        for (auto& [component, values] : f.items()) {
            if (!values.is_object()) fail(where, "\"fields\"." + component + " expects an object of field values");
            for (auto& [field, value] : values.items()) {
                json v = value;
                // The value is written in this file's terms and goes in after the rebase, so its
                // references stay as given; an empty one becomes "." here too.
                forEachRef(v, [](json& ref) {
                    if (ref.is_string() && ref.get<std::string>().empty()) ref = ".";
                });
                overrideField(d, component, field, v, where);
            }
        }
    }
    if (j.contains("components")) {
        const json& cs = j["components"];
        if (!cs.is_array()) fail(where, "\"components\" expects a list");
        // On an instance these are added after the template's components and do not replace them,
        // even when the type is the same.
        for (auto& c : cs) d.components.push_back(parseComponent(c, where));
    }
    if (j.contains("children")) {
        const json& cs = j["children"];
        if (!cs.is_array()) fail(where, "\"children\" expects a list");
        for (auto& c : cs) d.children.push_back(parseObject(c, file, key, display, false));
    }
    return d;
}

// Works in two passes: all keys are counted first, so a reference may point to an object that
// comes later in the file. Objects that share a path are accepted until something refers to it, as
// the reference would then be ambiguous.
void PrefabReader::checkReferences(const std::vector<ObjectDesc>& roots, const std::string& file) {
    std::map<std::string, int> keys;
    std::function<void(const ObjectDesc&)> count = [&](const ObjectDesc& d) {
        if (!d.key.empty()) ++keys[d.key];
        for (auto& c : d.children) count(c);
    };
    for (auto& r : roots) count(r);

    std::function<void(const ObjectDesc&, const std::string&)> check = [&](const ObjectDesc& d,
                                                                           const std::string& parent) {
        std::string display = parent.empty() ? d.name : parent + "/" + d.name;
        for (auto& c : d.components) {
            for (auto item = c.fields.begin(); item != c.fields.end(); ++item) {
                const std::string field = item.key();
                // forEachRef needs a value it may change, and the descriptions are const here.
                json copy = item.value();
                forEachRef(copy, [&](json& ref) {
                    std::string k = refKey(ref);
                    if (k == "0") return;
                    std::string where = file + ": object " + inQuotes(display) + ": " + c.type + "." + field;
                    auto it = keys.find(k);
                    if (it == keys.end()) fail(where, "refers to " + inQuotes(k) + ", which is not in this file");
                    if (it->second > 1)
                        fail(where, "refers to " + inQuotes(k) + ", but " + std::to_string(it->second) +
                                        " objects have that path: give them different names");
                });
            }
        }
        for (auto& c : d.children) check(c, display);
    };
    for (auto& r : roots) check(r, "");
}

ObjectDesc PrefabReader::readFile(const DataPath& file) {
    auto bytes = readData(file);
    if (!bytes) throw LoadError(file.path + ": no such template file");
    json j = parseJson(*bytes, file.path);
    if (!j.is_object()) throw LoadError(file.path + ": a template is one JSON object");
    ObjectDesc d;
    try {
        d = parseObject(j, file.path, "", "", true);
    } catch (const json::exception& e) {
        // Catches what the JSON library throws itself, so that callers have one kind of error to
        // handle.
        throw LoadError(file.path + ": " + e.what());
    }
    // Runs before the trial build, so a reference to an object that is not there is reported with
    // its component and field.
    checkReferences({d}, file.path);
    // Building it once here reports a bad field value against this file
    // rather than against whichever level places the template.
    Scene scratch("template check");
    checkUiData(buildObjects(scratch, {d}, nullptr, {file.path}), file.path);
    return d;
}

PrefabLibrary::Reader PrefabReader::fromFolder(DataPath folder) {
    // The folder is captured by value, because the reader outlives this call.
    return [folder](const std::string& name, std::string& fileOut) {
        // A template is named, not given as a path: a name cannot lead the
        // reader out of the template folder.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
            throw LoadError("\"" + name + "\" is not a template name (the name of a file in " + folder.path +
                            ", without .json)");
        DataPath file{folder.path + name + ".json", folder.origin};
        // Set before reading, so the caller knows the file even when reading it throws.
        fileOut = file.path;
        auto& stack = readingStack();
        for (auto& n : stack)
            if (n == name) {
                std::string chain;
                for (auto& s : stack) chain += s + " > ";
                throw LoadError(file.path + ": template " + inQuotes(name) + " contains itself (" + chain + name + ")");
            }
        stack.push_back(name);
        // The destructor takes the name off the stack when reading throws as well; a name left
        // behind would make the next read of that template look like a loop.
        struct Pop {
            ~Pop() { readingStack().pop_back(); }
        } pop;
        return readFile(file);
    };
}

}  // namespace eng
