// Audio sources: plays counted, is-playing for the clip's length, loops,
// play on enable, pause, and sources that go away while they sound.
#include "engine/scene/Prefabs.h"
#include "tests/engine/AudioFixture.h"

namespace {

using test::AudioTest;

TEST_F(AudioTest, OneShotsAreCountedPerSourceAndInTheLog) {
    eng::AudioSource* s = source("half");
    s->playOneShot({"blip"});
    s->playOneShot({"blip"});
    s->play();
    EXPECT_EQ(s->playCount(), 3);
    EXPECT_EQ(eng::audio::timesStarted("blip"), 2);
    EXPECT_EQ(eng::audio::timesStarted("half"), 1);
    // The log runs from the oldest start to the newest and holds clips and one-shots alike.
    EXPECT_EQ((std::vector<std::string>{"blip", "blip", "half"}), eng::audio::recentStarts());
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, IsPlayingEndsAfterTheClipsLength) {
    eng::AudioSource* s = source("half");
    s->play();
    frames(29);  // 0.483 s of a 0.5 s clip
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29 * test::kFrame, 1e-4);
    // The thirtieth frame brings the time to 0.5 s, the clip's full length.
    frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->playCount(), 1);
}

TEST_F(AudioTest, OneShotEndsOnItsOwnLengthBesideTheClip) {
    eng::AudioSource* s = source("half");
    // The source's own clip is never started, so isPlaying is true here only because of the
    // one-shot: five frames are 0.083 s, and the sixth reaches 0.1 s.
    s->playOneShot({"blip"});  // 0.1 s
    frames(5);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayRestartsTheClipFromItsBeginning) {
    eng::AudioSource* s = source("half");
    s->play();
    frames(20);
    // Without a fresh start the clip would end at frame 30, ten frames into the next wait.
    s->play();
    frames(20);  // 40 frames since the first start, 20 since the second
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->playCount(), 2);
}

TEST_F(AudioTest, LoopKeepsPlayingAndWrapsItsTime) {
    eng::AudioSource* s = source("half", true);
    s->play();
    frames(125);  // a little over four times round
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(s->time(), 0.0);
    EXPECT_LT(s->time(), 0.5);
    // 125 frames are 2.083 s; four rounds of 0.5 s take away 2.0 and leave 0.083.
    EXPECT_NEAR(s->time(), 125 * test::kFrame - 2.0, 1e-3);
    // Going round again is not a new start, so the count stays at one.
    EXPECT_EQ(s->playCount(), 1);

    s->loop = false;  // ends at the end of the current round
    // The round stands at 0.083 s, so 25 more frames end it, and 30 are enough.
    frames(30);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, SwitchingOnPlaysTheClipWhenSetToPlayOnEnable) {
    // Both objects start switched off, so nothing plays until setActive below, whatever
    // playOnAwake says.
    eng::AudioSource* onEnable = source("half", false, true, false);
    eng::AudioSource* quiet = source("half", false, false, false);
    EXPECT_FALSE(onEnable->isPlaying());

    onEnable->gameObject()->setActive(true);
    quiet->gameObject()->setActive(true);
    EXPECT_TRUE(onEnable->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());

    onEnable->gameObject()->setActive(false);  // switching off stops it
    EXPECT_FALSE(onEnable->isPlaying());
    // A source needs both its object active and itself enabled: with one of the two off, turning
    // on the other starts nothing.
    onEnable->setEnabled(false);
    onEnable->gameObject()->setActive(true);
    EXPECT_FALSE(onEnable->isPlaying());
    onEnable->setEnabled(true);
    EXPECT_TRUE(onEnable->isPlaying());
    // The two starts are the first setActive and the last setEnabled; activating the object while
    // the source was disabled did not count.
    EXPECT_EQ(onEnable->playCount(), 2);
    EXPECT_EQ(quiet->playCount(), 0);
}

TEST_F(AudioTest, SourceFromLevelDataPlaysOnCreation) {
    eng::ObjectDesc d;
    d.name = "Music";
    d.components.push_back({"AudioSource", {{"clip", "half"}, {"loop", true}, {"volume", 0.5}}});
    eng::prefabs().add("MusicBox", d);
    // The template is found by the name it was added under, "MusicBox", not by the "Music" in its
    // description.
    eng::GameObject* g = eng::instantiate({"MusicBox"}, {});
    ASSERT_NE(g, nullptr);
    auto* s = g->getComponent<eng::AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_TRUE(s->isPlaying());  // playOnAwake is on unless the data says otherwise
    // 90 frames are 1.5 s, three times the clip's length, so only the loop can keep it playing.
    frames(90);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, SwitchedOffSourceDoesNotPlay) {
    eng::AudioSource* s = source("half", false, false, false);
    s->play();
    s->playOneShot({"blip"});
    EXPECT_FALSE(s->isPlaying());
    // A start refused because the source is off is not counted, unlike one whose clip cannot be
    // loaded.
    EXPECT_EQ(s->playCount(), 0);
}

