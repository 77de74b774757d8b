/*
 * Fits the picture into the window, converts between window pixels and world units, and moves
 * cameras after their targets. fitViewport yields the rectangle that a CameraView carries as its
 * port, and both conversions scale by that rectangle's height. Each frame updateCameras runs
 * updateFollow on the scene's cameras, which picks a goal, limits it with clampToBounds and eases
 * towards it with smoothDamp. The easing speed in velocity_ and the placed_ flag carry over from
 * one frame to the next.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace eng {

namespace {

// Critically damped easing towards a target (no overshoot, no wobble).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it: at x = 1 this gives about 0.368. It stays between 0
    // and 1 for any x >= 0, so a long frame cannot make the step blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

Viewport fitViewport(int windowWidth, int windowHeight) {
    Viewport v;
    v.windowWidth = std::max(1, windowWidth);
    v.windowHeight = std::max(1, windowHeight);
    float aspect = static_cast<float>(v.windowWidth) / v.windowHeight;
    v.x = 0;
    v.y = 0;
    v.width = v.windowWidth;
    v.height = v.windowHeight;
    if (aspect > kMaxAspect) {
        v.width = std::max(1, static_cast<int>(std::lround(v.windowHeight * kMaxAspect)));
        v.x = (v.windowWidth - v.width) / 2;
    } else if (aspect < kMinAspect) {
        // Too narrow a window keeps its full width and loses height: 1000×1000 gives a picture 750
        // high with y = 125.
        v.height = std::max(1, static_cast<int>(std::lround(v.windowWidth / kMinAspect)));
        v.y = (v.windowHeight - v.height) / 2;
    }
    return v;
}

Vec2 CameraView::worldToScreen(Vec2 w) const {
    float ppu = pixelsPerUnit();
    // Offsets are taken from the picture's middle, so the bars count through port.x and port.y.
    // The y term is subtracted because world y points up. screenToWorld must stay the exact
    // inverse.
    return {port.x + port.width * 0.5f + (w.x - center.x) * ppu, port.y + port.height * 0.5f - (w.y - center.y) * ppu};
}

Vec2 CameraView::screenToWorld(Vec2 s) const {
    float ppu = pixelsPerUnit();
    return {center.x + (s.x - port.x - port.width * 0.5f) / ppu, center.y - (s.y - port.y - port.height * 0.5f) / ppu};
}

Bounds CameraView::worldRect() const {
    Vec2 half{halfWidth(), halfHeight};
    return {center - half, center + half};
}

CameraView defaultView(const Viewport& port) { return {{0, 0}, kDefaultOrthographicSize, port}; }

Camera* Camera::main() {
    Scene* scene = activeScene();
    return scene ? main(*scene) : nullptr;
}

Camera* Camera::main(Scene& scene) {
    auto& cams = scene.list<Camera>();
    return cams.empty() ? nullptr : cams.front();
}

CameraView Camera::view(const Viewport& port) const {
    Vec3 p = gameObject()->transform().position();
    // The floor keeps pixelsPerUnit() from dividing by zero.
    return {{p.x, p.y}, std::max(0.01f, orthographicSize), port};
}

Vec2 Camera::clampToBounds(Vec2 c, float aspect) const {
    if (!useBounds) return c;
    Vec2 half{orthographicSize * aspect, orthographicSize};
    auto axis = [](float v, float lo, float hi, float h) {
        // A view wider than the bounds centres on them.
        if (hi - lo <= 2 * h) return (lo + hi) * 0.5f;
        return std::clamp(v, lo + h, hi - h);
    };
    return {axis(c.x, boundsMin.x, boundsMax.x, half.x), axis(c.y, boundsMin.y, boundsMax.y, half.y)};
}

void Camera::updateFollow(float dt, float aspect) {
    Transform& t = gameObject()->transform();
    Vec3 p = t.position();
    Vec2 goal{p.x, p.y};
    GameObject* target = follow.get();
    if (target) goal = target->transform().position().xy() + followOffset;
    goal = clampToBounds(goal, aspect);
    Vec2 now;
    // Until a target has been seen, the camera jumps to its goal and drops any leftover speed.
    if (!placed_ || smoothTime <= 0) {
        now = goal;
        velocity_ = {};
    } else {
        now = {smoothDamp(p.x, goal.x, velocity_.x, smoothTime, dt), smoothDamp(p.y, goal.y, velocity_.y, smoothTime, dt)};
    }
    placed_ = placed_ || target != nullptr;
    if (now.x != p.x || now.y != p.y) t.setPosition({now.x, now.y, p.z});
}

void Camera::enableInternal() { gameObject()->scene()->join(this); }

void Camera::disableInternal() {
    gameObject()->scene()->leave(this);
    // Makes the camera jump to its target, not glide, when it is enabled again.
    placed_ = false;
}

void updateCameras(Scene& scene, float dt) {
    const Viewport& port = viewport();
    // Uses the fitted picture's shape, not the window's, so the bounds match what is shown.
    float aspect = static_cast<float>(port.width) / std::max(1, port.height);
    // Copied: a camera may be switched off by what it follows.
    auto cams = scene.list<Camera>();
    for (Camera* c : cams) c->updateFollow(dt, aspect);
}

}  // namespace eng
