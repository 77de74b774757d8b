// Event bindings from level data: handlers by name on a referenced object,
// and clear errors for names that do not exist.
#include <gtest/gtest.h>

#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace {

using nlohmann::json;

// Two behaviours with a handler of the same name, to show the short form's
// ambiguity.
struct Menu : eng::Behaviour {
    // Static, so a test can read the count without finding the Menu object. The fixture zeroes it
    // before each test.
    static inline int played = 0;
    void Play() { ++played; }
    static void Fields(eng::FieldList<Menu>& f) { f.handler("Play", &Menu::Play); }
};
struct Jukebox : eng::Behaviour {
    void Play() {}
    static void Fields(eng::FieldList<Jukebox>& f) { f.handler("Play", &Jukebox::Play); }
};

// A canvas with a Manager object and a button bound to it.
eng::ObjectDesc screenWith(const json& trigger, bool managerHasJukebox = false) {
    eng::ObjectDesc manager;
    manager.name = "Manager";
    // The key is what {"$ref": "Manager"} in a trigger's target refers to.
    manager.key = "Manager";
    manager.components.push_back({"Menu", json::object()});
    if (managerHasJukebox) manager.components.push_back({"Jukebox", json::object()});

    eng::ObjectDesc button;
    button.name = "PlayButton";
    // Anchors from 0 to 1 with no extra size stretch the button over its parent's whole area, so a
    // press in the middle of the screen hits it.
    button.components.push_back({"RectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}});
    button.components.push_back({"Image", json::object()});
    button.components.push_back({"EventTrigger", trigger});

    eng::ObjectDesc panel;
    panel.name = "Panel";
    panel.active = false;  // hidden objects are checked too
    panel.children.push_back(button);

    eng::ObjectDesc canvas;
    canvas.name = "Canvas";
    canvas.components.push_back({"Canvas", json::object()});
    // Tests index into this order: children[0] is the manager, children[1] the panel, whose first
    // child is the button.
    canvas.children = {manager, panel};
    return canvas;
}

class UiBinding : public test::UiTest {
protected:
    UiBinding() {
        // The types must be registered before build(), since the descriptions name their
        // components by string.
        eng::registry().add<Menu>("Menu");
        eng::registry().add<Jukebox>("Jukebox");
        Menu::played = 0;
    }
    std::vector<eng::GameObject*> build(const eng::ObjectDesc& d) {
        return eng::buildObjects(scene(), {d}, nullptr, {"scenes/MainScreen.json"});
    }
    // The message of the load error that checking these objects raises.
    std::string checkError(const eng::ObjectDesc& d) {
        // Built outside the try block, so an error raised while building escapes to the test and
        // is not mistaken for one from the check.
        auto roots = build(d);
        try {
            eng::checkUiData(roots, "scenes/MainScreen.json");
        } catch (const eng::LoadError& e) {
            return e.what();
        }
        // An empty string means the check found nothing wrong.
        return "";
    }
};

TEST_F(UiBinding, ClickCallsTheNamedHandlerOfTheReferencedObject) {
    auto roots = build(screenWith({{"target", {{"$ref", "Manager"}}}, {"click", {"Menu.Play"}}}));
    EXPECT_NO_THROW(eng::checkUiData(roots, "scenes/MainScreen.json"));
    // The screen is checked first and woken afterwards, with the panel still hidden; it has to be
    // shown before the button can take a press.
    scene().activateAll();
    canvas_ = roots[0]->getComponent<eng::Canvas>();
    scene().findAny("Panel")->setActive(true);
    down(1, {960, 540});
    // A click takes a press and a release by the same pointer on the button, and the handler must
    // run exactly once.
    up(1, {960, 540});
    EXPECT_EQ(Menu::played, 1);
}

// One faulty trigger and the pieces of text its error must contain. With jukebox set, the manager
// has two components that offer Play.
struct BadBinding {
    const char* name;
    json trigger;
    bool jukebox;
    std::vector<std::string> mentions;
};

// The cases cover both ways to name a handler: "Menu.Play" gives the component type, while the
// short "Play" needs exactly one owner on the target. Without a target the button itself is
// searched, so the third case complains about PlayButton.
const BadBinding kBad[] = {
    {"misspelt handler", {{"target", {{"$ref", "Manager"}}}, {"click", {"Menu.Paly"}}}, false,
     {"scenes/MainScreen.json", "Canvas/Panel/PlayButton", "EventTrigger.click", "Menu.Paly", "no handler \"Paly\""}},
    {"unknown component type", {{"target", {{"$ref", "Manager"}}}, {"down", {"Menus.Play"}}}, false,
     {"Canvas/Panel/PlayButton", "EventTrigger.down", "unknown component type \"Menus\""}},
    {"target lacks the component", {{"click", {"Menu.Play"}}}, false,
     {"Canvas/Panel/PlayButton", "\"PlayButton\" has no Menu"}},
    {"short form with no owner", {{"target", {{"$ref", "Manager"}}}, {"exit", {"Stop"}}}, false,
     {"EventTrigger.exit", "no handler \"Stop\""}},
    {"short form with two owners", {{"target", {{"$ref", "Manager"}}}, {"enter", {"Play"}}}, true,
     {"EventTrigger.enter", "Type.Play"}},
};

TEST_F(UiBinding, BadHandlerNamesAreLoadErrorsNamingFileObjectAndHandler) {
    for (const BadBinding& b : kBad) {
        SCOPED_TRACE(b.name);
        std::string m = checkError(screenWith(b.trigger, b.jukebox));
        // Leaves the test at once if no error was raised, as every search below would fail as
        // well.
        ASSERT_FALSE(m.empty());
        for (const std::string& part : b.mentions) EXPECT_NE(m.find(part), std::string::npos) << m;
        // Empties the scene so that the next case does not build beside the objects of this one.
        scene().clear();
    }
}

TEST_F(UiBinding, ShortFormWithOneOwnerIsFine) {
    // Without the Jukebox only Menu offers Play, so the short form is unambiguous.
    EXPECT_EQ(checkError(screenWith({{"target", {{"$ref", "Manager"}}}, {"up", {"Play"}}})), "");
}

TEST_F(UiBinding, UnknownEventIsAFieldError) {
    // An unknown event name already fails while the trigger's fields are read, so build() throws
    // and checkUiData() is not needed.
    EXPECT_THROW(build(screenWith({{"press", {"Menu.Play"}}})), eng::LoadError);
}

TEST_F(UiBinding, UnknownTextAlignmentIsReported) {
    // The trigger is empty, so the misspelt alignment is the only thing left to report.
    eng::ObjectDesc d = screenWith(json::object());
    d.children[1].children[0].components.push_back({"Text", {{"alignment", "Centre"}}});
    std::string m = checkError(d);
    EXPECT_NE(m.find("Text.alignment"), std::string::npos) << m;
    EXPECT_NE(m.find("\"Centre\""), std::string::npos) << m;
}

TEST_F(UiBinding, TemplateMadeLaterReportsItsBadBindingOnWakeAndCallsNothing) {
    eng::ObjectDesc d = screenWith({{"click", {"Menu.Paly"}}});
    // Menu moves from the manager to the button, which is the trigger's own object as no target is
    // given. That leaves the misspelt handler as the only mistake.
    d.children[0].components.clear();
    // The panel must be active here, or the button would not wake when the template is
    // instantiated.
    d.children[1].active = true;
    d.children[1].children[0].components.push_back({"Menu", json::object()});
    eng::prefabs().add("PlayScreen", d, "prefabs/PlayScreen.json");
    testing::internal::CaptureStderr();
    // Unlike the check at load time, a bad binding found on waking does not throw: the object is
    // still made and the error goes to stderr.
    eng::GameObject* g = eng::instantiate({"PlayScreen"}, {});
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(err.find("Canvas/Panel/PlayButton"), std::string::npos) << err;
    EXPECT_NE(err.find("Menu.Paly"), std::string::npos) << err;
    canvas_ = g->getComponent<eng::Canvas>();
    down(1, {960, 540});
    up(1, {960, 540});
    // The click lands on a button whose Menu does have a Play handler, so zero shows that the bad
    // name is not matched to a similar one.
    EXPECT_EQ(Menu::played, 0);
}

}  // namespace
