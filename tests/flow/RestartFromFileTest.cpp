// A level opened with --scene-file from a folder outside the game's assets
// starts again from that file after each death, down to the game over.
// The level: the kit over a deep pit, so the rabbit falls at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Launcher.h"
#include "engine/loader/SceneLoader.h"
#include "flow/SaveData.h"
#include "tests/engine/ScratchDir.h"
#include "tests/flow/FlowFixture.h"

namespace {

TEST(RestartFromFile, ALevelFromAnyFolderStartsAgainAfterEachDeath) {
    test::HeadlessGame game;
    test::ScratchDir elsewhere(false);
    std::filesystem::copy_file(std::string(LOPKIN_TEST_DATA) + "/levels/fall/fall.tmj", elsewhere.file("fall.tmj"));
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.file(""));  // given as a path relative to where the game starts
    const std::string dump = elsewhere.file("dump.json");
    const int code = eng::launch({"--headless", "--scene-file", "fall.tmj", "--seconds", "12", "--dump", dump},
                                 eng::makeSceneFactory());
    std::filesystem::current_path(was);
    ASSERT_EQ(code, eng::kExitOk);

    // Three falls from three lives: the level came back twice, then the game over.
    std::ifstream in(dump);
    const nlohmann::json last = nlohmann::json::parse(in);
    EXPECT_EQ(last["scene"], "GameOver");
    std::optional<GameData> record = SaveData::LoadGame();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->lifeCount, 0);
}

}  // namespace
