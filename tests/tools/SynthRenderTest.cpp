// Rendering: lengths, peak level, pitch, seamless loops, the WAV file, and
// every recipe the game ships.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "tools/synth/RecipeParser.h"
#include "tools/synth/Synth.h"
#include "tools/synth/Wav.h"

namespace {

using synth::RecipeParser;

synth::Rendered renderText(const std::string& text) { return synth::render(RecipeParser::parse(text, "t.sfx")); }

// Upward zero crossings over a stretch of samples: the pitch in Hz for a
// stretch of one second.
int crossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    return n;
}

TEST(SynthRender, LengthAndPeakOfASound) {
    struct Case {
        const char* text;
        double seconds;
        double peakDb;
    };
    const Case cases[] = {
        // hold + release
        {"sound\nwave square\nfreq 300\nadsr 0.01 0.1 0.5 0.2\nhold 0.3\n", 0.5, -1},
        // without hold: attack + decay + release
        {"sound\nwave noise\nadsr 0.01 0.1 0 0.05\n", 0.16, -1},
        // the later layer sets the end
        {"sound\ngain -6\nwave sine\nhold 0.1\nadsr 0 0 1 0.1\nlayer\nwave saw\nstart 0.25\nhold 0.1\nadsr 0 0 1 0.1\n",
         0.45, -6},
        // a given length cuts or pads
        {"sound\nrate 22050\nlength 1.5\nwave triangle\nhold 0.2\n", 1.5, -1},
        // an echo rings on until it falls below -60 dB: 0.3^6 < 0.001, so six 0.1 s repeats
        {"sound\nwave sine\nadsr 0 0 1 0\nhold 0.05\necho 0.1 0.3\n", 0.05 + 0.6, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        synth::Rendered r = renderText(c.text);
        EXPECT_NEAR(r.seconds(), c.seconds, 2.0 / r.rate);
        EXPECT_NEAR(synth::peakDb(r.samples), c.peakDb, 0.01);
    }
}

TEST(SynthRender, SilentRecipeStaysSilent) {
    synth::Rendered r = renderText("sound\nwave sine\nvolume 0\nhold 0.1\n");
    EXPECT_GT(r.samples.size(), 0u);
    for (float v : r.samples) ASSERT_EQ(v, 0.0f);
}

TEST(SynthRender, PitchFollowsFreqNotesAndSlides) {
    synth::Rendered steady = renderText("sound\nwave sine\nfreq 441\nadsr 0 0 1 0\nhold 1\n");
    EXPECT_NEAR(crossings(steady.samples, 0, 44100), 441, 1);

    // An octave up over the first half second, then held there.
    synth::Rendered slide = renderText("sound\nwave triangle\nfreq 200\nslide 12 0.5\nadsr 0 0 1 0\nhold 1\n");
    EXPECT_NEAR(crossings(slide.samples, 22050, 44100), 200, 1);

    // A4 in a row is 440 Hz: sixteen steps of 1/16 s make one second.
    synth::Rendered tune = renderText(
        "music\nrate 44100\ntempo 60\nsteps 16\ninstrument s\nwave sine\nadsr 0 0 1 0\nchannel a s\n"
        "pattern P\na A4 - - - - - - - - - - - - - - -\nsong P\n");
    ASSERT_EQ(tune.samples.size(), 44100u);
    EXPECT_NEAR(crossings(tune.samples, 0, 44100), 440, 1);
}

TEST(SynthRender, ArpCyclesOrHoldsItsLastStep) {
    // Two steps a second: 200 Hz, then an octave up; from 1 s on a cycling
    // arp is back at 200 Hz, a "once" arp stays up.
    const char* base = "sound\nwave sine\nfreq 200\nadsr 0 0 1 0\nhold 2\narp 2 0 12";
    synth::Rendered cycling = renderText(std::string(base) + "\n");
    synth::Rendered once = renderText(std::string(base) + " once\n");
    EXPECT_NEAR(crossings(cycling.samples, 44100, 66150), 100, 1);
    EXPECT_NEAR(crossings(once.samples, 44100, 66150), 200, 1);
}

TEST(SynthRender, ChannelLevelsFollowChannelVolumes) {
    synth::Recipe r = RecipeParser::parse(
        "music\ninstrument s\nwave sine\nadsr 0 0 1 0\nchannel loud s 1\nchannel soft s 0.5\n"
        "channel none s\npattern P\nloud A4 - - -\nsoft E5 - - -\nsong P\n",
        "t.sfx");
    auto levels = synth::channelLevels(r);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_NEAR(levels[0].second - levels[1].second, 6.02, 0.05);
    EXPECT_TRUE(std::isinf(levels[2].second));  // a channel without a row is silent
}

TEST(SynthRender, MusicLoopsExactlyTheSongsLengthWithTheTailAtItsStart) {
    // 120 bpm, 4 steps a beat: 8 steps are one second. The last note's long
    // release rings past the end, so it must sound at the start of the loop.
    synth::Rendered r = renderText(
        "music\ntempo 120\ninstrument p\nwave square\nadsr 0 0 1 0.4\nchannel a p\n"
        "pattern P\na . . . . . . . C5\nsong P\n");
    EXPECT_TRUE(r.loop);
    EXPECT_EQ(r.rate, 22050);
    ASSERT_EQ(r.samples.size(), 22050u);
    float early = 0;
    for (size_t i = 0; i < 2205; ++i) early = std::max(early, std::abs(r.samples[i]));
    EXPECT_GT(early, 0.1f);  // the tail, folded round
    EXPECT_NEAR(synth::peakDb(r.samples), -1, 0.01);
}

TEST(SynthRender, SameRecipeSameSamples) {
    const char* text = "sound\nwave noise\nfreq 800\nhold 0.2\nlayer\nwave noise\nhold 0.2\n";
    EXPECT_EQ(renderText(text).samples, renderText(text).samples);
}

TEST(SynthRender, WavFileRoundTrips) {
    synth::Rendered r = renderText("sound\nrate 22050\nwave saw\nfreq 300\nhold 0.3\n");
    std::string path = (std::filesystem::temp_directory_path() / "lopkin_synth_roundtrip.wav").string();
    synth::writeWav(path, r);
    synth::Rendered back = synth::readWav(path);
    EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * r.samples.size());
    EXPECT_EQ(back.rate, 22050);
    ASSERT_EQ(back.samples.size(), r.samples.size());
    for (size_t i = 0; i < r.samples.size(); ++i) ASSERT_NEAR(back.samples[i], r.samples[i], 1.0 / 32767);
    EXPECT_NEAR(synth::peakDb(back.samples), -1, 0.01);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove(path);
}

