/*
 * Turns recipe text into a Recipe, one line at a time. Each line loses its comment, is split into
 * words and goes to line(), which offers it to pattern rows, whole-recipe settings, structure
 * words and layer words in that order. Two pointers carried between lines decide what a word
 * applies to: layers_ is the layer list being edited and pattern_ the pattern being filled. Names
 * must be defined above the lines that use them, so instruments come before channels that play
 * them, and patterns before the song. The first error throws and ends the parse.
 */
#include "tools/synth/RecipeParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace synth {

namespace {
// The lowest cutoff is above zero because a Layer uses 0 to mean that a filter is off.
constexpr double kMinHz = 10, kMaxHz = 20000;
// Caps time arguments such as attack, hold and start, and also the length of the whole song, which
// finish() adds up.
constexpr double kMaxSeconds = 120;
constexpr double kAccent = 1.4, kGhost = 0.5;

const char* kWaveNames = "square, triangle, saw, sine or noise";

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Decides how a line inside an open pattern is read: a first word not listed here is taken for a
// channel name. A new recipe word must therefore be added here as well as in its handler.
// Instruments and channels may not use these names, which keeps the two readings apart.
bool isKeyword(const std::string& w) {
    static const char* words[] = {"sound", "music", "rate", "gain", "length", "loop", "tempo", "steps", "swing",
                                  "instrument", "channel", "pattern", "song", "layer", "wave", "pwm", "freq", "note",
                                  "transpose", "slide", "vibrato", "arp", "adsr", "hold", "lowpass", "highpass",
                                  "resonance", "tremolo", "volume", "start", "echo"};
    return std::find(std::begin(words), std::end(words), w) != std::end(words);
}
}  // namespace

// Returns a pointer into the instruments vector, good only until that vector grows, or null when
// the name is unknown. The parser uses the null both to find duplicates and to reject undefined
// names.
const Instrument* Recipe::instrument(const std::string& name) const {
    for (auto& i : instruments)
        if (i.name == name) return &i;
    return nullptr;
}

const Pattern* Recipe::pattern(const std::string& name) const {
    for (auto& p : patterns)
        if (p.name == name) return &p;
    return nullptr;
}

// --- entry points ----------------------------------------------------------

Recipe RecipeParser::parse(const std::string& text, const std::string& file) {
    RecipeParser p(file);
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        ++p.line_;
        // A comment starts with a word beginning "#"; F#4 is a note.
        for (size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
                raw.erase(i);
                break;
            }
        auto words = split(raw);
        if (!words.empty()) p.line(std::move(words));
    }
    // Errors found only at the end of the text name the line after the last one, unless the
    // failing check first sets line_ back to an earlier line.
    ++p.line_;
    p.finish();
    // recipe_ is a member, not a local variable, so without the explicit move the whole recipe
    // would be copied.
    return std::move(p.recipe_);
}

Recipe RecipeParser::parseFile(const std::string& path) {
    // Binary mode may leave a carriage return at the end of each line; split() drops it because it
    // counts as white space.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path + ": cannot read the recipe");
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path);
}

// Counts semitones from C and adds 12 for each octave, with octave 0 starting at 12. F#3 is 5 + 1
// + 12 * 4 = 54, and Cb4 is 0 - 1 + 60 = 59. The lowest result is 11, for Cb0, so -1 can never be
// a real note.
int RecipeParser::noteNumber(const std::string& t) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') return -1;
    int n = semis[t[0] - 'A'];
    size_t i = 1;
    if (t[i] == '#') ++n, ++i;
    else if (t[i] == 'b') --n, ++i;
    // Exactly one character must be left, the octave digit. "C#" and "C10" both fail on length.
    if (i + 1 != t.size() || t[i] < '0' || t[i] > '8') return -1;
    return n + 12 * (t[i] - '0' + 1);
}

// --- lines ---------------------------------------------------------------------

