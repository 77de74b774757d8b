// The camera: where the picture lies in the window, the conversions between
// window pixels and world units on every aspect ratio, the main camera, and
// following a target within bounds.
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "tests/engine/Fixture.h"

namespace {

// Checks the camera's arithmetic by setting the global eng::viewport() and comparing conversions
// and camera positions with numbers worked out by hand. The first tests call fitViewport() alone;
// the rest use CameraTest, which puts an active camera at (3, -2, -10) and steps the engine
// through frames(). The viewport has to be set before a conversion or a step, since the picture's
// size decides the scale and the visible width. The follow tests set a target, run frames and then
// read the camera's transform.
struct PortCase {
    const char* name;
    int w, h;
    eng::Viewport want;  // window size is filled in from w, h
};

TEST(Viewport, FitsFourThreeToTwentyOneNineAndLetterboxesBeyond) {
    // Shapes from 4:3 to 21:9 fill the window. Beyond them the picture is cut to the nearer limit
    // and centred: 3840×1080 gives 1080 × 21/9 = 2520 wide with (3840 - 2520) / 2 = 660 to its
    // left, and 720×1280 gives 720 × 3/4 = 540 high with 370 above. The two leading zeros of each
    // want are not compared; the window size is checked against w and h.
    const PortCase cases[] = {
        {"4:3", 1024, 768, {0, 0, 0, 0, 1024, 768}},
        {"16:9", 1280, 720, {0, 0, 0, 0, 1280, 720}},
        {"21:9", 2520, 1080, {0, 0, 0, 0, 2520, 1080}},
        {"32:9 gets side bars", 3840, 1080, {0, 0, 660, 0, 2520, 1080}},
        {"1:1 gets bars top and bottom", 1000, 1000, {0, 0, 0, 125, 1000, 750}},
        {"portrait phone", 720, 1280, {0, 0, 0, 370, 720, 540}},
    };
    for (const PortCase& c : cases) {
        eng::Viewport v = eng::fitViewport(c.w, c.h);
        EXPECT_EQ(v.windowWidth, c.w) << c.name;
        EXPECT_EQ(v.windowHeight, c.h) << c.name;
        EXPECT_EQ(v.x, c.want.x) << c.name;
        EXPECT_EQ(v.y, c.want.y) << c.name;
        EXPECT_EQ(v.width, c.want.width) << c.name;
        EXPECT_EQ(v.height, c.want.height) << c.name;
    }
}

// An empty window still gives a picture of at least one pixel each way, so dividing by its width
// or height stays finite.
TEST(Viewport, DegenerateWindowsStayDrawable) {
    eng::Viewport v = eng::fitViewport(0, 0);
    EXPECT_GE(v.width, 1);
    EXPECT_GE(v.height, 1);
}

class CameraTest : public test::EngineTest {
protected:
    CameraTest() {
        eng::GameObject* g = scene().createObject("Main Camera");
        // Off the origin on both axes, so a conversion that left out the camera's position would
        // miss the expected numbers.
        g->transform().setPosition({3, -2, -10});
        cam = g->addComponent<eng::Camera>();
        scene().activate(g);
    }
    // The viewport is shared by the whole program and outlives the fixture; without the reset the
    // next test would start with this one's window.
    ~CameraTest() override { eng::viewport() = eng::Viewport{}; }
    eng::Camera* cam = nullptr;
};

struct AspectCase {
    const char* name;
    int w, h;
    float halfWidth;  // world units at orthographicSize 5
};

TEST_F(CameraTest, ScreenAndWorldAtEveryAspectKeepTheHeight) {
    const AspectCase cases[] = {
        {"4:3", 1024, 768, 5 * 4.0f / 3.0f},
        {"16:9", 1280, 720, 5 * 16.0f / 9.0f},
        {"21:9", 2520, 1080, 5 * 21.0f / 9.0f},
    };
    for (const AspectCase& c : cases) {
        eng::viewport() = eng::fitViewport(c.w, c.h);
        float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
        // Corners and centre of the window.
        eng::Vec2 topLeft = cam->screenToWorld({0, 0});
        EXPECT_NEAR(topLeft.x, 3 - c.halfWidth, 1e-3) << c.name;
        // Window y grows downwards and world y upwards, so pixel row 0 is the top edge, 5 units
        // above the camera's -2.
        EXPECT_NEAR(topLeft.y, -2 + 5, 1e-3) << c.name;
        eng::Vec2 bottomRight = cam->screenToWorld({w, h});
        EXPECT_NEAR(bottomRight.x, 3 + c.halfWidth, 1e-3) << c.name;
        EXPECT_NEAR(bottomRight.y, -2 - 5, 1e-3) << c.name;
        eng::Vec2 centre = cam->screenToWorld({w / 2, h / 2});
        EXPECT_NEAR(centre.x, 3, 1e-4) << c.name;
        EXPECT_NEAR(centre.y, -2, 1e-4) << c.name;
        // One world unit is the same number of pixels across and up: no stretching.
        eng::Vec2 a = cam->worldToScreen({0, 0}), b = cam->worldToScreen({1, 1});
        // Size 5 is half the visible height, so 10 units fill the window: 720 / 10 = 72 pixels a
        // unit. The y difference below is taken the other way round because a higher world point
        // has a smaller pixel y.
        EXPECT_NEAR(b.x - a.x, h / 10, 1e-3) << c.name;
        EXPECT_NEAR(a.y - b.y, h / 10, 1e-3) << c.name;
        // And back.
        eng::Vec2 p = cam->screenToWorld(cam->worldToScreen({7.25f, 1.5f}));
        EXPECT_NEAR(p.x, 7.25f, 1e-4) << c.name;
        EXPECT_NEAR(p.y, 1.5f, 1e-4) << c.name;
    }
}

TEST_F(CameraTest, LetterboxedPictureStartsAtItsViewport) {
    eng::viewport() = eng::fitViewport(3840, 1080);  // 2520 wide, from x = 660
    eng::Vec2 left = cam->screenToWorld({660, 540});
    // Pixel 660 is the picture's left edge, not the window's: 5 × 21/9 = 11.667 units left of the
    // camera, at about -8.667. The camera's own position lands at 660 + 2520 / 2 = 1920.
    EXPECT_NEAR(left.x, 3 - 5 * 21.0f / 9.0f, 1e-3);
    EXPECT_NEAR(left.y, -2, 1e-4);
    EXPECT_NEAR(cam->worldToScreen({3, -2}).x, 1920, 1e-3);
}

TEST_F(CameraTest, OrthographicSizeZoomsAboutTheCentre) {
    eng::viewport() = eng::fitViewport(1280, 720);
    cam->orthographicSize = 2.5f;
    // Half the height is now 2.5, so the top edge moves from 3 down to 0.5 while the centre stays
    // at -2; 720 pixels over 5 units make 144 a unit.
    EXPECT_NEAR(cam->screenToWorld({640, 0}).y, -2 + 2.5f, 1e-4);
    EXPECT_NEAR(cam->view().pixelsPerUnit(), 720 / 5.0f, 1e-3);
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
    EXPECT_EQ(eng::Camera::main(), cam);
    auto* other = scene().createObject("Second");
    auto* second = other->addComponent<eng::Camera>();
    scene().activate(other);
    EXPECT_EQ(eng::Camera::main(), cam);
    // Both ways of switching a camera off count: an inactive object here, a disabled component
    // below. With neither left, main() is null, so callers must allow for that.
    cam->gameObject()->setActive(false);
    EXPECT_EQ(eng::Camera::main(), second);
    second->setEnabled(false);
    EXPECT_EQ(eng::Camera::main(), nullptr);
}

// Moves its object in its per-frame step, like a hero.
struct Walker : eng::Behaviour {
    float speed = 2;
    // Scaled by frame time: at 60 frames a second, speed 2 moves the object 2 / 60 = 0.033 units a
    // frame.
    void Update() override { transform().translate({speed * eng::Time::deltaTime(), 0, 0}); }
};

TEST_F(CameraTest, FollowJumpsOntoTheTargetThenEasesWithoutOvershoot) {
    eng::viewport() = eng::fitViewport(1280, 720);
    eng::registry().add<Walker>("Walker");
    Walker* hero = spawn<Walker>("Hero");
    hero->transform().setPosition({10, 1, 0});
    cam->follow = hero->gameObject();
    cam->followOffset = {0, 1};
    frames(1);
    eng::Vec3 p = cam->transform().position();
    // Compared with the hero's present x, not 10, because the hero has already walked during this
    // frame. In y the offset counts, 1 + 1 = 2, and z keeps the camera's own -10.
    EXPECT_NEAR(p.x, hero->transform().position().x, 1e-4);  // the level opens on its hero
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_FLOAT_EQ(p.z, -10);

    hero->speed = 0;
    hero->transform().setPosition({20, 1, 0});
    float last = cam->transform().position().x;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        float x = cam->transform().position().x;
        // Checked on each of the 120 frames (two seconds), since a swing past 20 and back would
        // not show in the final value.
        EXPECT_GE(x, last);
        EXPECT_LE(x, 20.0f);
        last = x;
    }
    EXPECT_NEAR(last, 20, 0.01);
}

