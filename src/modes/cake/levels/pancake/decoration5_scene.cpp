// The new level's decoration: the baked pancake stack waits on its plate on the worktop. A cone pipes icing along
// its top while the filler button is held, the coating spreading where the nozzle passes; pieces rain on it, a fruit
// drops on top, and on a chosen stand the cake's seven parts fall into place one after another.

#include <fmt/format.h>

#include <array>

#include "core/props/props.h"
#include "core/props/sorting.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/levels/pancake/decoration5_icing.h"
#include "modes/cake/levels/pancake/decoration5_lvl.h"
#include "modes/cake/levels/pancake/decoration5_scene.h"
#include "modes/cake/levels/pancake/lvl5_controller.h"
#include "platform/animator.h"
#include "platform/graphics.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

constexpr int kNewLevel = 5;
constexpr std::string_view kGameName = "_pancake_cake";
constexpr std::string_view kLandingPuff = "pancake landing puff";
constexpr float kTile = 200;

/// The cake stands low in the middle, on its plate or on its stand, in the place of the stack's middle.
constexpr Vec2 kCakeAt{0, -190};
constexpr float kCakeScale = 1.3f;
/// In the stack's own pixels: the plate under it, the middle of its top, and how far the top reaches either side.
constexpr Vec2 kPlateUnder{0, -165};
constexpr float kTopY = 50, kTopReach = 250;
/// The stand's middle, below the cake.
constexpr Vec2 kStandUnder{0, -300};
/// The nozzle pipes this far above the line of blobs.
constexpr float kNozzleAbove = 40;
constexpr int kBlobs = 16, kCoatParts = 9;

constexpr int kStandOrder = 4, kPlateOrder = 5, kBottomOrder = 6, kCentreBottomOrder = 7, kTopOrder = 8,
              kCentreTopOrder = 9, kCoatOrder = 10, kBlobOrder = 12, kPiecesOrder = 13, kFruitOrder = 14,
              kStreamOrder = 20, kConeOrder = 21, kBurstOrder = 30;

Art art(std::string_view name, const std::vector<ColorSwap>& swaps = {}) {
    return {fmt::format("cake/pancake/{}", name), swaps};
}

/// The coatings, as swaps of the caramel that the drawings are made in: fill, shade, outline.
struct Coating {
    std::uint32_t fill, shade, line;
    bool locked = false;
};
constexpr Coating kCoatings[] = {{0xC56A1E, 0xA85516, 0x8A4B2A},
                                 {0xFF8FB5, 0xF271A0, 0xD14A7E},
                                 {0x8A4B2A, 0x6E3A1F, 0x582C14, true},
                                 {0xB79BFF, 0x9F7FF2, 0x7554CF, true}};

std::vector<ColorSwap> swapsOf(const Coating& coating) {
    return {{0xC56A1E, coating.fill}, {0xA85516, coating.shade}, {0x8A4B2A, coating.line}};
}
Art coated(std::string_view name, const Coating& coating) {
    return art(name, swapsOf(coating));
}

/// The pieces: their drawing as they rain and lie on the cake.
constexpr std::array<std::string_view, 3> kPieces = {"star", "heart", "dot"};
constexpr std::array<std::string_view, 3> kFruits = {"strawberry", "cherry", "kiwi"};
/// The stands, as swaps of the pink one.
constexpr std::array<std::array<std::uint32_t, 3>, 3> kStands = {
    {{0xFF8FB5, 0xF271A0, 0xD14A7E}, {0x5BB8FF, 0x3FA0EE, 0x2F7FC1}, {0xFFD24A, 0xF2B62B, 0xC98A12}}};

Art pieceArt(std::size_t piece) {
    return fmt::format("cake/decoration/sprinkle_{}", kPieces[piece]);
}
Art standArt(std::size_t stand) {
    const auto& c = kStands[stand];
    return art("stand", {{0xFF8FB5, c[0]}, {0xF271A0, c[1]}, {0xD14A7E, c[2]}});
}

