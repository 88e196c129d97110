#include "modes/cake/levels/batter/design_order_card.h"

#include <algorithm>

#include "modes/cake/levels/doll/doll_order_card.h"
#include "modes/cake/levels/fountain/fountain_order_card.h"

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

}  // namespace

std::optional<Node> designOrderCard(Node ui, int design) {
    const auto found = std::ranges::find(kDesignCards, design, &DesignCard::design);
    if (found == std::end(kDesignCards)) return std::nullopt;
    return found->card(ui);
}

}  // namespace pipkin
