#pragma once
// The floating-point forms of std::to_chars and std::from_chars, for the
// standard library of Emscripten's Debian package (libc++ 13), which has only
// the integral ones. Plain to_chars writes the shortest text that reads back
// as the same value, fixed or scientific, whichever is shorter (fixed on a
// tie); from_chars reads the general format ("1.5", "-2e-3", "inf", "nan")
// and nothing else (no leading space or '+', no hex).
//
// The browser build reaches these through its <charconv> shim; the desktop
// tests compare them with the desktop's own standard library.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace webcompat {

struct ToCharsResult {
    char* ptr;
    std::errc ec;
};
struct FromCharsResult {
    const char* ptr;
    std::errc ec;
};

namespace detail {

template <class T>
T parse(const char* text) {
    if constexpr (sizeof(T) == sizeof(float)) return std::strtof(text, nullptr);
    else return static_cast<T>(std::strtod(text, nullptr));
}

// The shortest decimal digits that read back as v (v finite, positive), and
// the decimal exponent of the first digit.
template <class T>
void shortestDigits(T v, std::string& digits, int& exponent) {
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    char buf[64];
    for (int precision = 1; precision <= kMaxDigits; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(v));
        unsigned long long mantissa = 0;
        const char* e = std::strchr(buf, 'e');
        for (const char* c = buf; c < e; ++c)
            if (*c != '.') mantissa = mantissa * 10 + static_cast<unsigned>(*c - '0');
        const int exp = std::atoi(e + 1);
        unsigned long long lowest = 1;  // the smallest mantissa of this length
        for (int i = 1; i < precision; ++i) lowest *= 10;
        // The nearest decimal of this length may miss where the gaps to the
        // neighbours differ (next to a power of two); a neighbour may not.
        // One below the lowest is a shorter decimal, tried already.
        for (long long step : {0LL, 1LL, -1LL}) {
            if (step < 0 && mantissa == lowest) continue;
            unsigned long long m = mantissa + static_cast<unsigned long long>(step);
            int mExp = exp;
            if (m == lowest * 10) {
                m = lowest;
                ++mExp;
            }
            std::string text = std::to_string(m);
            std::string candidate = text.substr(0, 1) + "." + text.substr(1) + "e" + std::to_string(mExp);
            if (parse<T>(candidate.c_str()) == v) {
                while (text.size() > 1 && text.back() == '0') text.pop_back();
                digits = text;
                exponent = mExp;
                return;
            }
        }
    }
}

inline ToCharsResult put(char* first, char* last, const std::string& text) {
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace detail

template <class T>
ToCharsResult toChars(char* first, char* last, T v) {
    std::string sign = std::signbit(v) ? "-" : "";
    if (std::isnan(v)) return detail::put(first, last, sign + "nan");
    if (std::isinf(v)) return detail::put(first, last, sign + "inf");
    if (v == 0) return detail::put(first, last, sign + "0");
    std::string digits;
    int exp = 0;
    detail::shortestDigits(std::fabs(v), digits, exp);
    const int n = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "e" + (exp < 0 ? "-" : "+");
    std::string expDigits = std::to_string(exp < 0 ? -exp : exp);
    scientific += (expDigits.size() < 2 ? "0" : "") + expDigits;

    std::string fixed;
    if (n <= exp + 1) {
        // A whole number is written exactly, as printf's %f would, not as
        // its shortest digits padded with zeros: the same length either way.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::fabs(v)));
        fixed = buf;
    } else if (exp >= 0) {
        fixed = digits.substr(0, static_cast<size_t>(exp + 1)) + "." + digits.substr(static_cast<size_t>(exp + 1));
    } else {
        fixed = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    }
    return detail::put(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

template <class T>
FromCharsResult fromChars(const char* first, const char* last, T& value) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    auto startsWith = [&](const char* p, const char* word) {
        for (; *word; ++word, ++p)
            if (p >= last || lower(*p) != *word) return false;
        return true;
    };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };

    const char* p = first;
    if (p < last && *p == '-') ++p;
    const char* end = nullptr;
    if (startsWith(p, "inf")) {
        end = startsWith(p, "infinity") ? p + 8 : p + 3;
    } else if (startsWith(p, "nan")) {
        end = p + 3;
        if (end < last && *end == '(') {  // nan(chars): letters, digits and '_'
            const char* q = end + 1;
            while (q < last && (digit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
            if (q < last && *q == ')') end = q + 1;
        }
    } else {
        const char* q = p;
        bool any = false;
        while (q < last && digit(*q)) ++q, any = true;
        if (q < last && *q == '.') {
            ++q;
            while (q < last && digit(*q)) ++q, any = true;
        }
        if (!any) return {first, std::errc::invalid_argument};
        end = q;
        if (q < last && lower(*q) == 'e') {
            const char* r = q + 1;
            if (r < last && (*r == '+' || *r == '-')) ++r;
            if (r < last && digit(*r)) {
                while (r < last && digit(*r)) ++r;
                end = r;
            }
        }
    }
    std::string text(first, end);
    errno = 0;
    T parsed = detail::parse<T>(text.c_str());
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

}  // namespace webcompat
