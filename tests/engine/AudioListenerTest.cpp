// The listener: global volume and the global pause.
#include <cmath>

#include "tests/engine/AudioFixture.h"

namespace {

using test::AudioTest;

TEST_F(AudioTest, ListenerVolumeClampsToZeroToOne) {
    struct Case {
        float set, expect;
    };
    const Case cases[] = {{0.25f, 0.25f}, {0, 0}, {1, 1}, {-0.5f, 0}, {3, 1}, {0.75f, 0.75f}, {NAN, 0.75f}};
    // The order matters: NAN comes last and must leave the 0.75 set just before it.
    for (const Case& c : cases) {
        eng::audio::setListenerVolume(c.set);
        EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), c.expect) << "set " << c.set;
    }
}

TEST_F(AudioTest, GlobalPauseHoldsIsPlayingAndTime) {
    eng::AudioSource* clip = source("half");
    eng::AudioSource* music = source("half", true);
    clip->play();
    music->play();
    frames(10);
    eng::audio::setPaused(true);
    EXPECT_TRUE(eng::audio::paused());
    frames(200);  // far longer than the clip
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(clip->time(), 10 * test::kFrame, 1e-4);
    EXPECT_NEAR(music->time(), 10 * test::kFrame, 1e-4);

    eng::audio::setPaused(false);
    // Ten frames ran before the pause, so this makes 29 of the 30 that 0.5 s takes; the 200 paused
    // ones do not count.
    frames(19);
    EXPECT_TRUE(clip->isPlaying());
    frames(1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioTest, SoundStartedDuringThePauseWaitsForTheEnd) {
    eng::audio::setPaused(true);
    eng::AudioSource* s = source("blip");
    s->play();
    frames(60);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
    eng::audio::setPaused(false);
    // Six frames are the whole 0.1 s of the clip, so none of the 60 paused frames was used up.
    frames(6);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, SourcePausedBeforeTheGlobalPauseStaysPausedAfterIt) {
    eng::AudioSource* s = source("half");
    s->play();
    s->pause();
    eng::audio::setPaused(true);
    // Lifting the global pause must not lift the source's own, which only unPause ends.
    eng::audio::setPaused(false);
    frames(60);
    EXPECT_FALSE(s->isPlaying());
    s->unPause();
    EXPECT_TRUE(s->isPlaying());
    // No frame ran between play and pause, so the clip is still at its start.
    EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioTest, SourceThatIgnoresThePauseSoundsThroughIt) {
    eng::AudioSource* menu = source("blip");
    menu->ignoreListenerPause = true;
    eng::audio::setPaused(true);
    menu->play();
    // The global pause is still on, yet the clip runs through its 0.1 s and ends.
    frames(6);
    EXPECT_FALSE(menu->isPlaying());
}

}  // namespace