// The game's own recipes: all read and render, the sounds the game plays
// exist, music loops last 15 to 40 s, nothing clips.
TEST(SynthRender, ShippedRecipes) {
    const std::set<std::string> wanted = {
        "jump", "land", "carrot", "heart", "key", "stomp", "hurt", "death", "lifeup", "click", "pop", "cannon",
        "splash", "tornado", "bosshit", "bossdeath", "cheer", "title", "level1", "level2", "level3", "boss",
        "gameover", "story"};
    std::set<std::string> found;
    for (auto& entry : std::filesystem::directory_iterator(LOPKIN_ASSET_DIR "/sounds")) {
        if (entry.path().extension() != ".sfx") continue;
        std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        found.insert(name);
        synth::Recipe recipe = RecipeParser::parseFile(entry.path().string());
        synth::Rendered r = synth::render(recipe);
        EXPECT_NEAR(synth::peakDb(r.samples), recipe.peakDb, 0.01);
        if (recipe.kind == synth::Recipe::Music) {
            EXPECT_GE(r.seconds(), 15);
            EXPECT_LE(r.seconds(), 40);
        } else {
            EXPECT_LE(r.seconds(), 4);
        }
    }
    for (const std::string& n : wanted) EXPECT_TRUE(found.count(n)) << "no recipe for " << n;
}

}  // namespace
