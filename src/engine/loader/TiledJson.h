#pragma once
// Numbers read from Tiled's JSON, checked: a damaged file must fail with a
// message rather than overflow a conversion.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/io/Errors.h"
#include "engine/loader/TiledLimits.h"

namespace eng::tiled {

// A number for messages: "1e+30", "0.001", "320000".
inline std::string show(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A number that must fit T, or a LoadError naming where and what.
template <class T>
T numberOf(const nlohmann::json& v, const std::string& what, const std::string& where) {
    if (!v.is_number()) throw LoadError(where + ": " + what + " expects a number, got " + v.dump());
    double d = v.get<double>();
    bool fits;
    if constexpr (std::is_integral_v<T>) {
        fits = d == std::floor(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
               d <= static_cast<double>(std::numeric_limits<T>::max());
    } else {
        fits = std::fabs(d) <= FLT_MAX;
    }
    if (!fits) throw LoadError(where + ": " + what + " is out of range: " + v.dump());
    return static_cast<T>(d);
}

template <class T>
T number(const nlohmann::json& owner, const char* key, T fallback, const std::string& where) {
    if (!owner.is_object() || !owner.contains(key)) return fallback;
    return numberOf<T>(owner[key], std::string("\"") + key + "\"", where);
}

// A distance in the map's pixels, of at most `reach` pixels: kWorldReach
// world units in the pixels of the map's grid.
inline float pixels(const nlohmann::json& owner, const char* key, float reach, const std::string& where) {
    float v = number(owner, key, 0.0f, where);
    if (!(std::fabs(v) <= reach))
        throw LoadError(where + ": \"" + key + "\" is " + show(v) + " pixels, more than the " +
                        std::to_string(static_cast<int>(kWorldReach)) + " world units (" +
                        show(reach) + " pixels) that a level reaches");
    return v;
}

// A list member, without copying it; empty when absent.
inline const nlohmann::json& list(const nlohmann::json& owner, const char* key, const std::string& where) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!owner.is_object() || !owner.contains(key)) return empty;
    const nlohmann::json& v = owner[key];
    if (!v.is_array()) throw LoadError(where + ": \"" + key + "\" expects a list, got " + v.dump().substr(0, 40));
    return v;
}

inline std::string text(const nlohmann::json& owner, const char* key, const std::string& where) {
    if (!owner.is_object() || !owner.contains(key)) return "";
    const nlohmann::json& v = owner[key];
    if (!v.is_string()) throw LoadError(where + ": \"" + key + "\" expects a string, got " + v.dump());
    return v.get<std::string>();
}

inline bool flag(const nlohmann::json& owner, const char* key, bool fallback, const std::string& where) {
    if (!owner.is_object() || !owner.contains(key)) return fallback;
    const nlohmann::json& v = owner[key];
    if (!v.is_boolean()) throw LoadError(where + ": \"" + key + "\" expects true or false, got " + v.dump());
    return v.get<bool>();
}

}  // namespace eng::tiled
