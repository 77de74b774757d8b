#pragma once
// Level data names the drawing components: SpriteRenderer, SpriteMask and
// Camera, with their fields (Tilemap comes with the level reader's).
namespace eng {

class Registry;

void registerRenderComponents(Registry& r);

}  // namespace eng
