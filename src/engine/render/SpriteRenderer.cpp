/*
 * Puts sprite renderers and masks on their scene's lists when they are enabled and takes them off
 * when disabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Scene.h"

namespace eng {

void SpriteRenderer::enableInternal() { gameObject()->scene()->join(this); }
void SpriteRenderer::disableInternal() { gameObject()->scene()->leave(this); }

void SpriteMask::enableInternal() { gameObject()->scene()->join(this); }
void SpriteMask::disableInternal() { gameObject()->scene()->leave(this); }

}  // namespace eng
