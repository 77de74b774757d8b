// Pause freezes game time, sequences, bodies and sound and resuming brings
// them back; the pause button rests while the screen closes; the music ends
// at a death (with the death sound once) or a clear; the sound toggle.
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "flow/Entry.h"
#include "flow/PausePlay.h"
#include "flow/SoundButton.h"
#include "flow/SoundManager.h"
#include "heroes/Lopkin.h"
#include "heroes/Quadle.h"
#include "tests/flow/FlowFixture.h"

namespace {

// Counts tenths of a second of game time in a sequence.
struct Ticker : eng::Behaviour {
    int ticks = 0;
    // The sequence never returns, so it keeps counting for as long as the object lives.
    void Awake() override { startSequence("Tick", Tick()); }
    eng::Sequence Tick() {
        for (;;) {
            // Waits in game time, so a time scale of 0 holds the sequence here and the count
            // stops.
            co_await eng::Wait(0.1f);
            ++ticks;
        }
    }
};

class Pause : public test::FlowTest {
protected:
    Pause() {
        builders["1-2"] = [](eng::Scene& s) {
            // The button's handler names the component and method to call, so PausePlay has to sit
            // on the button object itself, as added on the next line.
            eng::GameObject* button = uiButton(s, "PauseButton", nullptr, "PausePlay.Pause");
            button->addComponent<PausePlay>()->pauseScreen = obj(s, "PausePanel");
            obj(s, "Clock")->addComponent<Ticker>();
            // Nothing lies below the crate, so it keeps falling through the whole test and its
            // height changes whenever bodies are being stepped.
            eng::GameObject* crate = obj(s, "Crate");
            crate->transform().setPosition({0, 10});
            crate->addComponent<eng::Rigidbody2D>();
            crate->addComponent<eng::BoxCollider2D>();
            speaker(obj(s, "Music"), "theme", true, true);
        };
        // Entry belongs here because MainMenu leaves the game paused, and it is the title's
        // arrival that sets time and sound going again.
        builders["MainScreen"] = [](eng::Scene& s) { obj(s, "Title")->addComponent<Entry>(); };
    }
    PausePlay* pause() { return component<PausePlay>("PauseButton"); }
    struct Snapshot {
        float crateY;
        int ticks;
        double music;
    };
    // Reads three things that move by separate means: a physics body, a sequence and the playing
    // position of a sound. Comparing two snapshots shows which of them have advanced.
    Snapshot now() {
        return {find("Crate")->transform().position().y, component<Ticker>("Clock")->ticks,
                component<eng::AudioSource>("Music")->time()};
    }
};

TEST_F(Pause, PausingFreezesTimeSequencesBodiesAndSoundAndResumingRestoresThem) {
    engine.loadSceneNow("1-2");
    // Gets the crate, the ticker and the music under way first, so that the frozen values are not
    // simply their starting ones.
    run(0.5);
    EXPECT_FALSE(shown("PausePanel"));
    ASSERT_TRUE(tap("PauseButton"));
    EXPECT_TRUE(PausePlay::paused);
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(eng::audio::paused());
    EXPECT_FALSE(component<eng::Button>("PauseButton")->interactable);

    const Snapshot paused = now();
    // run counts its own seconds and not game time, so it still finishes with the time scale at 0.
    // The comparisons below are exact because even a single step would be a failure.
    run(2);
    const Snapshot later = now();
    EXPECT_EQ(later.crateY, paused.crateY);
    EXPECT_EQ(later.ticks, paused.ticks);
    EXPECT_EQ(later.music, paused.music);
    EXPECT_TRUE(component<eng::AudioSource>("Music")->isPlaying());  // held, not stopped

    // Called directly, since the panel in this scene has no buttons to tap.
    pause()->Resume();
    frames(1);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(eng::audio::paused());
    EXPECT_TRUE(component<eng::Button>("PauseButton")->interactable);
    run(0.5);
    const Snapshot resumed = now();
    EXPECT_LT(resumed.crateY, paused.crateY);
    // Half a second holds five tenths. One is allowed to be missing because the waits end on whole
    // frames.
    EXPECT_GE(resumed.ticks, paused.ticks + 4);
    EXPECT_GT(resumed.music, paused.music);
}

TEST_F(Pause, ThePauseButtonRestsWhileTheScreenCloses) {
    struct Case {
        const char* while_;
        std::function<void()> set;
        bool pauses;
    } cases[] = {
        {"playing", [] {}, true},
        {"the level is cleared", [] { Exit::levelCleared = true; }, false},
        {"the hero is dead", [] { Lopkin::state.isDead = true; }, false},
        {"the duck is dead", [] { Quadle::state.isDead = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.while_);
        // The pause, death and clear flags are static and outlive a scene, so each case has to
        // start by clearing what the last one set.
        test::resetPlayState();
        engine.loadSceneNow("1-2");
        frames(1);
        c.set();
        // Gives the button a frame to notice the new state before it is tapped.
        frames(1);
        // The tap must land on the button in every case. What differs is whether it pauses, so a
        // false result here would mean a missed button and not a resting one.
        ASSERT_TRUE(tap("PauseButton"));
        EXPECT_EQ(PausePlay::paused, c.pauses);
        EXPECT_EQ(eng::Time::timeScale(), c.pauses ? 0 : 1);
    }
}

// Losing the focus is the pause button's press: it pauses when the button
// would, and the panel is there when the player comes back.
TEST_F(Pause, LosingTheFocusPausesAsThePauseButtonWould) {
    struct Case {
        const char* while_;
        std::function<void()> set;
        bool pauses;
    } cases[] = {
        {"playing", [] {}, true},
        {"the level is cleared", [] { Exit::levelCleared = true; }, false},
        {"the hero is dead", [] { Lopkin::state.isDead = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.while_);
        test::resetPlayState();
        engine.loadSceneNow("1-2");
        frames(1);
        c.set();
        frames(1);
        // The loss is noted after beginFrame and before the frame runs, so that the scene sees it.
        // The second beginFrame starts fresh input before the results are checked.
        eng::input().beginFrame();
        eng::input().noteFocusLost();
        frames(1);
        eng::input().beginFrame();
        EXPECT_EQ(PausePlay::paused, c.pauses);
        EXPECT_EQ(shown("PausePanel"), c.pauses);
        // With the focus event over, the pause must neither undo itself nor arrive late in the
        // cases that refused it.
        run(1);  // and it stays so
        EXPECT_EQ(PausePlay::paused, c.pauses);
    }
}

TEST_F(Pause, MainMenuArrivesAtTheTitleWithTimeRunningAndSoundOn) {
    engine.loadSceneNow("1-2");
    pause()->Pause();
    frames(1);
    ASSERT_EQ(eng::Time::timeScale(), 0);
    ASSERT_TRUE(eng::invokeHandler(*pause(), "MainMenu"));
    EXPECT_TRUE(PausePlay::paused);  // left as it is for the title to reset
    // The scene change waits for the next frame, which is why the flag could still be read as set
    // above. The title's arrival then clears it.
    frames(1);
    EXPECT_EQ(current(), "MainScreen");
    EXPECT_FALSE(PausePlay::paused);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(eng::audio::paused());
}

TEST_F(Pause, ANewLevelStartsUnpaused) {
    // Imitates a flag left over from an earlier level. Loading has to clear it, or the new level
    // would begin frozen.
    PausePlay::paused = true;
    engine.loadSceneNow("1-2");
    EXPECT_FALSE(PausePlay::paused);
    EXPECT_FALSE(shown("PausePanel"));
}

class Music : public test::FlowTest {
protected:
    Music() {
        builders["1-3"] = [](eng::Scene& s) {
            auto* m = obj(s, "SoundManager")->addComponent<SoundManager>();
            // The opening tune plays through once and the theme loops. The theme source stays
            // disabled until the tune has ended.
            m->introSource = speaker(obj(s, "Opening"), "tune", true);
            m->themeSource = speaker(obj(s, "Theme"), "theme", true, true);
            m->clipSource = speaker(obj(s, "Effects"));
            m->deadClip = {"dead"};
        };
    }
    eng::AudioSource* source(const char* name) { return component<eng::AudioSource>(name); }
};

TEST_F(Music, TheOpeningTuneThenTheTheme) {
    engine.loadSceneNow("1-3");
    EXPECT_TRUE(source("Opening")->enabled());
    EXPECT_TRUE(source("Opening")->isPlaying());
    EXPECT_FALSE(source("Theme")->enabled());
    // The tune lasts about half a second: at 0.45 s the theme is still held back, and at 0.55 s
    // the two have changed places.
    run(0.45);
    EXPECT_FALSE(source("Theme")->enabled());
    run(0.1);
    EXPECT_FALSE(source("Opening")->enabled());
    EXPECT_TRUE(source("Theme")->isPlaying());
    run(3);
    EXPECT_TRUE(source("Theme")->isPlaying());  // it loops
    // Looping round does not count as a new start, so a second one would mean the manager had
    // started the theme again.
    EXPECT_EQ(eng::audio::timesStarted("theme"), 1);
}

TEST_F(Music, ADeathPlaysTheDeathSoundOnceAndAClearPlaysNone) {
    struct Case {
        const char* end;
        std::function<void()> set;
        int deathSounds;
    } cases[] = {
        {"death", [] { Quadle::state.isDead = true; }, 1},
        {"clear", [] { Exit::levelCleared = true; }, 0},
        {"death after the clear", [] { Exit::levelCleared = Lopkin::state.isDead = true; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        test::resetPlayState();
        engine.loadSceneNow("1-3");
        // Carries the scene past the half-second tune, so each ending cuts off the theme. The
        // assertion below guards this, since otherwise the silence checked later would prove
        // nothing.
        run(1);
        ASSERT_TRUE(source("Theme")->isPlaying());
        c.set();
        frames(1);
        // Both sources are switched off, not only the one that was playing, so neither can come
        // back.
        EXPECT_FALSE(source("Opening")->enabled());
        EXPECT_FALSE(source("Theme")->enabled());
        // The flag stays set in every one of these frames, so the manager must remember that it
        // has already played the death sound.
        run(3);  // the dead state lasts
        // The expected 1, 0 and 1 are counts for each pass and not a running total, so the start
        // log has to be empty when a pass begins.
        EXPECT_EQ(eng::audio::timesStarted("dead"), c.deathSounds);
        EXPECT_FALSE(source("Theme")->isPlaying());
    }
}

class SoundToggle : public test::FlowTest {
protected:
    SoundToggle() {
        // The object is activated only after its sprites are assigned, so the component never runs
        // with half of its look missing.
        auto* g = scene().createObject("SoundButton");
        image = g->addComponent<eng::Image>();
        button = g->addComponent<eng::Button>();
        toggle = g->addComponent<SoundButton>();
        toggle->soundOnSprite = {"sound_on"};
        toggle->soundOffSprite = {"sound_off"};
        toggle->soundOnPressed = {"sound_on_pressed"};
        toggle->soundOffPressed = {"sound_off_pressed"};
        scene().activate(g);
    }
    // Plain pointers into the object built above. The scene owns it, and nothing here deletes
    // them.
    eng::Image* image;
    eng::Button* button;
    SoundButton* toggle;
};

TEST_F(SoundToggle, SwitchesBetweenSilenceAndFullVolumeAndTheImageFollowsNextFrame) {
    frames(1);
    EXPECT_EQ(image->sprite.name, "sound_on");
    EXPECT_EQ(button->pressedSprite.name, "sound_on_pressed");

    ASSERT_TRUE(eng::invokeHandler(*toggle, "Sound"));
    // The volume changes inside the call, while the image waits for the next frame. Checking both
    // before running a frame pins down that order.
    EXPECT_EQ(eng::audio::listenerVolume(), 0);
    EXPECT_EQ(image->sprite.name, "sound_on");
    frames(1);
    EXPECT_EQ(image->sprite.name, "sound_off");
    EXPECT_EQ(button->pressedSprite.name, "sound_off_pressed");

    toggle->Sound();
    EXPECT_EQ(eng::audio::listenerVolume(), 1);
    frames(1);
    EXPECT_EQ(image->sprite.name, "sound_on");
}

TEST_F(SoundToggle, AVolumeSetElsewhereLeavesTheLookAsItIs) {
    frames(1);
    // Half volume is neither of the two levels the toggle itself sets, so the look does not follow
    // it. The next press goes by the look shown and not by the volume, giving 0 here and not 1.
    eng::audio::setListenerVolume(0.5f);
    frames(1);
    EXPECT_EQ(image->sprite.name, "sound_on");
    toggle->Sound();  // it shows "on", so it turns the sound off
    EXPECT_EQ(eng::audio::listenerVolume(), 0);
}

}  // namespace
