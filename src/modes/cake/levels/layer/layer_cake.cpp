#include "modes/cake/levels/layer/layer_cake.h"

#include <fmt/format.h>

#include "core/props/paint.h"
#include "core/props/scene_frame.h"
#include "modes/cake/levels/layer/coating_colours.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

/// The toppings are drawn in vanilla; each flavour is that drawing repainted.
constexpr Paint kVanilla{0xFFF8EE, 0xF1E2CC, 0xC99A66};
constexpr Paint kToppings[kToppingFlavours] = {
    kVanilla, {0x8A4B2A, 0x73391D, 0x582C14}, {0xFF8FB5, 0xF573A1, 0xD14A7E}, {0xB79BFF, 0x9F7FF2, 0x7554CF}};

/// The plate's top carries the cake's foot.
constexpr Vec2 kPlateAt{0, -180};

constexpr std::string_view kLayerDrawings[] = {"top_rim", "drips", "middle_line", "foot_border"};
// Each layer lies over the one below it, and the rim over the sprinkles on top.
constexpr int kLayerAbove[] = {7, 5, 4, 3};
constexpr int kSprinklesAbove = 6, kFruitAbove = 8;

/// Where the fruits sit on the top, back ones first, in the cake's pixels.
constexpr Vec2 kFruitSpots[] = {{-90, 167}, {90, 167}, {-163, 141}, {163, 141}, {0, 126}};
constexpr float kFruitScale = 0.65f;

std::vector<Node> fruitsOn(Node holder, int order) {
    std::vector<Node> fruits;
    for (const std::string_view fruit : kFruits) {
        const Node group = holder.child(fmt::format("fruit_{}", fruit)).inactive();
        for (int i = 0; const Vec2 spot : kFruitSpots) {
            group.sprite(fmt::format("{}_{}", fruit, i++), fmt::format("cake/topping/fruit_{}", fruit))
                .pivot(Anchor::Bottom)
                .at(spot - Vec2{0, 22})
                .scale(kFruitScale)
                .order(order);
        }
        fruits.push_back(group);
    }
    return fruits;
}

std::vector<std::vector<Node>> sprinklesOn(Node cake, int order) {
    std::vector<std::vector<Node>> kinds;
    for (const std::string_view kind : kSprinkleKinds) {
        std::vector<Node>& byFlavour = kinds.emplace_back();
        for (int flavour = 0; flavour < kToppingFlavours; ++flavour) {
            byFlavour.push_back(cake.sprite(fmt::format("sprinkles_{}_{}", kind, flavour),
                                            fmt::format("cake/topping/sprinkles_{}", kind))
                                    .order(order)
                                    .inactive());
        }
    }
    return kinds;
}

void giveParts(const LayerCake& cake, DecorationParts& parts) {
    parts.BowlPosition = cake.holder;
    parts.CoatinglayerImage = cake.cake->findChild("coating")->get<SpriteRenderer>();
    parts.CoatinglayerSp.clear();
    for (int colour = 0; colour < kCoatingColours; ++colour) {
        parts.CoatinglayerSp.push_back(coatingArt("cake_coated", colour));
    }
    const std::array<Ref<SpriteRenderer>*, 4> images{&parts.TopartImage, &parts.MiddleCakePartBottomImage,
                                                     &parts.MiddleLineCakeImage, &parts.BottomBaseImage};
    const std::array<std::vector<Art>*, 4> drawings{&parts.topcakePart, &parts.Middlecakepartbottom,
                                                    &parts.middleLineCakePart, &parts.bottomBasePart};
    for (std::size_t layer = 0; layer < images.size(); ++layer) {
        *images[layer] = cake.layers[layer].get<SpriteRenderer>();
        drawings[layer]->clear();
        for (int flavour = 0; flavour < kToppingFlavours; ++flavour) {
            drawings[layer]->push_back(toppingArt(kLayerDrawings[layer], flavour));
        }
    }
    parts.particledropHolsclasses.clear();
    for (const std::vector<Node>& kind : cake.sprinkles) {
        parts.particledropHolsclasses.push_back({{kind.begin(), kind.end()}});
    }
    parts.currentFruitSelect.assign(cake.fruits.begin(), cake.fruits.end());
}

}  // namespace

Art toppingArt(std::string_view drawing, int flavour) {
    const Paint& paint = flavour > 0 && flavour < kToppingFlavours ? kToppings[flavour] : kVanilla;
    const std::string name = fmt::format("cake/topping/{}", drawing);
    return &paint == &kVanilla ? Art(name) : Art(name, repaint(kVanilla, paint));
}

Color toppingColour(int flavour) {
    return rgb(kToppings[flavour > 0 && flavour < kToppingFlavours ? flavour : 0].fill);
}

LayerCake layerCake(Node parent, DecorationParts& parts, int order) {
    const Node root = parent.child("layer cake");
    const Node holder = root.child("BowlPosition");
    const Node plate = holder.child("plate").at(kPlateAt);
    groundShadow(plate, 760).at(0, -95);
    plate.sprite("plate", "cake/layer/plate").order(order);
    const Node cake = holder.child("cake");
    cake.sprite("sponge", "cake/layer/cake_whole").order(order + 1);
    cake.sprite("coating", coatingArt("cake_coated", 0)).order(order + 2);
    const auto layer = [&](std::size_t i) {
        return cake.sprite(kLayerDrawings[i], toppingArt(kLayerDrawings[i], 0)).order(order + kLayerAbove[i]);
    };
    const Node fruits = cake.child("fruits");
    const LayerCake built{root,
                          holder,
                          cake,
                          {layer(0), layer(1), layer(2), layer(3)},
                          sprinklesOn(cake, order + kSprinklesAbove),
                          fruits,
                          fruitsOn(fruits, order + kFruitAbove)};
    giveParts(built, parts);
    return built;
}

namespace {

template <class Parts>
void list(const LayerCake& cake, const DecorationParts& parts, Parts& into) {
    into.IsActiveObject.clear();
    for (const std::vector<Node>& kind : cake.sprinkles) {
        for (const Node each : kind) into.IsActiveObject.push_back(each);
    }
    for (const Node fruit : cake.fruits) into.IsActiveObject.push_back(fruit);
    into.IsSelectImpage = {parts.CoatinglayerImage, parts.TopartImage, parts.MiddleCakePartBottomImage,
                           parts.MiddleLineCakeImage, parts.BottomBaseImage};
}

}  // namespace

void listParts(const LayerCake& cake, const DecorationParts& parts, DataSaveLvl1And2& save) {
    list(cake, parts, save);
}

void listParts(const LayerCake& cake, const DecorationParts& parts, SavedDataApliedOnCake& apply) {
    list(cake, parts, apply);
}

void addMadeLayerCake() {
    addTemplate("MadeCake/1", [](Node parent) {
        // About as large as the home screen's pictures of the ordered cakes.
        const Node pixels = parent.pixelSpace("made layer cake");
        // The parts only carry the cake's pictures here; the snapshot dresses it.
        auto& parts = pixels.add<DecorationParts>();
        parts.setEnabled(false);
        const LayerCake cake = layerCake(pixels, parts, parent->sortingOrder());
        cake.root.at(0, -40).scale(0.55f);
        listParts(cake, parts, cake.root.add<SavedDataApliedOnCake>());
        return pixels;
    });
}

}  // namespace pipkin