void RecipeParser::line(std::vector<std::string> words) {
    std::string key = words.front();
    words.erase(words.begin());
    // The header must come first because the later handlers test the kind it sets.
    if (!headerSeen_) {
        if (key != "sound" && key != "music")
            fail("a recipe starts with \"sound\" or \"music\", not \"" + key + "\"");
        want(words, 0, 0, key);
        header(key);
        return;
    }
    if (key == "sound" || key == "music") fail("\"" + key + "\" may only start the recipe");
    // This test comes before the handlers so that a channel's row is never reported as an unknown
    // word. Recipe words still get through while a pattern is open.
    if (pattern_ && !isKeyword(key)) {
        patternRow(key, words);
        return;
    }
    // Each handler returns true once it has dealt with the line and false to pass it on. A word of
    // the other kind of recipe, such as tempo in a sound, is passed on by all three and ends in
    // the errors below.
    if (global(key, words) || structure(key, words) || layerWord(key, words)) return;
    if (recipe_.kind == Recipe::Music && !pattern_)
        fail("unknown word \"" + key + "\" (pattern rows belong after \"pattern NAME\")");
    fail("unknown word \"" + key + "\"");
}

// A sound has its layer list ready at once, so layer words may follow directly. Music leaves
// layers_ null until the first instrument line.
void RecipeParser::header(const std::string& kind) {
    headerSeen_ = true;
    if (kind == "sound") {
        recipe_.kind = Recipe::Sound;
        layers_ = &recipe_.layers;
    } else {
        recipe_.kind = Recipe::Music;
        recipe_.rate = 22050;
        recipe_.loop = true;
    }
}

// Settings for the whole recipe. A repeated line replaces the earlier value, and none of these
// lines closes an open pattern.
bool RecipeParser::global(const std::string& key, const std::vector<std::string>& a) {
    bool music = recipe_.kind == Recipe::Music;
    if (key == "rate") {
        want(a, 1, 1, "rate 44100|22050");
        double r = number(a[0], "rate", 0, 1e6);
        if (r != 44100 && r != 22050) fail("rate is 44100 or 22050, not " + a[0]);
        recipe_.rate = static_cast<int>(r);
    } else if (key == "gain") {
        want(a, 1, 1, "gain PEAK_DB");
        recipe_.peakDb = number(a[0], "gain", -40, 0);
    } else if (key == "length" && !music) {
        want(a, 1, 1, "length SECONDS");
        recipe_.length = number(a[0], "length", 0.001, kMaxSeconds);
    } else if (key == "loop" && !music) {
        want(a, 0, 0, "loop");
        recipe_.loop = true;
    } else if (music && key == "tempo") {
        want(a, 1, 1, "tempo BPM");
        recipe_.tempo = number(a[0], "tempo", 30, 300);
    } else if (music && key == "steps") {
        want(a, 1, 1, "steps PER_BEAT");
        double s = number(a[0], "steps", 1, 16);
        if (s != std::floor(s)) fail("steps is a whole number of steps a beat");
        recipe_.stepsPerBeat = static_cast<int>(s);
    } else if (music && key == "swing") {
        want(a, 1, 1, "swing SHARE");
        // With at most half a step of delay, a late step still begins half a step or more before
        // the next one.
        recipe_.swing = number(a[0], "swing", 0, 0.5);
    } else {
        return false;
    }
    return true;
}

