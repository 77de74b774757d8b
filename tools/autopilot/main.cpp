// lopkin_autopilot [--keys N] LEVEL PLAN OUT.input [SECONDS]
//
// Plays the plan's rules into the level as the scripted level runs play it
// (a fresh data folder, the headless seed, no sound) and writes what it
// pressed, frame by frame, as an input script. Says where the rabbit got to.
// With --keys the data folder starts with a save record at the level that
// has N keys stored (as the level run table's `storedKeys` writes it).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/Headless.h"
#include "engine/app/Launcher.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/loader/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "flow/Exit.h"
#include "flow/SaveData.h"
#include "flow/SaveManager.h"
#include "game/Registration.h"
#include "heroes/Controller2D.h"
#include "heroes/Heroes.h"
#include "tools/autopilot/Plan.h"

namespace {

using autopilot::Action;
using autopilot::Rule;

// Fires the rules strictly in order while the level runs. next is the first rule not yet fired and
// never moves back, so a rule whose condition never comes true holds up all those behind it.
// step() runs once a frame, sets the keys in the engine's input and notes the same presses as
// script lines.
struct Pilot {
    eng::Engine& engine;
    std::vector<Rule> rules;
    size_t next = 0;
    // In seconds of the run. It starts at 0, so an "after" in the first rule counts from the start
    // of the run.
    double firedAt = 0;
    // Keys a tap put down in the latest step; the next step lets them go.
    std::vector<eng::Key> tapped;
    std::vector<std::string> lines;
    // How far each object was from the hero last frame, for "coming".
    // (keyed by slot and generation: a freed object's slot may come back).
    std::map<std::pair<uint32_t, uint32_t>, float> lastDistance;
    static std::pair<uint32_t, uint32_t> key(const eng::GameObject& g) { return {g.id().index, g.id().generation}; }

    eng::GameObject* hero() const { return engine.scene().findWithTag("Player"); }

    // A missing argument reads as 0: "near Wolf" without a distance holds only when both stand at
    // exactly the same x.
    static float number(const autopilot::Condition& c, size_t i) {
        return i < c.args.size() ? std::stof(c.args[i]) : 0.0f;
    }

    // Tests one condition against the scene as it stands. The two time conditions are answered
    // first because they need no hero; with no hero in the scene every other kind is false, even
    // "gone".
    bool holds(const autopilot::Condition& c, double now) const {
        eng::GameObject* h = hero();
        const eng::Vec3 at = h ? h->transform().position() : eng::Vec3{};
        if (c.kind == "t>=") return now >= number(c, 0);
        // The slack absorbs rounding in the difference of two frame times: 0.7 - 0.2 comes out a
        // hair under 0.5 in doubles, and "after 0.5" must still hold then.
        if (c.kind == "after") return now - firedAt >= number(c, 0) - 1e-9;
        if (!h) return false;
        if (c.kind == "x>=") return at.x >= number(c, 0);
        if (c.kind == "x<=") return at.x <= number(c, 0);
        if (c.kind == "y>=") return at.y >= number(c, 0);
        if (c.kind == "y<=") return at.y <= number(c, 0);
        if (c.kind == "grounded") {
            auto* ctl = h->getComponent<Controller2D>();
            return ctl && ctl->collisions.below;
        }
        if (c.kind == "coming") {
            for (auto& g : engine.scene().objects()) {
                if (c.args.empty() || g->name() != c.args[0] || !g->activeInHierarchy() || g->destroyed()) continue;
                const float d = eng::distance(g->transform().position(), at);
                auto was = lastDistance.find(key(*g));
                // Needs a distance from the frame before, so an object cannot count as coming in
                // the first frame it is seen. With "coming Bucket 3", going from 2.5 to 2.4 units
                // holds, while resting at 2.4 does not, as the gap must shrink by more than
                // 0.0001.
                if (d <= number(c, 1) && was != lastDistance.end() && was->second > d + 1e-4f) return true;
            }
            return false;
        }
        // Of several objects of that name, the one nearest the hero sideways.
        eng::GameObject* other = nullptr;
        for (auto& g : engine.scene().objects()) {
            if (c.args.empty() || g->name() != c.args[0] || !g->activeInHierarchy() || g->destroyed()) continue;
            if (!other || std::fabs(g->transform().position().x - at.x) < std::fabs(other->transform().position().x - at.x))
                other = g.get();
        }
        // Must come before the null test below, since finding no object is what makes this one
        // true.
        if (c.kind == "gone") return !other;
        if (!other) return false;
        const eng::Vec3 there = other->transform().position();
        if (c.kind == "near") return std::fabs(there.x - at.x) <= number(c, 1);
        // As other is the nearest, this means all active objects of that name are beyond the
        // distance. With none there the answer was already false, so "far" does not stand in for
        // "gone".
        if (c.kind == "far") return std::fabs(there.x - at.x) > number(c, 1);
        if (c.kind == "below") return there.y <= number(c, 1);
        if (c.kind == "above") return there.y >= number(c, 1);
        if (c.kind == "state") {
            auto* a = other->getComponent<eng::Animator>();
            return a && c.args.size() > 1 && a->currentStateName() == c.args[1];
        }
        return false;
    }

