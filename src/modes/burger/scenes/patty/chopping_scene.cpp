/*
 * Builds a chopping scene in two parts, onion and meat, each on its own canvas and made by addPart
 * from a Food. addFood works out every cut beforehand, as a knife position, a loose piece, its
 * place on the plate and a mask, and lists them from right to left. addKnife reads the first of
 * these cuts, so the food has to be added before the knife. Both parts share one KnifePicker and
 * one choice of plate, while the knife buttons are wired to the onion part alone. The meat's
 * canvas starts inactive.
 */
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/patty/chopping.h"
#include "modes/burger/scenes/diner.h"
#include "modes/burger/scenes/kitchen.h"

namespace pipkin {
namespace {

/// Where the middle of the board group is seen while the child cuts.
constexpr Vec2 kBoardOnScreen{0, -250};
// Within that group, in its pixels.
constexpr Vec2 kBoardAt{-275, -5}, kFoodAt{-255, 12}, kPlateAt{255, 30};
// The knife's height counts from its lane, so at its lowest it is at 50 - 100 = -50 within the
// board group.
constexpr float kKnifeLaneY = 50, kKnifeDownY = -100;
constexpr int kFoodOrder = 5, kPieceOrder = 10, kKnifeOrder = 30;

// The number of entries in kPlaces and `faceHeights`, and of slices in a food: nine onion slices
// of 26 take up 234 of the drawing's pixels.
constexpr int kCuts = 9;
/// From the middle of the plate, back row first.
constexpr Vec2 kPlaces[kCuts] = {{-72, 34}, {4, 42},   {80, 32},   {-112, 0}, {-38, 4},
                                 {38, 6},   {112, -2}, {-48, -30}, {44, -30}};

/// Something to chop, from right to left.
struct Food {
    Art whole, cutFace, piece;
    float angle;
    float scale;
    /// In the drawing's pixels: the x of its right end, the width of a slice, and how tall it is behind each cut.
    float rightEnd, slice;
    // The last is 0, since no face is left to show after the final cut.
    std::array<float, kCuts> faceHeights;
    Color juice;
    Sound prompt;
};

Food onion() {
    return {.whole = "burger/food/onion",
            .cutFace = "burger/chopping/onion_face",
            .piece = "burger/food/onion_slice",
            .angle = 90,
            .scale = 0.82f,
            .rightEnd = 131,
            .slice = 26,
            .faceHeights = {186, 236, 256, 258, 242, 202, 132, 70, 0},
            .juice = rgb(0xE6BDF2),
            .prompt = "burger/say_chop_onion"};
}

Food meat() {
    return {.whole = "burger/food/meat",
            .cutFace = "burger/chopping/meat_face",
            .piece = "burger/food/meat_cube",
            .angle = 0,
            .scale = 0.76f,
            .rightEnd = 194,
            .slice = 43,
            .faceHeights = {200, 232, 244, 242, 240, 244, 238, 204, 0},
            .juice = rgb(0xFFB3BA),
            .prompt = "burger/say_chop_meat"};
}

ParticleStyle flecks(Color color) {
    return {.art = {"common/crumb"},
            .colors = {color, rgb(0xFFFFFF)},
            .burst = 8,
            .area = {20, 160},
            .life = {0.35f, 0.6f},
            .speed = {250, 520},
            .direction = {20, 130},
            .gravity = 1500,
            .scale = {0.4f, 0.8f},
            .spin = {-300, 300}};
}

/// Rubs out all that lies right of `x`, and moves the food's cut face there.
Node cutMask(Node table, Node face, float x, Vec2 faceScale) {
    // The strip is scaled by its width over 100 and centred half that width to the right of `x`,
    // so its left edge lies on the cut. With a height of zero it hides nothing yet. The clip
    // starts once the mask is active, and its keys at 0 put the face in place at once.
    constexpr float kWidth = 200, kAbove = 150;
    return table.spriteMask("mask", "burger/chopping/strip")
        .at(x + kWidth / 2, kFoodAt.y + kAbove)
        .scale(kWidth / 100, 0)
        .animate(Clip{0.1f}.on(face).moveX({{0, x}}).stretch({{0, faceScale}}))
        .inactive();
}

void addFood(cuttingVegiesScene& part, Node table, const Food& food) {
    table.sprite("food", food.whole)
        .at(kFoodAt)
        .angle(food.angle)
        .scale(food.scale)
        .order(kFoodOrder)
        .masked(Masking::Outside);
    // Scaled to nothing until the first mask's clip gives it a place and a size.
    const Node face = table.sprite("cut face", food.cutFace).at(kFoodAt).scale(0).order(kFoodOrder + 1);
    const Node pieces = table.unitSpace("pieces");
    part.onionPiecesParent = pieces;
    for (int i = 0; i < kCuts; ++i) {
        // Each cut lies one slice further in from the right end. For the onion the first is at
        // -255 + (131 - 26) * 0.82 = -168.9, and the last at -255 + (131 - 234) * 0.82, about
        // -339.5.
        const float x = kFoodAt.x + (food.rightEnd - float(i + 1) * food.slice) * food.scale;
        const float height = food.faceHeights[i] / food.cutFace.size().y;
        // The last cut takes whatever is left.
        const float maskX = i + 1 < kCuts ? x : x - 80;
        const Node piece = pieces.sprite("piece", food.piece).at(Vec2{x, kFoodAt.y} / kPixelsPerUnit).scale(0.6f, 1.6f);
        piece.particles("flecks", flecks(food.juice)).order(kKnifeOrder + 1);
        const Node place = pieces.sprite("place", food.piece).at((kPlateAt + kPlaces[i]) / kPixelsPerUnit);
        // A fixed scatter: i * 5 % 7 - 3 runs -3, 2, 0, -2, 3, 1, -1 and then repeats, which turns
        // the pieces by -18, 12, 0, -12, 18, 6 and -6 degrees. Later places are drawn in front,
        // which fits kPlaces starting with the back row.
        place.angle(float(i * 5 % 7 - 3) * 6).scale(0.9f).order(kPieceOrder + i).hidden();
        // A mask is only 200 wide. The onion's last one spans about -419.5 to -219.5, short of the
        // right end at -147.6, so the earlier masks must stay on to keep the rest hidden. The face
        // narrows less than it shrinks in height: 0.5 high goes with 0.7 wide, before the food's
        // scale.
        const Node mask = cutMask(table, face, maskX, Vec2{std::min(1.0f, height + 0.2f), height} * food.scale);
        part.cuts.push_back({{x, kKnifeDownY}, piece.inactive(), place, mask});
    }
}

void addKnife(cuttingVegiesScene& part, Node table) {
    const Node lane = table.child("knife lane").at(0, kKnifeLaneY).order(kKnifeOrder);
    // The knife waits 40 to the right of the first cut, so `cuts` must not be empty here.
    const Node knife = lane.child("knife").at(part.cuts[0].knifePosition.x + 40, cuttingVegiesScene::kKnifeRaisedY);
    // Handle up and blade down, as it is held to chop.
    const auto blade = [&](std::string_view name) {
        return knife.sprite(name, part.knives->sprites[0]).pivotAt(130, 96).angle(96).scale(0.68f);
    };
    part.knives->knifeShadows.push_back(blade("knifeShadow").at(10, -12).tint(rgb(0x000000, 0.13f)).inactive());
    part.knifeImage = blade("knifeImage").hidden();
    part.knives->knifeImages.push_back(part.knifeImage);
    part.myKnife = knife;
}

// The hand is a child of the button but inactive by itself, so showing the button does not yet
// show the hand.
void addCutButton(cuttingVegiesScene& part, Node holder, Sound prompt) {
    const Node button = holder.button("cuttingBtn", "burger/chopping/cut_button").at(770, -380).order(kUiOrder);
    part.knives->knifeIcons.push_back(button.sprite("knifeIcon", part.knives->icons[0]).at(0, 14).scale(0.58f));
    button.onPress(part, &cuttingVegiesScene::pressBtn).onRelease(part, &cuttingVegiesScene::releaseBtnFun);
    button.animate(Clip{0.3f}.scale({{0, 0.5f}, {0.3f, 1, Ease::OutBack}}));
    part.cuttingBtn = button.inactive();
    part.tapOnKnifeIndicator = tapHand(button, prompt).at(-10, 10).angle(15).inactive();
}

cuttingVegiesScene& addPart(Node holder, const Food& food, KnifePicker& knives) {
    auto& part = holder.add<cuttingVegiesScene>();
    // Set first, because addKnife and addCutButton read their sprites and icons through it.
    part.knives = knives;
    // The two offsets add up to kBoardOnScreen, while the table's own position stays at the
    // controller's kBoardAt.
    const Node offset = holder.child("counter").at(kBoardOnScreen - cuttingVegiesScene::kBoardAt);
    const Node table =
        offset.child("gameplayOBJ").at(cuttingVegiesScene::kBoardAt).scale(cuttingVegiesScene::kBoardZoom);
    part.gameplayOBJ = table;

    groundShadow(table, 620).at(kBoardAt + Vec2{20, -104});
    table.sprite("board", "burger/chopping/board").at(kBoardAt);
    groundShadow(table, 380).at(kPlateAt + Vec2{0, -72});
    part.plateSprite_1 = "burger/food/plate";
    part.plateSprite_2 = plateArt("flower");
    part.plateImage = table.sprite("plate", part.plateSprite_1).size({420, 190}).at(kPlateAt);

    addFood(part, table, food);
    addKnife(part, table);
    addCutButton(part, holder, food.prompt);
    part.cutSound = holder.sound("common/chop");
    part.completionSounds = cheers(holder);
    part.completionParticles = confetti(table).at(kPlateAt);
    return part;
}

void wireKnives(const KnifeGrid& grid, cuttingVegiesScene& part) {
    grid.blue.onClick(part, &cuttingVegiesScene::defaultKnifeOption);
    grid.orange.onClick(part, &cuttingVegiesScene::knifeOptionFun_1, grid.orange);
    grid.red.onClick(part, &cuttingVegiesScene::knifeOptionFun_2, grid.red);
    grid.selectButton.onClick(part, &cuttingVegiesScene::knifeSelectionBtnFun);
    Node(grid.picker.knifesGrid_closeBtn).onClick(part, &cuttingVegiesScene::keepKnife);
    // Under the plate, where it hides nothing of the food.
    const Node panel{grid.picker.knifesGrid};
    panel.at(410, panel->anchoredPosition().y).scale(0.86f);
    grid.picker.gridY = 136;
    // Reads where the knife is, so the part must already have been through addKnife.
    grid.picker.smallParticles->setPosition(part.myKnife->position());
    grid.picker.object().order = kUiOrder + 1;
}

/// They stand in the room's dresser. The plate that is picked serves both parts.
void addPlateButtons(Node ui, cuttingVegiesScene& onionPart, cuttingVegiesScene& meatPart) {
    const auto add = [&](const Choice& choice, float x, void (cuttingVegiesScene::*pick)()) {
        const Node button = choiceButton(ui, choice, 150).at(x, 156);
        // Each button tells both parts, so the meat's plate is already the chosen one when its
        // canvas is shown.
        for (cuttingVegiesScene* part : {&onionPart, &meatPart}) {
            button.onClick(part, pick).onClick([plate = part->plateImage] { bounce(plate); });
        }
    };
    const Art plain{"burger/plates/dotted_icon", {{0x8FD0FF, 0xFFFFFF}, {0x2F7FC1, 0x7FA6CC}}};
    add({"plate_1", plain}, 238, &cuttingVegiesScene::plateOptionFun_1);
    add({"plate_2", plateIcon("flower")}, 402, &cuttingVegiesScene::plateOptionFun_2);
}

}  // namespace

void buildChoppingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage);
    stage.marginColour(rgb(0xFBE6C4));
    auto& scene = stage.root("choppingGameplay").add<choppingGameplay>();
    scene.wire(frame);

    const Node onionHolder = stage.canvas("onionPart");
    const Node meatHolder = stage.canvas("meatPart").inactive();
    // Comes before the parts, since both of them take its picker.
    const KnifeGrid grid = knifeGrid(onionHolder, "_chopping_burger", true);
    auto& onionPart = addPart(onionHolder, onion(), grid.picker);
    auto& meatPart = addPart(meatHolder, meat(), grid.picker);
    meatPart.isCuttingMeat = true;
    wireKnives(grid, onionPart);
    addPlateButtons(frame.ui, onionPart, meatPart);
    const Action cheer = addBurgerKitchen(frame.world, "burger/places/vegetable_corner", -0.75f);
    for (const cuttingVegiesScene* part : {&onionPart, &meatPart}) {
        // The cue hangs on the last mask, which is inactive until the final cut, so the cook
        // cheers 0.3 seconds after it in either part.
        Node(part->cuts.back().maskImage).child("cue").animate(Clip{0.3f}.event(0.3f, cheer));
    }
    frame.world.child("greeting").animate(Clip{0.5f}.sound(0.5f, "burger/say_make_burger"));
    // Seen from further off, until the opening zooms in.
    Node(onionPart.gameplayOBJ).scale(1.2f);

    scene.onionPart = onionHolder;
    scene.meatPart = meatHolder;
    scene.knifesBtn = grid.selectButton;
    scene.transitionLayer =
        frame.ui.colorRect("transitionLayer", kScreenCover, rgb(0xFFF1D2, 0)).layer(Layer::Layer3).inactive();
}

}  // namespace pipkin
