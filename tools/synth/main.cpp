// Turns sound recipes into WAV files:  lopkin_synth [-o DIR] [--stems] RECIPE.sfx...
// Prints one line about each file (--stems: and how loud each music channel
// is); a broken recipe stops with its file and line and exit code 1.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/synth/RecipeParser.h"
#include "tools/synth/Synth.h"
#include "tools/synth/Wav.h"

namespace {
constexpr double kShortestLoop = 15, kLongestLoop = 40;  // seconds a music loop should last
}

int main(int argc, char** argv) {
    std::filesystem::path outDir = ".";
    std::vector<std::string> recipes;
    bool stems = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) outDir = argv[++i];
        else if (std::strcmp(argv[i], "--stems") == 0) stems = true;
        else recipes.emplace_back(argv[i]);
    }
    if (recipes.empty()) {
        std::fprintf(stderr, "usage: lopkin_synth [-o DIR] [--stems] RECIPE.sfx...\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    for (const std::string& path : recipes) {
        try {
            synth::Recipe recipe = synth::RecipeParser::parseFile(path);
            synth::Rendered sound = synth::render(recipe);
            std::string name = std::filesystem::path(path).stem().string();
            synth::writeWav((outDir / (name + ".wav")).string(), sound);
            std::printf("synth: %s\n", synth::summary(name + ".wav", sound).c_str());
            if (stems)
                for (auto& [channel, db] : synth::channelLevels(recipe))
                    std::printf("         %-12s rms %5.1f dB below the peak\n", channel.c_str(), -db);
            if (recipe.kind == synth::Recipe::Music &&
                (sound.seconds() < kShortestLoop || sound.seconds() > kLongestLoop))
                std::fprintf(stderr, "%s: warning: the loop lasts %.1f s, music loops last %.0f to %.0f s\n",
                             path.c_str(), sound.seconds(), kShortestLoop, kLongestLoop);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    return 0;
}
