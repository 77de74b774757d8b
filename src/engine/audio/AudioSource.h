#pragma once
// Plays sound clips on an object: one clip (once or looped, music is just a
// looping source) plus any number of overlapping one-shots.
//
// Playback is timed by the engine itself in real frame time, so isPlaying()
// holds for exactly the clip's length with or without a sound device; the
// mixer, when there is one, plays along.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/io/Assets.h"
#include "engine/scene/Object.h"

namespace eng {

class Registry;
class Scene;
template <class T>
class FieldList;

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    // Switching the source on (or creating it active) starts its clip.
    bool playOnAwake = true;
    float volume = 1;  // 0..1
    bool mute = false;
    // Keeps playing through the global pause (menu sounds of a pause panel).
    bool ignoreListenerPause = false;

    ~AudioSource() override;

    // Starts the clip from its beginning; does nothing on a source that is
    // switched off or has no clip.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    void pause();
    void unPause();
    // Plays another clip over whatever this source plays; loop does not apply.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1);

    // The clip or a one-shot is sounding: false once it ends, after stop()
    // or while paused by pause(); the global pause holds it true.
    bool isPlaying() const;
    // Seconds into the clip (0 when it is not playing).
    double time() const;
    // Clips this source started: play(), play on enable and one-shots.
    int playCount() const { return playCount_; }

    // Moves playback on by real seconds (the audio update calls it).
    void advance(double seconds);

    void enableInternal() override;
    void disableInternal() override;
    void destroyInternal() override;

    static void Fields(FieldList<AudioSource>& f);

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;  // null when the file is missing
        double time = 0;
        double length = 0;
        float scale = 1;
        bool looping = false;
        ChannelHandle channel;
        bool sounding() const { return looping ? length > 0 : time < length; }
    };

    Voice start(const AudioClip& c, float scale, bool looping);
    void release(Voice& v);
    void advanceVoice(Voice& v, double seconds);
    float channelVolume(const Voice& v) const;
    void join();
    void leave();

    std::unique_ptr<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    bool joined_ = false;
    int playCount_ = 0;
};

// Makes AudioSource known to level data.
void registerAudioComponents(Registry& r);

// The frame's last step: audio sources that finished, listener state.
void updateAudio(Scene& scene);

}  // namespace eng
