// Which parts of the overlay show: by hero, on land and in water, while
// dead, cleared or paused, and joystick or arrow keys.
#include <functional>
#include <vector>

#include "tests/controls/ControlsFixture.h"

namespace {

// Shown (1), hidden (0) or left as it was (-1).
struct Shown {
    // The ten fields are filled by position in the case table and read back in the same order by
    // expectShown(), which also pairs them with parts(). A new field has to go into the same place
    // in all of these, or a check compares the wrong part.
    int joystick, arrows, jump, sprint, spin, fly, tornado, power, health, carrot;
};

// The constructor builds the controls but runs no frame, so their creation steps are still pending
// when a test body starts. A test can therefore store a preference or set a class value first and
// see what the very first frame makes of it.
class ControllerManagerTest : public test::ControlsTest {
protected:
    ControllerManagerTest() {
        touchControls();
        manager = on<ControllerManager>("TouchControls");
        // The overlay's bars, which the overlay gives the manager.
        manager->powerBar = bar("PowerBar");
        manager->healthBar = bar("HealthBar");
        manager->carrotBar = bar("CarrotBar");
    }
    // A bare object is enough for a bar here, because the checks read nothing from it but its
    // active flag.
    eng::GameObject* bar(const char* name) {
        auto* g = scene().createObject(name, &canvas_->gameObject()->transform());
        scene().activate(g);
        return g;
    }
public:
    // A hero object by name, as the spawner makes it.
    eng::GameObject* hero(const char* name) {
        // The object carries only a name: no tag, no collision controller. Water, tornado, spin
        // and flight values sit in class-wide variables that each case sets for itself, so a hero
        // object and its state can be combined freely.
        auto* g = scene().createObject(name);
        scene().activate(g);
        return g;
    }

protected:
    // The pointers are fetched anew on each call, in the field order of Shown.
    std::vector<eng::GameObject*> parts() {
        return {manager->joystick.get(),      manager->arrowKeys.get(),   manager->jumpButton.get(),
                manager->sprintButton.get(),  manager->spinButton.get(),  manager->flyButton.get(),
                manager->tornadoButton.get(), manager->powerBar.get(),    manager->healthBar.get(),
                manager->carrotBar.get()};
    }
    // Sets every part to a known state, so that "left as it was" shows.
    void setAll(bool on) {
        for (auto* g : parts()) g->setActive(on);
    }
    // Compares each part with its wanted value. For -1 the wanted value is whatever setAll() put
    // there: "the duck, flight between" has -1 for fly, so the button must be hidden when all
    // began hidden and shown when all began shown.
    void expectShown(const Shown& want, bool before) {
        const int w[] = {want.joystick, want.arrows, want.jump,    want.sprint, want.spin,
                         want.fly,      want.tornado, want.power, want.health, want.carrot};
        const char* names[] = {"joystick", "arrows", "jump", "sprint", "spin",
                               "fly",      "tornado", "power", "health", "carrot"};
        auto p = parts();
        for (size_t i = 0; i < p.size(); ++i) {
            bool expected = w[i] < 0 ? before : w[i] == 1;
            EXPECT_EQ(p[i]->activeSelf(), expected) << names[i] << (w[i] < 0 ? " (left as it was)" : "");
        }
    }

