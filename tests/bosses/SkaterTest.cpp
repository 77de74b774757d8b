// The skater's fight on the ten points of his half-pipe: the opening, his
// lap, the anvils from the two high points, the stun and his end.
#include <string>
#include <vector>

#include "bosses/Skater.h"
#include "engine/physics/BoxCollider2D.h"
#include "heroes/Controller2D.h"
#include "tests/core/PlayFixture.h"

namespace {

using test::PlayTest;

// His track in the skate park, from its bottom-left corner.
const eng::Vec3 kTrack[Skater::kPoints] = {{9.61f, 1.7f}, {11.3f, 3.29f}, {11.3f, 5.7f}, {11.25f, 3.24f},
                                           {9.71f, 1.7f}, {5.39f, 1.7f},  {3.7f, 3.29f}, {3.7f, 5.7f},
                                           {3.75f, 3.24f}, {5.29f, 1.7f}};
// The left anvil's name is the start of the right one's, so the counts below hold only if whole
// names are compared: matched by prefix, one AnvilRight would be counted under both names.
constexpr const char* kAnvilRight = "AnvilRight";
constexpr const char* kAnvilLeft = "Anvil";

// Puts the skater on his track and plays the fight frame by frame. The tests follow him by
// comparing his position with kTrack and hurt him by raising the static flag
// Controller2D::bossDamaged, with no hero in the scene.
class SkaterFight : public PlayTest {
protected:
    SkaterFight() {
        // The points, the key and the music have to exist before the skater is placed, because the
        // setup function hands them to his fields.
        for (int i = 0; i < Skater::kPoints; ++i) points_.push_back(Marker("Point" + std::to_string(i), kTrack[i]));
        key_ = Marker("BossKey", {7.5f, 2});
        music_ = Marker("Music", {0, 0});
        // He starts on point 9, the last of the track, so the first point he rides to is 0 and a
        // lap can be counted from there.
        skater_ = Place<Skater>("Skater", kTrack[9], [&](Skater& s) {
            s.pos.assign(points_.begin(), points_.end());
            s.key = key_;
            s.soundManager = music_;
            s.anvilRight = eng::Prefab{kAnvilRight};
            s.anvilLeft = eng::Prefab{kAnvilLeft};
        });
    }

    eng::Transform& T() { return skater_->transform(); }
    bool ColliderOn() { return skater_->gameObject()->getComponent<eng::BoxCollider2D>()->enabled(); }
    // The track point he is on, or -1.
    int Point() {
        // Points 1 and 3 lie only about 0.07 apart, as do 6 and 8. The comparison has to be finer
        // than that, since the lowest matching index is returned.
        for (int i = 0; i < Skater::kPoints; ++i)
            if (eng::approxEqual(T().position(), kTrack[i])) return i;
        return -1;
    }
    // Waits (at most `seconds`) until he stands on `point`.
    bool RideTo(int point, float seconds = 10) {
        // Looks before it steps, so no frame is played if he is already on the point. The check
        // after the loop covers the last frame played.
        for (int i = 0; i < static_cast<int>(seconds / test::kFrame); ++i) {
            if (Point() == point) return true;
            frames(1);
        }
        return Point() == point;
    }
    // The two extra frames carry the clock past the end of the delay, so a test never begins on
    // the very edge of it.
    void Opening() { Seconds(Skater::kStartDelay + 2 * test::kFrame); }
    // Raises the flag as a landing would, then plays the one frame in which he reacts. Callers can
    // check life and collider right after it.
    void Stomp() {
        Controller2D::bossDamaged = true;
        frames(1);
    }