/// A bar of picture choices at the bottom, its hand on the first; the last ones are locked behind a video.
ChoiceGrid choiceBar(Node ui, std::string_view name, const std::vector<Choice>& choices, Sound prompt) {
    return lockedChoiceBar(ui, name, choices, kGameName, prompt, kTile);
}

/// The pieces strewn over the top, one group for each kind, and the fruit on top, one group for each fruit.
struct TopDecor {
    Refs<Object> pieces, fruits;
};

TopDecor topDecor(Node pieces, Node fruits) {
    TopDecor decor;
    constexpr std::array<Vec2, 14> kStrewn = {{{-230, 52},
                                               {-170, 66},
                                               {-120, 40},
                                               {-60, 70},
                                               {-10, 44},
                                               {50, 68},
                                               {110, 42},
                                               {170, 64},
                                               {228, 50},
                                               {-200, 22},
                                               {-90, 18},
                                               {30, 20},
                                               {140, 18},
                                               {250, 26}}};
    for (std::size_t piece = 0; piece < kPieces.size(); ++piece) {
        const Node group = pieces.child(fmt::format("pieces_{}", piece)).inactive();
        for (std::size_t i = 0; i < kStrewn.size(); ++i) {
            group.sprite(fmt::format("piece_{}", i), pieceArt(piece))
                .at(kStrewn[i])
                .scale(0.45f)
                .angle(float(i * 47 % 90) - 45)
                .order(kPiecesOrder);
        }
        decor.pieces.push_back(group);
    }
    for (std::size_t fruit = 0; fruit < kFruits.size(); ++fruit) {
        const Node group = fruits.child(fmt::format("fruit_{}", fruit)).at(0, kTopY + 60).inactive();
        group.sprite("left", art(kFruits[fruit])).at(-130, 0).scale(0.75f).angle(12).order(kFruitOrder);
        group.sprite("right", art(kFruits[fruit])).at(130, 0).scale(0.75f).angle(-12).order(kFruitOrder);
        group.sprite("middle", art(kFruits[fruit])).at(0, 24).order(kFruitOrder + 1);
        decor.fruits.push_back(group);
    }
    return decor;
}

ParticleStyle piecesRain(std::size_t piece) {
    return {.art = {pieceArt(piece)},
            .colors = {rgb(0xFFFFFF)},
            .burst = 30,
            .rate = 40,
            .duration = 1,
            .area = {560, 20},
            .life = {0.9f, 1.2f},
            .speed = {200, 320},
            .direction = {270},
            .gravity = 500,
            .scale = {0.4f, 0.55f},
            .spin = {-180, 180}};
}

ParticleStyle landingPuff() {
    return {.art = {"common/particles/dot"},
            .colors = {rgb(0xFFF8EE), rgb(0xF1E2CC)},
            .burst = 14,
            .area = {240, 10},
            .life = {0.35f, 0.6f},
            .speed = {120, 260},
            .direction = {90, 60},
            .gravity = 200,
            .scale = {0.5f, 0.9f},
            .endScale = 0.2f,
            .autoPlay = true};
}

/// The plate with the stack on the worktop; it slides away when a stand is chosen.
Node addBoard(DecorationLvl5& step, Node ui) {
    const Node board = ui.child("BowlRect").at(kCakeAt).scale(kCakeScale);
    groundShadow(board, 780).at(kPlateUnder + Vec2{0, -40});
    board.sprite("plate", art("plate")).at(kPlateUnder).order(kPlateOrder);
    board.sprite("stack", art("stack")).order(kBottomOrder);
    step.BowlRect = board;
    return board;
}

