#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "modes/cake/levels/layer/decoration_parts.h"
#include "modes/cake/switches/cake_snapshot.h"
#include "platform/stage.h"

namespace pipkin {

// The layer cake as it is decorated, shared by the scenes that show it and by the home screen. Its parts are laid
// out in the cake's own pixels, with y up and the origin at the middle of the round cake's drawing:
//
//     LayerCake cake = layerCake(frame.ui, parts, kUiOrder);   // fills the cake's fields of `parts`
//     cake.root.at(0, -100).scale(1.2f);                       // the caller places and sizes it
//
// `layerCake` builds the plate, the bare round cake, its coating, the four topping layers (drawn in the first
// flavour, wholly piped), the sprinkles that stay (by kind and topping flavour) and the fruits, all of them hidden
// but the plate, the cake and its coating. It sets on `parts` the coating and its colours, the four layers and
// their flavours, `BowlPosition`, `particledropHolsclasses` and `currentFruitSelect`, so that `parts`, as it
// starts, shows the coating chosen and, with `IsStickDipOnCake`, the whole decoration chosen earlier.

/// The top of the coated cake: an ellipse about this middle with these half-width and half-height.
inline constexpr Vec2 kLayerCakeTop{0, 126}, kLayerCakeTopRadii{286, 66};
/// The front of the cake's foot follows an ellipse about this middle.
inline constexpr Vec2 kLayerCakeFoot{0, -140}, kLayerCakeFootRadii{284, 62};
/// The line round the middle of the side.
inline constexpr Vec2 kLayerCakeMiddle{0, -7}, kLayerCakeMiddleRadii{290, 64};

/// The toppings, by `GameController::tapinglayerIndux`: vanilla, chocolate, strawberry and blueberry; the first two
/// are free.
inline constexpr int kToppingFlavours = 4, kFreeToppings = 2;
/// The sprinkles, by `GameController::DecoParticleLayercurrent`: strands, stars and dots; the first two are free.
inline constexpr std::string_view kSprinkleKinds[] = {"strands", "stars", "dots"};
inline constexpr int kFreeSprinkles = 2;
/// The fruits, by `GameController::FruitDecolayerCurrent`; the first two are free.
inline constexpr std::string_view kFruits[] = {"strawberry", "cherry", "kiwi"};
inline constexpr int kFreeFruits = 2;

/// A drawing of the toppings, "cake/topping/" + `drawing`, in that flavour. They are drawn in vanilla.
Art toppingArt(std::string_view drawing, int flavour);
/// The fill colour of a flavour, for what it drips.
Color toppingColour(int flavour);

struct LayerCake {
    /// Carries the rest; the caller places and scales it.
    Node root;
    /// The plate and the cake on it: `BowlPosition`.
    Node holder;
    /// The cake's own pixels, where its decoration lies.
    Node cake;
    /// The rim on top, the drips down the side, the line round the middle and the border at the foot.
    std::array<Node, 4> layers;
    /// By kind, then by topping flavour.
    std::vector<std::vector<Node>> sprinkles;
    /// Carries the fruits, one of which is shown.
    Node fruitHolder;
    std::vector<Node> fruits;
};

/// Builds the cake under `parent`, its parts drawing from `order` up, and gives `parts` its cake.
LayerCake layerCake(Node parent, DecorationParts& parts, int order);

/// The parts that the snapshot keeps, in the same order for the one that takes it and the one that applies it:
/// the sprinkles and the fruits shown, and the pictures of the coating and of the four layers.
void listParts(const LayerCake& cake, const DecorationParts& parts, DataSaveLvl1And2& save);
void listParts(const LayerCake& cake, const DecorationParts& parts, SavedDataApliedOnCake& apply);

/// Makes "MadeCake/1" known: the cake that the home screen serves for the layer cake, dressed by the snapshot.
void addMadeLayerCake();

}  // namespace pipkin
