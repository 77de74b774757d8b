// Level data names the flow's fields and handlers: each class answers to
// exactly these names, with the kinds that scenes give them.
#include "engine/scene/Registry.h"
#include "game/Registration.h"
#include "tests/engine/Fixture.h"

namespace {

using eng::FieldKind;

// One class as level data sees it. An empty handler list is a claim too: the class must have no
// handlers.
struct Expected {
    const char* type;
    // Each field name is paired with its kind, since a field registered under the right name but
    // as another kind must also fail.
    std::vector<std::pair<const char*, FieldKind>> fields;
    std::vector<const char*> handlers;
};

TEST(FlowRegistration, EveryFlowClassAnswersToItsNames) {
    // The lookups below read the shared registry, so the game's classes have to be registered
    // first.
    game::registerGame(eng::registry());
    // Names are compared letter for letter, so an entry such as "enterance" has to match the
    // registered spelling. Adding, renaming or removing a registered field or handler of these
    // classes needs the same change here.
    const std::vector<Expected> classes = {
        {"LoadScene", {{"levelText", FieldKind::Component}}, {}},
        {"SceneEntry",
         {{"enterance", FieldKind::Object}, {"getReady", FieldKind::Object}, {"carrotText", FieldKind::Component},
          {"lifeText", FieldKind::Component}},
         {}},
        {"Exit",
         {{"bossKey", FieldKind::Bool}, {"key", FieldKind::Bool}, {"keyDoor", FieldKind::Bool},
          {"levelClearedClip", FieldKind::Clip}},
         {}},
        {"DeathManager", {{"blackOut", FieldKind::Object}, {"mask", FieldKind::Object}}, {}},
        {"VerticalCameraTarget", {{"target", FieldKind::Object}}, {}},
        {"GameOver", {{"bounceClip", FieldKind::Clip}, {"watchVideo", FieldKind::Object}}, {}},
        {"RewardAd",
         {{"noConnection", FieldKind::Object}, {"noVideo", FieldKind::Object}, {"save", FieldKind::Component}},
         {"ShowAd", "No"}},
        {"Entry",
         {{"tapToStart", FieldKind::Object}, {"vexlings", FieldKind::Object}, {"bunnies", FieldKind::Object},
          {"batman", FieldKind::Object}, {"fadeScreen", FieldKind::Object}, {"warning", FieldKind::Object},
          {"warningYes", FieldKind::Object}, {"warningNo", FieldKind::Object}, {"mainButtons", FieldKind::Object},
          {"clickClip", FieldKind::Clip}, {"save", FieldKind::Component}},
         {"TapToStart", "Continue", "NewGame", "Settings", "Exit", "WarningYes", "WarningNo", "OpenLink"}},
        {"IntroManager",
         {{"textField", FieldKind::Component}, {"button", FieldKind::Object}, {"fade", FieldKind::Object},
          {"image2", FieldKind::Object}, {"image3", FieldKind::Object}, {"image4", FieldKind::Object},
          {"bigFade", FieldKind::Object}},
         {"Skip"}},
        {"OutroManager",
         {{"textField", FieldKind::Component}, {"textField2", FieldKind::Component},
          {"fadeScreen1", FieldKind::Object}, {"fadeScreen2", FieldKind::Object}, {"fadeScreen3", FieldKind::Object},
          {"fadeScreen4", FieldKind::Object}, {"fadeAll1", FieldKind::Object}, {"fadeAll2", FieldKind::Object},
          {"endImage", FieldKind::Object}},
         {}},
        {"PausePlay", {{"pauseScreen", FieldKind::Object}}, {"Pause", "Resume", "MainMenu"}},
        {"SoundManager",
         {{"introSource", FieldKind::Component}, {"themeSource", FieldKind::Component},
          {"clipSource", FieldKind::Component}, {"deadClip", FieldKind::Clip}},
         {}},
        {"SoundButton",
         {{"soundOnSprite", FieldKind::Sprite}, {"soundOffSprite", FieldKind::Sprite},
          {"soundOnPressed", FieldKind::Sprite}, {"soundOffPressed", FieldKind::Sprite}},
         {"Sound"}},
    };
    for (const Expected& c : classes) {
        SCOPED_TRACE(c.type);
        const eng::TypeInfo* info = eng::registry().find(c.type);
        // info is dereferenced next, so a missing class ends the whole test and the classes after
        // it go unchecked.
        ASSERT_NE(info, nullptr);
        // The loop below only proves that the listed names exist. Equal counts rule out extra
        // ones, and together they make the match exact. A mismatch here does not stop the test, so
        // the loop can still name the field that is missing.
        EXPECT_EQ(info->fields.size(), c.fields.size());
        for (auto& [name, kind] : c.fields) {
            const eng::FieldInfo* f = info->field(name);
            // Stops before f->kind would read through a null pointer; the name is printed because
            // the trace gives only the class.
            ASSERT_NE(f, nullptr) << name;
            EXPECT_EQ(f->kind, kind) << name;
        }
        // Handlers are checked the same way, by count and then by name, but they have no kind to
        // compare.
        EXPECT_EQ(info->handlers.size(), c.handlers.size());
        for (const char* h : c.handlers) EXPECT_TRUE(info->handlers.count(h)) << h;
    }
    // Expected has no place for the list flag, so it is checked apart: mainButtons holds several
    // objects, not one. The loop has already asserted that Entry and this field exist, which lets
    // the lookups be chained.
    EXPECT_TRUE(eng::registry().find("Entry")->field("mainButtons")->list);
}

}  // namespace