/// The blobs' places along the top, the coating's parts that the nozzle grows, and the finished coating.
void addCoating(DecorationLvl5& step, Node board) {
    for (int i = 0; i < kBlobs; ++i) {
        const float x = -kTopReach + 2 * kTopReach * float(i) / (kBlobs - 1);
        const Node blob =
            board.sprite(fmt::format("blob_{}", i), coated("blob", kCoatings[0])).at(x, kTopY + float(i % 2) * 14 - 6);
        step.cakerItens.push_back(blob.order(kBlobOrder).scale(0.8f).inactive());
        step.coatedLooks.push_back(blob.get<SpriteRenderer>());
    }
    step.blobScale = Vec2(0.8f);
    for (int i = 0; i < kCoatParts; ++i) {
        const float x = (-kTopReach + 2 * kTopReach * float(i) / (kCoatParts - 1)) * 0.92f;
        const Node part = board.child(fmt::format("coat_part_{}", i)).at(x, kTopY).tag("coating").box2D({90, 110});
        part.get<BoxCollider2D>().takesPress = false;
        const Node look = part.sprite("look", coated("coat_part", kCoatings[0])).scale(0).order(kCoatOrder);
        step.coatedLooks.push_back(look.get<SpriteRenderer>());
        auto& mask = part.add<SceleConMask>();
        mask.SceleObejct = look;
        mask.EndScele = Vec2(1);
        mask.MyCollider = part.get<BoxCollider2D>();
    }
    const Node layer = board.sprite("NotMaskedlayer", coated("coating", kCoatings[0])).order(kCoatOrder + 1);
    layer.animate(Clip{0.6f}.stretch({{0, {1, 1}}, {0.3f, {1.04f, 0.96f}}, {0.6f, {1, 1}}})).off<Animator>();
    step.NotMaskedlayer = layer.inactive();
    step.LayerOffw = layer.get<Animator>();
    step.coatedLooks.push_back(layer.get<SpriteRenderer>());
    for (const Coating& coating : kCoatings) {
        step.coatingSwaps.push_back(swapsOf(coating));
        step.streamColours.push_back(rgb(coating.fill));
    }
    step.coneFinishparticel = board.particles("coatDone", starBurst(2)).at(0, kTopY).order(kBurstOrder);
}

/// The cone waits off to the right; its moving part has its origin a little below the nozzle, where the icing
/// lands, and carries the nozzle's trigger box.
void addCone(DecorationLvl5& step, Node ui, Node board) {
    const Node holder = ui.child("ConeOfFiller").at(900, 200).order(kConeOrder);
    step.ConeOfFiller = holder;
    step.ConFillerInitialPosition = holder->anchoredPosition();
    // Over the first blob, as the board lies on the canvas.
    step.ConFillerFinalPosition = kCakeAt + Vec2{-kTopReach, kTopY} * kCakeScale;
    const Node cone = holder.child("cone");
    const Node bag = cone.child("bag").at(0, kNozzleAbove);
    // The icing showing at its top is the coating chosen.
    const Node drawing = bag.sprite("cone", coated("cone", kCoatings[0])).at(0, 150).scale(0.85f).order(kConeOrder);
    step.coatedLooks.push_back(drawing.get<SpriteRenderer>());
    bag.animate("idle", Clip{1}.stretch({{0, {1, 1}}}))
        .animate("squeeze", Clip{0.4f}.stretch({{0, {1, 1}}, {0.2f, {1.08f, 0.92f}}, {0.4f, {1, 1}}}).loop());
    Animator& squeeze = bag.get<Animator>();
    squeeze.when("conP", 1, "squeeze").when("conP", 2, "idle");
    step.coneAnim = squeeze;
    step.cone = cone;
    cone.box2D({40, 40}).add<ConsPartsOn>();
    cone.get<BoxCollider2D>().takesPress = false;
    const Node tip = bag.child("tip");

    // The stream hangs from the tip and trails what it lays along the top.
    const Node stream = ui.child("coinBottompart").order(kStreamOrder).inactive();
    auto& line = stream.add<LineRenderer>();
    line.width = 22;
    line.color = rgb(kCoatings[0].fill);
    step.streamLine = line;
    auto& drip = stream.add<TestScriptsone>();
    drip.lineRenderer = line;
    drip.icingSource = tip;
    drip.dripSpeed = 6;
    drip.maxPoints = 24;
    const Node top = board.child("top").at(0, kTopY).box2D({2 * kTopReach + 80, 60});
    top.get<BoxCollider2D>().takesPress = false;
    drip.cakeLayer.push_back(top.get<BoxCollider2D>());
    step.coinBottompart = stream;
    step.fillerClip = "cake/pancake_piping";
    step.partFinishClip = "cake/pancake_coat_done";
}

