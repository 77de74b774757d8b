/*
 * Synthesises one note of one layer sample by sample: oscillator, then optional low-pass and
 * high-pass, then envelope, gains and tremolo. The oscillator and filters are created per note and
 * stepped once per sample, so samples must be computed in order. Results are added to the buffer,
 * which lets notes and layers overlap.
 */
#include "tools/synth/Voice.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"

namespace synth {

namespace {
constexpr double kTau = 6.283185307179586;
constexpr double kVibratoFadeIn = 0.15;  // s: vibrato eases in after its delay
constexpr int kFilterEvery = 16;         // samples between cutoff updates

// The layer's hold wins over the note's, and zero counts as set; with neither, the note lasts just
// through attack and decay.
double holdOf(const Layer& l, const Note& n) {
    if (l.hold >= 0) return l.hold;
    if (n.hold >= 0) return n.hold;
    return l.adsr.attack + l.adsr.decay;
}

// Pitch offset in semitones at time t into the note.
double semitones(const Layer& l, double t) {
    double s = l.transpose;
    // The slide is linear in semitones and then stays: 12 over 0.2 s gives 6 at 0.1 s.
    if (l.slideTime > 0) s += l.slide * std::min(t / l.slideTime, 1.0);
    if (l.vibratoDepth > 0 && t > l.vibratoDelay) {
        double ease = std::min((t - l.vibratoDelay) / kVibratoFadeIn, 1.0);
        // Phase counts from the end of the delay, so the sine starts at zero and the pitch doesn't
        // jump.
        s += l.vibratoDepth * ease * std::sin(kTau * l.vibratoRate * (t - l.vibratoDelay));
    }
    if (!l.arp.empty()) {
        // With three entries at rate 10, t = 0.35 gives index 3, which wraps to 0, or stays at 2
        // with arpOnce.
        auto i = static_cast<size_t>(t * l.arpRate);
        i = l.arpOnce ? std::min(i, l.arp.size() - 1) : i % l.arp.size();
        s += l.arp[i];
    }
    return s;
}

// A cutoff moving from one frequency to another evenly in pitch.
double sweep(double from, double to, double x) { return from * std::pow(to / from, std::clamp(x, 0.0, 1.0)); }
}  // namespace

double noteSeconds(const Layer& l, const Note& n) { return l.start + holdOf(l, n) + l.adsr.release; }

void renderNote(const Layer& l, const Note& n, int rate, std::vector<double>& out) {
    Envelope env(l.adsr, holdOf(l, n));
    double length = env.end();
    auto first = static_cast<size_t>(std::llround((n.start + l.start) * rate));
    auto count = static_cast<size_t>(std::ceil(length * rate));
    if (out.size() < first + count) out.resize(first + count, 0.0);

    Oscillator osc(l.wave, n.seed);
    Filter low(Filter::LowPass, l.resonance), high(Filter::HighPass, l.resonance);
    double base = l.fixedPitch ? l.freq : n.freq;
    bool pitchedNoise = l.fixedPitch || n.pitched;
    double nyquist = rate / 2.0;

    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        if (i % kFilterEvery == 0) {
            double x = length > 0 ? t / length : 0;
            // Halfway from 8000 to 500 Hz is 2000, the geometric middle. The update at i = 0 sets
            // the cutoff before the first sample is filtered.
            if (l.lowpass > 0) low.setCutoff(sweep(l.lowpass, l.lowpassEnd, x), rate);
            if (l.highpass > 0) high.setCutoff(sweep(l.highpass, l.highpassEnd, x), rate);
        }
        // Capped just under half the sample rate (20947.5 Hz at 44100), however far slide or
        // arpeggio push the pitch.
        double freq = std::min(base * std::pow(2.0, semitones(l, t) / 12), nyquist * 0.95);
        double duty = l.duty;
        if (l.pwmDepth > 0) duty = std::clamp(duty + l.pwmDepth * std::sin(kTau * l.pwmRate * t), 0.02, 0.98);

        double v = osc.next(freq, duty, rate, pitchedNoise);
        if (l.lowpass > 0) v = low.process(v);
        if (l.highpass > 0) v = high.process(v);
        double amp = env.level(t) * l.volume * n.gain;
        // Tremolo only lowers the level: depth 0.4 swings the factor between 0.6 and 1, starting
        // at 0.8.
        if (l.tremoloDepth > 0) amp *= 1 - l.tremoloDepth * (0.5 + 0.5 * std::sin(kTau * l.tremoloRate * t));
        out[first + i] += v * amp;
    }
}

}  // namespace synth
