#include "modes/burger/stacking/burger_eating.h"

#include "core/dialogs/static_ref.h"
#include "core/props/bite_holes.h"
#include "core/props/closing_effect.h"
#include "platform/platform.h"

namespace pipkin {

void BurgerEating::spreadBites() {
    // Each reaches a little past the middle, and into the row below.
    constexpr float kFromMiddle = 1.2f, kHalfWidth = 1.5f, kHalfRow = 0.58f;
    const float top = topBun->localPosition().y + 1.05f;
    const float bottom = bottomBun->localPosition().y - 0.7f;
    const float pitch = (top - bottom) / kRows;
    for (int i = 0; i < std::ssize(bites); ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        const int row = i / 2;
        bites[i]->setLocalPosition({side * kFromMiddle, top - (float(row) + 0.45f) * pitch});
        // The last row reaches well below the bun, or its round corner would leave a scrap.
        const float reach = i / 2 == kRows - 1 ? 1 : kHalfRow;
        bites[i]->setScale(bites[i]->scale() * Vec2{side * kHalfWidth, pitch * reach});
    }
}

void BurgerEating::bite() {
    if (taken_ == std::ssize(bites)) return;
    Object& area = *bites[taken_];
    takeBite(area);
    munch->play();
    chewing->restart();
    if (++taken_ < std::ssize(bites)) return;
    finishBites(area);
    afterwards->setActive(true);
}

void BurgerBite::onPress() {
    if (StaticRef::isExitPanelOpen() || ClosingEffect::isShown()) return;
    object().getInParents<BurgerEating>()->bite();
}

}  // namespace pipkin
