#pragma once
// A physics body. Dynamic bodies fall and are pushed; kinematic bodies move
// by their velocity or by code and push dynamic ones; static bodies stay.
//
//   body->setVelocity({0, jumpSpeed});
//   body->addForce({0, 400});   // Δv = F × 0.02 / mass over the next step
//   body->setConstraints(eng::Constraints::FreezeRotation);
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// Axes along which a body may not move or turn; combine with |.
enum class Constraints : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// Whether every axis of `axes` is frozen in `set`.
constexpr bool frozen(Constraints set, Constraints axes) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(axes)) == static_cast<unsigned>(axes);
}

// Data names: "Dynamic", "Kinematic", "Static"; constraints as names joined
// by "|" ("FreezePositionX|FreezeRotation"). Empty text when fine, else what
// is wrong; parse* return the default for bad text.
std::string checkBodyType(const std::string& text);
BodyType parseBodyType(const std::string& text);
std::string checkConstraints(const std::string& text);
Constraints parseConstraints(const std::string& text);

class Rigidbody2D : public Component {
public:
    static constexpr float kDefaultMass = 1.0f;
    static constexpr float kMinimumMass = 0.0001f;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    void setKinematic(bool on) { setBodyType(on ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float mass() const { return mass_; }
    void setMass(float mass);
    Constraints constraints() const { return constraints_; }
    void setConstraints(Constraints c);
    // Kinematic bodies get collision events against static and kinematic
    // colliders only when they ask for them (the heroes do).
    bool useFullKinematicContacts() const { return fullKinematicContacts_; }
    void setUseFullKinematicContacts(bool on) { fullKinematicContacts_ = on; }
    // A body that is not simulated neither moves, touches nor is found.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    // Ordinary force mode: the force acts over the next physics step.
    void addForce(Vec2 force);
    // A force that acts on every physics step of a dynamic body (a push
    // that keeps a runner going; its own code may cap the speed).
    Vec2 constantForce() const { return constantForce_; }
    void setConstantForce(Vec2 force) { constantForce_ = force; }

    static void Fields(FieldList<Rigidbody2D>& f);

    // Engine side.
    void awakeInternal() override;
    void enableInternal() override;
    void disableInternal() override;
    void destroyInternal() override;
    void onTransformChanged() override;
    bool wantsTransformEvents() const override { return true; }
    b2Body* body() const { return body_; }
    // True while the world writes this body's pose back to its transform.
    bool writingBack() const { return writingBack_; }

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    PhysicsWorld* world() const;
    void createBody();
    void destroyBody();
    void moveBodyToTransform();
    void applyMass();
    void beforeStep();
    void afterStep();
    // Colliders on this object and below look for their body again.
    void rehomeColliders();

    // As level data gives them; read on awake.
    std::string bodyTypeText_ = "Dynamic";
    std::string constraintsText_ = "None";

    BodyType type_ = BodyType::Dynamic;
    Constraints constraints_ = Constraints::None;
    float gravityScale_ = 1;
    float mass_ = kDefaultMass;
    bool fullKinematicContacts_ = false;
    bool simulated_ = true;
    Vec2 velocity_;            // kept while there is no body
    float angularVelocity_ = 0;
    Vec2 pendingForce_;
    Vec2 constantForce_;

    b2Body* body_ = nullptr;
    int listSlot_ = -1;
    int dirtySlot_ = -1;
    bool massDirty_ = false;
    bool writingBack_ = false;
    Vec2 frozenAt_;            // position held by frozen axes during a step
    Vec2 lastPosition_;        // pose last synced with the transform
    float lastAngle_ = 0;
    std::vector<Collider2D*> colliders_;  // colliders built on this body
};

}  // namespace eng