TEST_F(CameraTest, FollowSeesThisFramesPosition) {
    eng::viewport() = eng::fitViewport(1280, 720);
    eng::registry().add<Walker>("Walker");
    Walker* hero = spawn<Walker>("Hero");
    cam->follow = hero->gameObject();
    // No smoothing, so a remaining gap can come only from order. A camera that moved before the
    // hero's Update() would trail by 0.033, far more than the 1e-5 allowed.
    cam->smoothTime = 0;
    frames(5);
    EXPECT_NEAR(cam->transform().position().x, hero->transform().position().x, 1e-5);
}

TEST_F(CameraTest, BoundsKeepTheViewInsideAndCentreWhenTooSmall) {
    eng::viewport() = eng::fitViewport(1280, 720);  // half width 5 × 16/9
    cam->useBounds = true;
    cam->boundsMin = {0, -10};
    cam->boundsMax = {100, 10};
    cam->smoothTime = 0;
    auto* target = scene().createObject("Target");
    scene().activate(target);
    cam->follow = target;
    const float halfWidth = 5 * 16.0f / 9.0f;
    struct Case {
        eng::Vec2 target, want;
    };
    // The camera's centre must stay half a view inside the bounds. In x that is 8.889 to 100 -
    // 8.889 = 91.111, in y -10 + 5 = -5 to 10 - 5 = 5, so a target at (500, 30) leaves it at
    // (91.111, 5).
    const Case cases[] = {
        {{-50, 0}, {halfWidth, 0}},
        {{50, 0}, {50, 0}},
        {{500, 30}, {100 - halfWidth, 5}},
        {{50, -30}, {50, -5}},
    };
    for (const Case& c : cases) {
        target->transform().setPosition({c.target.x, c.target.y, 0});
        frames(1);
        EXPECT_NEAR(cam->transform().position().x, c.want.x, 1e-4) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(cam->transform().position().y, c.want.y, 1e-4) << c.target.x << "," << c.target.y;
    }
    cam->boundsMax = {4, 2};  // narrower and lower than the view
    frames(1);
    // The bounds are 4 wide and the view 17.8, so no x fits and the middle, (0 + 4) / 2 = 2, is
    // used.
    EXPECT_NEAR(cam->transform().position().x, 2, 1e-4);
    // From -10 to 2 there are 12 units for a view 10 high, so y is still clamped, to between -5
    // and -3. The target was left at -30 by the last case, which gives -5.
    EXPECT_NEAR(cam->transform().position().y, -5, 1e-4);
}

TEST_F(CameraTest, PausedGameHoldsTheCamera) {
    eng::viewport() = eng::fitViewport(1280, 720);
    auto* target = scene().createObject("Target");
    scene().activate(target);
    cam->follow = target;
    frames(1);
    // The camera has already jumped to the target at the origin. Frames go on running at time
    // scale 0, yet it must stay at 0 and not start towards 30.
    target->transform().setPosition({30, 0, 0});
    eng::Time::setTimeScale(0);
    frames(10);
    eng::Time::setTimeScale(1);
    EXPECT_NEAR(cam->transform().position().x, 0, 1e-5);
}

}  // namespace
