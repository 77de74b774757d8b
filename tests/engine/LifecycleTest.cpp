// Creation steps, activation, destruction, the frame order and sequences.
#include <string>
#include <vector>

#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneData.h"
#include "tests/engine/Fixture.h"

namespace {

// Follows objects from creation to destruction by counting and logging their callbacks, and
// follows sequences by the marks they leave. Probe writes its one-off callbacks to this shared log
// and keeps counters of its own, while Stepper records in its own list when a sequence begins,
// ticks or ends. The log outlives a test, so the fixture clears it before registering both types
// and the "Thing" template. Tests then step the engine with frames(), where one frame is 1/60 s,
// and compare counts, order or frame numbers.
std::vector<std::string> g_log;

struct Probe : eng::Behaviour {
    int awakes = 0, starts = 0, updates = 0, enables = 0, disables = 0, destroys = 0;
    // Starts at a value no frame gives, so a 0 read later proves that Update() ran with zero frame
    // time.
    float lastDt = -1;
    std::string label = "probe";
    void Awake() override { ++awakes; g_log.push_back(label + ".Awake"); }
    void Start() override { ++starts; g_log.push_back(label + ".Start"); }
    // Left out of the log, so the log can be compared in full whatever the number of frames.
    void Update() override { ++updates; lastDt = eng::Time::deltaTime(); }
    void OnEnable() override { ++enables; g_log.push_back(label + ".OnEnable"); }
    void OnDisable() override { ++disables; g_log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { ++destroys; g_log.push_back(label + ".OnDestroy"); }
    // Makes label settable from data under that key; keys not listed here are load errors, as the
    // misspelt "lable" below shows.
    static void Fields(eng::FieldList<Probe>& f) { f.field("label", &Probe::label); }
};

struct Stepper : eng::Behaviour {
    std::vector<std::string> marks;
    // The name is taken by value on purpose of lifetime: a coroutine keeps its parameters across a
    // wait, but a reference to the caller's temporary string would dangle after the first one.
    eng::Sequence Timed(float seconds, std::string name) {
        marks.push_back(name + ":begin");
        co_await eng::Wait(seconds);
        marks.push_back(name + ":end@" + std::to_string(eng::Time::frameCount()));
    }
    // Has no end of its own, so it runs until it is stopped or its object goes. The mark comes
    // before the wait, which gives one tick at the start and one more for each frame.
    eng::Sequence EveryFrame() {
        for (;;) {
            marks.push_back("tick");
            co_await eng::NextFrame();
        }
    }
};

class Lifecycle : public test::EngineTest {
protected:
    Lifecycle() {
        g_log.clear();
        eng::registry().add<Probe>("Probe");
        eng::registry().add<Stepper>("Stepper");
        eng::ObjectDesc d;
        d.name = "Thing";
        // The label differs from Probe's default "probe", so a test can see whether the template's
        // value arrived.
        d.components.push_back({"Probe", {{"label", "made"}}});
        eng::prefabs().add("Thing", d);
    }
};

TEST_F(Lifecycle, CreatingFromTemplateRunsFirstStepInsideCreate) {
    eng::GameObject* g = eng::instantiate({"Thing"}, {1, 2, 0});
    ASSERT_NE(g, nullptr);
    auto* p = g->getComponent<Probe>();
    EXPECT_EQ(p->awakes, 1);
    EXPECT_EQ(p->enables, 1);
    EXPECT_EQ(p->starts, 0);
    EXPECT_EQ(p->label, "made");  // fields are set before the first step
    EXPECT_FLOAT_EQ(g->transform().position().x, 1);
    frames(1);
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(p->updates, 1);  // the second step runs before the first frame's step
    // Awake and OnEnable happen inside instantiate(), Start waits for the first frame. That "made"
    // stands before Awake as well shows the label was set by then.
    EXPECT_EQ((std::vector<std::string>{"made.Awake", "made.OnEnable", "made.Start"}), g_log);
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    Probe* p = spawn<Probe>("Sleeper", false);
    frames(3);
    EXPECT_EQ(p->awakes, 0);
    EXPECT_EQ(p->updates, 0);
    // Waking is put off, not skipped: Awake and OnEnable run inside this call, and Start follows
    // in the next frame.
    p->gameObject()->setActive(true);
    EXPECT_EQ(p->awakes, 1);
    EXPECT_EQ(p->enables, 1);
    frames(1);
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(p->updates, 1);
    p->gameObject()->setActive(false);
    p->gameObject()->setActive(true);
    EXPECT_EQ(p->awakes, 1);  // only once
    EXPECT_EQ(p->enables, 2);
    EXPECT_EQ(p->disables, 1);
}

TEST_F(Lifecycle, ChildOfInactiveParentIsInactiveInHierarchy) {
    auto* parent = scene().createObject("Parent");
    auto* child = scene().createObject("Child", &parent->transform());
    auto* p = child->addComponent<Probe>();
    parent->setActive(false);
    scene().activateAll();
    // The child's own flag stays true; the parent's alone keeps it from waking and hides it from
    // find(). Switching the parent on is enough to wake it.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(p->awakes, 0);
    EXPECT_EQ(eng::find("Child"), nullptr);
    parent->setActive(true);
    EXPECT_EQ(p->awakes, 1);
    EXPECT_EQ(eng::find("Child"), child);
}

TEST_F(Lifecycle, DisablingBehaviourStopsUpdatesOnly) {
    Probe* p = spawn<Probe>();
    frames(1);
    p->setEnabled(false);
    frames(2);
    EXPECT_EQ(p->updates, 1);
    EXPECT_EQ(p->disables, 1);
    p->setEnabled(true);
    frames(1);
    EXPECT_EQ(p->updates, 2);
    // Start belongs to the component's first frame, so enabling it again resumes updates without a
    // second Start.
    EXPECT_EQ(p->starts, 1);
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameAndRefsTurnNull) {
    Probe* p = spawn<Probe>("Doomed");
    eng::Ref<eng::GameObject> ref = p->gameObject();
    eng::Ref<Probe> pref = p;
    frames(1);
    eng::destroy(p->gameObject());
    EXPECT_TRUE(ref);  // still there until the frame ends
    // The object is hidden from find() at once, though references to it hold until the frame ends.
    // Then references to its components turn null too.
    EXPECT_EQ(eng::find("Doomed"), nullptr);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pref);
}

TEST_F(Lifecycle, DestroyAfterDelayCountsScaledTime) {
    Probe* p = spawn<Probe>("Later");
    eng::Ref<eng::GameObject> ref = p->gameObject();
    // 0.3 s is 18 frames. The checks stand at 17 and 19 so that rounding in the summed frame times
    // can't decide the result, and the 100 frames at scale 0 between them must add nothing.
    eng::destroy(p->gameObject(), 0.3f);
    frames(17);  // 0.283 s
    EXPECT_TRUE(ref);
    eng::Time::setTimeScale(0);
    frames(100);
    EXPECT_TRUE(ref);
    eng::Time::setTimeScale(1);
    frames(2);  // 0.317 s
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingParentDestroysChildrenWithOnDestroy) {
    auto* parent = scene().createObject("P");
    auto* child = scene().createObject("C", &parent->transform());
    auto* pp = parent->addComponent<Probe>();
    auto* cp = child->addComponent<Probe>();
    pp->label = "parent";
    cp->label = "child";
    scene().activate(parent);
    eng::Ref<eng::GameObject> c = child;
    // Drops the entries made on activation, so what is found below comes from the destruction. The
    // order between parent and child is not checked.
    g_log.clear();
    eng::destroy(parent);
    frames(1);
    EXPECT_FALSE(c);
    EXPECT_EQ(scene().objects().size(), 0u);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "child.OnDestroy"), g_log.end());
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "parent.OnDisable"), g_log.end());
}

