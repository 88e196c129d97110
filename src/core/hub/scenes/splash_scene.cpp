/*
 * Opens with the logo, four dishes and a simmering pot, and after a delay asks for the player's
 * age. The loading bar's script keeps the age gate in heldBy and is itself the Callback of
 * SplashManager, so it is made before both. In the gate a tile picks the age group and moves the
 * pointing hand on to the tick, whose tap calls Continue.
 */
#include "core/dialogs/system_dialogs.h"
#include "core/hub/age_gate.h"
#include "core/hub/scenes/pieces.h"
#include "core/hub/scenes/popups.h"
#include "core/hub/scenes/scenes.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "monetization/splash_manager.h"

namespace pipkin {
namespace {

/// The logo has the screen to itself until the gate opens.
constexpr float kGateDelay = 1.8f;
constexpr float kAgeSpacing = 330;

// `name` serves twice: as the button's name and as the file name of the child's picture under
// hub/gate.
struct AgeGroup {
    std::string_view name, label;
    void (AgeGate::*choose)();
};

constexpr std::array<AgeGroup, 3> kAgeGroups{{
    {"age_3_to_5", "3 - 5", &AgeGate::Set3To5},
    {"age_6_to_8", "6 - 8", &AgeGate::Set6To8},
    {"age_9_or_above", "9 +", &AgeGate::Set9ToAbove},
}};

void addLogoAndDishes(Node canvas) {
    canvas.sprite("logo", "hub/splash/logo")
        .at(0, 280)
        .animate("arrive", Clip{0.7f}.scale({{0, 0}, {0.7f, 1, Ease::OutBack}}).sound(0.05f, "hub/jingle").then("sway"))
        .animate("sway",
                 Clip{3}.rotate({{0, 0}, {0.75f, 1.5f, Ease::OutSine}, {2.25f, -1.5f}, {3, 0, Ease::InSine}}).loop());

    constexpr std::array<std::pair<std::string_view, float>, 4> kDishes{
        {{"cake", -750}, {"icecream", -410}, {"burger", 410}, {"donut", 750}}};
    float arrival = 0.4f;
    for (const auto& [mode, x] : kDishes) {
        // The dishes arrive at 0.4, 0.6, 0.8 and 1 s, so the last is fully grown at 1.4 s, before
        // the gate opens at 1.8 s. The final key repeats the node's own scale of 0.8.
        canvas.sprite("dish", cardLook(mode).picture)
            .pivot(Anchor::Bottom)
            .at(x, -365)
            .scale(0.8f)
            .animate(Clip{arrival + 0.4f}.scale({{arrival, 0}, {arrival + 0.4f, 0.8f, Ease::OutBack}}));
        arrival += 0.2f;
    }
    simmeringPot(canvas).at(0, -360).scale(0.76f);
}

Node addAgeGate(Node canvas) {
    const Node holder = canvas.child("AgeGate");
    auto& gate = holder.add<AgeGate>();
    gate.Radio = "hub/gate/radio";
    gate.RadioActive = "hub/gate/radio_active";

    const Popup dialog = popup(holder, "AgeDialog", "How old are you?");
    const Node tick = dialog.board.button("Continue", "common/tick").at(0, -320).onClick(gate, &AgeGate::Continue);
    const Node tickHand = tapHand(tick, "common/say_tap_tick").at(20, 0).angle(50).inactive();
    // Starts out at the first tile, whose x is -kAgeSpacing.
    const Node groupHand = tapHand(dialog.board, "hub/say_how_old").at(85 - kAgeSpacing, -10);

    float x = -kAgeSpacing;
    for (const AgeGroup& group : kAgeGroups) {
        const Node tile = dialog.board.button(group.name, gate.Radio).at(x, -28).onClick(gate, group.choose);
        const Node child = tile.sprite("child", fmt::format("hub/gate/{}", group.name)).at(0, 36);
        tile.text("label", group.label, 66).at(0, -126);
        // Runs besides the group's own handler. The nodes are copied into it, since it outlives
        // this loop. Tapping another tile afterwards leaves the hands as they are.
        tile.onClick([=] {
            bounce(child);
            groupHand->setActive(false);
            tickHand->setActive(true);
        });
        gate.Buttons.push_back(tile);
        x += kAgeSpacing;
    }
    // The clip sits on the holder because popup returns an inactive root, which could not wake
    // itself.
    return holder.animate(Clip{kGateDelay}.on(dialog.root).active({{kGateDelay, true}}));
}

}  // namespace

void buildSplashScene(Stage& stage) {
    stage.backdrop("hub/splash/backdrop");
    stage.marginColour(rgb(0xFFE9B0));
    const Node canvas = stage.canvas("Canvas").with<PrivcyPolicyPanelDrop>();
    addLogoAndDishes(canvas);

    auto& bar = canvas.add<SplashLoadingDummy>();
    bar.LoadingBar = loadingBar(canvas, {0, -450});
    bar.heldBy = addAgeGate(canvas);
    canvas.add<SplashManager>().Callback = bar;
    canvas.child("AppOpenStandby").with<AppOpenStandby>();
    addSystemDialogs(stage);
}

}  // namespace pipkin
