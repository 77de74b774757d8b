// The throwers of the town: the two bucket dogs that pop up and throw, the
// bucket they throw, the anvil rat and the bucket man with his bubbles.
#include <functional>
#include <vector>

#include "enemies/AnvilRat.h"
#include "enemies/Bucket.h"
#include "enemies/BucketDog.h"
#include "enemies/BucketMan.h"
#include "enemies/CanDog.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

// Checks the rhythm, aim and facing of the town's throwers by stepping one frame at a time and
// noting when pictures, colliders, animator states and object counts change. Expected times are
// mostly built from the enemies' own constants. Thrown things are found by object name and vanish
// again after a while, so throws are detected as a rise in the count since the previous frame, not
// as a total. Tests that loop over cases set a new scene for each pass, and pointers from the
// earlier pass must not be used after that.
constexpr float kOneFrame = test::kFrame * 1.5f;  // slack for "within a frame"

// True if at least one box is enabled. It looks through all of them because a dog can carry
// several, as CanDog does with three; an object without boxes gives false.
bool AnyBoxOn(eng::GameObject* g) {
    for (auto* box : g->getComponents<eng::BoxCollider2D>())
        if (box->enabled()) return true;
    return false;
}
bool Shown(eng::GameObject* g) { return g->getComponent<eng::SpriteRenderer>()->enabled(); }

// ---------------------------------------------------------------------------
// The bucket dogs.

struct DogCase {
    const char* prefab;
    // Lengths in seconds of the four parts of a round, in the order they run. The tests add them
    // up to get the time of each change.
    float beforeThrow, throwing, afterThrow, hidden;
    bool bucketFromPaw;  // else from the dog's own position
};

// The times come from the dogs' classes, so the tests follow when a constant is retuned.
const DogCase kDogs[] = {
    {"BucketDog", BucketDog::kShownBeforeThrow, BucketDog::kThrowing, BucketDog::kShownAfterThrow,
     BucketDog::kHiddenBeforeNext, false},
    {"CanDog", CanDog::kShownBeforeThrow, CanDog::kThrowing, CanDog::kShownAfterThrow, CanDog::kHiddenBeforeNext,
     true},
};

class BucketDogs : public PlayTest, public ::testing::WithParamInterface<DogCase> {
protected:
    eng::GameObject* Dog(eng::Vec3 at = {0, 0}) { return Spawn(GetParam().prefab, at); }
    bool Throwing(eng::GameObject* dog) { return Get<eng::Animator>(dog)->getBool("throwing"); }

    // When each change of a round happens, from the frame the hero came near.
    struct Round {
        // -1 means the change was never seen. A missing change therefore fails a comparison with
        // its expected time, and a test can also demand that one did not happen by checking for a
        // negative value.
        double shown = -1, thrown = -1, throwingOn = -1, throwingOff = -1, hidden = -1, shownAgain = -1;
    };
    // Runs the dog for the given seconds and records the first time of each change, found by
    // comparing every frame with the one before. The callback runs after the frame is stepped but
    // before the dog is read, so whatever it moves takes effect in the following frame.
    Round Watch(eng::GameObject* dog, float seconds, const std::function<void(double)>& each = {}) {
        Round r;
        const double start = Now();
        // Starts from hidden and not throwing, so a dog already visible after the first frame
        // counts as having just appeared.
        bool wasShown = false, wasThrowing = false;
        int buckets = CountNamed("Bucket");
        for (int i = 0; i < static_cast<int>(seconds / test::kFrame); ++i) {
            frames(1);
            const double t = Now() - start;
            // Calling an empty std::function throws, so the default argument has to be tested for
            // first.
            if (each) each(t);
            const bool shown = Shown(dog), throwing = Throwing(dog);
            EXPECT_EQ(AnyBoxOn(dog), shown) << "a collider goes with the picture, at " << t;
            if (shown && !wasShown) {
                // The first appearance is the start of the round. A later one is recorded as the
                // next round only after a hiding has been seen.
                if (r.shown < 0) r.shown = t;
                else if (r.hidden >= 0 && r.shownAgain < 0) r.shownAgain = t;
            }
            if (!shown && wasShown && r.hidden < 0) r.hidden = t;
            if (throwing && !wasThrowing && r.throwingOn < 0) r.throwingOn = t;
            if (!throwing && wasThrowing && r.throwingOff < 0) r.throwingOff = t;
            if (CountNamed("Bucket") > buckets && r.thrown < 0) r.thrown = t;
            // Refreshed each frame, so a bucket that disappears lowers the mark and the next throw
            // still shows as a rise.
            buckets = CountNamed("Bucket");
            wasShown = shown;
            wasThrowing = throwing;
        }
        return r;
    }
};

