// Objects that outlive a destroyed parent: they move to the top level with
// their world pose, while their siblings go with the parent.
#include "tests/engine/Fixture.h"

namespace {

using Detach = test::EngineTest;

// Destroys a parent and checks which objects below it survive, where they end up and whether they
// go on updating, with Counter as the sign of life.
struct Counter : eng::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(Detach, FlaggedChildOutlivesItsParentWhereItWas) {
    auto* parent = scene().createObject("Parent");
    auto* kept = scene().createObject("Kept", &parent->transform());
    auto* lost = scene().createObject("Lost", &parent->transform());
    auto* grandchild = scene().createObject("Grandchild", &lost->transform());
    // Flagged below an unflagged object: it must survive although its own parent goes only because
    // the grandparent does.
    grandchild->setDetachOnParentDestroy(true);
    kept->setDetachOnParentDestroy(true);
    auto* counter = kept->addComponent<Counter>();
    parent->transform().setPosition({3, 4, 0});
    parent->transform().setLocalScale({-1, 1, 1});
    kept->transform().setLocalPosition({1, 0, 0});
    scene().activate(parent);

    eng::Ref<eng::GameObject> keptRef = kept, lostRef = lost, grandRef = grandchild;
    eng::destroy(parent);
    EXPECT_EQ(kept->transform().parent(), nullptr);
    // Local x of 1 under a parent at 3 mirrored by -1 is world 3 - 1 = 2. With no parent left to
    // mirror it, the object must carry the -1 itself.
    EXPECT_TRUE(eng::approxEqual(kept->transform().position(), {2, 4, 0}));
    EXPECT_EQ(kept->transform().localScale().x, -1);
    EXPECT_EQ(eng::find("Kept"), kept);
    // Detaching and hiding happen inside destroy(), before a frame has run.
    EXPECT_EQ(eng::find("Lost"), nullptr);

    frames(2);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(grandRef);
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(grandchild->transform().parent(), nullptr);
    EXPECT_EQ(counter->updates, 2);
    // Kept and Grandchild remain.
    EXPECT_EQ(scene().objects().size(), 2u);
}

TEST_F(Detach, FlaggedObjectItselfIsStillDestroyed) {
    auto* g = scene().createObject("Self");
    g->setDetachOnParentDestroy(true);
    scene().activate(g);
    eng::Ref<eng::GameObject> ref = g;
    // The flag matters when a parent is destroyed, not when the object itself is.
    eng::destroy(g);
    frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
