/*
 * Moves a level's audio from intro to theme and then to silence by polling the hero and exit flags
 * every frame. The sources are switched by enabling them, and canPlay makes the ending happen
 * once.
 */
#include "flow/SoundManager.h"

#include "flow/Exit.h"
#include "heroes/Heroes.h"

namespace {
void switchOn(eng::AudioSource* source, bool on) {
    if (source) source->setEnabled(on);
}
}  // namespace

void SoundManager::Fields(eng::FieldList<SoundManager>& f) {
    f.field("introSource", &SoundManager::introSource)
        .field("themeSource", &SoundManager::themeSource)
        .field("clipSource", &SoundManager::clipSource)
        .field("deadClip", &SoundManager::deadClip);
}

void SoundManager::Awake() {
    canPlay = true;
    switchOn(introSource.get(), true);
    switchOn(themeSource.get(), false);
}

void SoundManager::Update() {
    const bool dead = heroes::anyHeroDead();
    if (!dead && !Exit::levelCleared) {
        // The theme waits here until the intro has run out.
        if (introSource && introSource->isPlaying()) return;
        switchOn(introSource.get(), false);
        switchOn(themeSource.get(), true);  // starts the theme as level data sets it up
        return;
    }
    switchOn(introSource.get(), false);
    switchOn(themeSource.get(), false);
    if (!canPlay) return;
    if (dead && clipSource) clipSource->playOneShot(deadClip);
    // Cleared for a finished level too, so a death after that plays no clip.
    canPlay = false;
}