bool RecipeParser::structure(const std::string& key, const std::vector<std::string>& a) {
    bool music = recipe_.kind == Recipe::Music;
    // Both kinds of recipe have layers, so this is handled before the split by kind. layers_ is
    // null before the first instrument and after a channel, pattern or song line.
    if (key == "layer") {
        want(a, 0, 0, "layer");
        if (!layers_) fail("\"layer\" belongs to a sound or an instrument");
        layers_->emplace_back();
        return true;
    }
    if (!music) {
        if (key == "instrument" || key == "channel" || key == "pattern" || key == "song")
            fail("\"" + key + "\" belongs to a music recipe");
        return false;
    }
    if (key == "instrument") {
        want(a, 1, 2, "instrument NAME [LETTER]");
        endPattern();
        if (isKeyword(a[0]) || recipe_.instrument(a[0])) fail("instrument name \"" + a[0] + "\" is taken");
        Instrument ins{a[0], 0, {}};
        if (a.size() == 2) {
            if (a[1].size() != 1 || a[1][0] < 'a' || a[1][0] > 'z')
                fail("an instrument's letter is one lower-case letter, not \"" + a[1] + "\"");
            for (auto& other : recipe_.instruments)
                if (other.letter == a[1][0]) fail("letter " + a[1] + " already hits " + other.name);
            ins.letter = a[1][0];
        }
        // Growing the vector may move the instruments already in it, so layers_ has to be taken
        // again from the new last element.
        recipe_.instruments.push_back(std::move(ins));
        layers_ = &recipe_.instruments.back().layers;
        return true;
    }
    if (key != "channel" && key != "pattern" && key != "song") return false;
    layers_ = nullptr;  // layer words after these would change nothing visible
    if (key == "channel") {
        want(a, 2, 3, "channel NAME INSTRUMENT|- [VOLUME]");
        endPattern();
        if (isKeyword(a[0])) fail("channel name \"" + a[0] + "\" is a word of the recipe language");
        for (auto& c : recipe_.channels)
            if (c.name == a[0]) fail("channel \"" + a[0] + "\" is defined twice");
        // "-" is stored as an empty name, which patternRow() reads as a channel that needs a
        // letter on each note.
        Channel c{a[0], a[1] == "-" ? "" : a[1], 1};
        if (!c.instrument.empty() && !recipe_.instrument(c.instrument))
            fail("channel " + c.name + ": no instrument \"" + c.instrument + "\" defined above");
        if (a.size() == 3) c.volume = number(a[2], "channel volume", 0, 4);
        recipe_.channels.push_back(c);
    } else if (key == "pattern") {
        want(a, 1, 1, "pattern NAME");
        // The open pattern must be closed before push_back below, since pattern_ points into the
        // vector that is about to grow.
        endPattern();
        if (recipe_.pattern(a[0])) fail("pattern \"" + a[0] + "\" is defined twice");
        // Keeping *, + and - out of names lets a song entry be cut at those signs without doubt.
        if (!std::all_of(a[0].begin(), a[0].end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
            fail("pattern names are letters, digits and _, not \"" + a[0] + "\"");
        if (recipe_.channels.empty()) fail("channels come before patterns");
        // The line is kept so that endPattern() can point back here if no rows follow.
        recipe_.patterns.push_back(Pattern{a[0], line_, {}, 0});
        pattern_ = &recipe_.patterns.back();
    } else if (key == "song") {
        if (a.empty()) fail("song needs patterns: song A A B A");
        endPattern();
        // Remembered for finish(), which can only measure the song once the last tempo and steps
        // lines are read.
        songLine_ = line_;
        for (const std::string& w : a) {
            // NAME, NAME+3, NAME-2, NAME*2, NAME+3*2
            std::string name = w;
            int times = 1, shift = 0;
            // The repeat count is cut off first, so that only the transposition is left after the
            // sign. "A+3*2" becomes "A+3" with times 2, then "A" with shift 3, and {A, 3} is added
            // twice. Several song lines add up to one song.
            if (auto star = name.find('*'); star != std::string::npos) {
                times = static_cast<int>(number(name.substr(star + 1), "repeat count", 1, 64));
                name.erase(star);
            }
            // A sign at the very start is not cut off, so "+3" is looked up whole and reported as
            // an unknown pattern.
            if (auto sign = name.find_first_of("+-"); sign != std::string::npos && sign > 0) {
                shift = static_cast<int>(number(name.substr(sign), "transposition", -24, 24));
                name.erase(sign);
            }
            if (!recipe_.pattern(name)) fail("song: no pattern \"" + name + "\" defined above");
            for (int i = 0; i < times; ++i) recipe_.song.push_back({name, shift});
        }
    }
    return true;
}

// Layer words always change the last layer of the current list. The first one creates that layer
// if there is none, so a single-layer sound or instrument needs no "layer" line.
Layer& RecipeParser::currentLayer(const std::string& key) {
    if (!layers_) {
        if (recipe_.kind == Recipe::Music) fail("\"" + key + "\" belongs to an instrument");
        fail("\"" + key + "\" belongs to a layer");
    }
    if (layers_->empty()) layers_->emplace_back();
    return layers_->back();
}

bool RecipeParser::layerWord(const std::string& key, const std::vector<std::string>& a) {
    static const char* words[] = {"wave", "pwm", "freq", "note", "transpose", "slide", "vibrato", "arp", "adsr",
                                  "hold", "lowpass", "highpass", "resonance", "tremolo", "volume", "start", "echo"};
    // Unknown words must leave before currentLayer(), which would otherwise add a layer or report
    // the wrong error for them.
    if (std::find(std::begin(words), std::end(words), key) == std::end(words)) return false;
    Layer& l = currentLayer(key);
    // The highest freq allowed is half the sample rate set so far: 22050 Hz at a rate of 44100.
    double nyquist = recipe_.rate / 2.0;
    if (key == "wave") {
        if (a.empty()) fail(std::string("wave needs a shape: ") + kWaveNames);
        const std::string& s = a[0];
        if (s == "square") l.wave = Wave::Square;
        else if (s == "triangle") l.wave = Wave::Triangle;
        else if (s == "saw") l.wave = Wave::Saw;
        else if (s == "sine") l.wave = Wave::Sine;
        else if (s == "noise") l.wave = Wave::Noise;
        else fail("unknown wave \"" + s + "\": " + kWaveNames);
        // The count is checked after the shape is known, because only a square takes a second
        // argument.
        want(a, 1, l.wave == Wave::Square ? 2 : 1, l.wave == Wave::Square ? "wave square [DUTY]" : "wave " + s);
        if (a.size() == 2) l.duty = number(a[1], "duty", 0.01, 0.99);
    } else if (key == "pwm") {
        want(a, 2, 2, "pwm RATE DEPTH");
        l.pwmRate = number(a[0], "pwm rate", 0, 100);
        l.pwmDepth = number(a[1], "pwm depth", 0, 0.49);
    } else if (key == "freq") {
        want(a, 1, 1, "freq HZ");
        l.freq = number(a[0], "freq", 1, nyquist);
        l.fixedPitch = true;
    } else if (key == "note") {
        want(a, 1, 1, "note NAME (such as C4, F#3, Bb5)");
        int n = noteNumber(a[0]);
        if (n < 0) fail("\"" + a[0] + "\" is not a note (such as C4, F#3, Bb5)");
        // A4 is note 69 and gives 440 Hz; C4 is 60, so 440 * 2^(-9/12), about 261.6 Hz.
        l.freq = 440.0 * std::pow(2.0, (n - 69) / 12.0);
        l.fixedPitch = true;
    } else if (key == "transpose") {
        want(a, 1, 1, "transpose SEMITONES");
        l.transpose = number(a[0], "transpose", -48, 48);
    } else if (key == "slide") {
        want(a, 2, 2, "slide SEMITONES SECONDS");
        l.slide = number(a[0], "slide", -96, 96);
        l.slideTime = number(a[1], "slide time", 0.001, kMaxSeconds);
    } else if (key == "vibrato") {
        want(a, 2, 3, "vibrato RATE_HZ DEPTH_SEMITONES [DELAY]");
        l.vibratoRate = number(a[0], "vibrato rate", 0, 50);
        l.vibratoDepth = number(a[1], "vibrato depth", 0, 12);
        if (a.size() == 3) l.vibratoDelay = number(a[2], "vibrato delay", 0, kMaxSeconds);
    } else if (key == "arp") {
        std::vector<std::string> steps = a;
        // "once" is taken off before counting, so the limits cover the rate plus 1 to 32 steps.
        l.arpOnce = !steps.empty() && steps.back() == "once";
        if (l.arpOnce) steps.pop_back();
        want(steps, 2, 33, "arp RATE SEMITONES... [once]");
        l.arpRate = number(steps[0], "arp rate", 0.1, 200);
        // A second arp line replaces the steps instead of adding to them.
        l.arp.clear();
        for (size_t i = 1; i < steps.size(); ++i) l.arp.push_back(number(steps[i], "arp step", -48, 48));
    } else if (key == "adsr") {
        want(a, 4, 4, "adsr ATTACK DECAY SUSTAIN RELEASE");
        l.adsr = {number(a[0], "attack", 0, kMaxSeconds), number(a[1], "decay", 0, kMaxSeconds),
                  number(a[2], "sustain", 0, 1), number(a[3], "release", 0, kMaxSeconds)};
    } else if (key == "hold") {
        want(a, 1, 1, "hold SECONDS");
        // Negative values are refused here, so the default of -1 can only mean that no hold was
        // given.
        l.hold = number(a[0], "hold", 0, kMaxSeconds);
    } else if (key == "lowpass" || key == "highpass") {
        want(a, 1, 2, key + " HZ [END_HZ]");
        double from = number(a[0], key, kMinHz, kMaxHz);
        // Without an end value the end equals the start, so the cutoff stays put.
        double to = a.size() == 2 ? number(a[1], key + " end", kMinHz, kMaxHz) : from;
        (key == "lowpass" ? l.lowpass : l.highpass) = from;
        (key == "lowpass" ? l.lowpassEnd : l.highpassEnd) = to;
    } else if (key == "resonance") {
        want(a, 1, 1, "resonance Q");
        l.resonance = number(a[0], "resonance", 0.3, 12);
    } else if (key == "tremolo") {
        want(a, 2, 2, "tremolo RATE DEPTH");
        l.tremoloRate = number(a[0], "tremolo rate", 0, 50);
        l.tremoloDepth = number(a[1], "tremolo depth", 0, 1);
    } else if (key == "volume") {
        want(a, 1, 1, "volume LEVEL");
        l.volume = number(a[0], "volume", 0, 4);
    } else if (key == "start") {
        want(a, 1, 1, "start SECONDS");
        l.start = number(a[0], "start", 0, kMaxSeconds);
    } else if (key == "echo") {
        want(a, 2, 2, "echo DELAY FEEDBACK");
        l.echoDelay = number(a[0], "echo delay", 0.01, 2);
        // The limit below 1 makes each echo quieter than the last, which applyEcho() in Synth.cpp
        // needs to work out a finite number of repeats.
        l.echoFeedback = number(a[1], "echo feedback", 0, 0.95);
    }
    return true;
}

// --- patterns ------------------------------------------------------------------

Step RecipeParser::step(const std::string& token) {
    std::string t = token;
    double velocity = 1;
    // The accent mark is the last character, so it comes off before the instrument letter is
    // looked at: "A4n!" becomes "A4n", then "A4". A lone "!" is left as it is, so t is never empty
    // here.
    if (t.size() > 1 && (t.back() == '!' || t.back() == '?')) {
        velocity = t.back() == '!' ? kAccent : kGhost;
        t.pop_back();
    }
    // Rests and ties drop any accent: ".!" is the same as ".".
    if (t == ".") return {Step::Rest, 0, "", 1};
    if (t == "-") return {Step::Tie, 0, "", 1};
    // A trailing lower-case letter names the instrument: "k" alone is a hit
    // at its own pitch, "A4n" is A4 played on the instrument with letter n.
    std::string instrument;
    if (char c = t.back(); c >= 'a' && c <= 'z') {
        for (auto& i : recipe_.instruments)
            if (i.letter == c) instrument = i.name;
        // The letter is blamed only when the rest of the token makes sense, as in "k" or "A4k".
        // Other text, such as "foo", gets the general message at the end.
        if (instrument.empty() && (t.size() == 1 || noteNumber(t.substr(0, t.size() - 1)) >= 0))
            fail("no instrument has the letter " + std::string(1, c));
        if (!instrument.empty()) t.pop_back();
    }
    if (t.empty()) return {Step::Hit, 0, instrument, velocity};
    if (int n = noteNumber(t); n >= 0) return {Step::Note, n, instrument, velocity};
    fail("\"" + token + "\" is not a step: a note (C4, F#3, Bb5), an instrument letter, \".\" (rest) or \"-\" (hold)");
}

void RecipeParser::patternRow(const std::string& channel, const std::vector<std::string>& args) {
    auto ch = std::find_if(recipe_.channels.begin(), recipe_.channels.end(),
                           [&](const Channel& c) { return c.name == channel; });
    if (ch == recipe_.channels.end())
        fail("pattern " + pattern_->name + ": no channel \"" + channel + "\" (or unknown word)");
    // A line may end in "*N": its steps play N times.
    std::vector<std::string> words = args;
    int times = 1;
    // "C4 . *4" gives eight steps. The count must be a word of its own, at the end of the line.
    if (!words.empty() && words.back().size() > 1 && words.back()[0] == '*') {
        times = static_cast<int>(number(words.back().substr(1), "repeat count", 1, 64));
        words.pop_back();
    }
    std::vector<Step> steps;
    for (const std::string& w : words) {
        // Bar lines are only for the reader and take no time.
        if (w == "|") continue;
        Step s = step(w);
        // A hit or a note with a letter brings its own instrument, so only a bare note needs the
        // channel's.
        if (s.kind == Step::Note && s.instrument.empty() && ch->instrument.empty())
            fail("channel " + channel + " has no instrument to play " + w + "; give it one or use letters");
        steps.push_back(s);
    }
    // Steps are added to the row, so a long row may be spread over several lines that start with
    // the same channel name.
    auto& row = pattern_->rows[channel];
    for (int i = 0; i < times; ++i) row.insert(row.end(), steps.begin(), steps.end());
    rowLine_[channel] = line_;
}

// Checks the open pattern, if there is one, and sets its step count. It runs before each line that
// starts another part of the tune, and from finish() for a pattern that ends the text.
void RecipeParser::endPattern() {
    if (!pattern_) return;
    Pattern& p = *pattern_;
    pattern_ = nullptr;
    if (p.rows.empty()) {
        line_ = p.line;
        fail("pattern " + p.name + " has no rows");
    }
    size_t longest = 0;
    std::string longestName;
    for (auto& [name, row] : p.rows)
        if (row.size() > longest) longest = row.size(), longestName = name;
    for (auto& [name, row] : p.rows)
        if (row.size() != longest) {
            // The mismatch shows only now, so the error is moved back to the last line of the
            // shorter row.
            line_ = rowLine_[name];
            fail("pattern " + p.name + ": channel " + name + " has " + std::to_string(row.size()) + " steps, " +
                 longestName + " has " + std::to_string(longest));
        }
    p.steps = static_cast<int>(longest);
    rowLine_.clear();
}

// Holds the checks that need the whole recipe.
void RecipeParser::finish() {
    if (!headerSeen_) fail("empty recipe: it starts with \"sound\" or \"music\"");
    endPattern();
    if (recipe_.kind == Recipe::Sound) {
        if (recipe_.layers.empty()) fail("a sound needs at least one layer");
        // The length is the loop point; 0 means that none was given.
        if (recipe_.loop && recipe_.length <= 0) fail("a looping sound needs a length");
        return;
    }
    for (auto& i : recipe_.instruments)
        if (i.layers.empty()) fail("instrument " + i.name + " has no layers");
    if (recipe_.channels.empty()) fail("music needs at least one channel");
    if (recipe_.song.empty()) fail("music needs a song: song A A B A");
    double seconds = 0;
    // The lookup cannot be null, since the song only takes names that were found. At tempo 120
    // with 4 steps a beat a step lasts 0.125 s, so the limit of 120 s is 960 steps.
    for (const SongEntry& e : recipe_.song) seconds += recipe_.pattern(e.pattern)->steps * recipe_.stepSeconds();
    if (seconds > kMaxSeconds) {
        line_ = songLine_;
        std::ostringstream m;
        m << "the song lasts " << seconds << " s; the longest is " << kMaxSeconds << " s";
        fail(m.str());
    }
}

// --- helpers -------------------------------------------------------------------

double RecipeParser::number(const std::string& text, const std::string& what, double lo, double hi) {
    double v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars takes a minus but no plus, and transpositions are written "+3".
    if (!text.empty() && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, v);
    // The whole text must be used, so "12x" fails. from_chars also reads "inf" and "nan"; a nan
    // would slip through the range test below, as both comparisons would be false.
    if (ec != std::errc() || p != e || !std::isfinite(v)) fail(what + ": \"" + text + "\" is not a number");
    if (v < lo || v > hi) {
        std::ostringstream m;
        m << what << " " << text << " is outside " << lo << " to " << hi;
        fail(m.str());
    }
    return v;
}

void RecipeParser::want(const std::vector<std::string>& a, size_t least, size_t most, const std::string& usage) {
    if (a.size() < least || a.size() > most) fail("expected: " + usage);
}

// Uses the current line_, so a check on earlier text must set line_ before calling this.
void RecipeParser::fail(const std::string& message) const {
    throw RecipeError(recipe_.file + ":" + std::to_string(line_) + ": " + message);
}

}  // namespace synth