    std::vector<eng::GameObject*> points_;
    eng::GameObject* key_ = nullptr;
    eng::GameObject* music_ = nullptr;
    Skater* skater_ = nullptr;
};

TEST_F(SkaterFight, BlinksInPlaceWithNoColliderForTheOpeningFourSeconds) {
    EXPECT_FALSE(key_->activeSelf()) << "the key hides until he is beaten";
    auto* renderer = skater_->gameObject()->getComponent<eng::SpriteRenderer>();
    int blinks = 0;
    bool was = renderer->enabled();
    // Stops 0.05 s short of the delay, so frame rounding cannot bring the start into the loop. The
    // 0.1 s played afterwards then ends about 0.05 s beyond it.
    for (int i = 0; i < static_cast<int>((Skater::kStartDelay - 0.05f) / test::kFrame); ++i) {
        frames(1);
        EXPECT_FALSE(ColliderOn());
        EXPECT_TRUE(eng::approxEqual(T().position(), kTrack[9]));
        if (renderer->enabled() != was) ++blinks;
        was = renderer->enabled();
    }
    // At 60 frames a second the loop plays about 237 frames, so more than 200 changes means the
    // renderer switches on nearly every one.
    EXPECT_GT(blinks, 200);
    Seconds(0.1f);
    EXPECT_TRUE(skater_->canStart);
    EXPECT_TRUE(ColliderOn());
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(SkaterFight, RidesTheTenPointsInOrderRoundAndRound) {
    struct Stop {
        int point;
        eng::Vec3 scale;  // as he leaves it
        const char* state;
    };
    // His heading and which way up, and his pose, point by point.
    const Stop lap[] = {
        {0, {1, 1, 1}, "SkaterRise"},      {1, {1, 1, 1}, "SkaterClimb"},    {2, {1, -1, 1}, "SkaterClimb"},
        {3, {1, 1, 1}, "SkaterDescend"},   {4, {-1, 1, 1}, "SkaterIdle"},    {5, {-1, 1, 1}, "SkaterRise"},
        {6, {-1, 1, 1}, "SkaterClimb"},    {7, {-1, -1, 1}, "SkaterClimb"},  {8, {-1, 1, 1}, "SkaterDescend"},
        {9, {1, 1, 1}, "SkaterIdle"},
    };
    Opening();
    // The second round shows that he goes from point 9 back to 0 and that no flip is left over
    // from the first.
    for (int round = 0; round < 2; ++round) {
        for (const Stop& s : lap) {
            SCOPED_TRACE("round " + std::to_string(round) + ", point " + std::to_string(s.point));
            ASSERT_TRUE(RideTo(s.point, 3)) << "he never got there";
            while (Point() == s.point) frames(1);
            // Read on the first frame off the point. The y of -1 after points 2 and 7 has him
            // upside down over the coping, and points 3 and 8 must set it back.
            EXPECT_TRUE(T().localScale().exactlyEquals(s.scale));
            // Riding away, he shows the pose the point gave him (or its twin).
            const std::string state = State(skater_->gameObject());
            // Compares only as many characters as the expected name has, so a state with the same
            // beginning and a longer name passes too.
            EXPECT_EQ(state.substr(0, std::string(s.state).size()), s.state);
        }
    }
}

TEST_F(SkaterFight, OneAnvilPerVisitOfEachHighPointAndAStopThere) {
    Opening();
    for (int lap = 0; lap < 2; ++lap) {
        SCOPED_TRACE(lap);
        for (int point : {Skater::kRightThrow, Skater::kLeftThrow}) {
            const char* anvil = point == Skater::kRightThrow ? kAnvilRight : kAnvilLeft;
            // An anvil lives 3 s, so the last lap's has gone before he comes back.
            ASSERT_TRUE(RideTo(point - 1));
            EXPECT_EQ(CountNamed(anvil), 0);
            ASSERT_TRUE(RideTo(point));
            // Taken on the frame he is first seen on the point. Arrival and departure are both
            // noticed in whole frames, hence the two frames of leeway on the stop.
            const double arrived = Now();
            while (Point() == point) {
                frames(1);
                EXPECT_EQ(CountNamed(anvil), 1) << "one anvil however long he stands there";
            }
            EXPECT_NEAR(Now() - arrived, Skater::kThrowTime, 2 * test::kFrame) << "he stops to throw";
            EXPECT_EQ(CountNamed(kAnvilRight) + CountNamed(kAnvilLeft), 1);
        }
    }
}

TEST_F(SkaterFight, TheAnvilsLeaveFromTheHighPoints) {
    Opening();
    // Made on the frame he arrives.
    ASSERT_TRUE(RideTo(Skater::kRightThrow));
    // RideTo returns without playing another frame once he is there, so the anvil must already
    // exist and cannot have fallen far from the point.
    eng::GameObject* right = Named(kAnvilRight);
    ASSERT_NE(right, nullptr);
    EXPECT_LT(eng::distance(right->transform().position(), kTrack[Skater::kRightThrow]), 0.3f);
    ASSERT_TRUE(RideTo(Skater::kLeftThrow));
    eng::GameObject* left = Named(kAnvilLeft);
    ASSERT_NE(left, nullptr);
    EXPECT_LT(eng::distance(left->transform().position(), kTrack[Skater::kLeftThrow]), 0.3f);
}

TEST_F(SkaterFight, AStompStunsHimForASecondWithNoCollider) {
    Opening();
    ASSERT_TRUE(RideTo(5));
    frames(10);  // on his way up the left bank
    Stomp();
    EXPECT_FALSE(Controller2D::bossDamaged) << "he lowers the flag at once";
    EXPECT_EQ(skater_->life, 2);
    const eng::Vec3 at = T().position();
    auto* renderer = skater_->gameObject()->getComponent<eng::SpriteRenderer>();
    // Ends 0.05 s before the stun does, so each pass sees him stunned; the 0.1 s after the loop
    // crosses the end.
    for (int i = 0; i < static_cast<int>((Skater::kStunTime - 0.05f) / test::kFrame); ++i) {
        frames(1);
        EXPECT_FALSE(ColliderOn());
        EXPECT_FALSE(skater_->anim->enabled());
        EXPECT_EQ(renderer->sprite.name, "skater-stunned");
        EXPECT_TRUE(eng::approxEqual(T().position(), at)) << "he stands still";
    }
    Seconds(0.1f);
    EXPECT_TRUE(ColliderOn());
    EXPECT_TRUE(skater_->anim->enabled());
    EXPECT_EQ(skater_->speed, Skater::kRideSpeed);
    EXPECT_FALSE(eng::approxEqual(T().position(), at)) << "and rides on";
    EXPECT_TRUE(RideTo(6, 2));
}

TEST_F(SkaterFight, StunnedOverACopingHeStaysThereForTheWholeSecond) {
    Opening();
    ASSERT_TRUE(RideTo(Skater::kLeftThrow));
    frames(3);  // his throw has begun
    Stomp();
    const double hit = Now();
    while (Point() == Skater::kLeftThrow && Now() - hit < 3) frames(1);
    // The throw's own stop began three frames before the stomp. It must neither let him go early
    // nor add to the stun, so the wait is measured from the hit alone.
    EXPECT_NEAR(Now() - hit, Skater::kStunTime, 2 * test::kFrame);
    // Then over the coping upside down as after any throw.
    EXPECT_TRUE(T().localScale().exactlyEquals({-1, -1, 1}));
    EXPECT_EQ(CountNamed(kAnvilLeft), 1);
    EXPECT_TRUE(RideTo(8, 2));
}

TEST_F(SkaterFight, TheThirdStompBeatsHimTheMusicStopsAndTheKeyComes) {
    Opening();
    for (int hit = 1; hit <= 2; ++hit) {
        Stomp();
        EXPECT_EQ(skater_->life, Skater::kLives - hit);
        EXPECT_FALSE(skater_->dead);
        // Waits out the stun, so that the next stomp meets him with his collider back on and he is
        // riding again.
        Seconds(Skater::kStunTime + 0.1f);
    }
    EXPECT_TRUE(ColliderOn());
    EXPECT_FALSE(music_->destroyed());

    Stomp();
    EXPECT_EQ(skater_->life, 0);
    EXPECT_TRUE(skater_->dead);
    EXPECT_FALSE(ColliderOn());
    EXPECT_EQ(skater_->speed, 0);
    // Life, collider and speed are settled in the frame of the hit; the missing music and the
    // death state are looked for one frame later.
    frames(1);
    EXPECT_EQ(CountNamed("Music"), 0) << "the music is gone";
    EXPECT_EQ(State(skater_->gameObject()), "SkaterDeath");

    const eng::Vec3 at = T().position();
    // The waits add up from the hit: still at the leap delay less 0.1 s, in the air at 0.2 s past
    // it. The key's delay runs from the leap, so it is hidden 0.1 s before that delay is over and
    // shown 0.1 s after.
    Seconds(Skater::kLeapDelay - 0.1f);
    EXPECT_TRUE(eng::approxEqual(T().position(), at)) << "he stays put before his leap";
    EXPECT_FALSE(key_->activeSelf());
    Seconds(0.3f);
    EXPECT_GT(T().position().y, at.y) << "he leaps";
    Seconds(Skater::kKeyDelay - 0.3f);
    EXPECT_FALSE(key_->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(key_->activeSelf());
    EXPECT_LT(T().position().y, at.y - 2) << "and falls away";
}

TEST_F(SkaterFight, BeatenOverACopingHeNeverRidesOn) {
    // With one life left the first stomp is the last, and it can be timed to fall within his stop
    // at the high point.
    skater_->life = 1;
    Opening();
    ASSERT_TRUE(RideTo(Skater::kRightThrow));
    frames(2);
    Stomp();
    ASSERT_TRUE(skater_->dead);
    const eng::Vec3 at = T().position();
    // The throw he had begun is cut off by his end: it must not give him back his speed or send
    // him to the next point.
    Seconds(Skater::kLeapDelay - 0.1f);
    EXPECT_TRUE(eng::approxEqual(T().position(), at));
    EXPECT_EQ(skater_->speed, 0);
}

TEST_F(SkaterFight, TenPointsAndTenEntriesOrTheLevelDoesNotLoad) {
    const eng::TypeInfo* info = eng::registry().find("Skater");
    ASSERT_NE(info, nullptr);
    const eng::FieldInfo* pos = info->field("pos");
    const eng::FieldInfo* move = info->field("move");
    ASSERT_TRUE(pos && pos->check && move && move->check);
    // Nine is one too few and, for the flags, eleven one too many. The references are all unset,
    // so it is the size of the list that is tested.
    std::vector<eng::Ref<eng::GameObject>> nine(9), ten(10);
    EXPECT_NE(pos->check(&nine), "");
    EXPECT_EQ(pos->check(&ten), "");
    std::vector<bool> eleven(11), tenFlags(10);
    EXPECT_NE(move->check(&eleven), "");
    EXPECT_EQ(move->check(&tenFlags), "");
}

}  // namespace
