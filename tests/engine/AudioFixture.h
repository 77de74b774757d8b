/*
 * Gives audio tests a temporary folder of clips with known lengths, so that they can count frames
 * until a sound ends. The fixture writes the clips, points the one shared AudioSystem at them, and
 * resets the pause, volume, start log and time scale, since these outlive a test. Its destructor
 * puts the old clip folder back before deleting the files. Tests get their sources from source(),
 * which sets the fields first and activates the object last.
 */
#pragma once
// An engine test with a folder of short silent test clips.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/engine/Fixture.h"

namespace test {

// Writes a 16-bit mono WAV of that many seconds of silence.
inline void writeSilentWav(const std::filesystem::path& file, double seconds, int rate = 22050) {
    // Adding a half rounds to the nearest sample: 0.1 s at 22050 is 2205 samples, even if the
    // product falls a hair short.
    auto samples = static_cast<uint32_t>(seconds * rate + 0.5);
    uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // The number is written as it lies in memory, which suits WAV only on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::string zeros(dataBytes, '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("lopkin_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        writeSilentWav(folder / "half.wav", 0.5);
        writeSilentWav(folder / "blip.wav", 0.1);
        std::ofstream(folder / "broken.wav") << "not a sound";
        eng::registerAudioComponents(eng::registry());
        previousFolder = eng::AudioSystem::instance().clipFolder();
        eng::AudioSystem::instance().setClipFolder(folder.string());
        eng::audio::setPaused(false);
        eng::audio::setListenerVolume(1);
        eng::audio::clearStartLog();
        eng::Time::setTimeScale(1);
    }
    ~AudioTest() override {
        eng::AudioSystem::instance().setClipFolder(previousFolder);
        eng::audio::setPaused(false);
        eng::Time::setTimeScale(1);
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // A switched-on source on its own object; playOnAwake off unless asked.
    eng::AudioSource* source(const std::string& clip, bool loop = false, bool playOnAwake = false,
                             bool active = true) {
        auto* g = scene().createObject("Speaker");
        g->setActive(active);
        auto* s = g->addComponent<eng::AudioSource>();
        s->clip = {clip};
        s->loop = loop;
        s->playOnAwake = playOnAwake;
        scene().activate(g);
        return s;
    }
    std::filesystem::path folder;
    std::string previousFolder;
};

}  // namespace test
