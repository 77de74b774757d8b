/*
 * Keeps a component's physics settings and its Box2D body in step. The settings live in the
 * fields, and setters pass them on while a body exists; createBody() builds the body from them,
 * and destroyBody() saves the speeds back. Poses flow both ways: moveBodyToTransform() pushes the
 * transform to Box2D, afterStep() writes the simulated pose back, and lastPosition_ and lastAngle_
 * hold the pose last agreed on. beforeStep() and afterStep() must bracket a world step, as the
 * first records the place that the second restores on frozen axes.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsBridge.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

constexpr std::pair<const char*, BodyType> kBodyTypes[] = {
    {"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}};

constexpr std::pair<const char*, Constraints> kConstraintNames[] = {
    {"None", Constraints::None},
    {"FreezePositionX", Constraints::FreezePositionX},
    {"FreezePositionY", Constraints::FreezePositionY},
    {"FreezePosition", Constraints::FreezePosition},
    {"FreezeRotation", Constraints::FreezeRotation},
    {"FreezeAll", Constraints::FreezeAll},
};

b2BodyType box2dType(BodyType t) {
    switch (t) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

const char* nameOf(BodyType t) {
    for (auto& [name, type] : kBodyTypes)
        if (type == t) return name;
    return "Dynamic";
}

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Reads "FreezePositionX|FreezeRotation"; on a bad name, says which.
Constraints readConstraints(const std::string& text, std::string* problem) {
    // Each part between bars must be a known name, so empty text or a trailing bar is an error.
    // "FreezePositionX | FreezeRotation" gives 1 | 4 = 5. One bad name discards the good ones
    // before it too and yields None.
    unsigned bits = 0;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        std::string name = trimmed(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        auto it = std::find_if(std::begin(kConstraintNames), std::end(kConstraintNames),
                               [&](auto& entry) { return name == entry.first; });
        if (it == std::end(kConstraintNames)) {
            if (problem)
                *problem = "unknown constraint \"" + name +
                           "\" (expected None, FreezePositionX, FreezePositionY, FreezePosition, FreezeRotation or "
                           "FreezeAll, joined by |)";
            return Constraints::None;
        }
        bits |= static_cast<unsigned>(it->second);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return static_cast<Constraints>(bits);
}

std::string nameOf(Constraints c) {
    // An exact table match wins, so 3 becomes "FreezePosition"; 5 has no entry and is put together
    // as "FreezePositionX|FreezeRotation". The recursion ends at once because the three single
    // axes are in the table.
    for (auto& [name, value] : kConstraintNames)
        if (value == c) return name;
    std::string out;
    for (Constraints axis : {Constraints::FreezePositionX, Constraints::FreezePositionY, Constraints::FreezeRotation})
        if (frozen(c, axis)) out += (out.empty() ? "" : "|") + nameOf(axis);
    return out;
}

}  // namespace

std::string checkBodyType(const std::string& text) {
    for (auto& entry : kBodyTypes)
        if (text == entry.first) return "";
    return "unknown body type \"" + text + "\" (expected Dynamic, Kinematic or Static)";
}

BodyType parseBodyType(const std::string& text) {
    for (auto& [name, type] : kBodyTypes)
        if (text == name) return type;
    return BodyType::Dynamic;
}

std::string checkConstraints(const std::string& text) {
    std::string problem;
    readConstraints(text, &problem);
    return problem;
}

Constraints parseConstraints(const std::string& text) { return readConstraints(text, nullptr); }

void Rigidbody2D::Fields(FieldList<Rigidbody2D>& f) {
    f.field("bodyType", &Rigidbody2D::bodyTypeText_, checkBodyType)
        .field("constraints", &Rigidbody2D::constraintsText_, checkConstraints)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("mass", &Rigidbody2D::mass_,
               [](const float& m) { return m > 0 ? std::string() : std::string("mass must be above 0"); })
        .field("constantForce", &Rigidbody2D::constantForce_)
        .field("useFullKinematicContacts", &Rigidbody2D::fullKinematicContacts_)
        .field("simulated", &Rigidbody2D::simulated_);
}

PhysicsWorld* Rigidbody2D::world() const { return &physicsOf(*gameObject()->scene()); }

// --- settings ------------------------------------------------------------------

void Rigidbody2D::setBodyType(BodyType type) {
    type_ = type;
    // The text follows the type because awakeInternal() parses the text and would otherwise undo a
    // type set before it ran.
    bodyTypeText_ = nameOf(type);
    if (!body_) return;
    body_->SetType(box2dType(type));
    // SetType makes Box2D recompute the mass from the shapes, so the body's own mass has to be put
    // back.
    applyMass();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body without inertia at a speed it is given.
    if (frozen(constraints_, Constraints::FreezeRotation)) degreesPerSecond = 0;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // A sleeping body is left out of the step and would not feel the new gravity.
    if (type_ == BodyType::Dynamic) body_->SetAwake(true);
}

void Rigidbody2D::setMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    applyMass();
}

void Rigidbody2D::setConstraints(Constraints c) {
    constraints_ = c;
    constraintsText_ = nameOf(c);
    if (!body_) return;
    body_->SetFixedRotation(frozen(c, Constraints::FreezeRotation));  // also stops the turning
    // A changed rotation lock resets the mass data in Box2D, so mass_ is applied again.
    applyMass();
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    if (body_) body_->SetEnabled(on);
}

// Without a body the forces add up in pendingForce_, and createBody() hands over their sum.
void Rigidbody2D::addForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(toB2(force), true);
    else pendingForce_ += force;
}

// --- life in the world ---------------------------------------------------------------

void Rigidbody2D::awakeInternal() {
    // Field data lands in the texts and in mass_ directly, so the typed values are derived here. A
    // mass of 0.00001 passes the field's check but is raised to kMinimumMass.
    type_ = parseBodyType(bodyTypeText_);
    constraints_ = parseConstraints(constraintsText_);
    mass_ = std::max(mass_, kMinimumMass);
}

void Rigidbody2D::enableInternal() {
    createBody();
    world()->join(this);
    rehomeColliders();
}

void Rigidbody2D::disableInternal() {
    // destroyInternal() comes through here too, so a call without a body must do nothing.
    if (!body_) return;
    world()->leave(this);
    destroyBody();
}

void Rigidbody2D::destroyInternal() { disableInternal(); }

void Rigidbody2D::onTransformChanged() {
    // afterStep() moves the transform itself; without the writingBack_ test that move would mark
    // the body dirty and send the same pose back to Box2D.
    if (body_ && !writingBack_) world()->markDirty(this);
}

void Rigidbody2D::createBody() {
    if (body_) return;
    b2BodyDef def;
    def.type = box2dType(type_);
    def.position = bodyPosition(transform());
    def.angle = bodyAngle(transform());
    if (type_ != BodyType::Static) {
        def.linearVelocity = toB2(velocity_);
        if (!frozen(constraints_, Constraints::FreezeRotation)) def.angularVelocity = angularVelocity_ * kDeg2Rad;
    }
    def.gravityScale = gravityScale_;
    def.fixedRotation = frozen(constraints_, Constraints::FreezeRotation);
    def.enabled = simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world()->box2d().CreateBody(&def);
    // Starting from the body's own pose, afterStep() writes nothing until the body has moved.
    lastPosition_ = fromB2(def.position);
    lastAngle_ = def.angle;
    if (pendingForce_.x != 0 || pendingForce_.y != 0) body_->ApplyForceToCenter(toB2(pendingForce_), true);
    pendingForce_ = {};
    applyMass();
}

void Rigidbody2D::destroyBody() {
    if (!body_) return;
    // The speeds are read while body_ is still set, so the getters return the live values, which
    // createBody() gives to the next body.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    // Box2D frees the fixtures with the body; the colliders find a new home.
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->carrier_ = nullptr;
        c->reshape_ = true;
        if (c->joined_) world()->markDirty(c);
    }
    colliders_.clear();
    wakeTouching(body_);
    world()->box2d().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::rehomeColliders() {
    GameObject* root = gameObject();
    // Walks this object and everything below it; a branch with a body of its own is not skipped.
    std::vector<Transform*> stack{&root->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (auto& c : t->gameObject()->components())
            if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->joined_) world()->markDirty(col);
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->child(i));
    }
}

void Rigidbody2D::moveBodyToTransform() {
    if (!body_) return;
    b2Vec2 p = bodyPosition(transform());
    float angle = bodyAngle(transform());
    wakeTouching(body_);
    body_->SetTransform(p, angle);
    // A kinematic body moved by code only needs Box2D's attention while it
    // touches dynamic bodies (new contacts wake it themselves).
    if (type_ == BodyType::Dynamic || (type_ == BodyType::Kinematic && body_->GetContactList()))
        body_->SetAwake(true);
    // Recording the pose here keeps afterStep() from taking this move for a result of the
    // simulation and writing it back.
    lastPosition_ = fromB2(p);
    lastAngle_ = angle;
}

void Rigidbody2D::applyMass() {
    massDirty_ = false;
    // For other types mass_ just waits in the field; setBodyType() applies it on a change to
    // Dynamic.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D works out the centre and inertia from the shapes at density 1;
    // the body keeps its own mass and the inertia scales with it.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float arm = b2Dot(md.center, md.center);
    float inertiaAtCentre = md.I - md.mass * arm;
    // Shapes without mass give k = 0: the body gets mass_ but no inertia.
    float k = md.mass > 0 ? mass_ / md.mass : 0;
    md.I = inertiaAtCentre * k + mass_ * arm;
    md.mass = mass_;
    body_->SetMassData(&md);
}

// Box2D has no per-axis locks: a frozen axis loses its speed before the step
// and gets its place back after it.
void Rigidbody2D::beforeStep() {
    if (!body_ || type_ == BodyType::Static) return;
    // Box2D clears forces after a step, so this one is added again each time, waking a body that
    // has come to rest.
    if (type_ == BodyType::Dynamic && (constantForce_.x != 0 || constantForce_.y != 0))
        body_->ApplyForceToCenter(toB2(constantForce_), true);
    bool fx = frozen(constraints_, Constraints::FreezePositionX);
    bool fy = frozen(constraints_, Constraints::FreezePositionY);
    if (!fx && !fy) return;
    b2Vec2 v = body_->GetLinearVelocity();
    body_->SetLinearVelocity({fx ? 0.0f : v.x, fy ? 0.0f : v.y});
    frozenAt_ = fromB2(body_->GetPosition());
}

void Rigidbody2D::afterStep() {
    if (!body_ || type_ == BodyType::Static || !simulated_) return;
    bool fx = frozen(constraints_, Constraints::FreezePositionX);
    bool fy = frozen(constraints_, Constraints::FreezePositionY);
    if (fx || fy) {
        // Forces and contacts can still shift a frozen axis during the step. With X frozen at 3
        // and the body now at (3.2, 1), held is (3, 1); the free axis keeps its place and speed.
        b2Vec2 p = body_->GetPosition(), v = body_->GetLinearVelocity();
        b2Vec2 held{fx ? frozenAt_.x : p.x, fy ? frozenAt_.y : p.y};
        if (held != p) body_->SetTransform(held, body_->GetAngle());
        body_->SetLinearVelocity({fx ? 0.0f : v.x, fy ? 0.0f : v.y});
    }
    Vec2 p = fromB2(body_->GetPosition());
    float angle = body_->GetAngle();
    if (p == lastPosition_ && angle == lastAngle_) return;
    writingBack_ = true;
    // Box2D knows only x and y, so the transform keeps its own z.
    transform().setPosition({p.x, p.y, transform().position().z});
    if (angle != lastAngle_) transform().setRotation(angle * kRad2Deg);
    writingBack_ = false;
    lastPosition_ = p;
    lastAngle_ = angle;
}

}  // namespace eng
