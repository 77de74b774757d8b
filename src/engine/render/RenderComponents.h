#pragma once
// Level data names the drawing components: SpriteRenderer, SpriteMask,
// Camera and Tilemap (which the Tiled reader writes), with their fields.
namespace eng {

class Registry;

void registerRenderComponents(Registry& r);

}  // namespace eng
