/*
 * Turns 16-bit mono samples into the mixer's interleaved layout, copying them at equal rates and
 * doubling them at half the rate. When doubling, even output frames are the old samples and odd
 * ones are weighted sums of the eight old samples on each side. Any other format or rate gives an
 * empty result, which sends the caller to SDL's converter.
 */
#include "engine/audio/MonoToMixer.h"

#include <array>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

// Taps on each side of a new sample: flat to about 0.8 of the old Nyquist.
constexpr int kTaps = 8;

const std::array<double, kTaps>& halfBand() {
    // Computed once; the filter is symmetric, so one half serves both sides.
    static const std::array<double, kTaps> h = [] {
        std::array<double, kTaps> c{};
        double sum = 0;
        for (int k = 0; k < kTaps; ++k) {
            double t = k + 0.5;  // distance to the new sample, in old samples
            double sinc = std::sin(M_PI * t) / (M_PI * t);
            double x = t / (kTaps + 0.5);  // Blackman window over the taps
            double window = 0.42 + 0.5 * std::cos(M_PI * x) + 0.08 * std::cos(2 * M_PI * x);
            c[static_cast<size_t>(k)] = sinc * window;
            // Twice, because each weight is used on the left and on the right.
            sum += 2 * c[static_cast<size_t>(k)];
        }
        for (double& v : c) v /= sum;  // a steady level stays as it is
        return c;
    }();
    return h;
}

}  // namespace

std::vector<int16_t> monoToMixer(const SDL_AudioSpec& wav, const Uint8* data, Uint32 bytes, int mixerRate,
                                 Uint16 mixerFormat, int mixerChannels) {
    if (wav.format != AUDIO_S16SYS || mixerFormat != AUDIO_S16SYS || wav.channels != 1 || mixerChannels < 1)
        return {};
    const bool doubled = wav.freq * 2 == mixerRate;
    if (!doubled && wav.freq != mixerRate) return {};
    // An odd last byte is dropped.
    const size_t n = bytes / 2;
    std::vector<int16_t> in(n);
    if (n) std::memcpy(in.data(), data, n * 2);
    const size_t frames = doubled ? 2 * n : n;
    std::vector<int16_t> out(frames * static_cast<size_t>(mixerChannels));
    // Beyond the ends the first or last sample repeats: with 3 samples, index 4 reads sample 2.
    auto at = [&](long i) { return in[static_cast<size_t>(i < 0 ? 0 : i >= static_cast<long>(n) ? n - 1 : i)]; };
    const auto& h = halfBand();
    for (size_t f = 0; f < frames; ++f) {
        int16_t v;
        if (!doubled || f % 2 == 0) {
            v = in[doubled ? f / 2 : f];
        } else {
            const long i = static_cast<long>(f / 2);
            double s = 0;
            for (int k = 0; k < kTaps; ++k) s += h[static_cast<size_t>(k)] * (at(i - k) + at(i + 1 + k));
            // The sum can overshoot full level, and a plain cast could then wrap to the opposite
            // sign.
            v = static_cast<int16_t>(std::lround(std::fmax(-32768.0, std::fmin(32767.0, s))));
        }
        for (int c = 0; c < mixerChannels; ++c) out[f * static_cast<size_t>(mixerChannels) + static_cast<size_t>(c)] = v;
    }
    return out;
}

}  // namespace eng
