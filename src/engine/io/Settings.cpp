/*
 * Answers lookups from one JSON object that is parsed on first use and then kept. values() takes
 * the text given to useText, or else the asset, and falls back to an empty object when that is
 * missing or broken, so the getters return the caller's default. reload() only clears flags; the
 * parsing happens at the next lookup.
 */
#include "engine/io/Settings.h"

#include <cstdio>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace eng {

namespace {

constexpr const char* kAsset = "settings.json";

struct Store {
    bool loaded = false;
    std::optional<std::string> override;  // text given by useText
    std::string file = kAsset;
    nlohmann::json values = nlohmann::json::object();
    std::set<std::string> reported;  // keys already said to be wrong
};

Store& store() {
    static Store s;
    return s;
}

const nlohmann::json& values() {
    Store& s = store();
    if (s.loaded) return s.values;
    // Set before reading, so a missing or broken file is tried and reported once rather than at
    // every lookup.
    s.loaded = true;
    s.values = nlohmann::json::object();
    std::optional<std::string> text = s.override ? s.override : readAsset(kAsset);
    if (!text) return s.values;
    try {
        nlohmann::json doc = parseJsonText(*text);
        if (doc.is_object()) s.values = std::move(doc);
        else std::fprintf(stderr, "%s: expected a JSON object; the defaults are used\n", s.file.c_str());
    } catch (const JsonTextError& e) {
        std::fprintf(stderr, "%s: not valid JSON (%s); the defaults are used\n", s.file.c_str(), e.what());
    }
    return s.values;
}

// The value of a key, or null when it is missing or of the wrong kind.
const nlohmann::json* lookUp(const std::string& key, bool (nlohmann::json::*is)() const noexcept, const char* kind) {
    const nlohmann::json& v = values();
    auto it = v.find(key);
    if (it == v.end()) return nullptr;
    if (((*it).*is)()) return &*it;
    // insert() succeeds only the first time, so a wrong key is reported once until reload().
    if (store().reported.insert(key).second)
        std::fprintf(stderr, "%s: \"%s\" must be %s; the default is used\n", store().file.c_str(), key.c_str(), kind);
    return nullptr;
}

}  // namespace

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    const nlohmann::json* v = lookUp(key, &nlohmann::json::is_string, "a text");
    return v ? v->get<std::string>() : defaultValue;
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    const nlohmann::json* v = lookUp(key, &nlohmann::json::is_boolean, "true or false");
    return v ? v->get<bool>() : defaultValue;
}

// Text given to useText survives this and is parsed again.
void Settings::reload() {
    store().loaded = false;
    store().reported.clear();
}

void Settings::useText(const std::string& json, const std::string& fileName) {
    Store& s = store();
    if (json.empty()) {
        s.override.reset();
        s.file = kAsset;
    } else {
        s.override = json;
        s.file = fileName;
    }
    reload();
}

}  // namespace eng
