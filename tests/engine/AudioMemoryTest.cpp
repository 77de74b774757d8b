// What the mixer holds: the game's mono sounds converted straight into its
// format, and a new scene's sounds only.
#include <cmath>
#include <vector>

#include "engine/audio/MonoToMixer.h"
#include "tests/engine/AudioFixture.h"

namespace {

SDL_AudioSpec monoAt(int rate) {
    SDL_AudioSpec s{};
    s.freq = rate;
    s.format = AUDIO_S16SYS;
    s.channels = 1;
    return s;
}

std::vector<int16_t> convert(const std::vector<int16_t>& in, int rate, int mixerRate, int channels) {
    return eng::monoToMixer(monoAt(rate), reinterpret_cast<const Uint8*>(in.data()), static_cast<Uint32>(in.size() * 2),
                            mixerRate, AUDIO_S16SYS, channels);
}

TEST(MonoToMixer, AtTheMixersRateEverySampleGoesToEachChannel) {
    std::vector<int16_t> out = convert({5, -7, 1000}, 44100, 44100, 2);
    EXPECT_EQ(out, (std::vector<int16_t>{5, 5, -7, -7, 1000, 1000}));
}

TEST(MonoToMixer, AtHalfTheRateTheOldSamplesStayAndNewOnesLieBetween) {
    // A tone well below the old Nyquist: doubled, it is the same tone.
    const int n = 2000;
    std::vector<int16_t> in(n);
    auto tone = [](double t) { return 10000 * std::sin(2 * M_PI * 3000 * t); };
    for (int i = 0; i < n; ++i) in[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(tone(i / 22050.0)));
    std::vector<int16_t> out = convert(in, 22050, 44100, 1);
    ASSERT_EQ(out.size(), 2u * n);
    double worst = 0;
    for (int i = 0; i < n; ++i) EXPECT_EQ(out[2 * static_cast<size_t>(i)], in[static_cast<size_t>(i)]);
    for (int i = 20; i < 2 * n - 20; ++i)  // away from the ends, which repeat their last sample
        worst = std::max(worst, std::fabs(out[static_cast<size_t>(i)] - tone(i / 44100.0)));
    EXPECT_LT(worst, 150);  // 1.5 % of the tone's height
    // A steady level stays as it is.
    std::vector<int16_t> flat = convert(std::vector<int16_t>(64, 1234), 22050, 44100, 1);
    for (int16_t v : flat) EXPECT_EQ(v, 1234);
}

TEST(MonoToMixer, OtherSoundsAreLeftToSdl) {
    const std::vector<int16_t> in{1, 2, 3, 4};
    EXPECT_TRUE(convert(in, 32000, 44100, 2).empty());  // another ratio
    SDL_AudioSpec stereo = monoAt(44100);
    stereo.channels = 2;
    EXPECT_TRUE(eng::monoToMixer(stereo, reinterpret_cast<const Uint8*>(in.data()), 8, 44100, AUDIO_S16SYS, 2).empty());
    SDL_AudioSpec eightBit = monoAt(44100);
    eightBit.format = AUDIO_U8;
    EXPECT_TRUE(eng::monoToMixer(eightBit, reinterpret_cast<const Uint8*>(in.data()), 8, 44100, AUDIO_S16SYS, 2).empty());
}

class AudioMemory : public test::AudioTest {};

TEST_F(AudioMemory, ANewSceneKeepsOnlyTheSoundsItNamesAndWhatStillPlays) {
    eng::AudioSystem& sys = eng::AudioSystem::instance();
    if (!sys.deviceOpen()) {
        sys.clip("blip");  // opens the device, when there is one
        if (!sys.deviceOpen()) GTEST_SKIP() << "no sound device, not even the dummy one";
    }
    auto* music = source("half", true);
    auto* blip = source("blip");
    music->play();
    blip->play();
    blip->stop();
    EXPECT_EQ(sys.loadedClips(), 2);
    sys.keepOnly({});  // the music still plays: it stays
    EXPECT_EQ(sys.loadedClips(), 1);
    music->stop();
    sys.keepOnly({"half"});  // named by the new scene: it stays
    EXPECT_EQ(sys.loadedClips(), 1);
    sys.keepOnly({});
    EXPECT_EQ(sys.loadedClips(), 0);
    // A sound let go loads again when it is played.
    music->play();
    EXPECT_EQ(sys.loadedClips(), 1);
    EXPECT_EQ(sys.channelsInUse(), 1);
}

}  // namespace
