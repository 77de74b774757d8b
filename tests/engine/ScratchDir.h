/*
 * Makes an empty folder for a test when constructed and deletes it with its contents when
 * destroyed. By default it also becomes the engine's data folder, and the preferences are reloaded
 * to match. Copying is disabled, because two owners would delete the same folder.
 */
#pragma once
// A fresh folder for one test, removed afterwards; optionally the data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

namespace test {

class ScratchDir {
public:
    explicit ScratchDir(bool asDataDir = true) {
        static int counter = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel test processes apart, and the counter separates several
        // folders within one process.
        std::string name = std::string("lopkin-") + (info ? info->name() : "test") + "-" +
                           std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // Parameterised tests have slashes in their names, which would turn the name into nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::path(::testing::TempDir()) / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        if (asDataDir) {
            eng::setDataDir(path_.string());
            eng::Preferences::reload();
        }
    }
    ~ScratchDir() {
        eng::Preferences::reload();
        // With an error code a failed removal does not throw, which in a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string str() const { return path_.string(); }
    // Names of the files in the folder.
    std::set<std::string> list() const {
        std::set<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(path_)) out.insert(e.path().filename().string());
        return out;
    }

private:
    std::filesystem::path path_;
};

}  // namespace test
