/*
 * Walks a JSON document depth first, gathers each sprite name with its path, and reports the names
 * the atlas lacks. scan() goes through arrays and objects and hands a value to take() when its key
 * or the registry marks it as naming sprites; take() calls scan() again for objects nested in that
 * value. Both append to the one vector that spriteReferences() owns.
 */
#include "engine/render/SpriteCheck.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Registry.h"

namespace eng {

using nlohmann::json;

namespace {

bool namesSprites(const std::string& key) {
    auto ends = [&](const char* tail) {
        std::string t = tail;
        // The key must be longer than the ending, so a bare "Sprite" does not count.
        return key.size() > t.size() && key.compare(key.size() - t.size(), t.size(), t) == 0;
    };
    return key == "sprite" || key == "sprites" || key == "frames" || ends("Sprite") || ends("Sprites");
}

// An unknown type or field gives false, which leaves the key's name to decide.
bool spriteField(const Registry& types, const std::string& type, const std::string& key) {
    const TypeInfo* info = types.find(type);
    const FieldInfo* f = info ? info->field(key) : nullptr;
    return f && f->kind == FieldKind::Sprite;
}

class Scanner {
public:
    Scanner(const Registry& types, std::vector<SpriteReference>& out) : types_(types), out_(out) {}

    // type stands in for objects without a "type" of their own; array elements are not given it.
    void scan(const json& v, const std::string& where, const std::string& type = "") {
        if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) scan(v[i], where + "[" + std::to_string(i) + "]");
            return;
        }
        if (!v.is_object()) return;
        // A Tiled property.
        if (v.contains("name") && v.contains("value") && v["name"].is_string() && v["value"].is_string() &&
            namesSprites(v["name"].get<std::string>()))
            take(v["value"], where + ".value");
        std::string ownType = v.contains("type") && v["type"].is_string() ? v["type"].get<std::string>() : type;
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::string path = where.empty() ? it.key() : where + "." + it.key();
            if (namesSprites(it.key()) || spriteField(types_, ownType, it.key())) {
                take(it.value(), path);
            } else if (it.key() == "fields" && it.value().is_object()) {
                // Overrides of a nested template, by component type.
                for (auto c = it.value().begin(); c != it.value().end(); ++c)
                    scan(c.value(), path + "." + c.key(), c.key());
            } else {
                // Bare strings are dropped by scan(), so a Tiled property's value, taken above, is
                // not listed twice when the loop reaches it.
                scan(it.value(), path);
            }
        }
    }

private:
    void take(const json& v, const std::string& where) {
        if (v.is_string()) {
            if (!v.get<std::string>().empty()) out_.push_back({v.get<std::string>(), where});
        } else {
            // In a list this finds only nested objects and lists; the loop below adds the strings,
            // with paths such as "frames[2]".
            scan(v, where);
            if (v.is_array())
                for (size_t i = 0; i < v.size(); ++i)
                    if (v[i].is_string() && !v[i].get<std::string>().empty())
                        out_.push_back({v[i].get<std::string>(), where + "[" + std::to_string(i) + "]"});
        }
    }

    const Registry& types_;
    std::vector<SpriteReference>& out_;
};

}  // namespace

std::vector<SpriteReference> spriteReferences(const json& doc, const Registry& types) {
    std::vector<SpriteReference> out;
    Scanner(types, out).scan(doc, "");
    return out;
}

std::vector<std::string> missingSprites(const json& doc, const std::string& file, const Atlas& atlas,
                                        const Registry& types) {
    // A name missing in two places gives two lines, each with its own path.
    std::vector<std::string> out;
    for (const SpriteReference& r : spriteReferences(doc, types))
        if (!atlas.has(r.name))
            out.push_back(file + ": sprite \"" + r.name + "\" is not in the atlas (at " + r.where + ")");
    return out;
}

}  // namespace eng