    ControllerManager* manager = nullptr;
};

// The setup functions reach the fixture through a ControllerManagerTest reference, and protected
// members can't be used that way from a test's own derived class. That is why hero() is public.
struct Case {
    const char* what;
    std::function<void(ControllerManagerTest&)> setup;
    Shown shown;
};

TEST_F(ControllerManagerTest, VisibilityByHeroAndSurroundings) {
    auto inWater = [](HeroState& s) { s.inWater = true; };
    // Both sides of each limit are listed: spin 3 shows its button and 2.99 does not, flight 3
    // shows and -0.01 hides. Some cases put the state on a class other than the hero present, such
    // as a dead Quadle beside a Lopkin object, to show that the flag counts whichever class holds
    // it. The tornado flag is the opposite: Lopkin's does not hide the button for Quadle.
    const Case cases[] = {
        {"the rabbit on land", [](auto& t) { t.hero("Lopkin"); }, {0, 1, 1, 1, 0, 0, 0, 0, 1, 1}},
        {"the cat on land", [](auto& t) { t.hero("Mewsel"); }, {0, 1, 1, 1, 0, 0, 0, 0, 1, 1}},
        {"the devil, spin full", [](auto& t) { t.hero("Whirlan"); Whirlan::spinDuration = 3; },
         {0, 1, 1, 0, 1, 0, 0, 1, 1, 1}},
        {"the devil, spin not full", [](auto& t) { t.hero("Whirlan"); Whirlan::spinDuration = 2.99f; },
         {0, 1, 1, 0, 0, 0, 0, 1, 1, 1}},
        {"the duck, flight full", [](auto& t) { t.hero("Quadle"); Quadle::flyDuration = 3; },
         {0, 1, 1, 1, 0, 1, 0, 1, 1, 1}},
        {"the duck, flight used up", [](auto& t) { t.hero("Quadle"); Quadle::flyDuration = -0.01f; },
         {0, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
        {"the duck, flight between", [](auto& t) { t.hero("Quadle"); Quadle::flyDuration = 1.5f; },
         {0, 1, 1, 1, 0, -1, 0, 1, 1, 1}},
        {"no hero yet", [](auto&) {}, {0, 1, 1, 1, 0, 0, 0, 0, 1, 1}},
        {"the rabbit in water", [=](auto& t) { t.hero("Lopkin"); inWater(Lopkin::state); },
         {0, 1, 1, 0, 0, 0, 1, -1, 1, 1}},
        {"the rabbit in water, tornado sent",
         [=](auto& t) { t.hero("Lopkin"); inWater(Lopkin::state); Lopkin::state.tornadoCreated = true; },
         {0, 1, 1, 0, 0, 0, 0, -1, 1, 1}},
        {"the duck in water: its own tornado counts",
         [=](auto& t) { t.hero("Quadle"); inWater(Quadle::state); Lopkin::state.tornadoCreated = true;
                        Quadle::flyDuration = 3; },
         {0, 1, 1, 0, 0, 0, 1, -1, 1, 1}},
        {"the devil in water, spin full",
         [=](auto& t) { t.hero("Whirlan"); inWater(Whirlan::state); Whirlan::spinDuration = 3; },
         {0, 1, 1, 0, 0, 0, 1, -1, 1, 1}},
        {"in water without a hero object", [=](auto&) { inWater(Mewsel::state); },
         {0, 1, 1, 0, 0, 0, -1, -1, 1, 1}},
        {"a hero is dead", [](auto& t) { t.hero("Lopkin"); Quadle::state.isDead = true; },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the level is cleared", [](auto& t) { t.hero("Lopkin"); Exit::levelCleared = true; },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the game is paused", [](auto& t) { t.hero("Whirlan"); Whirlan::spinDuration = 3; PausePlay::paused = true; },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"joystick chosen", [](auto& t) { t.hero("Lopkin"); eng::Preferences::setInt("controllerNo", 1); },
         {1, 0, 1, 1, 0, 0, 0, 0, 1, 1}},
        {"any other number is the joystick too",
         [](auto& t) { t.hero("Lopkin"); eng::Preferences::setInt("controllerNo", 7); },
         {1, 0, 1, 1, 0, 0, 0, 0, 1, 1}},
    };
    frames(1);
    // Each case runs from both starting states. With one alone, a part that is left as it was
    // could not be told from one that is set to that same value.
    for (bool before : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (before ? ", all shown before" : ", all hidden before"));
            // All cases share one scene and one set of class-wide values, so each must undo the
            // previous one. Clearing the preferences also drops controllerNo, and the cases that
            // don't store it expect the arrow keys.
            test::resetClassValues();
            eng::Preferences::deleteAll();
            // Without this, "no hero yet" and the case in water without a hero object would still
            // find the hero of the case before.
            for (const char* name : {"Lopkin", "Quadle", "Whirlan", "Mewsel"})
                if (auto* g = scene().find(name)) scene().destroy(g);
            frames(1);
            c.setup(*this);
            // This has to come after the frame above, in which the manager may already have
            // switched parts, and directly before the frame under test. Otherwise "before" would
            // not be the state the manager starts from.
            setAll(before);
            frames(1);
            expectShown(c.shown, before);
        }
    }
}

// The number is stored ahead of the first frame, so the joystick must be right without an earlier
// frame showing the arrows. The second half changes it in mid-run and allows a single frame for
// the swap.
TEST_F(ControllerManagerTest, JoystickFromTheFirstFrameAndAChangeShowsAtOnce) {
    eng::Preferences::setInt("controllerNo", 1);
    frames(1);
    EXPECT_TRUE(manager->joystick->activeSelf());
    EXPECT_FALSE(manager->arrowKeys->activeSelf());
    eng::Preferences::setInt("controllerNo", 0);
    frames(1);
    EXPECT_FALSE(manager->joystick->activeSelf());
    EXPECT_TRUE(manager->arrowKeys->activeSelf());
}

// Between empty and full the button keeps its last state, so the same kind of reserve gives
// different results by history. At 2 and 0.5 it is still shown because 3 came before; after 0
// hides it, 1.5 and 2.99 leave it hidden until 3 is reached again.
TEST_F(ControllerManagerTest, FlyButtonStaysForTheFlightAndReturnsWithAFullReserve) {
    hero("Quadle");
    struct Step {
        float reserve;
        bool shown;
    };
    // The order of the steps matters, since each starts from the visibility the previous one left.
    const Step steps[] = {{3, true}, {2, true}, {0.5f, true}, {0, false}, {1.5f, false}, {2.99f, false}, {3, true}};
    frames(1);
    for (const Step& s : steps) {
        Quadle::flyDuration = s.reserve;
        frames(1);
        EXPECT_EQ(manager->flyButton->activeSelf(), s.shown) << "reserve " << s.reserve;
    }
}

// A button shown for the first time takes its place from the layout then,
// before it is ever drawn.
TEST_F(ControllerManagerTest, AControlShownLaterRunsItsCreationThen) {
    hero("Whirlan");
    Whirlan::spinDuration = 0;
    // The flag serves as a probe: the button's creation clears it. While it stays true, the
    // creation has not run.
    SpinButton::spinning = true;
    frames(2);
    EXPECT_FALSE(manager->spinButton->activeSelf());
    EXPECT_TRUE(SpinButton::spinning);
    Whirlan::spinDuration = 3;
    // One frame must do both: the manager shows the button and the button's creation runs. A
    // creation put off to the next frame would leave the flag true here.
    frames(1);
    EXPECT_TRUE(manager->spinButton->activeSelf());
    EXPECT_FALSE(SpinButton::spinning);
    // No layout or opacity has been stored in this test, so 0.6 is the opacity the creation
    // applies by default.
    EXPECT_FLOAT_EQ(on<eng::Image>("SpinButton")->color.a, 0.6f);
}

}  // namespace