void addFillerButton(DecorationLvl5& step, Node ui) {
    const Node button =
        ui.button("ConeFillerBtns", "cake/decoration/fill_button").anchor(Anchor::BottomRight).at(-170, 330);
    button.sprite("icing", coated("blob", kCoatings[0])).at(0, 6).scale(0.9f);
    button.onPress(step, &DecorationLvl5::OnFillerDown).onRelease(step, &DecorationLvl5::OnFillerUp).inactive();
    step.ConeFillerBtns = button;
    step.IndicatorConeOfFillerIndicator = holdHand(button, "cake/say_hold_to_pipe").at(30, -20).angle(20).inactive();
}

void addCoatingBar(DecorationLvl5& step, Node ui) {
    std::vector<Choice> choices;
    for (int i = 0; const Coating& coating : kCoatings) {
        choices.push_back({fmt::format("coating_{}", i++), coated("blob", coating), coating.locked});
    }
    const ChoiceGrid bar = choiceBar(ui, "ConsBtns", choices, "cake/say_pick_icing");
    for (int i = 0; const Node button : bar.buttons) button.onClick(step, &DecorationLvl5::SelectCoatingLayer, i++);
    step.ConsBtns = bar.panel;
}

void addPieces(DecorationLvl5& step, Node ui, Node corners, Node board, Node lying) {
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
        choices.push_back({fmt::format("pieces_{}", i), pieceArt(i), i + 1 == kPieces.size()});
        step.particles.push_back(board.particles(fmt::format("rain_{}", i), piecesRain(i))
                                     .at(0, kTopY + 420)
                                     .order(kPiecesOrder)
                                     .get<ParticleSystem>());
    }
    const ChoiceGrid bar = choiceBar(ui, "ToBtns3", choices, "cake/say_pick_pieces");
    for (int i = 0; const Node button : bar.buttons) button.onClick(step, &DecorationLvl5::ParticleDrop, i++);
    step.ToBtns3 = bar.panel;
    step.ParticelDropClip = "cake/pancake_pieces";
    // Its children are the kinds of pieces, lying on the top.
    step.DropParticle = lying;
    step.nextBtns1 = nextButton(corners).onClick(step, &DecorationLvl5::NextBtnFun).inactive();
}

void addFruits(DecorationLvl5& step, Node ui, Node board, const TopDecor& decor) {
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < kFruits.size(); ++i) {
        choices.push_back({fmt::format("fruit_{}", i), art(kFruits[i]), i + 1 == kFruits.size()});
    }
    const ChoiceGrid bar = choiceBar(ui, "ToBtns2", choices, "cake/say_pick_fruit");
    for (int i = 0; const Node button : bar.buttons) button.onClick(step, &DecorationLvl5::FruitDrop, i++);
    step.ToBtns2 = bar.panel;
    step.currentFruitSelect = decor.fruits;
    step.coneFinishparticel2 = board.particles("fruitDone", starBurst(1.5f)).at(0, kTopY + 80).order(kBurstOrder);
}

void addStands(DecorationLvl5& step, Node ui, Node stage) {
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < kStands.size(); ++i) {
        choices.push_back({fmt::format("stand_{}", i), standArt(i), i + 1 == kStands.size()});
        step.Racketed.push_back(
            stage.sprite(fmt::format("stand_{}", i), standArt(i)).at(kStandUnder).order(kStandOrder).inactive());
    }
    const ChoiceGrid bar = choiceBar(ui, "ToBtns4", choices, "cake/say_pick_stand");
    for (int i = 0; const Node button : bar.buttons) button.onClick(step, &DecorationLvl5::SeletedRacketd, i++);
    step.ToBtns4 = bar.panel;
}

/// A part of the cake on the stand: its drawing where it lands, and the places it falls from and to.
DroppingPart cakePart(Node stage, std::string_view name, Vec2 at, float from, int order) {
    const Node part = stage.sprite(name, art(name)).at(at).order(order).inactive();
    const Node start = stage.child(fmt::format("{} start", name)).at(at + Vec2{0, from});
    const Node target = stage.child(fmt::format("{} target", name)).at(at);
    return {.part = part, .start = start, .target = target};
}

