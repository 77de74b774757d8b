/*
 * Keeps each sound's position in real seconds and has the mixer play along. A start creates a
 * voice with a clip length and a channel handle, advance() moves the voices on and drops the
 * finished ones, and stopping or finishing releases the channel. Silence from the mixer therefore
 * does not change when a sound counts as ended. The audio update reaches a source through its
 * scene, so starting a sound joins the scene first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace eng {

// Destroying a Voice does not halt its mixer channel, so the channels are released here.
AudioSource::~AudioSource() {
    if (main_) release(*main_);
    for (Voice& v : oneShots_) release(v);
}

void AudioSource::Fields(FieldList<AudioSource>& f) {
    f.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume)
        .field("mute", &AudioSource::mute)
        .field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .handler("Play", &AudioSource::play)
        .handler("Stop", &AudioSource::stop);
}

void registerAudioComponents(Registry& r) { r.add<AudioSource>("AudioSource"); }

// --- playing -------------------------------------------------------------------

AudioSource::Voice AudioSource::start(const AudioClip& c, float scale, bool looping) {
    AudioSystem& sys = AudioSystem::instance();
    // The start is counted and logged even when the clip's file is missing; such a voice has
    // length 0, so sounding() is false and the next advance() drops it.
    ++playCount_;
    sys.logStart(c.name);
    Voice v;
    v.clip = sys.clip(c.name);
    v.length = v.clip ? v.clip->seconds : 0;
    v.scale = scale;
    v.looping = looping;
    if (v.clip) v.channel = sys.startChannel(*v.clip, looping, channelVolume(v), ignoreListenerPause);
    // A one-shot may start while the source is paused; it is held at once so that the mixer waits
    // together with the voice's own time.
    if (paused_) sys.holdChannel(v.channel, true);
    return v;
}

void AudioSource::release(Voice& v) { AudioSystem::instance().stopChannel(v.channel); }

void AudioSource::play() {
    if (clip.empty() || !isActiveAndEnabled()) return;
    join();
    if (main_) release(*main_);
    // One-shots held by pause() go on too, and start() then finds paused_ cleared, so the new clip
    // is not held.
    unPause();
    main_ = std::make_unique<Voice>(start(clip, 1, loop));
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (oneShot.empty() || !isActiveAndEnabled()) return;
    join();
    oneShots_.push_back(start(oneShot, volumeScale, false));
}

void AudioSource::stop() {
    if (main_) release(*main_);
    main_.reset();
    for (Voice& v : oneShots_) release(v);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    paused_ = true;
    AudioSystem& sys = AudioSystem::instance();
    if (main_) sys.holdChannel(main_->channel, true);
    for (Voice& v : oneShots_) sys.holdChannel(v.channel, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem& sys = AudioSystem::instance();
    if (main_) sys.holdChannel(main_->channel, false);
    for (Voice& v : oneShots_) sys.holdChannel(v.channel, false);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (main_ && main_->sounding()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.sounding(); });
}

double AudioSource::time() const { return main_ ? main_->time : 0; }

// --- the audio update ---------------------------------------------------------

float AudioSource::channelVolume(const Voice& v) const {
    // clamp would let NaN through, so it counts as silence.
    if (mute || std::isnan(volume)) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * v.scale;
}

void AudioSource::advanceVoice(Voice& v, double seconds) {
    AudioSystem& sys = AudioSystem::instance();
    v.time += seconds;
    if (v.looping && v.length > 0) {
        if (v.time >= v.length) {
            // Keeps the overshoot: a 2 s loop reaching 2.3 s goes on at 0.3 s.
            v.time = std::fmod(v.time, v.length);
            // The loop flag may have been switched on after a one-time start.
            if (v.clip && !sys.channelSounding(v.channel)) {
                sys.stopChannel(v.channel);
                v.channel = sys.startChannel(*v.clip, true, channelVolume(v), ignoreListenerPause);
            }
        }
    } else if (v.time >= v.length) {
        // Time equal to length makes sounding() false; release() clears the handle, so the volume
        // call below is ignored.
        v.time = v.length;
        release(v);
    }
    sys.setChannelVolume(v.channel, channelVolume(v));
}

void AudioSource::advance(double seconds) {
    if (paused_ || (AudioSystem::instance().paused() && !ignoreListenerPause)) return;
    if (main_) {
        // The loop field can change while the clip plays: switched off, the current round runs to
        // its end and then stops.
        main_->looping = loop;
        advanceVoice(*main_, seconds);
        if (!main_->sounding()) main_.reset();
    }
    for (Voice& v : oneShots_) advanceVoice(v, seconds);
    std::erase_if(oneShots_, [](const Voice& v) { return !v.sounding(); });
}

// --- lifecycle ------------------------------------------------------------------

void AudioSource::join() {
    if (joined_ || !gameObject() || !gameObject()->scene()) return;
    gameObject()->scene()->join(this);
    joined_ = true;
}

void AudioSource::leave() {
    if (!joined_) return;
    gameObject()->scene()->leave(this);
    joined_ = false;
}

void AudioSource::enableInternal() {
    join();
    if (playOnAwake) play();
}

void AudioSource::disableInternal() {
    // Voices end before the source leaves the scene's list, because after that no audio update
    // would move them on.
    stop();
    leave();
}

void AudioSource::destroyInternal() {
    stop();
    leave();
}

}  // namespace eng
