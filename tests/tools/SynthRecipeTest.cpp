// Reading recipes: errors that name file and line, notes, and how tracker
// rows become notes.
#include <gtest/gtest.h>

#include <string>

#include "tools/synth/RecipeParser.h"
#include "tools/synth/Tracker.h"

namespace {

using synth::RecipeParser;

// Feeds recipe texts to the parser and checks either the error it throws or the values it stores,
// then turns music recipes into timed notes with trackerEvents. The tune here serves the test of
// rows: patterns A and B are eight steps long, the | marks not being steps, and the song plays A,
// then B two semitones down twice, then A twelve semitones up.
const char* kTune = R"(music
tempo 120
steps 4
instrument lead
  wave square 0.25
instrument kick k
  wave sine
  freq 60
  hold 0.05
channel melody lead 0.5
channel drums -
pattern A
  melody C4 - - . | E4 . G4! -
  drums  k . k? . | k . . .
pattern B
  melody A4 - - - | - - - -
song A B-2*2 A+12
)";

TEST(SynthRecipe, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "bad.sfx:1: empty recipe"},
        {"# nothing yet\nlayer\n", "bad.sfx:2: a recipe starts with \"sound\" or \"music\""},
        {"sound\nwave square\nfreq 400\nadsr 0.1 0.1 2 0.1\n", "bad.sfx:4: sustain 2 is outside 0 to 1"},
        {"sound\nwave organ\n", "bad.sfx:2: unknown wave \"organ\""},
        {"sound\nwave sine\nfreq x\n", "bad.sfx:3: freq: \"x\" is not a number"},
        {"sound\n\n  wibble 3\n", "bad.sfx:3: unknown word \"wibble\""},
        {"sound\nrate 48000\nwave sine\n", "bad.sfx:2: rate is 44100 or 22050"},
        {"sound\nslide 12\n", "bad.sfx:2: expected: slide SEMITONES SECONDS"},
        {"sound\nrate 22050\n", "bad.sfx:3: a sound needs at least one layer"},
        {"sound\nloop\nwave noise\n", "a looping sound needs a length"},
        {"sound\ninstrument lead\n", "bad.sfx:2: \"instrument\" belongs to a music recipe"},
        {"music\nwave sine\n", "bad.sfx:2: \"wave\" belongs to an instrument"},
        {"music\nchannel a lead\n", "bad.sfx:2: channel a: no instrument \"lead\""},
        {"music\ninstrument p\nwave sine\nchannel a p\npattern A\n a C4 H4\n",
         "bad.sfx:6: \"H4\" is not a step"},
        {"music\ninstrument p\nwave sine\nchannel a p\nchannel b p\npattern A\n a C4 C4\n b C4\nsong A\n",
         "bad.sfx:8: pattern A: channel b has 1 steps, a has 2"},
        {"music\ninstrument p\nwave sine\nchannel a p\npattern A\n a C4 x\n", "bad.sfx:6: no instrument has the letter x"},
        {"music\ninstrument p\nwave sine\nchannel a p\npattern A\n a C4\nsong A Z\n",
         "bad.sfx:7: song: no pattern \"Z\""},
        {"music\ninstrument p\nwave sine\nchannel a -\npattern A\n a C4\n", "bad.sfx:6: channel a has no instrument"},
        {"music\ninstrument p\nwave sine\nchannel a p\npattern A\n a C4\n", "bad.sfx:7: music needs a song"},
        {"music\ninstrument p\nwave sine\nchannel a p\npattern A\n a C4\nsong A\nvolume 2\n",
         "bad.sfx:8: \"volume\" belongs to an instrument"},
        {"music\ninstrument p\nwave sine\nchannel a p\npattern A-1\n", "bad.sfx:5: pattern names are letters"},
        {"music\ntempo 30\ninstrument p\nwave sine\nchannel a p\npattern A\n a C4 *64\nsong A*64\n",
         "bad.sfx:8: the song lasts 2048 s; the longest is 120 s"},
        {"music\ninstrument p\nwave sine\nchannel a p\npattern A\n a C4 *0\n", "bad.sfx:6: repeat count 0 is outside 1 to 64"},
    };
    for (const Case& c : cases) {
        try {
            RecipeParser::parse(c.text, "bad.sfx");
            ADD_FAILURE() << "accepted:\n" << c.text;
        } catch (const synth::RecipeError& e) {
            // The wanted text may stand anywhere in the message, so a case can leave out the file
            // and line, as the looping sound does.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "got \"" << e.what() << "\", wanted \"" << c.message << "\"";
        }
    }
}

TEST(SynthRecipe, MissingFileIsNamed) {
    try {
        RecipeParser::parseFile("/no/such/dir/jump.sfx");
        ADD_FAILURE();
    } catch (const synth::RecipeError& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/dir/jump.sfx"), std::string::npos);
    }
}

