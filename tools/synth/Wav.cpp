/*
 * Converts between float samples and a WAV image built in memory with a fixed 44-byte header. The
 * reader looks for each field at the offset where the writer puts it, so the two must change
 * together. Bytes are shifted in and out one at a time, which keeps files little-endian on any
 * host.
 */
#include "tools/synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace synth {

namespace {
void put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& b, uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
uint32_t get32(const std::string& b, size_t at) {
    uint32_t v = 0;
    // Starts from the highest byte; the unsigned cast stops bytes from 0x80 up from sign-extending
    // into the rest.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}
uint16_t get16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
}  // namespace

void writeWav(const std::string& path, const Rendered& s) {
    auto dataBytes = static_cast<uint32_t>(s.samples.size() * 2);
    std::string b;
    b.reserve(44 + dataBytes);
    b += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data.
    put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, static_cast<uint32_t>(s.rate));
    // Bytes per second, two per mono sample: 88200 at 44100 Hz.
    put32(b, static_cast<uint32_t>(s.rate) * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, dataBytes);
    for (float v : s.samples) {
        // Scaling by 32767 on both sides keeps the range symmetric, so -32768 is never written;
        // 0.5 becomes 16384.
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put16(b, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }

    std::string tmp = path + ".tmp";
    {
        // The inner scope closes the stream before the rename, and the flush brings buffered write
        // errors out while the old file is still in place.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(b.data(), static_cast<std::streamsize>(b.size()));
        if (!out.flush()) throw std::runtime_error(tmp + ": cannot write");
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        throw std::runtime_error(path + ": cannot replace (" + ec.message() + ")");
    }
}

Rendered readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test comes first: it keeps the fixed offsets below in range and b.size() - 44 from
    // wrapping.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0)
        throw std::runtime_error(path + ": not a WAV file");
    if (get16(b, 20) != 1 || get16(b, 22) != 1 || get16(b, 34) != 16)
        throw std::runtime_error(path + ": not 16-bit mono PCM");
    if (b.compare(36, 4, "data") != 0 || get32(b, 40) > b.size() - 44)
        throw std::runtime_error(path + ": damaged data chunk");
    // The loop flag stays false, since the header has no field for it.
    Rendered r;
    r.rate = static_cast<int>(get32(b, 24));
    uint32_t n = get32(b, 40) / 2;
    r.samples.resize(n);
    for (uint32_t i = 0; i < n; ++i) r.samples[i] = static_cast<int16_t>(get16(b, 44 + 2 * i)) / 32767.0f;
    return r;
}

}  // namespace synth