TEST_F(Lifecycle, TimeScaleZeroStillRunsUpdatesWithZeroFrameTime) {
    Probe* p = spawn<Probe>();
    eng::Time::setTimeScale(0);
    frames(3);
    EXPECT_EQ(p->updates, 3);
    EXPECT_FLOAT_EQ(p->lastDt, 0);
}

TEST_F(Lifecycle, FindSeesActiveObjectsOnly) {
    auto* a = scene().createObject("A");
    a->setTag("Player");
    auto* b = scene().createObject("B");
    b->setTag("Player");
    b->setActive(false);
    // A is found though it was never passed to scene().activate(); B differs from it in being
    // switched off.
    EXPECT_EQ(eng::find("A"), a);
    EXPECT_EQ(eng::find("B"), nullptr);
    EXPECT_EQ(eng::findAllWithTag("Player").size(), 1u);
    EXPECT_EQ(eng::find("Nobody"), nullptr);
}

TEST_F(Lifecycle, SequenceRunsAtOnceUntilItsFirstWait) {
    auto* s = spawn<Stepper>();
    s->startSequence("A", s->Timed(0.5f, "A"));
    // No frame has been run: startSequence() itself carries the body to its first wait.
    EXPECT_EQ(s->marks, std::vector<std::string>{"A:begin"});
    EXPECT_TRUE(s->sequenceRunning("A"));
}

TEST_F(Lifecycle, TimedWaitEndsOnFirstFrameAtOrPastItsTime) {
    auto* s = spawn<Stepper>();
    frames(1);  // started at frame 1
    // Started after a frame on purpose, so that the wait is seen to count from the start of the
    // sequence and not from frame 0.
    s->startSequence("A", s->Timed(0.5f, "A"));
    s->startSequence("B", s->Timed(0.25f, "B"));
    frames(40);
    // 0.5 s = 30 frames after frame 1; 0.25 s = 15 frames.
    EXPECT_EQ(s->marks, (std::vector<std::string>{"A:begin", "B:begin", "B:end@16", "A:end@31"}));
    EXPECT_FALSE(s->sequenceRunning("A"));
}

