#pragma once
// The orthographic camera that the world is drawn through. The main camera
// is the first active Camera of the scene; without one the view sits at
// the origin with the default size.
//
// The view keeps its height (2 × orthographicSize world units) on every
// screen and shows more or less width, from 4:3 to 21:9; beyond those the
// picture is letterboxed (bars top and bottom, or left and right).
#include "engine/base/Math.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Object.h"

namespace eng {

class Scene;

constexpr float kMinAspect = 4.0f / 3.0f;
constexpr float kMaxAspect = 21.0f / 9.0f;
constexpr float kDefaultOrthographicSize = 5;
constexpr Color kDefaultBackground{0.557f, 0.839f, 0.961f, 1};  // the sky, #8ED6F5

// Where the picture lies in a window of that size.
Viewport fitViewport(int windowWidth, int windowHeight);

// A camera's view on a viewport: the conversions between window pixels
// (origin top-left, y down) and world units (y up).
struct CameraView {
    Vec2 center;
    float halfHeight = kDefaultOrthographicSize;
    Viewport port;

    float pixelsPerUnit() const { return port.height / (2 * halfHeight); }
    float halfWidth() const { return halfHeight * port.width / static_cast<float>(port.height); }
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 windowPixels) const;
    // The world rectangle the picture shows.
    Bounds worldRect() const;
};

class Camera : public Component {
public:
    float orthographicSize = kDefaultOrthographicSize;  // half the view height, world units
    Color backgroundColor = kDefaultBackground;
    Ref<GameObject> follow;  // kept in view, eased over smoothTime seconds
    float smoothTime = 0.15f;
    Vec2 followOffset;       // the target sits this far from the view's centre
    // Keeps the view's edges inside boundsMin..boundsMax when set.
    bool useBounds = false;
    Vec2 boundsMin, boundsMax;

    // The first active camera of the current scene, or null.
    static Camera* main();
    static Camera* main(Scene& scene);

    // The view on a viewport (by default the window's, eng::viewport()).
    CameraView view(const Viewport& port) const;
    CameraView view() const { return view(eng::viewport()); }
    Vec2 screenToWorld(Vec2 windowPixels) const { return view().screenToWorld(windowPixels); }
    Vec2 worldToScreen(Vec2 world) const { return view().worldToScreen(world); }

    // One frame of following (after the behaviours' steps); the first one
    // jumps onto the target so a level opens on its hero.
    void updateFollow(float dt, float aspect);
    // The centre the bounds allow for a view of this aspect ratio.
    Vec2 clampToBounds(Vec2 center, float aspect) const;

    void enableInternal() override;
    void disableInternal() override;

private:
    Vec2 velocity_;
    bool placed_ = false;
};

// The default view on a viewport when a scene has no camera.
CameraView defaultView(const Viewport& port);

// The frame's step after the animators: cameras follow their targets (the
// behaviours have moved them).
void updateCameras(Scene& scene, float dt);

}  // namespace eng
