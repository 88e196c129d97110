/*
 * Swings the card from -4 to 4 and back in three seconds, ending where it began so that the loop
 * does not jump.
 */
#include "modes/cake/frame/order_card.h"

#include "platform/animator.h"

namespace pipkin {

Node pinnedOrderCard(Node ui) {
    const Node card = ui.sprite("orderCard", "cake/decoration/order_card").anchor(Anchor::TopLeft).at(190, -400);
    card.animate(Clip{3}.rotate({{0, -4}, {1.5f, 4, Ease::InOutSine}, {3, -4, Ease::InOutSine}}).loop());
    return card;
}

}  // namespace pipkin
