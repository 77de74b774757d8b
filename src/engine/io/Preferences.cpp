/*
 * Keeps the preferences in one in-memory store that mirrors a JSON file. Reads and changes go
 * through loaded(), which compares the store's path with the current data folder's file and loads
 * when they differ, so a new data folder takes effect on the next call. Changes then pass to
 * changed(), which marks the store dirty and rewrites the whole file unless a Batch is alive. A
 * failed write leaves the store dirty, so a later change or save() tries again. The store and the
 * batch depth are shared without a lock, so calls must not overlap between threads.
 */
#include "engine/io/Preferences.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace eng {

namespace {

constexpr const char* kFileName = "preferences.json";

// isFloat says which of i and f holds the value; the other stays 0.
struct Value {
    bool isFloat = false;
    int i = 0;
    float f = 0;
};

struct Store {
    std::string path;  // the file these values belong to; "" before the first read
    std::map<std::string, Value> values;
    bool dirty = false;
    // The file on disk could be neither read nor kept aside: writing would
    // destroy it, so this run keeps its changes in memory only.
    bool locked = false;
};

Store& store() {
    static Store s;
    return s;
}

// Batches alive now; changes wait for the last one to end.
int& batchDepth() {
    static int depth = 0;
    return depth;
}

// Gives the shortest text that reads back as the same float: 0.6f is "0.6" and 3.0f is "3", which
// becomes "3.0" below. v must be finite, since JSON has no text for the rest.
std::string floatText(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    // Keep a float a float when the file is read back.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

// Built by hand because the JSON library holds floats as doubles and would write 0.6f as
// 0.6000000238418579. The map is sorted, so equal values give equal bytes; no values give "{}".
std::string fileText(const std::map<std::string, Value>& values) {
    std::string out = "{";
    const char* sep = "\n";
    for (auto& [key, v] : values) {
        out += sep;
        // With the replace handler a key that is not valid UTF-8 is written with substitute
        // characters; the default handler would throw.
        out += "  " + nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ": " + (v.isFloat ? floatText(v.f) : std::to_string(v.i));
        sep = ",\n";
    }
    out += values.empty() ? "}\n" : "\n}\n";
    return out;
}

// Throws std::runtime_error saying what is wrong.
std::map<std::string, Value> parseValues(const std::string& bytes) {
    nlohmann::json doc;
    try {
        doc = parseJsonText(bytes);
    } catch (const JsonTextError& e) {
        throw std::runtime_error(e.what());
    }
    if (!doc.is_object()) throw std::runtime_error("not a JSON object");
    std::map<std::string, Value> values;
    for (auto& [key, j] : doc.items()) {
        Value v;
        if (j.is_number_integer()) {
            // Unsigned numbers are compared as unsigned, because one above the int64_t range would
            // turn negative in the other branch. 2147483647 fits and 2147483648 is refused.
            bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                               : j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                     j.get<int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) throw std::runtime_error("\"" + key + "\" is too large for a whole number");
            v.i = static_cast<int>(j.get<int64_t>());
        } else if (j.is_number_float()) {
            double d = j.get<double>();
            // 1e39 is a finite double but beyond a float's range of about 3.4e38, so it has to be
            // caught before the cast.
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
                throw std::runtime_error("\"" + key + "\" is out of range");
            v.isFloat = true;
            v.f = static_cast<float>(d);
        } else {
            // One value of another kind rejects the whole file, which load() then keeps aside.
            throw std::runtime_error("\"" + key + "\" is not a number");
        }
        values[key] = v;
    }
    return values;
}

// The stamp is in UTC and counts whole seconds, so a second damaged file within the same second
// gets "-2" after its name.
std::string asideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Once the file is moved away, s.path is free and the next change writes a fresh file there. If
// the move fails the store is locked instead.
void keepAside(Store& s, const std::string& why) {
    std::string aside = asideName(s.path);
    std::error_code ec;
    std::filesystem::rename(s.path, aside, ec);
    if (ec) {
        s.locked = true;
        std::fprintf(stderr,
                     "preferences file \"%s\" is damaged (%s) and cannot be kept aside (%s); "
                     "playing with default preferences, changes will not be saved\n",
                     s.path.c_str(), why.c_str(), ec.message().c_str());
        return;
    }
    // A rename does not pass through writeFileAtomic, so the listener has to be told here.
    dataFolderChanged();
    std::fprintf(stderr, "preferences file \"%s\" is damaged (%s); kept as \"%s\", starting with default preferences\n",
                 s.path.c_str(), why.c_str(), aside.c_str());
}

// dirty is cleared only after the file is in place. A locked store stays dirty, so save() goes on
// returning false.
bool write(Store& s) {
    if (s.locked) return false;
    if (!writeFileAtomic(s.path, fileText(s.values))) return false;
    s.dirty = false;
    return true;
}

void load(Store& s, const std::string& path) {
    if (s.dirty && !s.path.empty()) write(s);  // the old folder's changes first
    s = Store{};
    // Set before anything is read, so that loaded() sees a matching path and does not load again
    // on each call, even when the file is missing or damaged.
    s.path = path;
    std::error_code ec;
    // No file is the normal first start: the store is empty and unlocked, and the first change
    // creates the file.
    if (!std::filesystem::exists(path, ec)) return;
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        s.locked = true;
        std::fprintf(stderr, "cannot read preferences file \"%s\"; playing with default preferences, "
                             "changes will not be saved\n", path.c_str());
        return;
    }
    try {
        s.values = parseValues(*bytes);
    } catch (const std::exception& e) {
        s.values.clear();
        keepAside(s, e.what());
    }
}