TEST_P(BucketDogs, HiddenAndUntouchableUntilTheHeroComesNear) {
    eng::GameObject* dog = Dog();
    Hero({5.5f, 0});  // just outside its circle of 5
    Seconds(3);
    EXPECT_FALSE(Shown(dog));
    EXPECT_FALSE(AnyBoxOn(dog));
    EXPECT_FALSE(Get<eng::Animator>(dog)->enabled());
    EXPECT_EQ(CountNamed("Bucket"), 0);

    // One unit closer crosses the circle's edge, and a single frame must be enough to bring up
    // picture, collider and animator together.
    Named("Lopkin")->transform().setPosition({4.5f, 0});
    frames(1);
    EXPECT_TRUE(Shown(dog));
    EXPECT_TRUE(AnyBoxOn(dog));
    EXPECT_TRUE(Get<eng::Animator>(dog)->enabled());
}

TEST_P(BucketDogs, ShowsThrowsAndHidesInItsRhythmWhileTheHeroStaysNear) {
    const DogCase& c = GetParam();
    eng::GameObject* dog = Dog();
    Hero({-3, 0});
    // Half a second more than a full round, so that the start of the next one is seen as well.
    const Round r = Watch(dog, c.beforeThrow + c.throwing + c.afterThrow + c.hidden + 0.5f);
    // One frame is expected and the slack is one and a half, so appearing in the first or second
    // frame passes and in the third fails.
    EXPECT_NEAR(r.shown, test::kFrame, kOneFrame);
    EXPECT_NEAR(r.thrown, c.beforeThrow, kOneFrame);
    EXPECT_NEAR(r.throwingOn, c.beforeThrow, kOneFrame);
    EXPECT_NEAR(r.throwingOff, c.beforeThrow + c.throwing, kOneFrame);
    EXPECT_NEAR(r.hidden, c.beforeThrow + c.throwing + c.afterThrow, kOneFrame);
    // The next round starts at once after the pause in hiding.
    EXPECT_NEAR(r.shownAgain, c.beforeThrow + c.throwing + c.afterThrow + c.hidden, 2 * kOneFrame);
}

TEST_P(BucketDogs, ARoundOnceStartedRunsToItsEndWithoutTheHero) {
    const DogCase& c = GetParam();
    eng::GameObject* dog = Dog();
    eng::GameObject* hero = Hero({-3, 0});
    // The hero leaves soon after 0.2 s, with the round already begun. The extra second at the end
    // gives a wrongly started second round time to show itself.
    const Round r = Watch(dog, c.beforeThrow + c.throwing + c.afterThrow + c.hidden + 1, [&](double t) {
        if (t > 0.2) hero->transform().setPosition({-30, 0});
    });
    EXPECT_NEAR(r.thrown, c.beforeThrow, kOneFrame);
    EXPECT_NEAR(r.hidden, c.beforeThrow + c.throwing + c.afterThrow, kOneFrame);
    EXPECT_LT(r.shownAgain, 0) << "no new round with the hero gone";
}

