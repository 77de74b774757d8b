/*
 * Loads WAV clips by name, lends mixer channels to playing sources and applies the global volume
 * and pause. clip() reads a file for its length, opens the device if allowed and turns the data
 * into a mixer chunk; startChannel() then picks a free channel and returns a handle whose serial
 * later calls check. Channel state lives both in channels_ and in the mixer, index for index, so
 * the two must grow, halt and clear together. Chunks can be freed and reloaded while the clip
 * entry and its length stay.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "engine/audio/MonoToMixer.h"

#include "engine/io/Files.h"

namespace eng {

namespace {
constexpr int kSampleRate = 44100;
// Every sound of the game is mono: a mono mix holds half the data, and the
// device spreads it over its speakers.
constexpr int kDeviceChannels = 1;
// 1024 sample frames at 44100 per second are about 23 ms of sound per mixing step.
constexpr int kBufferSamples = 1024;
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
constexpr size_t kRecentStarts = 1024;
constexpr const char* kAssetSounds = "sounds/";  // the generated clips among the assets

// Every clip file is read here, through SDL's streams (which also read from
// an app package on a phone): from the assets unless a folder was set.
std::optional<std::string> readSoundFile(const std::string& path) {
    if (path.rfind(kAssetSounds, 0) == 0) return readAsset(path);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string bytes;
    char buf[16384];
    size_t n;
    while ((n = SDL_RWread(rw, buf, 1, sizeof buf)) > 0) bytes.append(buf, n);
    SDL_RWclose(rw);
    return bytes;
}

// Length of a WAV in seconds, or nullopt when SDL cannot read it.
std::optional<double> wavSeconds(const std::string& bytes) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &data, &len)) return std::nullopt;
    SDL_FreeWAV(data);
    int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0) return std::nullopt;
    // Whole frames only: 88200 bytes of 16-bit mono at 44100 Hz are 44100 frames, so 1 second.
    return static_cast<double>(len / static_cast<Uint32>(frameBytes)) / wav.freq;
}

// 0.5 becomes 64 of the mixer's 128 steps; the clamp also covers a source whose scale is above 1.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

AudioSystem& AudioSystem::instance() {
    static AudioSystem a;
    return a;
}

AudioSystem::AudioSystem() : folder_(kAssetSounds) {}

AudioSystem::~AudioSystem() { shutdown(); }

void AudioSystem::setClipFolder(const std::string& folder) {
    folder_ = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    // Playing sources keep their own time but fall silent; new plays read the new folder.
    if (deviceOpen_) Mix_HaltChannel(-1);
    // Serial 0 in every entry makes the handles still held by sources stale.
    for (auto& c : channels_) c = {};
    freeChunks();
    clips_.clear();
    missing_.clear();
}

std::shared_ptr<const SoundClip> AudioSystem::clip(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        // keepOnly() or shutdown() may have freed the sound data; if it cannot be reloaded, the
        // clip is still returned so that it plays silently for its length.
        ensureChunk(*it->second);
        return it->second;
    }
    if (missing_.count(name)) return nullptr;

    std::string path = folder_ + name + ".wav";
    auto bytes = readSoundFile(path);
    std::optional<double> seconds = bytes ? wavSeconds(*bytes) : std::nullopt;
    if (!seconds) {
        std::fprintf(stderr, "audio: %s: %s\n", path.c_str(),
                     bytes ? "not a readable WAV file" : "no such sound file");
        missing_[name] = true;
        return nullptr;
    }
    auto c = std::make_shared<SoundClip>();
    c->name = name;
    c->path = path;
    c->seconds = *seconds;
    // Uses the bytes already read; without a device the clip keeps only its length, and
    // ensureChunk() reads the file again later.
    if (ensureDevice()) makeChunk(*c, *bytes);
    return clips_[name] = c;
}

bool AudioSystem::ensureDevice() {
    if (deviceOpen_ || deviceTried_ || !outputEnabled_) return deviceOpen_;
    // Set before trying, so a failure is reported once and not repeated with each clip.
    deviceTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferSamples) != 0) {
        std::fprintf(stderr, "audio: cannot open the mixer (%s); playing silently\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channels_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), Channel{});
    deviceOpen_ = true;
    return true;
}

bool AudioSystem::ensureChunk(SoundClip& c) {
    if (c.chunk) return true;
    if (c.chunkFailed || !ensureDevice()) return false;
    auto bytes = readSoundFile(c.path);
    if (!bytes) {
        std::fprintf(stderr, "audio: %s: no longer readable\n", c.path.c_str());
        c.chunkFailed = true;
        return false;
    }
    return makeChunk(c, *bytes);
}

bool AudioSystem::makeChunk(SoundClip& c, const std::string& bytes) {
    // The game's own mono sounds convert quickly here; anything else goes
    // through SDL's converter.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate or format than asked for, so the conversion goes by the
    // real one.
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wav, &data, &len)) {
        c.samples = monoToMixer(wav, data, len, rate, format, channels);
        SDL_FreeWAV(data);
        if (!c.samples.empty()) {
            // The chunk points into c.samples without copying, so that vector must not change or
            // go while the chunk exists.
            c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                        static_cast<Uint32>(c.samples.size() * sizeof(int16_t)));
            if (c.chunk) return true;
            c.samples = {};
        }
    }
    c.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!c.chunk) {
        std::fprintf(stderr, "audio: %s: %s\n", c.path.c_str(), Mix_GetError());
        c.chunkFailed = true;
    }
    return c.chunk != nullptr;
}

void AudioSystem::releaseChunk(SoundClip& c) {
    if (c.chunk) Mix_FreeChunk(c.chunk);  // frees SDL's data, never ours
    c.chunk = nullptr;
    // Only after the chunk is gone, since it may point into these samples.
    c.samples = {};
}

void AudioSystem::keepOnly(const std::vector<std::string>& clipNames) {
    if (!deviceOpen_) return;
    std::set<std::string> keep(clipNames.begin(), clipNames.end());
    // A paused channel counts as playing for the mixer, so a held sound keeps its data too.
    std::set<Mix_Chunk*> sounding;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (Mix_Playing(static_cast<int>(i))) sounding.insert(Mix_GetChunk(static_cast<int>(i)));
    for (auto& [name, c] : clips_)
        if (c->chunk && !keep.count(name) && !sounding.count(c->chunk)) releaseChunk(*c);
}

int AudioSystem::loadedClips() const {
    return static_cast<int>(std::count_if(clips_.begin(), clips_.end(), [](const auto& e) { return e.second->chunk; }));
}

void AudioSystem::freeChunks() {
    for (auto& [name, c] : clips_) releaseChunk(*c);
}

// A channel whose sound ended in the mixer stays taken until its source releases it, since only
// serial 0 means free. When none is free, the first of the newly added channels is returned: with
// 32 taken, growing to 64 gives index 32.
int AudioSystem::freeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].serial == 0) return static_cast<int>(i);
    if (channels_.size() >= kMaxChannels) return -1;
    size_t first = channels_.size();
    int now = Mix_AllocateChannels(static_cast<int>(std::min<size_t>(first * 2, kMaxChannels)));
    channels_.resize(static_cast<size_t>(std::max(now, 0)));
    return first < channels_.size() ? static_cast<int>(first) : -1;
}

bool AudioSystem::owns(const ChannelHandle& h) const {
    // The range check comes first: shutdown() empties channels_ while sources may still hold old
    // indexes.
    return h.index >= 0 && static_cast<size_t>(h.index) < channels_.size() &&
           channels_[static_cast<size_t>(h.index)].serial == h.serial;
}

void AudioSystem::applyVolume(int index) {
    // A source at 0.5 under a listener at 0.5 gives 0.25, or 32 of 128.
    int v = mixVolume(channels_[static_cast<size_t>(index)].volume * listenerVolume_);
    if (Mix_Volume(index, -1) != v) Mix_Volume(index, v);
}

ChannelHandle AudioSystem::startChannel(const SoundClip& clip, bool loop, float volume, bool ignorePause) {
    if (!clip.chunk || !deviceOpen_) return {};
    int ch = freeChannel();
    if (ch < 0) return {};
    Channel& c = channels_[static_cast<size_t>(ch)];
    c.volume = volume;
    c.held = false;
    c.ignoresPause = ignorePause;
    // Set before playing, or the sound could begin at the volume of the channel's last user.
    applyVolume(ch);
    if (Mix_PlayChannel(ch, clip.chunk, loop ? -1 : 0) < 0) return {};
    if (paused_ && !ignorePause) Mix_Pause(ch);
    // Given only once playing succeeded, so a failed start leaves the channel free.
    c.serial = nextSerial_++;
    // After the counter wraps round, 0 is skipped because it marks a free channel.
    if (nextSerial_ == 0) nextSerial_ = 1;
    return {ch, c.serial};
}

void AudioSystem::stopChannel(ChannelHandle& h) {
    // A stale handle must not halt the sound that has the channel now; it is only cleared.
    if (owns(h)) {
        Mix_HaltChannel(h.index);
        channels_[static_cast<size_t>(h.index)] = {};
    }
    h = {};
}

void AudioSystem::holdChannel(const ChannelHandle& h, bool held) {
    if (!owns(h)) return;
    // Remembered even during the global pause, so that setPaused(false) leaves a held channel
    // paused.
    channels_[static_cast<size_t>(h.index)].held = held;
    if (held) Mix_Pause(h.index);
    else if (!paused_) Mix_Resume(h.index);
}

void AudioSystem::setChannelVolume(const ChannelHandle& h, float volume) {
    if (!owns(h)) return;
    channels_[static_cast<size_t>(h.index)].volume = volume;
    applyVolume(h.index);
}

bool AudioSystem::channelSounding(const ChannelHandle& h) const { return owns(h) && Mix_Playing(h.index) != 0; }

int AudioSystem::channelsInUse() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.serial; }));
}

void AudioSystem::setListenerVolume(float v) {
    if (std::isnan(v)) return;
    listenerVolume_ = std::clamp(v, 0.0f, 1.0f);
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].serial != 0) applyVolume(static_cast<int>(i));
}

void AudioSystem::setPaused(bool on) {
    paused_ = on;
    for (size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.serial == 0 || c.ignoresPause) continue;
        if (on) Mix_Pause(static_cast<int>(i));
        else if (!c.held) Mix_Resume(static_cast<int>(i));
    }
}

void AudioSystem::logStart(const std::string& clipName) {
    ++counts_[clipName];
    // Past 1024 names the oldest is dropped; counts_ still keeps the full number of starts.
    if (recent_.size() >= kRecentStarts) recent_.erase(recent_.begin());
    recent_.push_back(clipName);
}

int AudioSystem::startCount(const std::string& clipName) const {
    auto it = counts_.find(clipName);
    return it == counts_.end() ? 0 : it->second;
}

void AudioSystem::clearLog() {
    recent_.clear();
    counts_.clear();
}

void AudioSystem::setOutputEnabled(bool on) {
    outputEnabled_ = on;
    // Switching on opens nothing by itself; the device opens when a clip is next asked for.
    if (!on) shutdown();
}

void AudioSystem::shutdown() {
    if (!deviceOpen_) return;
    // Channels stop first, then the chunks go while the mixer is still open, then the device
    // closes. nextSerial_ is not reset, so that old handles differ from those lent after
    // reopening.
    Mix_HaltChannel(-1);
    freeChunks();
    channels_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
    // Lets the next clip use open the device again, if output is enabled.
    deviceTried_ = false;
}

namespace audio {
// These calls forward to the one AudioSystem, which the first use creates.
void setListenerVolume(float v) { AudioSystem::instance().setListenerVolume(v); }
float listenerVolume() { return AudioSystem::instance().listenerVolume(); }
void setPaused(bool on) { AudioSystem::instance().setPaused(on); }
bool paused() { return AudioSystem::instance().paused(); }
int timesStarted(const std::string& clipName) { return AudioSystem::instance().startCount(clipName); }
const std::vector<std::string>& recentStarts() { return AudioSystem::instance().recentStarts(); }
void clearStartLog() { AudioSystem::instance().clearLog(); }
void setOutputEnabled(bool on) { AudioSystem::instance().setOutputEnabled(on); }
void shutdown() { AudioSystem::instance().shutdown(); }
}  // namespace audio

}  // namespace eng
