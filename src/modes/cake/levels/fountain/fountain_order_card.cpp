#include "modes/cake/levels/fountain/fountain_order_card.h"

#include "modes/cake/frame/order_card.h"
#include "modes/cake/switches/boards.h"

namespace pipkin {

Node fountainOrderCard(Node ui, bool decides) {
    const Node card = pinnedOrderCard(ui);
    card.sprite("fountain cake", "cake/home/cakes/order2").fit({190, 190}).at(0, -10);
    card.add<BoardingLvl1AndLvl2>().canValueDeterMince = decides;
    return card;
}

}  // namespace pipkin