    bool holds(const Rule& r, double now) const {
        for (const autopilot::Condition& c : r.conditions)
            if (!holds(c, now)) return false;
        return true;
    }

    // Plays one frame: ends the last taps, fires the rules that are due, then stores distances for
    // the next frame. Taps end first so that a rule firing now can put the same key down again.
    void step(long frame, int fps) {
        const double now = static_cast<double>(frame) / fps;
        for (eng::Key k : tapped) eng::input().setKey(k, false);
        tapped.clear();
        // Several rules may fire in one frame. Each firing moves firedAt to now, so a following
        // "after 0.5" starts its wait here, while "x>= 5" is tested at once and may fire too.
        while (next < rules.size() && holds(rules[next], now)) {
            const Rule& r = rules[next++];
            firedAt = now;
            char time[32];
            // Within this frame for the script player: after the frame before.
            std::snprintf(time, sizeof time, "%.4f", (static_cast<double>(frame) - 0.5) / fps);
            for (const Action& a : r.actions) {
                const char* verb = a.verb == Action::Verb::Press ? "press" : a.verb == Action::Verb::Release ? "release" : "tap";
                // A tap goes down like a press. Its release gets no script line of its own,
                // because the word "tap" already stands for both.
                eng::input().setKey(a.key, a.verb != Action::Verb::Release);
                if (a.verb == Action::Verb::Tap) tapped.push_back(a.key);
                lines.push_back(std::string(time) + " " + verb + " " + eng::keyName(a.key) + "   # plan line " +
                                std::to_string(r.line));
            }
        }
        // Refilled only after the rules were tested, so "coming" compares with the frame before
        // and not with this one. Clearing drops objects that have left the scene; without a hero
        // the map stays empty.
        lastDistance.clear();
        if (eng::GameObject* h = hero())
            for (auto& g : engine.scene().objects())
                lastDistance[key(*g)] = eng::distance(g->transform().position(), h->transform().position());
    }
};

}  // namespace

