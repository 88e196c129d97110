#include "modes/cake/levels/fountain/fountain_order_card.h"

#include <fmt/format.h>

#include "modes/cake/frame/order_card.h"
#include "modes/cake/switches/boards.h"

namespace pipkin {
namespace {

/// The chocolate pieces that the card can ask for, three on each side of the flavour.
constexpr int kPieces = 6;
constexpr int kPiecesInAHalf = kPieces / 2;
// In the card's pixels.
constexpr Vec2 kCakeAt{0, 22}, kFlavourAt{0, -108};
constexpr Vec2 kPieceAt[2] = {{-92, -104}, {92, -104}};
constexpr float kPieceSize = 64, kFlavourSize = 62;

/// The melted chocolate's drop, and the same drop in vanilla.
Art flavourDrop(bool vanilla) {
    if (!vanilla) return "cake/fountain_card/flavour_drop";
    return {"cake/fountain_card/flavour_drop", {{0x8A4B2A, 0xFFF1CF}, {0x582C14, 0xC99A66}, {0x6E3A1F, 0xF1DDB5}}};
}

}  // namespace

Node fountainOrderCard(Node ui, bool decides) {
    const Node card = pinnedOrderCard(ui);
    card.sprite("fountain cake", "cake/home/cakes/order2").fit({180, 180}).at(kCakeAt);
    auto& board = card.add<BoardingLvl1AndLvl2>();
    board.canValueDeterMince = decides;
    // By the flavour asked for, 1 or 2: chocolate or vanilla.
    board.vanellaSp = {flavourDrop(false), flavourDrop(false), flavourDrop(true)};
    board.cholateorVanellaRneder = {
        card.sprite("flavour", flavourDrop(false)).fit({kFlavourSize, kFlavourSize}).at(kFlavourAt)};
    for (int i = 0; i < kPieces; ++i) {
        const Node piece = card.sprite(fmt::format("cholate_{}", i), fmt::format("cake/fountain_card/piece_{}", i))
                               .fit({kPieceSize, kPieceSize})
                               .at(kPieceAt[i / kPiecesInAHalf])
                               .inactive();
        board.cholate.push_back(piece);
    }
    return card;
}

}  // namespace pipkin
