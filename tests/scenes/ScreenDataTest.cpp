// The game's screens and the level scaffolding as the real loader builds
// them from assets/: each loads, names only sprites, clips, templates,
// animator controllers and fonts that exist, and gives its behaviours every
// object they drive. A few short runs check the wiring through touches.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ObjectSwitches.h"
#include "engine/loader/SceneLoader.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/Entry.h"
#include "flow/GameOver.h"
#include "flow/SaveManager.h"
#include "tests/flow/FlowFixture.h"

namespace fs = std::filesystem;

namespace {

// Loads scenes and single templates through the engine's own loader, then walks their components
// by the field descriptions in the registry. One walk lists names that have nothing behind them,
// the other lists references left empty, and the tests turn the entries into separate failures.
// The fixture's constructor sets the scene factory and the atlas, which both kinds of test rely
// on. The remaining tests touch objects by name, run the engine for a time and look at what is
// shown; Scaffold gives them a small level to do it in.
const char* const kScreens[] = {"MainScreen", "Intro", "Companion", "SceneLoader", "GameOver", "Outro"};

struct Piece {
    const char* prefab;
    bool wired;  // its behaviours' references are all set inside it
};
const Piece kPieces[] = {
    {"LevelScaffold", true}, {"LevelOverlay", true},  {"LevelEntrance", true},   {"BlackOut", true},
    {"DeathManager", false},  // the scaffold gives it the black-out
    {"SoundManager", true},   {"Exit", true},         {"KeyExit", true},         {"BossKey", true},
    {"LockedDoor", true},     {"ScreenBackdrop", true},
};

// The behaviours whose references level data must set.
const char* const kWiredTypes[] = {"Entry",        "IntroManager", "OutroManager", "LoadScene",
                                   "SceneEntry",   "DeathManager", "GameOver",     "RewardAd",
                                   "PausePlay",    "SoundManager"};

std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// typeid on the reference gives the component's own derived type, so a walk over the base class
// still finds the right fields. Both walks skip a component for which this gives null.
const eng::TypeInfo* typeOf(const eng::Component& c) { return eng::registry().find(typeid(c)); }

bool assetExists(const std::string& rel) { return fs::exists(fs::path(LOPKIN_ASSET_DIR) / rel); }

// Works from the leaf upwards, putting the parent's name in front: an object C under B under A
// goes from "C" to "B/C" to "A/B/C".
std::string pathOf(const eng::GameObject& g) {
    std::string p = g.name();
    for (eng::Transform* t = g.transform().parent(); t; t = t->parent()) p = t->gameObject()->name() + "/" + p;
    return p;
}

class ScreenData : public test::FlowTest {
protected:
    // GoogleTest's fatal assertions cannot be used in a constructor, so a missing or unreadable
    // atlas is kept in atlasReady for the tests to assert on.
    ScreenData() {
        engine.setSceneFactory(eng::makeSceneFactory());
        eng::AudioSystem::instance().setClipFolder((fs::path(LOPKIN_GEN_DIR) / "sounds").string());
        std::string error;
        fs::path index = fs::path(LOPKIN_GEN_DIR) / "atlas" / "atlas.json";
        atlasReady = fs::exists(index) && atlas.loadIndexText(readText(index), index.string(), error);
    }