TEST_P(BucketDogs, TheBucketLeavesFromItsPlace) {
    const DogCase& c = GetParam();
    eng::GameObject* dog = Dog({2, 1});
    Hero({4, 1});
    // Two frames past the throw, so the bucket exists but has hardly moved from where it started.
    Seconds(c.beforeThrow + 2 * test::kFrame);
    eng::GameObject* bucket = Named("Bucket");
    ASSERT_NE(bucket, nullptr);
    EXPECT_EQ(Get<Bucket>(bucket)->target.get(), Named("Lopkin"));
    // The dog faces the hero on its right (x scale -1), so its paw is mirrored.
    const eng::Vec3 from = c.bucketFromPaw ? dog->transform().child(0)->position() : dog->transform().position();
    // The dog stands at y = 1, so a start above 1.5 proves that the paw lies well away from the
    // dog's own position and the distance check can tell the two apart.
    if (c.bucketFromPaw) {
        EXPECT_GT(from.y, 1.5f);
    }
    // One frame of flight towards the hero since.
    EXPECT_NEAR(eng::distance(bucket->transform().position(), from), 5 * test::kFrame, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Dogs, BucketDogs, ::testing::ValuesIn(kDogs),
                         [](const auto& info) { return std::string(info.param.prefab); });

class BucketDogFacing : public PlayTest {};

TEST_F(BucketDogFacing, TurnsToTheHeroOnlyWhileThrowing) {
    eng::GameObject* dog = Spawn("BucketDog", {0, 0});
    Hero({3, 0});  // on its right
    double turnedAt = -1, throwAt = -1;
    const double start = Now();
    for (int i = 0; i < 150 && turnedAt < 0; ++i) {
        frames(1);
        // The loop ends on this turn. A dog that turned before throwing would leave throwAt at -1
        // and fail the check on it.
        if (dog->transform().localScale().x == -1) turnedAt = Now() - start;
        if (State(dog) == "DogThrow" && throwAt < 0) throwAt = Now() - start;
    }
    // It turns in the first frame of its throw, not before.
    EXPECT_NEAR(throwAt, BucketDog::kShownBeforeThrow, 2 * kOneFrame);
    // The throw state is seen in one frame and the turn in the next. The tolerance is far smaller
    // than a frame, so turning together with the state, or two frames later, fails.
    EXPECT_NEAR(turnedAt - throwAt, test::kFrame, 1e-4);
    EXPECT_EQ(State(dog), "DogThrow");
}

class CanDogs : public PlayTest {};

TEST_F(CanDogs, TurnsToTheHeroEveryFrameEvenHidden) {
    eng::GameObject* dog = Spawn("CanDog", {0, 0});
    eng::GameObject* hero = Hero({20, 0});
    // Changes sides in both ranges: at 20 the hero is outside the circle of 5 and the dog stays
    // hidden, at 3 he is inside it.
    for (float x : {20.0f, -20.0f, 3.0f, -3.0f}) {
        hero->transform().setPosition({x, 0});
        frames(1);
        EXPECT_EQ(dog->transform().localScale().x, x < 0 ? 1 : -1) << "hero at " << x;
    }
}

TEST_F(CanDogs, ThePoseItShowsPicksItsCollider) {
    struct Pose {
        const char* sprite;
        int entry;
    };
    const Pose poses[] = {{"CanDog_0", 0}, {"CanDog_1", 1}, {"CanDog_2", 2}, {"can-dog-death-1", 2}};
    for (const Pose& p : poses) EXPECT_EQ(CanDog::PoseFor(p.sprite), p.entry) << p.sprite;

    // Shown while its animator stands in a pose, that pose's collider alone.
    struct State {
        const char* state;
        int entry;
    };
    const State states[] = {{"CandogIdle", 0}, {"CandogThrow", 1}, {"CandogDuck", 2}};
    for (const State& p : states) {
        SCOPED_TRACE(p.state);
        // A new scene for each state, so the last pass's dog and hero cannot take part in this
        // one.
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        eng::GameObject* dog = Spawn("CanDog", {0, 0});
        // Set before the hero arrives, so the animator already stands in the pose when the dog
        // appears and its collider is chosen.
        Get<eng::Animator>(dog)->play(p.state);
        Hero({-2, 0});
        frames(1);
        const std::vector<eng::BoxCollider2D*> boxes = dog->getComponents<eng::BoxCollider2D>();
        // Asserted because the loop below indexes three boxes.
        ASSERT_EQ(boxes.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[static_cast<size_t>(i)]->enabled(), i == p.entry) << i;
        EXPECT_EQ(Get<CanDog>(dog)->col.size(), 3u);
    }
}

TEST_F(CanDogs, EveryRoundShowsTheSameCollider) {
    // Its duck pose is over long before it shows itself again, so it comes
    // up as CanDog_0 each time.
    eng::GameObject* dog = Spawn("CanDog", {0, 0});
    Hero({-2, 0});
    const auto boxes = dog->getComponents<eng::BoxCollider2D>();
    int shows = 0;
    bool wasShown = false;
    for (int i = 0; i < 60 * 8; ++i) {
        frames(1);
        // Tests the colliders only in the frame of each appearance; the poses that follow within a
        // round may use others.
        if (Shown(dog) && !wasShown) {
            ++shows;
            EXPECT_TRUE(boxes[0]->enabled());
            EXPECT_FALSE(boxes[1]->enabled());
            EXPECT_FALSE(boxes[2]->enabled());
        }
        wasShown = Shown(dog);
    }
    // Without this count, a dog that never appeared would pass, since the checks above run only
    // when it does.
    EXPECT_EQ(shows, 3);
}

TEST_F(CanDogs, DyingCutsItsRoundShortAndStartsNoOther) {
    eng::GameObject* dog = Spawn("CanDog", {0, 0});
    Hero({-2, 0});
    // Long enough for the dog to be up, but before its throw, so any bucket found later would come
    // from a round that should have been cut.
    Seconds(0.3f);
    ASSERT_TRUE(Shown(dog));
    Defeat(dog);
    frames(2);
    EXPECT_EQ(State(dog), "EnemyDeath");
    EXPECT_FALSE(Get<CanDog>(dog)->sequenceRunning("Hide"));
    EXPECT_FALSE(AnyBoxOn(dog));
    // The hero is still 2 units away, so a living dog would carry on with its rounds during this
    // second.
    Seconds(1);
    EXPECT_EQ(CountNamed("Bucket"), 0) << "the cut round throws nothing";
    EXPECT_FALSE(Get<CanDog>(dog)->sequenceRunning("Hide"));
    EXPECT_FALSE(AnyBoxOn(dog));
}

// ---------------------------------------------------------------------------
// The bucket.

class Buckets : public PlayTest {};

TEST_F(Buckets, FliesStraightAtWhereTheHeroWasThroughAnythingAndGoesAfterThreeSeconds) {
    struct Case {
        const char* name;
        bool hero;
        eng::Vec3 heroAt;
        eng::Vec3 dir;
        float xScale;
    };
    // The first direction is (3, 4) divided by its length 5, giving (0.6, 0.8). Without a hero the
    // direction is zero, so the same distance formula below expects the bucket to stay where it
    // is.
    const Case cases[] = {
        {"hero up and right", true, {3, 4}, {0.6f, 0.8f}, -1},
        {"hero left", true, {-6, 0}, {-1, 0}, 1},
        {"no hero", false, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        Block("Ground", -1, 1, 1.2f, 0.4f);  // a roof in its way
        eng::GameObject* hero = c.hero ? Hero(c.heroAt) : nullptr;
        // Spawned after the hero, because its direction is read below before a single frame has
        // run and so must be settled by then.
        eng::GameObject* bucket = Spawn("Bucket", {0, 0});
        const float speed = Get<Bucket>(bucket)->speed;
        ASSERT_GT(speed, 0);
        EXPECT_NEAR(eng::distance(Get<Bucket>(bucket)->normalizeDir, c.dir), 0, 1e-5f);
        EXPECT_EQ(bucket->transform().localScale().x, c.xScale);
        if (hero) hero->transform().setPosition({-20, -20});  // where he is now does not matter

        frames(60);
        EXPECT_NEAR(eng::distance(bucket->transform().position(), c.dir * (speed * 60 * test::kFrame)), 0, 1e-3f);
        // Together with the 60 frames already flown this stops two frames short of three seconds;
        // the four frames further on cross the limit. From there the bucket is looked up by name,
        // as the pointer may no longer be valid.
        Seconds(3 - 60 * test::kFrame - 2 * test::kFrame);
        EXPECT_FALSE(bucket->destroyed()) << "still there just before its three seconds";
        EXPECT_EQ(CountNamed("Bucket"), 1);
        Seconds(4 * test::kFrame);
        EXPECT_EQ(CountNamed("Bucket"), 0);
    }
}

// ---------------------------------------------------------------------------
// The anvil rat. His startPos lies on the right, so he faces the way he walks.

// Stand-ins for the two anvils, told apart by name.
constexpr const char* kAnvilL = "Anvil";
// Kept apart from the left anvil, whose name is the beginning of this one, so the counts rely on
// CountNamed comparing whole names.
constexpr const char* kAnvilR = "AnvilRight";

class AnvilRats : public PlayTest {
protected:
    // Places him at the origin between his two markers. He makes for startPos first, so with the
    // default values he begins by walking right.
    AnvilRat* Rat(float startX = 4, float endX = -4) {
        eng::GameObject* s = Marker("Start", {startX, 0});
        eng::GameObject* e = Marker("End", {endX, 0});
        return Place<AnvilRat>("AnvilRat", {0, 0}, [&](AnvilRat& r) {
            r.startPos = s;
            r.endPos = e;
        });
    }
};

TEST_F(AnvilRats, ThrowsOnceAtAHeroInFrontOfHimFromOverHisHead) {
    AnvilRat* rat = Rat();
    eng::Transform& t = rat->transform();
    eng::GameObject* hero = Hero({2.5f, 0});  // ahead of him, inside his circle
    frames(1);
    EXPECT_EQ(t.localScale().x, -1) << "walking right, facing right";
    ASSERT_EQ(CountNamed(kAnvilR), 1);
    EXPECT_EQ(CountNamed(kAnvilL), 0);
    // Compared in the very frame of the throw, before the anvil has moved away from the child over
    // his head.
    EXPECT_NEAR(eng::distance(Named(kAnvilR)->transform().position(), t.child(0)->position()), 0, 1e-4f);
    EXPECT_EQ(State(rat->gameObject()), "Throw");

    // He stands still while he throws, then walks on at his pace.
    const float x = t.position().x;
    // Ends two frames before the pause does, and the four frames after it carry him past its end,
    // so the moment he walks on is pinned to a few frames.
    Seconds(AnvilRat::kThrowPause - 2 * test::kFrame);
    EXPECT_FLOAT_EQ(t.position().x, x);
    Seconds(4 * test::kFrame);
    EXPECT_EQ(rat->speed, AnvilRat::kWalkSpeed);
    EXPECT_GT(t.position().x, x);

    // Leaving and coming back, in front of him again: no second anvil.
    // (An anvil is gone 3 s after it was thrown, so new ones are counted as they come.)
    hero->transform().setPosition({-30, 0});
    Seconds(1);
    int anvils = CountNamed(kAnvilR) + CountNamed(kAnvilL), more = 0;
    for (int i = 0; i < 600; ++i) {
        // A scale below zero means he faces right, so the hero is put one unit to that side, and
        // to the left otherwise. He stays in front through each turn at the markers.
        hero->transform().setPosition(t.position() + eng::Vec3(t.localScale().x < 0 ? 1.0f : -1.0f, 0, 0));
        frames(1);
        const int now = CountNamed(kAnvilR) + CountNamed(kAnvilL);
        // Compared with the last frame's count, because the first anvil vanishes during the loop
        // and could hide a new one in a plain total.
        if (now > anvils) ++more;
        anvils = now;
    }
    EXPECT_EQ(more, 0);
    EXPECT_EQ(anvils, 0) << "the one anvil is gone";
    EXPECT_TRUE(rat->playerFound);
}

TEST_F(AnvilRats, AHeroBehindHimOrRightAboveIsNotThrownAt) {
    for (float heroX : {-2.0f, 0.0f}) {
        SCOPED_TRACE(heroX);
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        AnvilRat* rat = Rat();
        eng::GameObject* hero = Hero({heroX, 1});
        for (int i = 0; i < 30; ++i) {
            // Kept level with him or behind him as he walks right.
            hero->transform().setPosition({rat->transform().position().x + heroX, 1});
            frames(1);
        }
        // He has noticed the hero, so it is the facing alone that holds back the throw.
        EXPECT_TRUE(rat->playerFound);
        EXPECT_FALSE(rat->facingPlayer);
        EXPECT_FALSE(rat->isCrated);
    }
}

TEST_F(AnvilRats, OnceHeHasSeenTheHeroHeThrowsWhenHeTurnsToHimEvenFromAfar) {
    // The right marker is only one unit away, so he turns round soon and well within the 120
    // frames below.
    AnvilRat* rat = Rat(1, -4);
    eng::Transform& t = rat->transform();
    eng::GameObject* hero = Hero({-1.5f, 0});  // behind him
    frames(2);
    EXPECT_TRUE(rat->playerFound);
    // With his left marker at -4, the hero at -12 stays on his left wherever he walks.
    hero->transform().setPosition({-12, 0});  // far off, but still on his left
    int thrownAt = -1;
    for (int i = 0; i < 120 && thrownAt < 0; ++i) {
        frames(1);
        if (rat->isCrated) thrownAt = i;
    }
    ASSERT_GE(thrownAt, 0);
    // He turned at his right marker and faces left now: the left anvil.
    EXPECT_EQ(t.localScale().x, 1);
    EXPECT_EQ(CountNamed(kAnvilL), 1);
    EXPECT_EQ(CountNamed(kAnvilR), 0);
}

TEST_F(AnvilRats, DyingStopsHim) {
    AnvilRat* rat = Rat();
    // Far outside his circle, so no throw or pause can be what stops him.
    Hero({-30, 0});
    Seconds(0.5f);
    Defeat(rat->gameObject());
    frames(2);
    const eng::Vec3 at = rat->transform().position();
    Seconds(0.25f);
    EXPECT_EQ(rat->speed, 0);
    EXPECT_NEAR(eng::distance(rat->transform().position(), at), 0, 1e-5f);
}

// ---------------------------------------------------------------------------
// The bucket man.

class BucketMen : public PlayTest {
protected:
    BucketMan* Man() {
        eng::GameObject* l = Marker("Left", {-3, 0});
        eng::GameObject* r = Marker("Right", {3, 0});
        return Place<BucketMan>("BucketMan", {0, 0}, [&](BucketMan& m) {
            m.leftPos = l;
            m.rightPos = r;
        });
    }
    // The times at which bubbles come out over `seconds`.
    std::vector<double> Bubbles(float seconds) {
        // Collects the time of each rise in the number of bubbles. The count starts at zero, so a
        // bubble already there when this is called would be reported in the first frame.
        std::vector<double> at;
        const double start = Now();
        int count = 0;
        for (int i = 0; i < static_cast<int>(seconds / test::kFrame); ++i) {
            frames(1);
            const int now = CountNamed(Get<BucketMan>(Named("BucketMan"))->bubble.name);
            if (now > count) at.push_back(Now() - start);
            count = now;
        }
        return at;
    }
};

TEST_F(BucketMen, ABubbleEveryThreeSecondsWhetherTheHeroIsNearOrNot) {
    for (bool near : {false, true}) {
        SCOPED_TRACE(near ? "hero near" : "hero far");
        engine.setScene(std::make_unique<eng::Scene>("Test"));
        BucketMan* man = Man();
        eng::GameObject* hero = Hero({near ? 1.0f : 40.0f, 0});
        // Bubbles are due at about 1, 4 and 7 s, so 7.5 s takes in three and leaves out the one at
        // 10 s.
        const std::vector<double> at = Bubbles(7.5f);
        ASSERT_EQ(at.size(), 3u);
        // Each round starts in the frame after the last ended: a frame later each time.
        for (size_t i = 0; i < at.size(); ++i)
            EXPECT_NEAR(at[i], 1 + 3.0 * static_cast<double>(i), kOneFrame + static_cast<double>(i) * test::kFrame);
        (void)hero;
        (void)man;
    }
}

TEST_F(BucketMen, WalksToAndFroFacingHisWayAndLetsTheBubbleGoWhereHeIs) {
    BucketMan* man = Man();
    eng::Transform& t = man->transform();
    frames(1);
    EXPECT_EQ(t.localScale().x, 1) << "walking left, facing left";
    EXPECT_LT(t.position().x, 0);
    Seconds(1.5f);  // at the left marker by now, then back
    EXPECT_EQ(t.localScale().x, -1);
    // Gathers the objects themselves, since CountNamed gives only a number and the position is
    // needed below.
    const std::vector<eng::GameObject*> all = [&] {
        std::vector<eng::GameObject*> v;
        for (auto& g : scene().objects())
            if (g->name() == man->bubble.name) v.push_back(g.get());
        return v;
    }();
    ASSERT_EQ(all.size(), 1u);
    // Left at the first second, where he stood: 2 units left of his start.
    EXPECT_NEAR(all[0]->transform().position().x, -BucketMan::kWalkSpeed * BucketMan::kFirstWait, 0.3f);
}

TEST_F(BucketMen, DyingStopsHisWalkButNotHisBubbles) {
    BucketMan* man = Man();
    // Halfway to the first bubble at 1 s. The further second watched after his defeat passes that
    // moment but ends well before the next one at 4 s, hence exactly one bubble.
    Seconds(0.5f);
    Defeat(man->gameObject());
    frames(2);
    const eng::Vec3 at = man->transform().position();
    const std::vector<double> bubbles = Bubbles(1);
    EXPECT_EQ(man->speed, 0);
    EXPECT_NEAR(eng::distance(man->transform().position(), at), 0, 1e-5f);
    EXPECT_EQ(bubbles.size(), 1u) << "the bubble of the first second still comes";
}

}  // namespace
