#include "modes/cake/steps/sugar_cup.h"

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/sparkles.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

constexpr float kCupUpright = 117, kCupTipped = 222;
/// The cup's foot, under its middle, and its shadow's width.
constexpr float kCupFoot = 120, kCupShadow = 230;
constexpr Color kSugar = rgb(0xFFFFFF);

}  // namespace

void addSugarCup(Node ui, SugerDrop& step, Node bowl, Ref<Object> sugarLayer, const SugarCupPlaces& places) {
    const Node cup = ui.child("sugar cup").at(places.home).order(places.order).inactive();
    standingShadow(ui, cup, kCupShadow, places.home, kCupFoot).order(places.order - 2);
    step.FlourMoveTransform = cup;
    step.FlourInitialPos = places.home;
    step.FlourTargetPos = places.over;
    step.uprightAngle = kCupUpright;
    // The tipping part rests at its upright angle, and the picture inside it is turned back to stand straight.
    const Node holds = cup.child("holds").angle(kCupUpright);
    step.FlourHolds = holds;
    const Node picture = holds.child("picture").angle(-kCupUpright);
    // A soft ring behind the cup marks it as ready to tap.
    step.DragObject = picture.sprite("ready", "common/touch_ring").scale(1.6f).inactive();
    const Node heap = picture.sprite("heap", "cake/fondant/sugar_cup_heap");
    const Node picturedCup = picture.image("cup", "cake/fondant/sugar_cup").with<Button>();
    picturedCup.onClick(step, &SugerDrop::FlourBtnClickFun);
    step.Flourbtn = picturedCup.get<Button>();
    // It tips over the bowl, and the heap of sugar on it runs out while it pours.
    Clip tipping{3};
    tipping.rotate({{0, kCupUpright}, {0.6f, kCupTipped, Ease::OutBack}}).on(heap).fade({{1, 1}, {3, 0}});
    step.FlourAnim = holds.animate(tipping).off<Animator>();

    step.FlourIndicator = tapHand(cup, "cake/say_tap_sugar").at(10, -40).inactive();

    ParticleStyle grains = fallingGrains(kSugar, 380);
    grains.rate *= 1.5f;
    step.flourParticle =
        ui.particles("sugar falling", grains).at(places.over + Vec2{-130, -40}).order(places.order - 1);
    step.SugerBowlpart = sugarLayer;
    step.flourCame = cup.sound("cake/sugar_cup_lift");
    step.flourtab = cup.sound("common/tap");
    step.flourDrop = cup.sound("cake/sugar_pouring");
    step.flourOut = cup.sound("cake/sugar_cup_back");
    step.ToolFinash = cup.sound("common/success");
    step.FlourFinishParticle = sparkles(bowl, 1.6f).at(0, 80);
}

}  // namespace pipkin
