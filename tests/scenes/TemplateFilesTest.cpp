// Every template under assets/prefabs builds as the game builds it: its
// fields are the classes' own and every behaviour in it has the components it
// needs. Templates that behaviours create during play (a thrown shell, the
// tornado) would otherwise fail only when first made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/loader/SceneLoader.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneData.h"
#include "game/Registration.h"
#include "tests/engine/Fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> templateNames() {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(fs::path(LOPKIN_ASSET_DIR) / "prefabs"))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class TemplateFile : public test::EngineTest, public ::testing::WithParamInterface<std::string> {
protected:
    TemplateFile() {
        game::registerGame(eng::registry());
        eng::SceneLoader::setUp();
    }
    ~TemplateFile() override { eng::prefabs().clear(); }
};

TEST_P(TemplateFile, Builds) {
    const std::string& name = GetParam();
    try {
        const eng::ObjectDesc& desc = eng::prefabs().get(name);
        EXPECT_EQ(eng::buildObjects(scene(), {desc}, nullptr, {eng::prefabs().fileOf(name)}).size(), 1u);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Prefabs, TemplateFile, ::testing::ValuesIn(templateNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
