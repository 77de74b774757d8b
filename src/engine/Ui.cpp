/*
 * Both functions take their arguments and do nothing with them.
 */
#include "engine/Systems.h"

namespace eng {
void dispatchPointerEvents(Scene&) {}
void drawUi(Scene&, SDL_Renderer*, const Viewport&) {}
}  // namespace eng
