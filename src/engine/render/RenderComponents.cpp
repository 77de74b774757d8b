#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Registry.h"

namespace eng {

void registerRenderComponents(Registry& r) {
    FieldList<SpriteRenderer>(r.add<SpriteRenderer>("SpriteRenderer"))
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("sortingLayer", &SpriteRenderer::sortingLayer, checkSortingLayer)
        .field("maskInteraction", &SpriteRenderer::maskInteraction)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("parallax", &SpriteRenderer::parallax)
        .field("drawSize", &SpriteRenderer::drawSize)
        .field("tiled", &SpriteRenderer::tiled)
        .field("centred", &SpriteRenderer::centred);
    FieldList<Tilemap>(r.add<Tilemap>("Tilemap"))
        .field("width", &Tilemap::width)
        .field("height", &Tilemap::height)
        .field("cellSize", &Tilemap::cellSize)
        .field("origin", &Tilemap::origin)
        .field("tiles", &Tilemap::tiles)
        .field("sortingLayer", &Tilemap::sortingLayer, checkSortingLayer)
        .field("sortingOrder", &Tilemap::sortingOrder)
        .field("color", &Tilemap::color)
        .field("parallax", &Tilemap::parallax);
    FieldList<SpriteMask>(r.add<SpriteMask>("SpriteMask")).field("sprite", &SpriteMask::sprite);
    FieldList<Camera>(r.add<Camera>("Camera"))
        .field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("follow", &Camera::follow)
        .field("smoothTime", &Camera::smoothTime)
        .field("followOffset", &Camera::followOffset)
        .field("useBounds", &Camera::useBounds)
        .field("boundsMin", &Camera::boundsMin)
        .field("boundsMax", &Camera::boundsMax);
}

}  // namespace eng
