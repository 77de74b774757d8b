// The game's generated sounds are found by name, with their real length.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"

TEST(AudioClip, EveryRecipeIsAClipByItsName) {
    eng::AudioSystem& sys = eng::AudioSystem::instance();
    int found = 0;
    for (auto& entry : std::filesystem::directory_iterator(LOPKIN_ASSET_DIR "/sounds")) {
        if (entry.path().extension() != ".sfx") continue;
        std::string name = entry.path().stem().string();
        auto clip = sys.clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->seconds, 0.01) << name;
        ++found;
    }
    EXPECT_GT(found, 0);
    auto title = sys.clip("title");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->seconds, 32.0, 1e-3);  // sixteen bars at 120 bpm
}
