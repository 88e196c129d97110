// The burger mode's own hub: a carousel of three cards, each of which starts the chain at its dish.

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/kit/chain.h"
#include "modes/burger/kit/scene_buttons.h"
#include "modes/burger/selection/selection.h"

namespace pipkin {
namespace {

using Grelvane::nxt_btn;

constexpr std::string_view kBurgerCard = "burger";

// High enough that Play, which leaves the screen, stays well clear of the bottom edge, where wrists rest.
constexpr Vec2 kFrontSlot{0, 30};
constexpr Vec2 kLeftSlot{-640, 40}, kRightSlot{640, 40};
constexpr float kArrowY = -415;
// On a card.
constexpr Vec2 kDishFoot{0, -245};
constexpr Vec2 kPlayBadgeAt{0, -318};
constexpr Vec2 kShadowOffset{12, -22};
/// A side card is built small, and its drawings must stay sharp when it comes to the front.
constexpr float kZoom = 1.2f;

struct Card {
    std::string_view name;
    std::string_view dish;
    std::string_view cheer;
    std::uint32_t sky, table, outline;
    Vec2 slot;
    Ref<Object> SwapSelection::*place;
    void (nxt_btn::*begin)();
    /// The card that the carousel offers the next time, once this one's dish has begun.
    int offerNext;
};

constexpr Card kCards[] = {
    {"FriesMaking", "burger/selection/fries", "burger/say_fries", 0xC6EFA6, 0x96DE74, 0x3E8F3A, kLeftSlot,
     &SwapSelection::FriesButton, &nxt_btn::LoadFriesScene, SwapSelection::kOfferColdDrink},
    {kBurgerCard, "burger/selection/burger", "hub/say_burger", 0xA8DBFF, 0x74C2FF, 0x2F7FC1, kFrontSlot,
     &SwapSelection::BurgerButton, &nxt_btn::wait_fun, SwapSelection::kOfferFries},
    {"colddrink", "burger/selection/drink", "burger/say_cold_drink", 0xD6C6FF, 0xB79BFF, 0x7554CF, kRightSlot,
     &SwapSelection::ColdDrinkButton, &nxt_btn::LoadColdDrinkScene, SwapSelection::kOfferBurger},
};

Art frameOf(const Card& card) {
    return Art("burger/selection/card", {{0xFFB3CE, card.sky}, {0xFF8FB5, card.table}, {0xD14A7E, card.outline}})
        .sharpAt(kZoom);
}

/// The badge beats all the time, and the dishes take turns to wiggle.
Clip idleClip(Node dish, Node badge, float turn) {
    return Clip{3}
        .on(dish)
        .rotate({{turn, 0}, {turn + 0.2f, 4}, {turn + 0.5f, -4}, {turn + 0.75f, 2}, {turn + 0.9f, 0}})
        .stretch({{turn, {1, 1}}, {turn + 0.35f, {0.98f, 1.05f}}, {turn + 0.9f, {1, 1}}})
        .on(badge)
        .scale({{0, 0.85f}, {0.75f, 0.95f}, {1.5f, 0.85f}, {2.25f, 0.95f}, {3, 0.85f}})
        .loop();
}

/// The carousel moves the card, and the fly-in the panel on it, so the two can run at once. Returns the panel.
Node addCard(SwapSelection& carousel, BurgerSelectionScene& scene, int index) {
    const Card& card = kCards[index];
    const Node holder = Node(carousel.object()).child(card.name).at(card.slot);
    holder.scale(card.slot == kFrontSlot ? SwapSelection::kFrontScale : SwapSelection::kSideScale);
    carousel.*card.place = holder;
    const Node panel = holder.button("panel", frameOf(card)).audio("common/pop");
    // It rides under its own panel, so that it shows nowhere before the panel has come.
    scene.shadows[index] =
        panel.sprite("shadow", frameOf(card)).at(kShadowOffset).order(-1).tint(rgb(0x4A2C2A)).alpha(0);
    const Node dish = panel.sprite("dish", Art(card.dish).sharpAt(kZoom)).pivot(Anchor::Bottom).at(kDishFoot);
    const Node badge = panel.image("play", Art("common/play").sharpAt(kZoom)).at(kPlayBadgeAt).scale(0.85f);
    scene.gameLevels[index] = panel.animate(idleClip(dish, badge, float(index))).off<Animator>();

    auto& starter = panel.add<nxt_btn>();
    starter.particle = sparkles(panel, 2.4f);
    starter.onLoaded = [offer = card.offerNext] { SwapSelection::LevelControl = offer; };
    if (card.name == kBurgerCard) {
        starter.scene_name = burgerChain::kChopping.scene;
        panel.onClick(carousel, &SwapSelection::ReportBurgerSelection);
    }
    return panel.onClick(starter, card.begin)
        .onClick(scene, &BurgerSelectionScene::sceneCompletedFun)
        .onClick([dish, cheer = Sound(card.cheer)] {
            bounce(dish);
            playSound(cheer);
        });
}

Node addArrow(Node canvas, std::string_view name, float x) {
    return canvas.button(name, "hub/buttons/turn")
        .at(x, kArrowY)
        .scale(1.25f)
        .onClick([swish = Sound("common/whoosh")] { playSound(swish); });
}

/// Comes once the panels have landed. Returns what hides it for good.
Node addHand(Node canvas) {
    const Node holder = canvas.child("hint").at(kFrontSlot + kPlayBadgeAt * SwapSelection::kFrontScale);
    const Node hand = tapHand(holder, "burger/say_pick_dish").at(25, 10).angle(35).inactive();
    return holder.animate(Clip{1}.on(hand).active({{1, true}}));
}

/// The scene stays a moment after a choice, in which a second tap must not overtake the first.
void firstTapWins(const Refs<Button>& buttons, Node hand) {
    for (const auto& button : buttons) {
        button->onClick.connect([buttons, hand] {
            each::setEnabled(buttons, false);
            hand->setActive(false);
        });
    }
}

}  // namespace

void buildBurgerSelectionScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/places/stall");
    stage.marginColour(rgb(0xFFE9AE));
    auto& leave = frame.back.add<nxt_btn>();
    leave.scene_name = kHubScene;
    frame.back.onClick(leave, &nxt_btn::back_fun).onClick(&SwapSelection::ReportBack);

    auto& scene = stage.root(kBurgerSelectionScene).add<BurgerSelectionScene>();
    auto& carousel = frame.ui.child("carousel").add<SwapSelection>();
    Refs<Button> waysOut{frame.back};
    for (int i = 0; i < std::ssize(kCards); ++i) waysOut.push_back(addCard(carousel, scene, i));
    carousel.BackBtn = addArrow(frame.ui, "previous", kLeftSlot.x).flipX().onClick(carousel, &SwapSelection::Previous);
    carousel.NextBtn = addArrow(frame.ui, "next", kRightSlot.x).onClick(carousel, &SwapSelection::Next);
    firstTapWins(waysOut, addHand(frame.ui));
}

}  // namespace pipkin