TEST(SynthRecipe, NoteNames) {
    struct Case {
        const char* name;
        int midi;
    };
    // The number is 12 * (octave + 1) plus the semitone, so G8 is 12 * 9 + 7 = 115. Cb4 drops
    // below its octave and equals B3. A missing or two-digit octave, a small letter and an unknown
    // letter give -1.
    const Case cases[] = {{"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Db4", 61}, {"B3", 59},
                          {"Cb4", 59}, {"C0", 12}, {"G8", 115}, {"H4", -1}, {"C", -1}, {"C44", -1}, {"c4", -1}};
    for (const Case& c : cases) EXPECT_EQ(RecipeParser::noteNumber(c.name), c.midi) << c.name;
}

TEST(SynthRecipe, SoundLayersAndTheirWords) {
    // rate and gain belong to the whole sound, while the other words go to the current layer. The
    // word "layer" starts the second one, so the saw, its note and its slide stay in layer 0.
    synth::Recipe r = RecipeParser::parse(
        "sound\nrate 22050\ngain -3\nwave saw\nnote A3\nslide -12 0.5\nlayer\nwave square 0.125\n"
        "arp 20 0 4 7\nlowpass 2000 400\necho 0.1 0.4\n",
        "x.sfx");
    ASSERT_EQ(r.layers.size(), 2u);
    EXPECT_EQ(r.rate, 22050);
    EXPECT_EQ(r.peakDb, -3);
    EXPECT_EQ(r.layers[0].wave, synth::Wave::Saw);
    // A3 is an octave below A4, so 440 / 2 = 220; the tolerance allows for rounding in a computed
    // pitch.
    EXPECT_NEAR(r.layers[0].freq, 220, 1e-9);
    EXPECT_TRUE(r.layers[0].fixedPitch);
    EXPECT_EQ(r.layers[0].slide, -12);
    EXPECT_EQ(r.layers[1].duty, 0.125);
    EXPECT_EQ(r.layers[1].arp, (std::vector<double>{0, 4, 7}));
    EXPECT_EQ(r.layers[1].lowpassEnd, 400);
    EXPECT_EQ(r.layers[1].echoFeedback, 0.4);
}

TEST(SynthRecipe, RowsBecomeNotesWithTiesTranspositionAndRepeats) {
    synth::Recipe r = RecipeParser::parse(kTune, "tune.sfx");
    EXPECT_EQ(synth::songSteps(r), 32);  // A, B twice, A
    // 60 seconds / 120 beats / 4 steps = 0.125.
    EXPECT_DOUBLE_EQ(r.stepSeconds(), 0.125);

    std::vector<synth::TrackerEvent> melody, drums;
    for (auto& e : synth::trackerEvents(r)) (e.channel == "melody" ? melody : drums).push_back(e);
    ASSERT_EQ(melody.size(), 3u + 1 + 1 + 3);
    // C4 held three steps, E4 one, G4 accented and held two.
    EXPECT_EQ(melody[0].midi, 60);
    EXPECT_EQ(melody[0].length, 3);
    EXPECT_EQ(melody[1].step, 4);
    EXPECT_EQ(melody[2].length, 2);
    EXPECT_GT(melody[2].velocity, 1);
    // B two semitones down, twice: each an eight-step note.
    EXPECT_EQ(melody[3].midi, 67);
    EXPECT_EQ(melody[3].step, 8);
    EXPECT_EQ(melody[3].length, 8);
    EXPECT_EQ(melody[4].step, 16);
    // The last A an octave up; drum letters are not transposed.
    EXPECT_EQ(melody[5].midi, 72);
    EXPECT_EQ(melody[5].step, 24);
    ASSERT_EQ(drums.size(), 6u);  // three hits in each A, none in B
    EXPECT_EQ(drums[0].instrument, "kick");
    // The channel has no instrument of its own, so the letter k picks it, and with no note name
    // the pitch stays -1.
    EXPECT_EQ(drums[0].midi, -1);
    EXPECT_LT(drums[1].velocity, 1);
    EXPECT_EQ(drums[3].step, 24);
}

TEST(SynthRecipe, RowLinesRepeatAndNotesMayNameAnInstrument) {
    synth::Recipe r = RecipeParser::parse(
        "music\ninstrument a\n wave sine\ninstrument b x   # a comment, while C#4 is a note\n wave saw\n"
        "channel c a\npattern P\n c C#4 A4x . - *2\n c D4\nsong P\n",
        "t.sfx");
    // The first row has four steps and *2 plays it twice, so the second row starts at step 8 and
    // makes nine.
    EXPECT_EQ(synth::songSteps(r), 9);
    auto ev = synth::trackerEvents(r);
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].midi, 61);
    EXPECT_EQ(ev[0].instrument, "a");
    EXPECT_EQ(ev[1].midi, 69);
    EXPECT_EQ(ev[1].instrument, "b");
    EXPECT_EQ(ev[1].length, 1);  // the rest ended it; the tie after a rest holds nothing
    // The second A4 is step 1 of the repeated row: 4 + 1 = 5.
    EXPECT_EQ(ev[3].step, 5);
    EXPECT_EQ(ev[4].midi, 62);
    EXPECT_EQ(ev[4].step, 8);
}

}  // namespace
