#include "modes/cake/levels/fondant/decoration/order_card.h"

#include "core/props/sorting.h"
#include "modes/cake/frame/order_card.h"
#include "modes/cake/levels/fondant/decoration/decorated_cake.h"
#include "modes/cake/switches/boards.h"

namespace pipkin {
namespace {

/// The cream of each ordered cake: the ice cream cake's mint, the rabbit cake's pink, the unicorn cake's lemon.
constexpr int kVariantCream[] = {2, 0, 1};
constexpr std::size_t kOrderedToppers = 3;

}  // namespace

Node fondantOrderCard(Node ui, bool choosesVariant) {
    const Node card = pinnedOrderCard(ui);
    const DecoratedCake mini = decoratedCake(card, {0, -70}, 0.36f, kUiOrder);
    auto& board = card.add<BoardomgLv3>();
    board.canValueDeterMince = choosesVariant;
    board.TopartImage = mini.topCream;
    board.BottomPart = mini.footCream;
    for (const int flavour : kVariantCream) {
        board.ToppartSp.push_back(creamArt("piping_top", kCreams[flavour]));
        board.BottomPartSp.push_back(creamArt("piping_bottom", kCreams[flavour]));
    }
    for (std::size_t i = 0; i < kOrderedToppers; ++i) board.Decorationpice.push_back(mini.toppers[i]);
    return card;
}

}  // namespace pipkin
