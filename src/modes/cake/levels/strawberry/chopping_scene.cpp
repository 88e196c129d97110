// The strawberry cake's chopping: a strawberry lies on the board; the child holds the big chop button and the knife
// chops it piece after piece, each piece flying into the bowl with a splash of juice and a leaf of its crown flying
// the other way. The knife can be swapped for the other one. When all is chopped the board and the bowl leave for
// the juicer.

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/props/choice_grid.h"
#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/levels/strawberry/chopping_steps.h"
#include "modes/cake/levels/strawberry/strawberry_scenes.h"
#include "platform/input.h"
#include "platform/rigid_body.h"

namespace pipkin {
namespace {

constexpr int kStrawberryDesign = 1;
constexpr std::string_view kNextScene = "StrawberryJuicer";

// In the work's pixels, from the middle of the frame; the board and all on it are in the pad's. The board stands on
// the back of the worktop, the bowl on its front.
constexpr Vec2 kBoardAt{-50, -160};
/// The crown end of the strawberry, and its middle line, on the board.
constexpr float kBerryLeft = -270, kBerryY = 20, kBerryHalfHeight = 130;
/// Where the strawberry is cut, from its crown end, in its drawing's pixels: the tip is cut off first.
constexpr std::array kCuts{560.0f, 448.0f, 347.0f, 246.0f, 146.0f, 0.0f};
constexpr int kPieces = int(kCuts.size()) - 1;
/// Before its cut a piece hops this far from the rest, to leave room for the knife.
constexpr float kHopAside = 26;
/// The crown's leaves, one per cut: where each grows from the crown end and how it leans.
constexpr std::array<Vec2, kPieces> kLeafAt{{{-8, 70}, {-30, 36}, {-38, -4}, {-30, -44}, {-8, -76}}};
constexpr std::array<float, kPieces> kLeafAngle{55, 25, 0, -25, -55};
/// A loosened leaf stands out from the crown a little.
constexpr float kLeafLoosens = 22;
constexpr Vec2 kKnifeRest{330, 300};
constexpr Vec2 kBowlAt{290, -560};
constexpr float kBowlScale = 0.6f;
/// The bowl's rim and its inside, from its middle, in the work's pixels.
constexpr float kRimY = 30, kInsideHalfWidth = 170, kBottomY = -20;
/// The pieces shrink as they fly, and shrink less in the bowl, which holds them larger.
constexpr float kInBowlScale = 1.45f;
constexpr Vec2 kChopAt{-220, -640};
constexpr Vec2 kKnivesAt{300, 760};
constexpr float kKnifePitch = 230, kKnifeTile = 210;

constexpr int kBoardOrder = 4, kBowlBackOrder = 6, kPieceOrder = 10, kLeafOrder = 16, kKnifeOrder = 20,
              kBowlFrontOrder = 30, kJuiceOrder = 32, kButtonOrder = 40;

/// The collision layers: the pieces meet each other and the bowl, the leaves meet nothing.
constexpr int kPieceBodies = 9, kLeafBodies = 10;
/// The pieces are round enough to roll into the bowl, about as wide as they are once shrunk.
constexpr float kPieceRadius = 40;
constexpr float kGravity = 9.81f;

Art knifeArt(int i) {
    return fmt::format("cake/strawberry/knife_{}", i);
}

void separateLayers() {
    for (int layer = 0; layer < kBodyLayers; ++layer) {
        physics2D().setLayersMeet(kPieceBodies, layer, layer == kPieceBodies);
        physics2D().setLayersMeet(kLeafBodies, layer, false);
    }
}

Vec2 pieceAt(int i) {
    const float from = kCuts[std::size_t(i) + 1], to = kCuts[std::size_t(i)];
    return {kBerryLeft + (from + to) / 2, kBerryY};
}

/// How heavy a piece is, so that its cut's throw lands it in the bowl: the throw grows by a tenth with each cut.
float densityToLand(int i, Vec2 from, Vec2 bowl) {
    const float force = 2 + 0.1f * float(i);
    const Vec2 impulse{force * 1.25f, force};
    const Vec2 start = from / kPixelsPerUnit, rim = (bowl + Vec2{0, kRimY}) / kPixelsPerUnit;
    // With v = impulse / m: x lands when t / m = (rim.x - start.x) / impulse.x, and y falls to the rim by then.
    const float tOverM = (rim.x - start.x) / impulse.x;
    const float t = std::sqrt(2 * (start.y + impulse.y * tOverM - rim.y) / kGravity);
    const float mass = t / tOverM;
    const float radius = kPieceRadius / kPixelsPerUnit;
    return mass / (kPi * radius * radius);
}

/// The strawberry in its pieces, and the leaves of its crown; each waits for its cut with its body asleep.
void addStrawberry(Node pad, strawberryChoppingRef& step) {
    const Node berry = pad.child("strawberry");
    for (int i = 0; i < kPieces; ++i) {
        const Vec2 at = pieceAt(i);
        const Node piece = berry.sprite(fmt::format("piece_{}", i), fmt::format("cake/strawberry/piece_{}", i))
                               .at(at)
                               .order(kPieceOrder + i);
        auto& body = piece.add<RigidBody2D>();
        body.radius = kPieceRadius;
        body.layer = kPieceBodies;
        body.density = densityToLand(i, kBoardAt + at + Vec2{kHopAside, 0}, kBowlAt);
        body.bounciness = 0.1f;
        body.friction = 0.8f;
        body.setEnabled(false);
        if (i == kPieces - 1) {
            // The stalk stays on the crown end when its leaves have flown.
            piece.sprite("stalk", "cake/strawberry/stem")
                .pivotAt(84, 24)
                .at(kBerryLeft + 14 - at.x, kBerryY - at.y)
                .order(kLeafOrder - 1);
        }
        step.strawberryPieces.push_back(piece);
        step.PiecessPosition.push_back({at + Vec2{kHopAside, 0}, Vec2{1}});
        const float edge = kBerryLeft + kCuts[std::size_t(i) + 1];
        step.knifePositions.push_back({{edge + kHopAside / 2, kBerryY + kBerryHalfHeight + 40}, kBerryY - 118});
    }
    const Vec2 crown{kBerryLeft + 14, kBerryY};
    for (int i = 0; i < kPieces; ++i) {
        const Vec2 at = crown + kLeafAt[std::size_t(i)];
        const float lean = kLeafAngle[std::size_t(i)] * kPi / 180;
        const Node leaf = berry.sprite(fmt::format("leaf_{}", i), "cake/strawberry/leaf")
                              .pivotAt(120, 40)
                              .at(at)
                              .angle(kLeafAngle[std::size_t(i)])
                              .order(kLeafOrder);
        auto& body = leaf.add<RigidBody2D>();
        body.radius = 30;
        body.layer = kLeafBodies;
        body.setEnabled(false);
        step.LeafPieces.push_back(leaf);
        step.LeafPosition.push_back({at + kLeafLoosens * Vec2{-std::cos(lean), -std::sin(lean)}, Vec2{1}});
    }
}

/// A static box of the bowl's inside, for the pieces to land on.
void bowlWall(Node bowl, std::string_view name, Vec2 at, Vec2 size) {
    auto& wall = bowl.child(name).at(at).add<RigidBody2D>();
    wall.motion = RigidBody2D::Motion::Static;
    wall.shape = RigidBody2D::Shape::Box;
    wall.size = size;
    wall.layer = kPieceBodies;
}

/// The board with the strawberry and a sprig of leaves; it leaves at the end.
void addBoard(Node work, strawberryChoppingRef& step) {
    const Node pad = work.child("cutting pad");
    step.CuttingPad = pad;
    const Node board = pad.child("board").at(kBoardAt);
    groundShadow(board, 860).at(0, -170);
    board.sprite("wood", "cake/strawberry/board").order(kBoardOrder);
    step.leavesObj = board.sprite("sprig", "cake/strawberry/sprig").at(310, 120).order(kBoardOrder + 1);
    addStrawberry(board, step);
}

/// The bowl in front of the board, which catches the pieces and keeps them when the board leaves.
void addBowl(Node work, strawberryChoppingRef& step) {
    const Node bowl = work.child("bowl").at(kBowlAt);
    groundShadow(bowl, 380).at(0, -140);
    bowl.sprite("back", "common/bowls/yellow_back").scale(kBowlScale).order(kBowlBackOrder);
    bowl.sprite("front", "common/bowls/yellow_front").scale(kBowlScale).order(kBowlFrontOrder);
    bowlWall(bowl, "bottom", {0, kBottomY}, {2 * kInsideHalfWidth, 24});
    bowlWall(bowl, "left", {-kInsideHalfWidth - 10, 40}, {20, 140});
    bowlWall(bowl, "right", {kInsideHalfWidth + 10, 40}, {20, 140});
    step.thrownParent = bowl.child("pieces").scale(kInBowlScale);
}

ParticleStyle juice() {
    return {.art = {"cake/strawberry/juice_drop"},
            .burst = 14,
            .area = {30, 20},
            .life = {0.45f, 0.7f},
            .speed = {260, 520},
            .direction = {30, 150},
            .gravity = 1600,
            .scale = {0.5f, 1},
            .spin = {-180, 180},
            .fadeOut = 0.25f};
}

/// The knife over the board, in a holder that the tutorial bobs, and the juice where it chops.
void addKnife(Node work, strawberryChoppingRef& step) {
    const Node pad(Ref<Object>(step.CuttingPad));
    const Node holder = pad.child("knife holder").at(kBoardAt);
    step.KnifePostion = holder;
    step.KnifeInitialPositionToturial = kBoardAt;
    step.Knifenim =
        holder.animate(Clip{0.9f}.moveBy({{0, {0, 0}}, {0.3f, {0, -60}, Ease::InQuad}, {0.9f, {0, 0}}}).loop())
            .off<Animator>()
            .get<Animator>();
    // Its origin is the middle of its edge, which is what comes down onto the board.
    const Node knife = holder.sprite("knife", knifeArt(0)).pivotAt(85, 450).at(kKnifeRest).order(kKnifeOrder);
    step.knifeObj = knife;
    step.KnifeInitialPosition = kKnifeRest;
    step.cutPartice = work.particles("juice", juice()).order(kJuiceOrder);
    step.NifeChop = "cake/strawberry_chop";
    step.Strabaryswip = "cake/strawberry_fly";
}

/// The big chop button, with its tutorial: a ring that calls to it and the hand that holds it.
void addChopButton(Node work, strawberryChoppingRef& step) {
    const Node button = work.image("chop button", "cake/strawberry/chop_button")
                            .at(kChopAt)
                            .order(kButtonOrder)
                            .with<Button>()
                            .inactive();
    button.get<SpriteRenderer>().catchesTouches = true;
    button.onPress(step, &StrawberryKnife::choppingBtnFun_OnMouseDown);
    button.onRelease(step, &StrawberryKnife::choppingBtnFun_OnMouseUp);
    step.choppingBtn = button;
    // The ring goes with the button, so that it never calls to a button that is away.
    step.TotorialHolds = button.sprite("tutorial ring", "common/touch_ring")
                             .scale(2.1f)
                             .order(kButtonOrder - 1)
                             .animate(Clip{1}.scale({{0, 2.1f}, {0.5f, 2.5f}, {1, 2.1f}}).loop())
                             .inactive();
    step.TotorialHolds2 = holdHand(button, "cake/say_hold_to_chop").at(40, -30).inactive();
}

/// The button that opens the knife choice, and the two knives, both free, with a hand on the first.
void addKnifeChoice(Node work, strawberryChoppingRef& step) {
    const Node options = work.image("knife swap", "cake/strawberry/knife_button")
                             .at(kKnivesAt + Vec2{kKnifePitch / 2, 0})
                             .order(kButtonOrder)
                             .with<Button>();
    options.onClick(step, &StrawberryKnife::knifeOptionsButton);
    step.knifeOptionsBtn = options;
    for (int i = 0; i < 2; ++i) {
        const Node button = choiceButton(work, {fmt::format("knife_{}", i), knifeArt(i)}, kKnifeTile)
                                .fit(Vec2(kKnifeTile * 0.9f))
                                .at(kKnivesAt + Vec2{(float(i) - 0.5f) * kKnifePitch, 0})
                                .order(kButtonOrder);
        const Clip in = Clip{0.4f}.scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}}).fade({{0, 0}, {0.2f, 1}});
        const Clip out = Clip{0.3f}.scale({{0, 1}, {0.3f, 0, Ease::InBack}});
        button.animate(i == 0 ? "knifesOptionAnimBack" : "knife_2OptionFadeBack", in)
            .animate(i == 0 ? "knifesOptionAnim" : "knife_2OptionFade", out)
            .inactive();
        if (i == 0) button.onClick(step, &StrawberryKnife::knifeOption_1_Fun);
        if (i == 1) button.onClick(step, &StrawberryKnife::knifeOption_2_Fun);
        step.knifeBtns.push_back(button.get<Animator>());
        step.knifesOptionSprites.push_back(knifeArt(i));
    }
    // The hand comes to the first knife once the knives can be picked, and goes with the choice.
    const Node first(Ref<Object>(step.knifeBtns[0]->object()));
    const Node hand = tapHand(first, "cake/say_pick_knife").at(20, -40).inactive();
    options.onClick([&step, hand = Ref<Object>(hand)] { step.after(0.5f, [hand] { hand->setActive(true); }); });
    for (const Ref<Animator>& knife : step.knifeBtns) {
        Node(knife->object()).onClick([hand = Ref<Object>(hand)] { hand->setActive(false); });
    }
}

}  // namespace

void buildStrawberryCutting2(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kStrawberryDesign);
    dressKitchen(frame.ui, {{"cake/dressing/flowers", kFarLeft}, {"cake/dressing/cookie_jar", kFarRight}});
    separateLayers();
    const Node work = frame.ui.child("work");

    const Node stepObject = work.child("chopping step").inactive();
    auto& step = stepObject.add<strawberryChoppingRef>();
    step.ScaneName = kNextScene;
    step.CanIner = true;
    addBoard(work, step);
    addBowl(work, step);
    addKnife(work, step);
    addChopButton(work, step);
    addKnifeChoice(work, step);
    stepObject->setActive(true);
    designOrderCard(frame.ui, kStrawberryDesign);
}

}  // namespace pipkin