TEST_F(AudioTest, PauseHoldsTheClipUntilUnpaused) {
    eng::AudioSource* s = source("half");
    s->play();
    frames(10);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    frames(100);
    s->unPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 10 * test::kFrame, 1e-4);
    // With the 10 frames before the pause this makes 30, the whole clip; the 100 in between did
    // not move it on.
    frames(20);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, StopEndsClipAndOneShots) {
    eng::AudioSource* s = source("half", true);
    s->play();
    s->playOneShot({"blip"});
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioTest, MissingOrBrokenClipCountsButNeverSounds) {
    for (const char* name : {"nothing_here", "broken"}) {
        SCOPED_TRACE(name);
        // The source is set to loop, and even so a clip that cannot be loaded must not count as
        // playing.
        eng::AudioSource* s = source(name, true);
        s->play();
        s->playOneShot({name});
        EXPECT_FALSE(s->isPlaying());
        frames(2);
        EXPECT_FALSE(s->isPlaying());
        // Both play and playOneShot are logged before it matters whether the clip can sound, so a
        // test can count sounds without having their files.
        EXPECT_EQ(eng::audio::timesStarted(name), 2);
    }
}

TEST_F(AudioTest, ManyOverlappingOneShotsAllPlayTheirLength) {
    eng::AudioSource* s = source("half");
    for (int i = 0; i < 300; ++i) s->playOneShot({"blip"});  // more than the mixer's channels
    EXPECT_EQ(eng::audio::timesStarted("blip"), 300);
    // Every one-shot keeps time by the clip's length, with or without a mixer channel, so all 300
    // end together on the sixth frame.
    frames(5);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
    s->playOneShot({"blip"});  // channels were given back
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, MixerChannelsAreLentForTheSoundsLengthOnly) {
    eng::AudioSystem& sys = eng::AudioSystem::instance();
    eng::AudioSource* s = source("half", true);
    s->play();
    // The device is asked about only after a first play, since it is opened when a sound needs it.
    if (!sys.deviceOpen()) GTEST_SKIP() << "no sound device, not even the dummy one";
    for (int i = 0; i < 300; ++i) s->playOneShot({"blip"});
    // The music and 300 one-shots make 301 sounds for 256 channels, so 45 go without.
    EXPECT_EQ(sys.channelsInUse(), 256);  // the mixer's ceiling; the rest play unheard
    frames(6);
    EXPECT_EQ(sys.channelsInUse(), 1);  // only the music is left
    // Switching the object off gives back the last channel at once, with no frame in between.
    s->gameObject()->setActive(false);
    EXPECT_EQ(sys.channelsInUse(), 0);
}

TEST_F(AudioTest, DestroyingASoundingObjectStopsItQuietly) {
    eng::AudioSource* s = source("half", true);
    s->play();
    eng::destroy(s->gameObject());
    // The frames let the destruction be carried out; the pointer to the old source must not be
    // used after this.
    frames(2);
    EXPECT_EQ(scene().find("Speaker"), nullptr);
    eng::AudioSource* next = source("blip");  // its channel is free again
    next->play();
    EXPECT_TRUE(next->isPlaying());
}

TEST_F(AudioTest, SoundsRunInRealTimeWhateverTheTimeScale) {
    eng::AudioSource* s = source("half");
    s->play();
    // Game time stands still, yet 30 frames of real time still end the 0.5 s clip.
    eng::Time::setTimeScale(0);
    frames(30);
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace

namespace {

// Menus bind a click sound in data: "Play" is a handler like a behaviour's.
using test::AudioTest;

TEST_F(AudioTest, PlayIsAHandlerThatDataCanBind) {
    eng::AudioSource* s = source("blip");
    // The handler is looked up by its text name and goes through the ordinary play, so the start
    // is counted as usual.
    EXPECT_TRUE(eng::invokeHandler(*s, "Play"));
    EXPECT_EQ(s->playCount(), 1);
    EXPECT_TRUE(s->isPlaying());
}

}  // namespace