// Returns 0 when the level was cleared without a death, 2 for wrong usage, a bad --keys or a plan
// that cannot be read, and 1 when the run falls short or its setup fails.
int main(int argc, char** argv) {
    // -1 means no --keys was given. 0 is a real choice: it writes a record with no keys stored.
    int storedKeys = -1;
    if (argc > 2 && std::string(argv[1]) == "--keys") {
        char* end = nullptr;
        const long n = std::strtol(argv[2], &end, 10);
        // end must reach the end of the text, so "12x" is refused, and so is an empty argument. A
        // number too big for long comes back as the largest long and fails the upper bound.
        if (*argv[2] == '\0' || *end != '\0' || n < 0 || n > 1000) {
            std::fprintf(stderr, "--keys: a whole number from 0 to 1000, not \"%s\"\n", argv[2]);
            return 2;
        }
        storedKeys = static_cast<int>(n);
        // Drops the option and its value, so that LEVEL is argv[1] from here on either way.
        argc -= 2;
        argv += 2;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: lopkin_autopilot [--keys N] LEVEL PLAN OUT.input [SECONDS]\n");
        return 2;
    }
    const std::string level = argv[1];
    std::vector<Rule> rules;
    try {
        // Read before the engine and the temporary folder exist, so a faulty plan ends the program
        // with nothing set up.
        rules = autopilot::readPlan(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    const double seconds = argc > 4 ? std::stod(argv[4]) : 300;

    // The build tree's folders are used only when LOPKIN_ASSETS is not in the environment; set but
    // empty still counts as set.
    if (!std::getenv("LOPKIN_ASSETS")) eng::setAssetRoots({LOPKIN_BUILD_TREE "gen/", LOPKIN_BUILD_TREE "assets/"});
    char dir[] = "/tmp/lopkin-autopilot-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, which is why dir is an array and not a
    // pointer to a literal.
    if (!::mkdtemp(dir)) return 1;
    eng::setDataDir(dir);
    eng::Preferences::reload();
    game::registerGame(eng::registry());
    eng::audio::setOutputEnabled(false);
    eng::Random::seed(eng::kHeadlessSeed);
    // Written before the scene loads, so the record is already there when the level starts.
    if (storedKeys >= 0) {
        // The record a first start of the level would write, with the keys.
        SaveManager record;
        // Both numbers must be found: "2-5" gives stage 2, level 5.
        if (std::sscanf(level.c_str(), "%d-%d", &record.stageNo, &record.levelNo) != 2) {
            std::fprintf(stderr, "--keys: the level \"%s\" is not named STAGE-LEVEL\n", level.c_str());
            return 2;
        }
        record.companionNo = 1;
        record.lifeCount = 3;
        record.keyNo = storedKeys;
        if (!SaveData::SaveGame(record)) return 1;
    }

    eng::Engine engine;
    engine.setSceneFactory(eng::makeSceneFactory());
    engine.loadSceneNow(level);

    // The pilot refers to the engine but takes its own copy of the rules.
    Pilot pilot{engine, rules, 0, 0, {}, {}, {}};
    eng::HeadlessOptions run;
    run.seconds = seconds;
    bool died = false;
    double clearedAt = -1, diedAt = -1;
    float furthest = 0;
    // Runs before each frame: looks for the end of the run first, and lets the pilot press keys
    // only if the run goes on.
    run.beforeFrame = [&](long frame) {
        const double now = static_cast<double>(frame) / run.fps;
        // Another scene has taken over, so stop before the plan's rules act on objects that are
        // not this level's.
        if (engine.scene().name() != level) {
            engine.quitRequested = true;
            return;
        }
        // died is set once, so the time and the list of nearby dangers belong to the first frame
        // of the death.
        if (heroes::anyHeroDead() && !died) {
            died = true;
            diedAt = now;
            // What got the rabbit: whatever harmful lies close.
            if (eng::GameObject* h = pilot.hero())
                for (auto& g : engine.scene().objects())
                    if ((g->tag() == "Enemy" || g->tag() == "DeadlyObject" || g->tag() == "Boss" || g->tag() == "Border") &&
                        g->activeInHierarchy() && eng::distance(g->transform().position(), h->transform().position()) < 2)
                        std::printf("  near the rabbit: %s at %.2f, %.2f\n", g->name().c_str(), g->transform().position().x,
                                    g->transform().position().y);
        }
        // Starts from 0, so a hero who never gets right of x = 0 is reported as 0.00.
        if (eng::GameObject* h = pilot.hero()) furthest = std::max(furthest, h->transform().position().x);
        if (Exit::levelCleared && clearedAt < 0) clearedAt = now;
        // After a clear the run goes on for just over a second, with rules still firing and being
        // recorded: cleared at 42.5, it ends at the first frame past 43.5. A death ends it at
        // once.
        if ((clearedAt >= 0 && now > clearedAt + 1) || died) engine.quitRequested = true;
        if (!engine.quitRequested) pilot.step(frame, run.fps);
    };
    eng::runHeadless(engine, run);
    std::filesystem::remove_all(dir);

    // Written however the run ended, so a failed attempt also leaves its script to look at.
    std::ofstream out(argv[3]);
    out << "# " << level << ", recorded by lopkin_autopilot from " << std::filesystem::path(argv[2]).filename().string()
        << "\n";
    for (const std::string& l : pilot.lines) out << l << "\n";

    eng::GameObject* h = pilot.hero();
    std::printf("%s: rules fired %zu of %zu; furthest x %.2f", level.c_str(), pilot.next, rules.size(), furthest);
    if (h) std::printf("; hero at %.2f, %.2f", h->transform().position().x, h->transform().position().y);
    if (died) std::printf("; DIED at %.2f s", diedAt);
    if (clearedAt >= 0) std::printf("; cleared at %.2f s", clearedAt);
    std::printf("\n");
    // Rules left unfired do not matter here, but a death in the second after the clear does.
    return clearedAt >= 0 && !died ? 0 : 1;
}
