#include "heroes/BunnyMask.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace {
constexpr const char* kRabbit = "Lopkin";
constexpr const char* kMaskedLevelMarker = "1-3";
}  // namespace

void BunnyMask::Fields(eng::FieldList<BunnyMask>& f) {
    f.field("playerSprites", &BunnyMask::playerSprites).field("maskSprites", &BunnyMask::maskSprites);
}

void BunnyMask::Awake() {
    detectPlayer = false;
    // The mask rides on the rabbit but must outlive him: a hero switch
    // destroys the rabbit, and the next rabbit needs the mask again.
    gameObject()->setDetachOnParentDestroy(true);
    mask = gameObject()->getComponent<eng::SpriteMask>();
    if (mask) mask->setEnabled(false);
}

void BunnyMask::Update() {
    if (eng::GameObject* rabbit = eng::find(kRabbit)) {
        // A rabbit that replaced a destroyed one is taken up as well.
        if (!detectPlayer || !player) {
            player = rabbit;
            spriteRenderer = rabbit->getComponent<eng::SpriteRenderer>();
            detectPlayer = true;
        }
        followRabbit(*rabbit);
    }

    if (!spriteRenderer) return;
    matchFrame();
    const bool masked = eng::find(kMaskedLevelMarker) != nullptr;
    if (mask) mask->setEnabled(masked);
    spriteRenderer->setMask(masked ? eng::MaskInteraction::VisibleInsideMask : eng::MaskInteraction::None);
}

void BunnyMask::followRabbit(eng::GameObject& rabbit) {
    // Parented without keeping the world pose, so the mask mirrors with the
    // rabbit whichever way he faced when it was attached.
    if (transform().parent() != &rabbit.transform()) transform().setParent(&rabbit.transform(), false);
    transform().setPosition(rabbit.transform().position());
}

void BunnyMask::matchFrame() {
    if (!mask) return;
    const size_t n = std::min(playerSprites.size(), maskSprites.size());
    for (size_t i = 0; i < n; ++i)
        if (spriteRenderer->sprite == playerSprites[i]) mask->sprite = maskSprites[i];
}
