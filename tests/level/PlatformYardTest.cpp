// The moving platforms placed by a scene file from their templates, as a
// level places them: each finds its carrier and goes about its cycle.
#include "level/Collider63.h"
#include "level/FallingPlatform.h"
#include "level/Platform43.h"
#include "level/Platform63.h"
#include "level/PlatformTrigger.h"
#include "tests/core/PlayFixture.h"

namespace {

class PlatformYard : public test::PlayTest {
protected:
    PlatformYard() {
        engine.setScene(eng::SceneLoader::loadFile({std::string(LOPKIN_TEST_DATA) + "/level/PlatformYard.json",
                                                    eng::FileOrigin::Disk}));
    }
    eng::Vec3 At(const std::string& name) { return Named(name)->transform().position(); }
    eng::Vec3 Wall(const std::string& name) { return Named("Screen Walls")->transform().find(name)->position(); }
};

TEST_F(PlatformYard, EveryPlatformIsWiredAndOnItsWay) {
    for (const char* name : {"Planks", "Small Planks"})
        EXPECT_EQ(Get<FallingPlatform>(Named(name))->controller.get(), Get<PlatformController>(Named(name))) << name;
    for (const char* name : {"Raft", "Small Raft"})
        EXPECT_EQ(Get<Platform43>(Named(name))->controller.get(), Get<PlatformController>(Named(name))) << name;
    EXPECT_EQ(Get<Platform63>(Named("Lift"))->controller.get(), Get<PlatformController>(Named("Lift")));
    EXPECT_EQ(Get<PlatformTrigger>(Named("Plate"))->controller.get(), Get<PlatformController>(Named("Plate")));

    const eng::Vec3 raft = At("Raft"), smallRaft = At("Small Raft"), lift = At("Lift"), plate = At("Plate"),
                    rider = At("Rider"), planks = At("Planks");
    Seconds(1);
    EXPECT_NEAR(At("Raft").x - raft.x, 1, 0.05f);
    EXPECT_NEAR(At("Small Raft").y - smallRaft.y, 0.8f, 0.05f);
    // The rider set the lift rising and rides it; the weight sinks the plate.
    EXPECT_NEAR(At("Lift").y - lift.y, Platform63::kRiseSpeed, 0.1f);
    EXPECT_NEAR(At("Rider").y - rider.y, Platform63::kRiseSpeed, 0.1f);
    EXPECT_NEAR(plate.y - At("Plate").y, PlatformTrigger::kSinkSpeed, 0.05f);
    // Nobody touched the planks.
    EXPECT_FLOAT_EQ(At("Planks").y, planks.y);
    // The walls stand at the edges of the picture, either side of the camera.
    const float camera = At("Main Camera").x;
    EXPECT_NEAR(camera - Wall("LeftWall").x, Wall("RightWall").x - camera, 1e-3f);
    EXPECT_GT(Wall("RightWall").x - Wall("LeftWall").x, 8);
}

}  // namespace
