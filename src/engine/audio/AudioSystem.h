#pragma once
// The mixer and the listener: sound clips loaded once by name, mixer
// channels handed out to playing sources, the global volume and pause, and
// a log of started clips for tests.
//
// Without a sound device (none present, SDL_AUDIODRIVER=dummy failing, or
// output switched off) everything still plays logically: sources keep
// their own time, so game logic never depends on the hardware.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

// A generated WAV by name, with its length in seconds.
struct SoundClip {
    std::string name;
    std::string path;
    double seconds = 0;
    Mix_Chunk* chunk = nullptr;  // null while no device is open
    bool chunkFailed = false;     // the mixer could not read it (said once)
    std::vector<int16_t> samples;  // the chunk's data when the game converted it itself
};

// A mixer channel lent to one playing sound. The serial tells a stale handle
// (its sound ended, the device was closed) from the channel's next owner.
struct ChannelHandle {
    int index = -1;
    unsigned serial = 0;
    bool valid() const { return index >= 0; }
};

class AudioSystem {
public:
    static AudioSystem& instance();
    ~AudioSystem();

    // The clip of that name, loaded on first use; null when its file is
    // missing or broken (said once on stderr, naming the file).
    std::shared_ptr<const SoundClip> clip(const std::string& name);
    // Where clips are read from; ends in '/'. Defaults to "sounds/", the
    // generated sounds among the assets; any other folder is read from disk.
    void setClipFolder(const std::string& folder);
    const std::string& clipFolder() const { return folder_; }

    // Mixer channels. start returns an invalid handle when nothing sounds
    // (no device, or every channel busy); the other calls ignore invalid or
    // stale handles.
    // A channel that ignores the pause sounds on while everything is paused.
    ChannelHandle startChannel(const SoundClip& clip, bool loop, float volume, bool ignorePause = false);
    void stopChannel(ChannelHandle& h);
    // A channel held by its source stays paused through a global resume.
    void holdChannel(const ChannelHandle& h, bool held);
    // volume is the source's own (0..1); the listener volume is applied here.
    void setChannelVolume(const ChannelHandle& h, float volume);
    bool channelSounding(const ChannelHandle& h) const;
    int channelsInUse() const;

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v);
    bool paused() const { return paused_; }
    void setPaused(bool on);

    // Every clip start, by name: a bounded list of the latest and a count.
    void logStart(const std::string& clipName);
    const std::vector<std::string>& recentStarts() const { return recent_; }
    int startCount(const std::string& clipName) const;
    void clearLog();

    // Whether a sound device may be opened (headless runs switch it off).
    void setOutputEnabled(bool on);
    bool deviceOpen() const { return deviceOpen_; }
    // Closes the device and frees the chunks; clips reload on next use.
    void shutdown();
    // A new scene: frees the sound data of every clip it does not name and
    // nothing is playing (they reload on their next play).
    void keepOnly(const std::vector<std::string>& clipNames);
    // Clips with their sound data in memory.
    int loadedClips() const;

private:
    AudioSystem();
    bool ensureDevice();
    bool ensureChunk(SoundClip& clip);
    bool makeChunk(SoundClip& clip, const std::string& wavBytes);
    static void releaseChunk(SoundClip& clip);
    int freeChannel();
    bool owns(const ChannelHandle& h) const;
    void applyVolume(int index);
    void freeChunks();

    struct Channel {
        unsigned serial = 0;  // 0: free
        bool held = false;
        bool ignoresPause = false;
        float volume = 1;
    };

    std::string folder_;
    std::map<std::string, std::shared_ptr<SoundClip>> clips_;
    std::map<std::string, bool> missing_;  // names already reported
    std::vector<Channel> channels_;
    unsigned nextSerial_ = 1;
    float listenerVolume_ = 1;
    bool paused_ = false;
    bool outputEnabled_ = true;
    bool deviceTried_ = false;
    bool deviceOpen_ = false;
    std::vector<std::string> recent_;
    std::map<std::string, int> counts_;
};

namespace audio {
// Global volume 0..1 (values outside are clamped; NaN is ignored).
void setListenerVolume(float v);
float listenerVolume();
// Pauses every source and music; paused sources neither sound nor advance.
void setPaused(bool on);
bool paused();

// For tests: how often a clip was started since the last clear, and the
// latest starts in order.
int timesStarted(const std::string& clipName);
const std::vector<std::string>& recentStarts();
void clearStartLog();

// For the app shell: headless runs switch the sound device off (sources
// still play logically); shutdown closes it before SDL quits.
void setOutputEnabled(bool on);
void shutdown();
}  // namespace audio

}  // namespace eng