TEST_F(Lifecycle, TimeScaleZeroHoldsTimedWaitsButNotNextFrame) {
    auto* s = spawn<Stepper>();
    s->startSequence("A", s->Timed(0.1f, "A"));
    s->startSequence("Tick", s->EveryFrame());
    eng::Time::setTimeScale(0);
    frames(30);
    // One tick at the start and one for each of the 30 frames make 31, while the timed wait has
    // not moved.
    EXPECT_EQ(std::count(s->marks.begin(), s->marks.end(), "tick"), 31);
    EXPECT_TRUE(s->sequenceRunning("A"));
    eng::Time::setTimeScale(1);
    // 0.1 s is 6 frames; the seventh leaves room for rounding.
    frames(7);
    EXPECT_FALSE(s->sequenceRunning("A"));
}

TEST_F(Lifecycle, StopByNameStopsOnlyThatSequence) {
    auto* s = spawn<Stepper>();
    s->startSequence("A", s->Timed(0.1f, "A"));
    s->startSequence("B", s->Timed(0.1f, "B"));
    s->stopSequence("A");
    frames(10);
    // B ends at frame 6, 0.1 s after frame 0, and A leaves no end mark because it was stopped
    // during its wait.
    EXPECT_EQ(s->marks, (std::vector<std::string>{"A:begin", "B:begin", "B:end@6"}));
}

TEST_F(Lifecycle, DeactivatingStopsSequencesDisablingDoesNot) {
    auto* s = spawn<Stepper>();
    s->startSequence("A", s->Timed(0.1f, "A"));
    s->setEnabled(false);
    frames(10);
    EXPECT_EQ(s->marks.back(), "A:end@6");

    s->startSequence("B", s->Timed(0.1f, "B"));
    s->gameObject()->setActive(false);
    // Switching the object back on does not bring the stopped sequence back, so "B:begin" stays
    // the last mark.
    s->gameObject()->setActive(true);
    frames(10);
    EXPECT_EQ(s->marks.back(), "B:begin");
    EXPECT_FALSE(s->sequenceRunning("B"));
}

TEST_F(Lifecycle, SequencesEndWithTheirObject) {
    auto* s = spawn<Stepper>();
    s->startSequence("Tick", s->EveryFrame());
    // The endless sequence is waiting when its object is destroyed, so its coroutine frame has to
    // be released by the owner, not by running to the end.
    eng::destroy(s->gameObject());
    frames(3);  // the coroutine frame is freed with the object (ASan checks)
    EXPECT_EQ(scene().objects().size(), 0u);
}

TEST_F(Lifecycle, StartingOnInactiveObjectDoesNothing) {
    auto* s = spawn<Stepper>("Off", false);
    s->startSequence("A", s->Timed(0.1f, "A"));
    // Timed() is called to make the argument, yet leaves no mark: its body runs only once
    // startSequence() takes it up, which it declines to do on an inactive object.
    EXPECT_TRUE(s->marks.empty());
}

// --- fields from data ----------------------------------------------------------
TEST_F(Lifecycle, WrongFieldNameIsReportedWithFileObjectAndField) {
    eng::ObjectDesc d;
    d.name = "Crab";
    d.components.push_back({"Probe", {{"lable", "x"}}});
    try {
        eng::buildObjects(scene(), {d}, nullptr, {"levels/1-1.tmj"});
        // Without this line the test would pass when nothing is thrown, because the checks sit in
        // the catch block.
        FAIL() << "expected a load error";
    } catch (const eng::LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("levels/1-1.tmj"), std::string::npos) << m;
        EXPECT_NE(m.find("Crab"), std::string::npos) << m;
        EXPECT_NE(m.find("lable"), std::string::npos) << m;
    }
}

TEST_F(Lifecycle, WrongFieldTypeIsReported) {
    eng::ObjectDesc d;
    d.name = "Crab";
    // A number where label is a string: it must be refused, not turned into "3".
    d.components.push_back({"Probe", {{"label", 3}}});
    try {
        eng::buildObjects(scene(), {d}, nullptr, {"prefabs/Crab.json"});
        FAIL() << "expected a load error";
    } catch (const eng::LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Probe.label"), std::string::npos) << m;
        EXPECT_NE(m.find("expects string"), std::string::npos) << m;
    }
}

TEST_F(Lifecycle, UnknownComponentTypeIsReported) {
    eng::ObjectDesc d;
    d.name = "Crab";
    // No type is registered under this name, so building must throw and not leave the component
    // out.
    d.components.push_back({"Crabb", {}});
    EXPECT_THROW(eng::buildObjects(scene(), {d}, nullptr, {"x.json"}), eng::LoadError);
}

}  // namespace
