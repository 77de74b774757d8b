// The arrow keys: the down arrow's slide on land, swimming in water, the
// flags a creation resets, and what real touches on the arrows do.
#include "tests/controls/ControlsFixture.h"

namespace {

// The constructor runs one frame, so the creation that clears the flags is over before a test sets
// its own. Most tests then call the handlers on arrows directly; the last two go through touches
// instead.
class DirectionTest : public test::ControlsTest {
protected:
    DirectionTest() {
        touchControls();
        frames(1);
        arrows = on<Direction>("ArrowKeys");
    }
    Direction* arrows = nullptr;
};

TEST_F(DirectionTest, CreationClearsEveryFlagAndShowsTheReleasedImages) {
    // Every flag and image starts out wrong, so a creation that skipped one of them would show.
    Direction::dirLeft = Direction::dirRight = Direction::dirDown = Direction::dirDown2 = Direction::dirUp = true;
    for (const char* a : {"LeftArrow", "RightArrow", "DownArrow", "UpArrow"}) on<eng::Image>(a)->sprite.name = "x";
    // The fixture's own component has already been created, so a second one is needed to watch a
    // creation. It borrows the first one's images and sprites, which is why its effect can be read
    // from the existing arrows.
    auto* fresh = scene().createObject("MoreArrows");
    auto* d = fresh->addComponent<Direction>();
    d->button = arrows->button;
    d->leftNormal = arrows->leftNormal;
    d->rightNormal = arrows->rightNormal;
    d->downNormal = arrows->downNormal;
    d->upNormal = arrows->upNormal;
    // Activation comes after the fields are filled, because the creation that follows uses them.
    scene().activate(fresh);
    frames(1);
    EXPECT_FALSE(Direction::dirLeft || Direction::dirRight || Direction::dirDown || Direction::dirDown2 ||
                 Direction::dirUp);
    EXPECT_EQ(sprite("LeftArrow"), "ctl-left");
    EXPECT_EQ(sprite("RightArrow"), "ctl-right");
    EXPECT_EQ(sprite("DownArrow"), "ctl-down");
    EXPECT_EQ(sprite("UpArrow"), "ctl-up");
}

// The first group of fields sets the scene, and the flags after facing are the values expected
// once the down arrow is pressed. Without a hero, grounded and facing are not used.
struct DownCase {
    const char* what;
    bool inWater;
    bool hasHero, grounded;
    float facing;
    bool dirDown2, dirLeft, dirRight;
    const char* sprite;
};

TEST_F(DirectionTest, DownArrowPressedSlidesOnlyOnTheGroundTheWayTheHeroFaces) {
    // Only a horizontal scale of exactly 1 counts as facing right. A scale of 1.25 is positive,
    // yet the slide goes left, with dirLeft set and dirRight clear.
    const DownCase cases[] = {
        {"grounded, facing right", false, true, true, 1, true, false, true, "ctl-down-pressed"},
        {"grounded, facing left", false, true, true, -1, true, true, false, "ctl-down-pressed"},
        {"grounded, scale not exactly 1", false, true, true, 1.25f, true, true, false, "ctl-down-pressed"},
        {"in the air", false, true, false, 1, false, false, false, "ctl-down"},
        {"no hero", false, false, false, 1, false, false, false, "ctl-down"},
        {"in water", true, true, true, 1, false, false, false, "ctl-down"},
    };
    for (const DownCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::resetClassValues();
        // The image outlives a case and resetClassValues() does not touch it, so a pressed sprite
        // from a grounded case would spoil the next one that expects no change.
        on<eng::Image>("DownArrow")->sprite.name = "ctl-down";
        eng::GameObject* hero = c.hasHero ? player(c.grounded, c.facing)->gameObject() : nullptr;
        Mewsel::state.inWater = c.inWater;  // any hero class counts
        arrows->DirDownDown();
        EXPECT_EQ(Direction::dirDown2, c.dirDown2);
        EXPECT_EQ(Direction::dirLeft, c.dirLeft);
        EXPECT_EQ(Direction::dirRight, c.dirRight);
        // dirDown is the swimming flag, set by DirDownEnter(). This handler leaves it alone even
        // in water.
        EXPECT_FALSE(Direction::dirDown);
        EXPECT_EQ(sprite("DownArrow"), c.sprite);
        // The hero is removed so that "no hero" does not find the one from the case before, and so
        // that no two heroes carry the "Player" tag together.
        if (hero) scene().destroy(hero);
        frames(1);
    }
}

// Pressing while facing right sets dirDown2 and dirRight. The release clears those and also
// dirLeft, which the press had not set, so an arrow still held loses its flag too.
TEST_F(DirectionTest, DownArrowReleasedOnLandStopsTheSlideAndBothSides) {
    player(true, 1);
    Direction::dirLeft = true;  // the left arrow is still held
    arrows->DirDownDown();
    arrows->DirDownUp();
    EXPECT_FALSE(Direction::dirDown2);
    EXPECT_FALSE(Direction::dirLeft);
    EXPECT_FALSE(Direction::dirRight);
    EXPECT_EQ(sprite("DownArrow"), "ctl-down");

    // In water the release leaves everything alone.
    Direction::dirDown2 = Direction::dirLeft = true;
    on<eng::Image>("DownArrow")->sprite.name = "ctl-down-pressed";
    Lopkin::state.inWater = true;
    arrows->DirDownUp();
    EXPECT_TRUE(Direction::dirDown2);
    EXPECT_TRUE(Direction::dirLeft);
    EXPECT_EQ(sprite("DownArrow"), "ctl-down-pressed");
}

// One row is one handler call: flag points at the class-wide variable to watch, and arrow names
// the image that may change with it.
struct SwimCase {
    const char* what;
    void (*handler)(Direction&);
    bool inWater;
    bool before;  // the flag the handler is about, before
    bool* flag;
    bool after;
    const char* arrow;
    const char* sprite;  // "" when the image is left alone
};

// The two exits differ on land: DirDownExit() returns with dirDown still set, while DirUpExit()
// clears dirUp and restores the image in water or out of it.
TEST_F(DirectionTest, UpAndDownArrowsSwimOnlyInWater) {
    auto downEnter = [](Direction& d) { d.DirDownEnter(); };
    auto downExit = [](Direction& d) { d.DirDownExit(); };
    auto upEnter = [](Direction& d) { d.DirUpEnter(); };
    auto upExit = [](Direction& d) { d.DirUpExit(); };
    bool* down = &Direction::dirDown;
    bool* up = &Direction::dirUp;
    const SwimCase cases[] = {
        {"down entered in water", downEnter, true, false, down, true, "DownArrow", "ctl-down-pressed"},
        {"down entered on land", downEnter, false, false, down, false, "DownArrow", ""},
        {"down left in water", downExit, true, true, down, false, "DownArrow", "ctl-down"},
        {"down left on land keeps dirDown", downExit, false, true, down, true, "DownArrow", ""},
        {"up entered in water", upEnter, true, false, up, true, "UpArrow", "ctl-up-pressed"},
        {"up entered on land", upEnter, false, false, up, false, "UpArrow", ""},
        {"up left in water", upExit, true, true, up, false, "UpArrow", "ctl-up"},
        {"up left on land always clears", upExit, false, true, up, false, "UpArrow", "ctl-up"},
    };
    for (const SwimCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset must come first, as it clears both the water state and the flag that the next
        // lines set.
        test::resetClassValues();
        Quadle::state.inWater = c.inWater;
        *c.flag = c.before;
        // No handler sets a sprite of this name, so finding it afterwards proves the image was
        // left alone. An empty sprite in the table selects that check.
        on<eng::Image>(c.arrow)->sprite.name = "untouched";
        c.handler(*arrows);
        EXPECT_EQ(*c.flag, c.after);
        EXPECT_EQ(sprite(c.arrow), *c.sprite ? c.sprite : "untouched");
        EXPECT_FALSE(Direction::dirLeft || Direction::dirRight || Direction::dirDown2);
    }
}

// Through the screen: a finger on an arrow, then sliding onto the other one,
// as a thumb rolls from left to right.
TEST_F(DirectionTest, AFingerSlidingFromLeftToRightSwapsTheFlags) {
    eng::Vec2 left = rectOf(named("LeftArrow")).center();
    eng::Vec2 right = rectOf(named("RightArrow")).center();
    down(1, left);
    EXPECT_TRUE(Direction::dirLeft);
    EXPECT_EQ(sprite("LeftArrow"), "ctl-left-pressed");
    // The same finger moves without lifting, so the left arrow has to let go because the finger
    // left it, not because of a release.
    move(1, right);
    EXPECT_FALSE(Direction::dirLeft);
    EXPECT_TRUE(Direction::dirRight);
    EXPECT_EQ(sprite("LeftArrow"), "ctl-left");
    EXPECT_EQ(sprite("RightArrow"), "ctl-right-pressed");
    up(1, right);
    EXPECT_FALSE(Direction::dirRight);
    EXPECT_EQ(sprite("RightArrow"), "ctl-right");
}

// The hit area reaches past the drawn arrow, but the two never share a touch.
TEST_F(DirectionTest, TouchJustOutsideAnArrowStillPressesOnlyThatArrow) {
    eng::Bounds left = rectOf(named("LeftArrow"));
    eng::Bounds right = rectOf(named("RightArrow"));
    // The drawn arrows must lie apart with left on the left; otherwise a point just past one's
    // edge could be inside the other.
    ASSERT_LT(left.max.x, right.min.x);
    // Two units past the drawn edge still counts as a press, but for this arrow alone. The
    // mirrored touch below checks the right arrow from its inner side, after the first finger is
    // up so that dirLeft is clear again.
    down(1, {left.max.x + 2, left.center().y});
    EXPECT_TRUE(Direction::dirLeft);
    EXPECT_FALSE(Direction::dirRight);
    up(1, {left.max.x + 2, left.center().y});
    down(2, {right.min.x - 2, right.center().y});
    EXPECT_TRUE(Direction::dirRight);
    EXPECT_FALSE(Direction::dirLeft);
}

}  // namespace
