#include "modes/cake/levels/doll/doll_order_card.h"

#include "modes/cake/frame/order_card.h"

namespace pipkin {

Node dollOrderCard(Node ui) {
    const Node card = pinnedOrderCard(ui);
    // The order: a doll in a pink skirt.
    card.sprite("doll cake", "cake/doll/order_doll_cake").at(0, -10);
    return card;
}

}  // namespace pipkin
