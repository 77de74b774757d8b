#pragma once
// Whether the sprites, sound clips and templates that a level's properties
// name exist: a sprite in the atlas, a clip with a sound (sounds/<name>.sfx
// or .wav), a template with a file (prefabs/<name>.json) or made in code.
// A slip in a level then fails as the level loads, naming the object and
// the property, rather than when the thing is first drawn, played or made.
#include <string>

#include "engine/scene/Registry.h"

namespace eng {

// Off until the loader is set up for the game's own assets: tests and tools
// read data that names sprites and templates of their own.
void setAssetNameChecks(bool on);

// "" when a sprite, clip or template of that name exists (or the checks are
// off, or kind is another kind), else what is missing. Sprites are checked
// only where there is an atlas.
std::string missingAsset(FieldKind kind, const std::string& name);

}  // namespace eng
