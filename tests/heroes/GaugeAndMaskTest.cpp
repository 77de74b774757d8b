// The ability gauge (which value it shows, its full and low colours) and the
// rabbit's mask (only in the level marked "1-3", frame by frame, across a
// hero switch).
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "heroes/BunnyMask.h"
#include "heroes/PowerBar.h"
#include "tests/heroes/SpawnerFixture.h"

namespace {

// EXPECT_EQ later compares the bar's colour with these values, so each channel is written as its
// byte value over 255 instead of a rounded decimal.
constexpr eng::Color kGreen{139 / 255.0f, 243 / 255.0f, 100 / 255.0f, 1};
constexpr eng::Color kRed{216 / 255.0f, 40 / 255.0f, 0, 1};
// Neither the full nor the low colour, so a fill that is still blue after a frame shows that the
// bar left it alone.
constexpr eng::Color kBlue{0, 0, 1, 1};

class Gauge : public test::SpawnerTest {
protected:
    // The slider, its maximum of 3, the starting value and the fill image are all in place before
    // activate, so PowerBar finds a finished slider when it begins to run. The image sits on a
    // child object and is reached through slider->fill.
    eng::Slider* MakeGauge(float value) {
        eng::GameObject* g = scene().createObject("PowerBar");
        eng::GameObject* fill = scene().createObject("Fill", &g->transform());
        auto* image = fill->addComponent<eng::Image>();
        image->color = kBlue;
        auto* slider = g->addComponent<eng::Slider>();
        slider->maxValue = 3;
        slider->value = value;
        slider->fill = image;
        g->addComponent<PowerBar>();
        scene().activate(g);
        return slider;
    }
    // The object has a name and no hero component, so the gauge has to tell who is in play by the
    // name alone.
    void Named(const std::string& name) { scene().activate(scene().createObject(name)); }
};

TEST_F(Gauge, ShowsTheSpinOrTheFlightOfTheCompanionInPlay) {
    struct Case {
        const char* label;
        std::vector<std::string> objects;
        float expected;
    };
    // The starting value 2.2 differs from both durations, so a kept value cannot be mistaken for
    // one that was read.
    const Case cases[] = {
        {"devil", {"Whirlan"}, 2.5f},
        {"duck", {"Quadle"}, 0.75f},
        {"both: the devil wins", {"Quadle", "Whirlan"}, 2.5f},
        {"rabbit: last value kept", {"Lopkin"}, 2.2f},
        {"nobody", {}, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewScene();
        // Both durations are set in every case, even with no companion in the scene. The 2.2 in
        // the last two cases therefore proves that presence decides, not a duration above zero.
        Whirlan::spinDuration = 2.5f;
        Quadle::flyDuration = 0.75f;
        for (auto& name : c.objects) Named(name);
        eng::Slider* slider = MakeGauge(2.2f);
        frames(1);
        EXPECT_FLOAT_EQ(slider->value, c.expected);
    }
}

TEST_F(Gauge, FullIsGreenLowIsRedAndBetweenKeepsItsColour) {
    struct Case {
        float value;
        eng::Color before, after;
    };
    // With a maximum of 3, green needs exactly the full value: 2.999 stays blue. Red begins below
    // half: 1.5 keeps whichever colour it had, while 1.499 turns green to red.
    const Case cases[] = {
        {3.0f, kBlue, kGreen}, {2.999f, kBlue, kBlue}, {1.5f, kRed, kRed},
        {1.5f, kGreen, kGreen}, {1.499f, kGreen, kRed}, {0.0f, kBlue, kRed},
    };
    Named("Whirlan");
    eng::Slider* slider = MakeGauge(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // One gauge serves all the rows, so the colour is set afresh each time and no row depends
        // on the one before.
        slider->fill->color = c.before;
        Whirlan::spinDuration = c.value;
        frames(1);
        EXPECT_EQ(slider->fill->color, c.after);
    }
}

class Mask : public test::SpawnerTest {
protected:
    // The two lists are paired by index: the rabbit showing rabbitFrames[i] calls for
    // maskFrames[i]. They may differ in length or be empty.
    BunnyMask* MakeMask(std::vector<std::string> rabbitFrames, std::vector<std::string> maskFrames) {
        eng::GameObject* g = scene().createObject("BunnyMask");
        g->addComponent<eng::SpriteMask>();
        auto* m = g->addComponent<BunnyMask>();
        for (auto& s : rabbitFrames) m->playerSprites.push_back({s});
        for (auto& s : maskFrames) m->maskSprites.push_back({s});
        scene().activate(g);
        return m;
    }
    eng::SpriteRenderer* Rabbit(eng::Vec3 at, const std::string& sprite) {
        eng::GameObject* g = scene().createObject("Lopkin");
        g->transform().setPosition(at);
        auto* r = g->addComponent<eng::SpriteRenderer>();
        r->sprite = {sprite};
        scene().activate(g);
        return r;
    }
    // An active object named 1-3 is all that marks the level.
    void MarkLevel() { scene().activate(scene().createObject("1-3")); }
    static eng::SpriteMask* MaskOf(BunnyMask* m) { return m->gameObject()->getComponent<eng::SpriteMask>(); }
};

TEST_F(Mask, MasksTheRabbitOnlyInTheMarkedLevel) {
    for (bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "in 1-3" : "elsewhere");
        NewScene();
        if (marked) MarkLevel();
        BunnyMask* m = MakeMask({"run-1", "run-2"}, {"mask-1", "mask-2"});
        eng::SpriteRenderer* rabbit = Rabbit({4, 2, 0}, "run-2");
        // Starts at a setting that neither case expects, so both the marked and the unmarked level
        // have to write a new one.
        rabbit->setMask(eng::MaskInteraction::VisibleOutsideMask);
        frames(1);
        EXPECT_EQ(MaskOf(m)->enabled(), marked);
        EXPECT_EQ(rabbit->mask(), marked ? eng::MaskInteraction::VisibleInsideMask : eng::MaskInteraction::None);
        // Parent, position and shape are expected in both levels; only the mask's enabled flag and
        // the rabbit's interaction depend on the mark. The sprite run-2 has index 1, which gives
        // mask-2.
        EXPECT_EQ(m->transform().parent(), &rabbit->transform());
        EXPECT_TRUE(eng::approxEqual(m->transform().position(), {4, 2, 0}));
        EXPECT_EQ(MaskOf(m)->sprite.name, "mask-2");
    }
}

TEST_F(Mask, WaitsOffUntilTheRabbitComes) {
    MarkLevel();
    BunnyMask* m = MakeMask({"run-1"}, {"mask-1"});  // its mask starts on
    frames(3);
    EXPECT_FALSE(MaskOf(m)->enabled());
    EXPECT_FALSE(m->detectPlayer);
    EXPECT_EQ(m->transform().parent(), nullptr);
    // The rabbit arrives after the mask has already run three frames, so the search has to go on
    // each frame and not just at the start.
    Rabbit({1, 1, 0}, "run-1");
    frames(1);
    EXPECT_TRUE(m->detectPlayer);
    EXPECT_TRUE(MaskOf(m)->enabled());
}

TEST_F(Mask, FollowsTheRabbitsFramesByIndex) {
    MarkLevel();
    // One frame more than mask shapes: that frame keeps the last shape.
    BunnyMask* m = MakeMask({"run-1", "run-2", "run-3"}, {"mask-1", "mask-2"});
    eng::SpriteRenderer* rabbit = Rabbit({}, "run-1");
    // The sprite idle-1 is in no list and also keeps the last shape. The final return to run-1
    // shows that the mask still follows after two frames without a match.
    const std::pair<const char*, const char*> steps[] = {
        {"run-1", "mask-1"}, {"run-2", "mask-2"}, {"run-3", "mask-2"}, {"idle-1", "mask-2"}, {"run-1", "mask-1"}};
    for (auto [frame, shape] : steps) {
        SCOPED_TRACE(frame);
        rabbit->sprite = {frame};
        frames(1);
        EXPECT_EQ(MaskOf(m)->sprite.name, shape);
    }
}

TEST_F(Mask, MirrorsWithTheRabbitWhicheverWayHeFacedWhenFound) {
    MarkLevel();
    BunnyMask* m = MakeMask({}, {});
    eng::SpriteRenderer* rabbit = Rabbit({}, "run-1");
    // He faces left before the mask finds him. The mask must take on his scale as a plain child
    // would: had it kept its own world scale when attached, it would read 1 here and -1 after he
    // turns.
    rabbit->transform().setLocalScale({-1, 1, 1});
    frames(1);
    EXPECT_EQ(m->transform().lossyScale().x, -1);
    rabbit->transform().setLocalScale({1, 1, 1});
    frames(1);
    EXPECT_EQ(m->transform().lossyScale().x, 1);
}

TEST_F(Mask, OutlivesASwitchAndMasksTheNextRabbit) {
    MarkLevel();
    BunnyMask* m = MakeMask({"run-1"}, {"mask-1"});
    // Checked before m is used again, since the raw pointer would dangle if the mask had been
    // destroyed along with the rabbit.
    eng::Ref<BunnyMask> alive = m;
    eng::SpriteRenderer* first = Rabbit({}, "run-1");
    frames(1);
    // By now the mask is a child of this rabbit, so it has to come loose from him to live on with
    // no parent.
    eng::destroy(first->gameObject());
    frames(2);
    ASSERT_TRUE(alive);
    EXPECT_EQ(m->transform().parent(), nullptr);

    // Stands somewhere else and has a renderer of its own, so the checks below can tell a fresh
    // link from one left over from the first rabbit.
    eng::SpriteRenderer* second = Rabbit({6, 1, 0}, "run-1");
    frames(1);
    EXPECT_EQ(m->transform().parent(), &second->transform());
    EXPECT_EQ(m->spriteRenderer.get(), second);
    EXPECT_EQ(second->mask(), eng::MaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(MaskOf(m)->enabled());
}

}  // namespace