    // A scene holding one instance of a template, written beside the test's
    // data folder so the loader reads it like any scene file.
    void loadPrefab(const std::string& prefab) {
        fs::path file = fs::path(dir()) / (prefab + "Holder.json");
        // The stream is a temporary, so it is closed when this statement ends, before the loader
        // opens the file; a named stream could still hold the text in its buffer. For "Exit" the
        // file reads {"name": "ExitHolder", "objects": [{"prefab": "Exit"}]}.
        std::ofstream(file) << R"({"name": ")" << prefab << R"(Holder", "objects": [{"prefab": ")" << prefab
                            << R"("}]})";
        engine.setScene(eng::SceneLoader::loadFile({file.string(), eng::FileOrigin::Disk}));
    }

    // Every name the loaded scene's components give: sprites in the atlas,
    // clips with a recipe, templates, controllers and fonts with a file.
    std::vector<std::string> missingNames() {
        std::vector<std::string> out;
        for (const auto& g : engine.scene().objects()) {
            for (const auto& c : g->components()) {
                const eng::TypeInfo* info = typeOf(*c);
                if (!info) continue;
                const std::string where = pathOf(*g) + " " + info->name + ".";
                for (const eng::FieldInfo& f : info->fields) {
                    // The address is untyped, and the field's kind decides which cast is right.
                    // Fields marked as lists are left out, since the casts read a single value.
                    void* at = f.address(*c);
                    auto note = [&](bool ok, const std::string& what) {
                        if (!ok) out.push_back(where + f.name + ": " + what);
                    };
                    if (f.kind == eng::FieldKind::Sprite && !f.list) {
                        const auto& s = *static_cast<eng::Sprite*>(at);
                        // An empty name passes, as nothing was chosen. Sprites are looked up in
                        // the built atlas, clips and templates as files under the asset folder.
                        note(s.name.empty() || atlas.has(s.name), "no sprite \"" + s.name + "\"");
                    } else if (f.kind == eng::FieldKind::Clip && !f.list) {
                        const auto& a = *static_cast<eng::AudioClip*>(at);
                        note(a.empty() || assetExists("sounds/" + a.name + ".sfx"), "no clip \"" + a.name + "\"");
                    } else if (f.kind == eng::FieldKind::Prefab && !f.list) {
                        const auto& p = *static_cast<eng::Prefab*>(at);
                        note(p.empty() || assetExists("prefabs/" + p.name + ".json"), "no template \"" + p.name + "\"");
                    }
                }
                // The engine itself resolves the controller, and the catch turns its exception
                // into a list entry, so the walk goes on to the other components.
                if (auto* a = dynamic_cast<eng::Animator*>(c.get()); a && !a->controller.empty()) {
                    try {
                        eng::animatorController(a->controller);
                    } catch (const std::exception& e) {
                        out.push_back(where + "controller: " + e.what());
                    }
                }
                // Unlike the names above, an empty font is not let through: it looks for
                // "fonts/.ttf" and is reported unless that file exists.
                if (auto* t = dynamic_cast<eng::Text*>(c.get()))
                    if (!assetExists("fonts/" + t->font + ".ttf")) out.push_back(where + "font: no \"" + t->font + "\"");
            }
        }
        return out;
    }

    // References of the game's behaviours that level data left empty.
    std::vector<std::string> unsetReferences() {
        std::vector<std::string> out;
        for (const auto& g : engine.scene().objects()) {
            for (const auto& c : g->components()) {
                const eng::TypeInfo* info = typeOf(*c);
                // A behaviour that is not named in kWiredTypes may have empty references without
                // being reported, so a new one has to be added there to be checked.
                if (!info || std::find(std::begin(kWiredTypes), std::end(kWiredTypes), info->name) == std::end(kWiredTypes))
                    continue;
                for (const eng::FieldInfo& f : info->fields) {
                    void* at = f.address(*c);
                    // Starts as true so that lists and fields of other kinds count as set.
                    bool set = true;
                    // An object reference has one fixed type and can be cast here. A component
                    // reference varies with the type it points at, so the field's own getRef reads
                    // it.
                    if (f.kind == eng::FieldKind::Object && !f.list)
                        set = static_cast<eng::Ref<eng::GameObject>*>(at)->get() != nullptr;
                    else if (f.kind == eng::FieldKind::Component && !f.list)
                        set = f.getRef(at) != nullptr;
                    if (!set) out.push_back(pathOf(*g) + " " + info->name + "." + f.name);
                }
            }
        }
        return out;
    }

    bool touch(const std::string& object) { return tap(object); }

    eng::Atlas atlas;
    bool atlasReady = false;
};

TEST_F(ScreenData, EveryScreenLoadsAndNamesOnlyWhatExists) {
    ASSERT_TRUE(atlasReady) << "build the \"atlas\" target first";
    for (const char* name : kScreens) {
        SCOPED_TRACE(name);
        // A scene that throws ends the whole test, while bad names and empty references are
        // non-fatal, so one run can list them for several screens.
        ASSERT_NO_THROW(engine.loadSceneNow(name));
        EXPECT_EQ(current(), name);
        // The walks come after a frame, so a reference that a behaviour fills in during it counts
        // as set.
        frames(1);
        for (const auto& m : missingNames()) ADD_FAILURE() << m;
        for (const auto& r : unsetReferences()) ADD_FAILURE() << "unset: " << r;
    }
}

TEST_F(ScreenData, EveryScaffoldPieceLoadsAndNamesOnlyWhatExists) {
    ASSERT_TRUE(atlasReady) << "build the \"atlas\" target first";
    for (const Piece& p : kPieces) {
        SCOPED_TRACE(p.prefab);
        ASSERT_NO_THROW(loadPrefab(p.prefab));
        frames(1);
        EXPECT_NE(find(p.prefab), nullptr);
        for (const auto& m : missingNames()) ADD_FAILURE() << m;
        if (p.wired)
            for (const auto& r : unsetReferences()) ADD_FAILURE() << "unset: " << r;
    }
}

