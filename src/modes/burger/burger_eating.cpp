/*
 * Spreads the bite areas over a burger of any height, then counts presses until the last area is
 * bitten and `afterwards` can be shown.
 */
#include "modes/burger/burger_eating.h"

#include "core/props/bite_holes.h"
#include "core/props/closing_effect.h"
#include "core/static_ref.h"
#include "platform/platform.h"

namespace pipkin {

void BurgerEating::spreadBites() {
    const float top = topBun->localPosition().y + 0.9f;
    const float bottom = bottomBun->localPosition().y + 0.5f;
    const float pitch = (top - bottom) / (kRows - 1);
    // Areas go in pairs from the top: 0 and 1 at x 1.25 and -1.25, 2 and 3 one pitch lower. A
    // pitch of 0.5 scales them by 0.84, on top of their present scale, so a second call would
    // compound it.
    for (int i = 0; i < std::ssize(bites); ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        bites[i]->setLocalPosition({side * 1.25f, top - float(i / 2) * pitch});
        // Rows that lie further apart need bigger bites to meet.
        bites[i]->setScale(bites[i]->scale() * (0.72f + pitch * 0.24f));
    }
}

void BurgerEating::bite(Object& area) {
    takeBite(area);
    munch->play();
    if (++taken_ < std::ssize(bites)) return;
    finishBites(area);
    afterwards->setActive(true);
}

void BurgerBite::onPress() {
    if (StaticRef::isExitPanelOpen() || ClosingEffect::isShown()) return;
    object().getInParents<BurgerEating>()->bite(object());
}

}  // namespace pipkin
