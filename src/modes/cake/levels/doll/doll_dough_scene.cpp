// The doll cake's first scene: a ball of pink fondant lies on the floured table, and the child rolls it flat with
// the pin into the sheet that will be the doll's skirt.

#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/doll/doll_dough.h"
#include "modes/cake/levels/doll/doll_order_card.h"
#include "modes/cake/levels/doll/doll_scenes.h"
#include "modes/cake/levels/doll/lvl4_controller.h"
#include "modes/cake/steps/rolling_pin.h"

namespace pipkin {
namespace {

constexpr int kDollDesign = 4;

/// The table's work is raised and enlarged a little, to fill the frame.
constexpr Vec2 kTableWorkAt{0, 160};
constexpr float kTableWorkScale = 1.1f;
/// The floured patch of the table, where the dough lies.
constexpr Vec2 kTableAt{0, -650};
/// The pin's place on the dough, and where it comes from and goes back to.
constexpr Vec2 kPinOnDough{0, -640}, kPinAway{1150, -640};
/// The rolling bar's place below the banner and clear of the order card, and out of sight above the tallest screen.
constexpr Vec2 kBarAt{140, 490}, kBarAway{140, 1300};

/// The dough shows alone for a moment before the pin comes.
constexpr float kPinComesAfter = 0.9f;
/// How long the dough takes to roll flat, held.
constexpr float kRollSeconds = 4;
/// From here on the rolling goes on by itself.
constexpr float kRollsOnAfter = 3.4f;

/// The ball of dough, which squashes as it is rolled and gives way to the sheet, and the sheet, which spreads out to
/// the edges of the flour. Each changes only while the pin is held; the bar fills with the sheet.
Node addDough(Node ui, DoghDragScripts_3& step, const RollingBar& bar) {
    const Node dough = ui.child("dough").at(kTableAt).order(20);
    const Node layers = dough.child("layers");
    const Node sheet = layers.sprite("sheet", "cake/doll/dough_sheet").at(0, -10).scale(0.45f, 0.4f).alpha(0);
    const Node ball = dough.sprite("ball", "cake/doll/dough_ball").pivot(Anchor::Bottom).at(0, -110).scale(0.85f);

    Clip squash{kRollSeconds};
    squash.on(ball)
        .stretch({{0, {0.85f, 0.85f}}, {1.4f, {1.05f, 0.55f}}, {2.6f, {1.25f, 0.25f}}})
        .fade({{2.2f, 1}, {2.6f, 0}});
    step.DoeAnim = ball.animate(squash).off<Animator>();

    Clip spread{kRollSeconds};
    spread.on(sheet)
        .stretch({{0, {0.45f, 0.4f}}, {1.4f, {0.7f, 0.6f}}, {kRollSeconds, {1.25f, 1.2f}}})
        .fade({{0.2f, 0}, {0.6f, 1}})
        .on(bar.fill)
        .fill({{0, 0}, {kRollSeconds - 0.2f, 1}});
    step.FinallayerAnim = {layers.animate(spread).off<Animator>().get<Animator>()};
    return dough;
}

/// A soft wobble of the dough as the scene opens, so that the child sees it alone; then the pin rolls in, which
/// starts the step, and the bar comes down.
void addOpening(Node dough, const Pin& pin, const RollingBar& bar) {
    Clip opening{kPinComesAfter};
    opening.stretch({{0.1f, {1, 1}}, {0.3f, {1.1f, 0.9f}}, {0.7f, {1, 1}, Ease::OutBack}})
        .sound(kPinComesAfter, "cake/pin_comes_in")
        .on(pin.area)
        .active({{0, false}, {kPinComesAfter, true}})
        .on(bar.bar)
        .active({{0, false}, {kPinComesAfter, true}});
    dough.animate(opening);
}

void addRolling(DoghDragScripts_3& step, const Pin& pin, Node ui) {
    step.RullerRectTransfrom = pin.root;
    step.Pos = kPinOnDough;
    step.InitialPos = kPinAway;
    step.Indicator = pin.hand;
    step.RupingParticle = ui.particles("flour puffs", flourPuffs()).at(kTableAt + Vec2{0, -20}).order(kPinOrder - 1);
    step.RubingClip = pin.root.sound("cake/dough_rolling");
    step.ToolFinash = pin.root.sound("common/success");
    step.FlourFinishParticle = sparkles(ui, 1.8f).at(kTableAt).order(kPinOrder + 1);
    // The way on to the batter is where the controller may fit an interstitial in.
    step.canInter = true;

    Clip rolling = rollToAndFro(pin.roller, kRollSeconds, 170, 35);
    rolling.event(kRollsOnAfter, step, &DoghDragScripts_3::DisbaleOnUp)
        .event(kRollSeconds, step, &DoughRolling::EndOfParticle)
        .sound(kRollSeconds, "cake/pin_goes_back");
    step.LayerRubbingAnim = pin.root.animate(rolling).off<Animator>().get<Animator>();
}

}  // namespace

void buildDoughPrePareLvl4(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kDollDesign);
    const Node ui = frame.ui.child("work").at(kTableWorkAt).scale(kTableWorkScale);
    ui.child("level controller").add<Lvl4Controller>().ScaneName = "Flour";
    dressKitchen(frame.ui, {{"cake/dressing/canisters", kBackLeft},
                            {"cake/dressing/teapot", kBackRight},
                            {"cake/dressing/cookie_jar", kFarLeft},
                            {"cake/dressing/plant", kFarRight}});
    pastryBoard(ui, kTableAt);

    const RollingBar bar = rollingBar(ui, kBarAt, kBarAway);
    const Pin pin = rollingPin(ui, kPinAway, "cake/say_hold_rolling_pin");
    auto& rolling = pin.area.add<DoghDragScripts_3>();
    rolling.FillbarAnim = bar.bar;
    addRolling(rolling, pin, ui);
    addOpening(addDough(ui, rolling, bar), pin, bar);
    dollOrderCard(frame.ui);
}

}  // namespace pipkin