// What Entry shows, hides and animates, and which of its handlers each
// button calls: the objects the title screen's behaviour needs.
TEST_F(ScreenData, TitleSceneGivesEntryTheObjectsItDrives) {
    engine.loadSceneNow("MainScreen");
    Entry* entry = component<Entry>("Menu");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->tapToStart.get(), nullptr);
    EXPECT_NE(core::animatorOf(core::childOf(entry->tapToStart.get(), 0)), nullptr) << "the prompt is animated";
    for (auto* g : {entry->vexlings.get(), entry->bunnies.get(), entry->warningYes.get(), entry->warningNo.get()})
        EXPECT_NE(core::animatorOf(g), nullptr) << (g ? g->name() : "(none)");
    EXPECT_NE(entry->gameObject()->getComponent<eng::AudioSource>(), nullptr) << "the click plays on the menu";
    EXPECT_EQ(entry->clickClip.name, "click");
    EXPECT_EQ(entry->save.get(), component<SaveManager>("Save"));

    const char* handlers[] = {"Entry.Continue", "Entry.NewGame", "Entry.Settings", "Entry.Exit"};
    // The order matters: button i must call handler i, so index 0 is Continue and index 3 is Exit.
    // The size check is fatal because the loop indexes four entries.
    ASSERT_EQ(entry->mainButtons.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        eng::GameObject* b = entry->mainButtons[i].get();
        ASSERT_NE(b, nullptr) << i;
        EXPECT_NE(core::animatorOf(b), nullptr) << b->name();
        auto* trigger = b->getComponent<eng::EventTrigger>();
        ASSERT_NE(trigger, nullptr) << b->name();
        EXPECT_EQ(trigger->click, std::vector<std::string>{handlers[i]}) << b->name();
        EXPECT_EQ(trigger->target.get(), entry->gameObject()) << b->name();
    }
}

// Tapping the prompt brings the buttons in; with no saved game Continue
// stays away and New game goes to the story.
TEST_F(ScreenData, TitleTapsLeadToTheStory) {
    engine.loadSceneNow("MainScreen");
    frames(2);
    EXPECT_FALSE(shown("NewGame"));
    ASSERT_TRUE(touch("TapToStart"));
    run(2.8);
    EXPECT_FALSE(shown("TapToStart"));
    EXPECT_FALSE(shown("Continue"));
    EXPECT_TRUE(shown("NewGame"));
    EXPECT_TRUE(shown("Exit"));
    ASSERT_TRUE(touch("NewGame"));
    // The result is the time at which the condition held; one below zero counts as running out of
    // time, here 3 seconds.
    EXPECT_GE(until([&] { return current() == "Intro"; }, 3), 0);
}

