// The browser build's floating-point to_chars and from_chars against the
// desktop's standard library: the same text for the same value.
#include "web/compat/FloatChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The shortest text of a double takes at most 24 characters, so 64 must do. EXPECT only records a
// failure, so the caller still gets a string to compare.
template <class T>
std::string ours(T v) {
    char buf[64];
    auto r = webcompat::toChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

template <class T>
std::string theirs(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Copies the raw bytes, as reading through a cast pointer would break the aliasing rules. T and
// Bits must be the same size, since sizeof v bytes are read from bits.
template <class T, class Bits>
T fromBits(Bits bits) {
    T v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

TEST(FloatChars, WritesWhatTheStandardLibraryWrites) {
    // The shorter of fixed and scientific form wins, so 100000 becomes "1e+05", five characters
    // against six. 1e-45f is the smallest subnormal.
    const float cases[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.6f, 0.5f, 1e-5f, 1e-4f, 123456789.0f, 1e20f, 100000.0f,
                           3.4028235e38f, 1.17549435e-38f, 1e-45f, 16777216.0f, 0.3f, 2.5e-3f, 8.589973e9f,
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (float v : cases) EXPECT_EQ(ours(v), theirs(v)) << "float bits " << std::hex << fromBits<uint32_t>(v);
    EXPECT_EQ(ours(std::nanf("")), "nan");
}

TEST(FloatChars, WritesRandomFloatsAndPowersOfTwoAsTheStandardLibrary) {
    std::mt19937 gen(20);
    int mismatches = 0;
    // Five mismatches end the loop, which keeps the output short. The count carries on into the
    // doubles below, so five bad floats skip those.
    for (int i = 0; i < 10000 && mismatches < 5; ++i) {
        float v = fromBits<float>(static_cast<uint32_t>(gen()));
        if (!std::isfinite(v)) continue;
        if (ours(v) != theirs(v)) {
            ++mismatches;
            ADD_FAILURE() << ours(v) << " != " << theirs(v);
        }
    }
    // Above 2^-126 the gap below a power of two is half the gap above it, so the range of decimals
    // that read back as that float is lopsided, a special case for shortest digits.
    for (int e = -149; e <= 127; ++e) {
        float v = std::ldexp(1.0f, e);
        for (float w : {v, std::nextafter(v, 0.0f), std::nextafter(v, 1e38f)})
            EXPECT_EQ(ours(w), theirs(w)) << "2^" << e;
    }
    for (int i = 0; i < 2000 && mismatches < 5; ++i) {
        // The cast widens the first draw before the shift; shifting a 32-bit value by 32 would be
        // undefined.
        double d = fromBits<double>(static_cast<uint64_t>(gen()) << 32 | gen());
        if (!std::isfinite(d)) continue;
        if (ours(d) != theirs(d)) {
            ++mismatches;
            ADD_FAILURE() << ours(d) << " != " << theirs(d);
        }
    }
}

TEST(FloatChars, ReportsAShortBuffer) {
    char buf[3];
    auto r = webcompat::toChars(buf, buf + sizeof buf, 0.125f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}

TEST(FloatChars, ReadsWhatTheStandardLibraryReads) {
    // "1e" and "1e+" read as 1 and stop before the e, "0x1p3" reads as 0 and stops at the x, and a
    // leading plus or space is refused.
    const char* cases[] = {"1.5", "-2e-3", "0", "-0", "12abc", "1e", "1e+", ".5", "5.", "1.5e3x", "inf", "-Infinity",
                           "nan", "1e400", "", "+1", " 1", "-", ".", "abc", "0x1p3", "3.4028235e38", "1E5"};
    for (const char* text : cases) {
        const char* end = text + std::strlen(text);
        // None of the texts means -7, so a reader that reports success without storing a value
        // shows up.
        double a = -7, b = -7;
        auto ra = webcompat::fromChars(text, end, a);
        auto rb = std::from_chars(text, end, b);
        EXPECT_EQ(ra.ec, rb.ec) << '"' << text << '"';
        EXPECT_EQ(ra.ptr - text, rb.ptr - text) << '"' << text << '"';
        if (rb.ec == std::errc() && !std::isnan(b)) {
            EXPECT_EQ(a, b) << '"' << text << '"';
        }
        float fa = -7, fb = -7;
        auto rfa = webcompat::fromChars(text, end, fa);
        auto rfb = std::from_chars(text, end, fb);
        EXPECT_EQ(rfa.ec, rfb.ec) << '"' << text << '"';
        EXPECT_EQ(rfa.ptr - text, rfb.ptr - text) << '"' << text << '"';
        if (rfb.ec == std::errc() && !std::isnan(fb)) {
            EXPECT_EQ(fa, fb) << '"' << text << '"';
        }
    }
}

TEST(FloatChars, ReadsOnlyInsideItsRange) {
    // The digits go on past the given end, so a reader that ran to the terminator would return
    // 12345.
    const char text[] = "12345";
    double v = 0;
    auto r = webcompat::fromChars(text, text + 2, v);
    EXPECT_EQ(r.ec, std::errc());
    EXPECT_EQ(r.ptr, text + 2);
    EXPECT_EQ(v, 12);
}

}  // namespace
