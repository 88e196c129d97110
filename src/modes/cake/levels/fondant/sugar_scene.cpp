// The fondant cake's sugar: the bowl slides in with what the first scene put in it, a sugar cup comes up to it and
// is tapped, the sugar snows onto the batter, and the bowl slides on to the mixer.

#include "core/props/scene_frame.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fondant/decoration/order_card.h"
#include "modes/cake/levels/fondant/fondant_batter.h"
#include "modes/cake/levels/fondant/mixing_scenes.h"
#include "modes/cake/levels/fondant/sugar_bowl.h"
#include "modes/cake/steps/sugar_cup.h"

namespace pipkin {
namespace {

constexpr Vec2 kBowlAt{0, -90};
constexpr float kBowlScale = 1.2f;
/// The bowl comes in from the left, where the first scene's bowl left to, and goes on to the right.
constexpr Vec2 kBowlFrom{-1250, -90}, kBowlTo{1250, -90};
/// The cup waits off the right edge, and comes to a place above the bowl's right rim.
constexpr Vec2 kCupOff{820, 420}, kCupOver{250, 360};
constexpr int kToolOrder = 30;

/// The bowl's step starts once the scene is up, so that the bowl is seen sliding in; the bowl leans back as it
/// comes and rocks as it stops. The step's showing is its clip's last key, as the step hides itself again.
void comeInToBeSeen(Node steps, Node bowlStep, const FondantBowl& bowl) {
    constexpr float kComes = 0.6f, kSlide = 0.4f;
    steps.child("bowl coming").animate(Clip{kComes}.on(bowlStep).active({{0, false}, {kComes, true}}));
    steps.child("bowl rocking")
        .animate(Clip{kComes + kSlide + 0.6f}.on(bowl.root).rotate({{kComes, 0},
                                                                    {kComes + 0.15f, 7},
                                                                    {kComes + kSlide, -6, Ease::InOutSine},
                                                                    {kComes + kSlide + 0.2f, 3, Ease::InOutSine},
                                                                    {kComes + kSlide + 0.4f, -1.5f, Ease::InOutSine},
                                                                    {kComes + kSlide + 0.6f, 0, Ease::InOutSine}}));
}

}  // namespace

void buildFundateCakeSugar(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kCakeDefaultDesign);
    addLevelController(frame.ui, "FundateCakeMachineMaxing");
    dressKitchen(frame.ui, {{"cake/dressing/plant", kBackLeft},
                            {"cake/dressing/canisters", kBackRight},
                            {"cake/dressing/cookie_jar", kFarLeft},
                            {"cake/dressing/flowers", kFarRight}});
    const Node ui = frame.ui.child("work").at(kWorkAt);

    const FondantBowl bowl = fondantBowl(ui, kBowlFrom, kBowlScale);
    const FondantBatter batter = fondantBatter(bowl, 0);

    const Node steps = ui.child("steps");
    const Node sugarStep = steps.child("sugar step").inactive();
    auto& sugar = sugarStep.add<SugerDrop>();
    addSugarCup(ui, sugar, bowl.root, batter.sugar, {kCupOff, kCupOver, kToolOrder});

    // The bowl's step is an object of its own: it hides itself once the bowl is in, and the sugar step shows it
    // again to send the bowl on.
    const Node bowlStep = steps.child("sugar bowl step").inactive();
    auto& bowlIn = bowlStep.add<SugerMixingCameLvl3>();
    comeInToBeSeen(steps, bowlStep, bowl);
    bowlIn.BowlCame = bowl.root;
    bowlIn.CenterPosition = kBowlAt;
    bowlIn.TargetPositon = kBowlTo;
    bowlIn.suger = sugarStep;
    sugar.MixingBtn = bowlStep;
    fondantOrderCard(frame.ui);
}

}  // namespace pipkin