TEST_F(ScreenData, ScreensLeadOnByTheirButtons) {
    // wait is how long the scene runs before its button is touched, and limit how long the change
    // may take after that, both in seconds. The Outro has no button, so its 25 seconds cover the
    // whole scene.
    struct Case {
        const char* scene;
        double wait;
        const char* button;  // "" waits for the scene to end by itself
        const char* next;
        double limit;
    } cases[] = {
        {"Intro", 3, "SkipButton", "Companion", 2},
        {"Companion", 0.5, "Whirlan", "SceneLoader", 1},
        {"Outro", 0, "", "MainScreen", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        engine.loadSceneNow(c.scene);
        run(c.wait);
        if (*c.button) {
            ASSERT_TRUE(touch(c.button));
        }
        EXPECT_GE(until([&] { return current() == c.next || next() == c.next; }, c.limit), 0);
    }
}

TEST_F(ScreenData, GameOverSignBouncesThenOffersToContinue) {
    writeRecord({0, 2, 3, 1, 0, 5, 0, 100});  // no lives left
    engine.loadSceneNow("GameOver");
    frames(1);
    EXPECT_FALSE(shown("WatchVideo"));
    double at = until([&] { return shown("WatchVideo"); }, 5);
    // The lower bound checks that the offer does not come at once, and it also catches a timeout,
    // since a negative time is below 1.5.
    EXPECT_GT(at, 1.5);
    EXPECT_TRUE(shown("WatchButton"));
    EXPECT_TRUE(shown("NoButton"));
    ASSERT_TRUE(touch("NoButton"));
    EXPECT_GE(until([&] { return current() == "MainScreen"; }, 2), 0);
}

// A small level built from the scaffold: the opening, the counters, pause
// and the sound toggle through the overlay's buttons, and the iris closing
// on the hero at the exit.
class Scaffold : public ScreenData {
protected:
    // The level lies in the test data folder, so it is loaded by file path and not by scene name.
    // The frame lets its behaviours run before a test looks at them.
    void loadYard() {
        engine.setScene(eng::SceneLoader::loadFile(
            {std::string(LOPKIN_TEST_DATA) + "/scenes/scaffold/Yard.json", eng::FileOrigin::Disk}));
        frames(1);
    }
};

// Follows the opening by the clock: at 1.0 s the sign is up and the curtain closed, at 1.8 s the
// sign is gone and the curtain has left its first picture, and at 2.3 s the entrance is hidden.
TEST_F(Scaffold, OpeningShowsTheSignThenOpensTheCurtain) {
    loadYard();
    EXPECT_TRUE(shown("LevelEntrance"));
    EXPECT_FALSE(shown("GetReady"));
    run(1.0);
    EXPECT_TRUE(shown("GetReady"));
    auto* curtain = component<eng::Animator>("CurtainLeft");
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->currentSpriteName(), "ui-curtain-left-1") << "closed until the sign goes";
    run(0.8);
    EXPECT_FALSE(shown("GetReady"));
    EXPECT_NE(curtain->currentSpriteName(), "ui-curtain-left-1");
    run(0.5);
    EXPECT_FALSE(shown("LevelEntrance"));

    // The counters are static fields, so the test can set them directly; the texts are read after
    // a frame has passed them on.
    Controller2D::carrotCount = 27;
    Controller2D::lifeCount = 2;
    frames(1);
    EXPECT_EQ(component<eng::Text>("CarrotText")->text, "27");
    EXPECT_EQ(component<eng::Text>("LifeText")->text, "2");
}

TEST_F(Scaffold, PauseAndSoundButtonsReachTheirBehaviours) {
    loadYard();
    run(2.5);
    ASSERT_TRUE(touch("PauseButton"));
    frames(1);
    EXPECT_TRUE(PausePlay::paused);
    EXPECT_TRUE(shown("PauseScreen"));
    // Scaled time stands still here, but frames still run, which is how the touch on Resume gets
    // through.
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    ASSERT_TRUE(touch("Resume"));
    frames(1);
    EXPECT_FALSE(PausePlay::paused);
    EXPECT_FALSE(shown("PauseScreen"));

    ASSERT_TRUE(touch("SoundButton"));
    frames(1);
    EXPECT_EQ(eng::audio::listenerVolume(), 0.0f);
    EXPECT_EQ(component<eng::Image>("SoundButton")->sprite.name, "ui-sound-off");
    ASSERT_TRUE(touch("SoundButton"));
    frames(1);
    EXPECT_EQ(eng::audio::listenerVolume(), 1.0f);

    ASSERT_TRUE(touch("PauseButton"));
    ASSERT_TRUE(touch("MainMenu"));
    EXPECT_GE(until([&] { return current() == "MainScreen"; }, 1), 0);
}

TEST_F(Scaffold, ExitClosesTheIrisOnTheHeroAndMovesOn) {
    writeRecord({0, 1, 2, 1, 0, 4, 3, 200});  // keys, stage 1, level 2, ...
    loadYard();
    run(2.2);
    eng::GameObject* hero = find("Lopkin");
    eng::GameObject* exit = find("Exit");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(exit, nullptr);
    hero->transform().setPosition(exit->transform().position());
    EXPECT_GE(until([] { return Exit::levelCleared; }, 1), 0);
    frames(1);
    EXPECT_TRUE(shown("BlackOut"));
    eng::GameObject* mask = find("Mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->getComponentInChildren<eng::SpriteMask>() != nullptr);
    EXPECT_FLOAT_EQ(mask->transform().position().x, hero->transform().position().x);
    // The iris counts as closed when the mask's scale reaches zero. The bounds below hold this to
    // between 2 and 3 seconds, and the lower one fails on a timeout as well.
    double closed = until([&] { return mask->transform().localScale().x <= 0; }, 5);
    EXPECT_GT(closed, 2.0);
    EXPECT_LT(closed, 3.0);
    EXPECT_EQ(record()[2], 3) << "the next level";
    // The minimum of 2.5 makes this fail when the next scene comes too early, not just when it
    // fails to come within 4 seconds.
    EXPECT_GE(until([&] { return next() == "SceneLoader" || current() == "SceneLoader"; }, 4), 2.5);
}

}  // namespace
