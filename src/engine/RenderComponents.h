#pragma once
// Level data names the drawing components: SpriteRenderer, SpriteMask,
// Tilemap and Camera, with their fields.
namespace eng {

class Registry;

void registerRenderComponents(Registry& r);

}  // namespace eng