Store& loaded() {
    Store& s = store();
    std::string path = Preferences::filePath();
    if (s.path != path) load(s, path);
    return s;
}

void changed(Store& s) {
    s.dirty = true;
    if (batchDepth() == 0) write(s);
}

}  // namespace

std::string Preferences::filePath() { return dataDir() + kFileName; }

int Preferences::getInt(const std::string& key, int defaultValue) {
    auto& values = loaded().values;
    auto it = values.find(key);
    // A float is not rounded to an int; the caller gets the default.
    return it != values.end() && !it->second.isFloat ? it->second.i : defaultValue;
}

float Preferences::getFloat(const std::string& key, float defaultValue) {
    auto& values = loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    return it->second.isFloat ? it->second.f : static_cast<float>(it->second.i);
}

void Preferences::setInt(const std::string& key, int value) {
    Store& s = loaded();
    s.values[key] = Value{false, value, 0};
    changed(s);
}

void Preferences::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        std::fprintf(stderr, "preference \"%s\" not set: %f is not a number that can be stored\n", key.c_str(),
                     static_cast<double>(value));
        return;
    }
    Store& s = loaded();
    s.values[key] = Value{true, 0, value};
    changed(s);
}

bool Preferences::hasKey(const std::string& key) { return loaded().values.count(key) > 0; }

void Preferences::deleteKey(const std::string& key) {
    Store& s = loaded();
    // Deleting an absent key changes nothing and so causes no write.
    if (s.values.erase(key) > 0) changed(s);
}

void Preferences::deleteAll() {
    Store& s = loaded();
    s.values.clear();
    changed(s);
}

bool Preferences::save() {
    Store& s = loaded();
    // With nothing pending this returns true without writing.
    return !s.dirty || write(s);
}

Preferences::Batch::Batch() { ++batchDepth(); }

Preferences::Batch::~Batch() {
    // Batches may nest: with two alive, the end of the inner one brings the depth to 1 and writes
    // nothing.
    if (--batchDepth() > 0) return;
    // Uses store() rather than loaded(), so a batch that touched nothing reads no file, and
    // pending changes go to the file they were made for even if the data folder has moved since.
    Store& s = store();
    if (s.dirty && !s.path.empty()) write(s);
}

void Preferences::reload() {
    Store& s = store();
    // Pending changes are written before the store is dropped, even inside a batch. The reset also
    // clears `locked`, so the file gets a new chance.
    if (s.dirty && !s.path.empty()) write(s);
    s = Store{};
}

}  // namespace eng
