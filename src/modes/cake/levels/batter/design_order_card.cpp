#include "modes/cake/levels/batter/design_order_card.h"

#include <algorithm>

#include <fmt/format.h>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/frame/order_card.h"
#include "modes/cake/home/order_designs.h"
#include "modes/cake/levels/doll/doll_order_card.h"
#include "modes/cake/levels/fountain/fountain_order_card.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

struct DesignCard {
    int design;
    Node (*card)(Node ui);
};

/// The designs whose order has a picture.
Node fountainCard(Node ui) {
    return fountainOrderCard(ui);
}

constexpr DesignCard kDesignCards[] = {{2, fountainCard}, {4, dollOrderCard}};

/// The order being served when `design` makes it, or else the first order that `design` makes; 0 for none. A scene
/// opened alone is built before its controller has read the stored order.
int orderOf(int design) {
    const GameController* run = GameController::Instance.get();
    const int serving = run ? run->LvlEncounterd : prefs().getInt(cakeKeys::kOrder, 1);
    if (serving >= 1 && serving <= kOrderCount && kOrderDesigns[serving - 1] == design) return serving;
    const auto first = std::ranges::find(kOrderDesigns, design);
    return first == std::end(kOrderDesigns) ? 0 : int(first - std::begin(kOrderDesigns)) + 1;
}

}  // namespace

std::optional<Node> designOrderCard(Node ui, int design) {
    const auto found = std::ranges::find(kDesignCards, design, &DesignCard::design);
    if (found != std::end(kDesignCards)) return found->card(ui);
    // A design without a card of its own shows the order's picture, as Home does.
    const int order = orderOf(design);
    if (order == 0) return std::nullopt;
    const Node card = pinnedOrderCard(ui);
    card.sprite("ordered cake", fmt::format("cake/home/cakes/order{}", order)).fit({200, 200}).at(0, -10);
    return card;
}

}  // namespace pipkin
