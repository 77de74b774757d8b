#pragma once
// A sound recipe as the parser reads it: a sound effect made of layers, or
// a looping tune of instruments playing tracker patterns.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// Attack, decay and release in seconds; sustain is a level 0..1.
struct Adsr {
    double attack = 0.005;
    double decay = 0.08;
    double sustain = 0.7;
    double release = 0.08;
};

// One oscillator with its envelope, pitch movement and filters: a layer of a
// sound effect, or a layer of an instrument (then pitches are relative to
// the note played).
struct Layer {
    Wave wave = Wave::Square;
    double duty = 0.5;
    double pwmRate = 0, pwmDepth = 0;
    double freq = 440;
    bool fixedPitch = false;  // freq or note given: instruments ignore the played note
    double transpose = 0;     // semitones
    double slide = 0;         // semitones, reached after slideTime
    double slideTime = 0;
    double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;  // Hz, semitones, s
    std::vector<double> arp;  // semitone offsets, stepped through arpRate times a second
    double arpRate = 0;
    bool arpOnce = false;  // play the steps once, then hold the last
    Adsr adsr;
    double hold = -1;  // seconds before release; < 0: the note's length (sound: attack + decay)
    double lowpass = 0, lowpassEnd = 0;  // Hz, swept over the note; 0: off
    double highpass = 0, highpassEnd = 0;
    double resonance = 0.707;
    double tremoloRate = 0, tremoloDepth = 0;
    double volume = 1;
    double start = 0;  // seconds after the sound or note begins
    double echoDelay = 0, echoFeedback = 0;
};

struct Instrument {
    std::string name;
    char letter = 0;  // tracker rows may hit it by this letter
    std::vector<Layer> layers;
};

struct Channel {
    std::string name;
    std::string instrument;  // "" when the channel only plays letter hits
    double volume = 1;
};

// One step of a tracker row.
struct Step {
    enum Kind { Rest, Tie, Note, Hit } kind = Rest;
    int midi = 0;            // Note: 60 is C4
    std::string instrument;  // Hit, or a note on another instrument than the channel's
    double velocity = 1;
};

struct Pattern {
    std::string name;
    int line = 0;
    std::map<std::string, std::vector<Step>> rows;  // by channel
    int steps = 0;
};

struct SongEntry {
    std::string pattern;
    int transpose = 0;
};

struct Recipe {
    enum Kind { Sound, Music } kind = Sound;
    std::string file;
    int rate = 44100;
    double peakDb = -1;
    double length = 0;  // 0: as long as the layers ring (sounds) or the song (music)
    bool loop = false;  // music always loops

    std::vector<Layer> layers;  // sound

    double tempo = 120;  // music: beats a minute
    int stepsPerBeat = 4;
    double swing = 0;  // delay of every second step, as a share of a step
    std::vector<Instrument> instruments;
    std::vector<Channel> channels;
    std::vector<Pattern> patterns;
    std::vector<SongEntry> song;

    const Instrument* instrument(const std::string& name) const;
    const Pattern* pattern(const std::string& name) const;
    double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};

// A recipe that cannot be read; the message starts "file:line: ".
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace synth
