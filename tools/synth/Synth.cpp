/*
 * Renders a Recipe to samples in double precision and scales the result once at the end. Each
 * layer is rendered to a bus, given its echo and added to a mix that grows to the longest bus.
 * Loops then fold what rings past the end back onto the start, so echoes must be applied before
 * folding. The level functions measure either the unscaled mix or finished samples.
 */
#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <map>
#include <tuple>

#include "tools/synth/Tracker.h"
#include "tools/synth/Voice.h"

namespace synth {

namespace {
constexpr double kEchoFloor = 0.001;  // -60 dB: where an echo counts as gone
constexpr double kMidiA4 = 69;

// Note 69 is 440 Hz, and 12 notes lower halves it: 57 is 220 Hz.
double midiHz(int midi) { return 440.0 * std::pow(2.0, (midi - kMidiA4) / 12.0); }

// Feedback echo over a layer's whole output, grown to let it ring out.
void applyEcho(std::vector<double>& bus, double delay, double feedback, int rate) {
    if (delay <= 0 || feedback <= 0) return;
    auto d = static_cast<size_t>(std::llround(delay * rate));
    // Counts the repeats until the echo falls to the floor. Feedback 0.5 needs 10, as 0.5^10 is
    // just under 0.001. Feedback must be below 1, or the logarithm is not negative.
    double repeats = std::ceil(std::log(kEchoFloor) / std::log(feedback));
    bus.resize(bus.size() + d * static_cast<size_t>(repeats), 0.0);
    // Works forward in place, so bus[i - d] already holds its own echoes and each repeat is
    // feedback times the one before.
    for (size_t i = d; i < bus.size(); ++i) bus[i] += feedback * bus[i - d];
}

void addInto(std::vector<double>& mix, const std::vector<double>& bus) {
    if (mix.size() < bus.size()) mix.resize(bus.size(), 0.0);
    for (size_t i = 0; i < bus.size(); ++i) mix[i] += bus[i];
}

// A loop of length samples: what rings past the end sounds at the start of
// the next time round.
void fold(std::vector<double>& mix, size_t length) {
    if (length == 0) return;
    // The modulo lets a tail longer than the loop wrap several times. Only samples before length
    // are written, so the tail being read stays unchanged.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length, 0.0);
}

std::vector<double> renderSound(const Recipe& r) {
    std::vector<double> mix;
    uint32_t seed = 1;
    for (const Layer& l : r.layers) {
        std::vector<double> bus;
        Note n;
        n.freq = l.freq;
        n.pitched = l.fixedPitch;
        n.seed = seed++;
        renderNote(l, n, r.rate, bus);
        applyEcho(bus, l.echoDelay, l.echoFeedback, r.rate);
        addInto(mix, bus);
    }
    return mix;
}

std::vector<double> renderMusic(const Recipe& r) {
    double stepSec = r.stepSeconds();
    // Each channel's use of each instrument layer is one bus, so an echo
    // rings over all its notes.
    std::map<std::tuple<std::string, std::string, size_t>, std::vector<double>> buses;
    uint32_t seed = 1;
    for (const TrackerEvent& ev : trackerEvents(r)) {
        const Instrument& ins = *r.instrument(ev.instrument);
        double channelVolume = 1;
        for (const Channel& c : r.channels)
            if (c.name == ev.channel) channelVolume = c.volume;
        Note n;
        // Odd steps start late by the swing share. With 0.125 s steps and swing 0.2, step 1 starts
        // at 0.15 s.
        n.start = ev.step * stepSec + (ev.step % 2 ? r.swing * stepSec : 0);
        n.hold = ev.length * stepSec;
        n.gain = ev.velocity * channelVolume;
        n.seed = seed++;
        for (size_t i = 0; i < ins.layers.size(); ++i) {
            const Layer& l = ins.layers[i];
            // A negative midi marks a letter hit, which sounds at the layer's own frequency.
            n.pitched = ev.midi >= 0;
            n.freq = ev.midi >= 0 ? midiHz(ev.midi) : l.freq;
            renderNote(l, n, r.rate, buses[{ev.channel, ins.name, i}]);
        }
    }
    std::vector<double> mix;
    for (auto& [key, bus] : buses) {
        const Layer& l = r.instrument(std::get<1>(key))->layers[std::get<2>(key)];
        applyEcho(bus, l.echoDelay, l.echoFeedback, r.rate);
        addInto(mix, bus);
    }
    // Rounds the whole song once, so rounding errors do not add up step by step.
    fold(mix, static_cast<size_t>(std::llround(songSteps(r) * stepSec * r.rate)));
    return mix;
}
std::vector<double> mixOf(const Recipe& r) {
    std::vector<double> mix = r.kind == Recipe::Music ? renderMusic(r) : renderSound(r);
    if (r.kind == Recipe::Sound && r.length > 0) {
        auto n = static_cast<size_t>(std::llround(r.length * r.rate));
        // Folding must come before the resize, which would cut off the ringing tail. Without a
        // loop the sound is simply cut or padded with silence.
        if (r.loop) fold(mix, n);
        mix.resize(n, 0.0);
    }
    return mix;
}

double peakOf(const std::vector<double>& mix) {
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    return peak;
}
}  // namespace

// Gives each channel's RMS level in dB against the peak of the full mix, by rendering the tune
// again with the other channels at volume 0. This costs one full render per channel plus one.
std::vector<std::pair<std::string, double>> channelLevels(const Recipe& r) {
    std::vector<std::pair<std::string, double>> out;
    if (r.kind != Recipe::Music) return out;
    double peak = peakOf(mixOf(r));
    for (const Channel& c : r.channels) {
        Recipe solo = r;
        for (Channel& other : solo.channels)
            if (other.name != c.name) other.volume = 0;
        double sum = 0;
        std::vector<double> stem = mixOf(solo);
        for (double v : stem) sum += v * v;
        double rms = stem.empty() ? 0 : std::sqrt(sum / static_cast<double>(stem.size()));
        out.emplace_back(c.name, rms > 0 && peak > 0 ? 20 * std::log10(rms / peak) : -INFINITY);
    }
    return out;
}

Rendered render(const Recipe& r) {
    std::vector<double> mix = mixOf(r);
    double peak = peakOf(mix);
    // Brings the peak to peakDb whatever the layer volumes add up to: -1 dB is about 0.891, so a
    // peak of 2 gets a gain of about 0.446. Silence gets 0, which avoids dividing by zero.
    double gain = peak > 0 ? std::pow(10.0, r.peakDb / 20) / peak : 0;

    Rendered out;
    out.rate = r.rate;
    out.loop = r.loop;
    out.samples.reserve(mix.size());
    for (double v : mix) out.samples.push_back(static_cast<float>(v * gain));
    return out;
}

double peakDb(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

double rmsDb(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    // 10 rather than 20 because the mean is still squared. A sum above zero also means that s is
    // not empty.
    return sum > 0 ? 10 * std::log10(sum / static_cast<double>(s.size())) : -std::numeric_limits<double>::infinity();
}

}  // namespace synth

namespace synth {

std::string summary(const std::string& name, const Rendered& r) {
    char line[160];
    // snprintf cuts a line that is too long for the buffer, so a long name cannot overrun it.
    std::snprintf(line, sizeof line, "%-14s %6.2f s  %5d Hz  peak %5.1f dBFS  rms %5.1f dBFS%s", name.c_str(),
                  r.seconds(), r.rate, peakDb(r.samples), rmsDb(r.samples), r.loop ? "  loop" : "");
    return line;
}

}  // namespace synth
