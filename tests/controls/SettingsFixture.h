#pragma once
// The settings screen as the game ships it, played with a finger in window
// pixels. "MainScreen" stands in as an empty scene, so leaving shows.
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/loader/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "tests/controls/ControlsFixture.h"

namespace test {

class SettingsTest : public ControlsTest {
public:
    SettingsTest() {
        auto real = eng::makeSceneFactory();
        engine.setSceneFactory([real](const std::string& name) {
            return name == "MainScreen" ? std::make_unique<eng::Scene>(name) : real(name);
        });
    }
    ~SettingsTest() override { eng::input().clear(); }

    void open() {
        engine.loadSceneNow("Settings");
        frames(1);
        prefs_ = scene().find("Settings")->getComponent<ButtonPrefs>();
        positions_ = scene().find("Settings")->getComponent<ButtonPositions>();
    }
    ButtonPrefs& buttonPrefs() { return *prefs_; }
    ButtonPositions& buttonPositions() { return *positions_; }

    // Window pixels of an active UI object's centre.
    eng::Vec2 centreOf(const std::string& name) {
        float x = 0, y = 0;
        EXPECT_TRUE(eng::uiScreenCentre(name, x, y)) << name << " is not on screen";
        return {x, y};
    }
    void fingerAt(eng::PointerEvent::Type type, eng::Vec2 screen) {
        eng::pointers().push({type, 1, screen.x, screen.y});
        frames(1);
    }
    void tap(const std::string& name) {
        eng::Vec2 p = centreOf(name);
        fingerAt(eng::PointerEvent::Type::Down, p);
        fingerAt(eng::PointerEvent::Type::Up, p);
    }
    // A tap on the opacity slider at a share of its slide area, 0 to 1.
    void tapSlider(float share) {
        eng::GameObject* area = scene().find("Area");
        eng::UiNode n;
        ASSERT_TRUE(area && eng::UiLayout::place(*area, eng::viewport(), n));
        eng::Vec2 p{n.rect.min.x + n.rect.size().x * share, n.rect.center().y};
        eng::Vec2 screen = eng::UiLayout::canvasToScreen(*n.canvas, eng::viewport(), p);
        fingerAt(eng::PointerEvent::Type::Down, screen);
        fingerAt(eng::PointerEvent::Type::Up, screen);
    }
    // Presses a control at its centre, slides to a window point and lifts.
    void dragTo(const std::string& name, eng::Vec2 screen) {
        eng::Vec2 from = centreOf(name);
        fingerAt(eng::PointerEvent::Type::Down, from);
        fingerAt(eng::PointerEvent::Type::Move, (from + screen) * 0.5f);
        fingerAt(eng::PointerEvent::Type::Move, screen);
        fingerAt(eng::PointerEvent::Type::Up, screen);
    }
    void pressKey(eng::Key k) {
        eng::input().beginFrame();
        eng::input().setKey(k, true);
        frames(1);
        eng::input().beginFrame();
        eng::input().setKey(k, false);
        frames(1);
    }
    // Runs frames for that many seconds of game time.
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    bool shown(const std::string& name) { return scene().find(name) != nullptr; }
    std::string text(const std::string& name) { return on<eng::Text>(name)->text; }

protected:
    ButtonPrefs* prefs_ = nullptr;
    ButtonPositions* positions_ = nullptr;
};

}  // namespace test