/// The seven parts, in their places on the stand, each falling from above the screen.
void addParts(DecorationLvl5& step, Node stage) {
    constexpr float kFromAbove = 1500;
    const auto keep = [](DroppingPart& field, DroppingPart made) {
        const float duration = field.duration;
        field = made;
        field.duration = duration;
    };
    keep(step.bottomPlate, cakePart(stage, "plate", kPlateUnder, kFromAbove, kPlateOrder));
    keep(step.leftCakeBottom, cakePart(stage, "left_bottom", {0, 0}, kFromAbove, kBottomOrder));
    keep(step.rightCakeBottom, cakePart(stage, "right_bottom", {0, 0}, kFromAbove, kBottomOrder));
    keep(step.centerCakeBottom, cakePart(stage, "centre_bottom", {0, 0}, kFromAbove, kCentreBottomOrder));
    keep(step.leftCakeTop, cakePart(stage, "left_top", {0, 0}, kFromAbove, kTopOrder));
    keep(step.rightCakeTop, cakePart(stage, "right_top", {0, 0}, kFromAbove, kTopOrder));
    keep(step.centerCakeTop, cakePart(stage, "centre_top", {0, 0}, kFromAbove, kCentreTopOrder));
    // The tops carry the coating, and the middle one what went on it.
    const std::array<std::pair<DroppingPart*, std::string_view>, 3> tops = {
        {{&step.leftCakeTop, "coat_left"}, {&step.rightCakeTop, "coat_right"}, {&step.centerCakeTop, "coat_centre"}}};
    for (const auto& [part, coat] : tops) {
        const Node look = Node(*part->part).sprite(coat, coated(coat, kCoatings[0])).order(kCoatOrder);
        step.coatedLooks.push_back(look.get<SpriteRenderer>());
    }
    const Node middle(*step.centerCakeTop.part);
    const TopDecor decor = topDecor(middle, middle);
    for (const Ref<Object>& group : decor.pieces) group->setActive(false);
    step.partPieces = decor.pieces;
    step.partFruits = decor.fruits;
    addTemplate(std::string(kLandingPuff),
                [](Node parent) { return parent.particles("puff", landingPuff()).order(kBurstOrder); });
    step.dropEffect = std::string(kLandingPuff);
    step.partFinishClipDroped = "cake/pancake_lands";
}

void addFinish(DecorationLvl5& step, Node ui, Node stage) {
    step.FinalParticle =
        ui.particles("FinalParticle", confettiRain()).anchor(Anchor::Top).at(0, 40).layer(Layer::Layer3);
    step.FinalParticle5 = stage.particles("FinalParticle5", starBurst(2.5f)).at(0, 150).order(kBurstOrder);
    step.FinishAudioClip = "cake/pancake_cake_done";
}

}  // namespace

void buildDecorationLvl5(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kNewLevel);
    dressKitchen(frame.ui, {{"cake/dressing/plant", kFarLeft}, {"cake/dressing/cookie_jar", kFarRight}});
    frame.ui.child("level").add<Lvl5Controller>().ScaneName = std::string(kCakeHomeScene);
    const Node corners = stage.canvas("buttons").layer(Layer::Layer4);
    auto& step = frame.ui.child("decoration").add<DecorationLvl5>();
    const Node board = addBoard(step, frame.ui);
    addCoating(step, board);
    addCone(step, frame.ui, board);
    addFillerButton(step, frame.ui);
    addCoatingBar(step, frame.ui);
    const Node lying = board.child("DropParticle").inactive();
    const TopDecor decor = topDecor(lying, board);
    addPieces(step, frame.ui, corners, board, lying);
    addFruits(step, frame.ui, board, decor);
    const Node standing = frame.ui.child("on the stand").at(kCakeAt).scale(kCakeScale);
    addStands(step, frame.ui, standing);
    addParts(step, standing);
    addFinish(step, frame.ui, standing);
    designOrderCard(frame.ui, frame.design);
}

}  // namespace pipkin
