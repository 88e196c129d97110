// The shared batter scene: a flour bag, three eggs and a cup of sugar come up to the bowl in turn and are tapped
// in; then a mixer is picked and held in the bowl until the batter is smooth, and the batter is poured into the
// round baking bowl, which goes on to the oven.

#include <fmt/format.h>

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/batter_kitchen.h"
#include "modes/cake/levels/batter/batter_scenes.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/steps/egg_breaks.h"
#include "modes/cake/steps/flour_drop.h"
#include "modes/cake/steps/pure_to_big_container.h"
#include "modes/cake/steps/sugar_cup.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

/// The design that the scene makes when it is opened by itself: the doll cake.
constexpr int kDollDesign = 4;
/// The work stands low in the frame, the bowl large on the worktop, so that the frame is full below the order card.
constexpr Vec2 kWorkAt{0, -60};
constexpr Vec2 kBowlAt{0, -90};
constexpr float kBowlScale = 1.3f;

/// The flour bag waits on the worktop, left of the bowl, and goes back there; the eggs and the cup come in from past
/// the right edge of the widest screen. Each tips over the bowl's right half.
constexpr Vec2 kBagOff{-330, -560}, kBagOver{255, 330};
/// The foot of the bag standing there, from its middle.
constexpr Vec2 kBagFoot{0, -135};
constexpr Vec2 kEggOff{1300, 260}, kEggOver{230, 215};
constexpr Vec2 kCupOff{1300, 420}, kCupOver{250, 360};
constexpr int kEggs = 3;
/// Where each egg's yolk lands in the bowl, in its own pixels.
constexpr Vec2 kYolks[kEggs] = {{-90, 40}, {70, 50}, {-10, 10}};
constexpr Color kFlour = rgb(0xFFFDF8);
/// The level without flour shows its bowl's heap as sugar.
constexpr Color kSugarHeap = rgb(0xFFF6FA);

/// The flour bag: it opens with a puff, tips, and the flour grows in the bowl.
void addFlour(Node work, const BatterBowl& bowl, FlourDrop& step, Node flourStep) {
    const Node bag = flourStep.child("flour bag").at(kBagOff).order(kToolOrder);
    step.shadow = groundShadow(flourStep, 230).at(kBagOff + kBagFoot).order(kToolOrder - 1);
    step.FlourMoveTransform = bag;
    step.FlourInitialPos = kBagOff;
    step.FlourTargetPos = kBagOver;
    // The tipping part rests at its upright angle, and the bag inside it is turned back to stand straight.
    const Node holds = bag.child("holds").angle(step.uprightAngle);
    step.FlourHolds = holds;
    const Node picture = holds.child("picture").angle(-step.uprightAngle);
    step.Dragobejct = picture.sprite("ready", "common/touch_ring").scale(1.9f).inactive();
    const Node sack = picture.image("bag", "donut/mixture/flour").with<Button>().off<Button>();
    sack.onClick(step, &FlourDrop::FlourBtnClickFun);
    step.Flourbtn = sack.get<Button>();
    const Node puff = holds.sprite("puff", "common/pour/puff").at(-10, 130).angle(49).tint(kFlour).scale(0);
    step.TopFlorAnim = puff.animate(Clip{0.5f}.scale({{0, 0}, {0.25f, 1.4f}, {0.5f, 0}})).off<Animator>();
    step.FlourAnim =
        holds.animate(Clip{0.6f}.rotate({{0, step.uprightAngle}, {0.6f, 80, Ease::OutBack}})).off<Animator>();
    step.FlourIndicator = tapHand(bag, "cake/say_tap_the_flour").at(15, -30).inactive();

    step.flourParticle =
        work.particles("flour falling", fallingGrains(kFlour, 330)).at(kBagOver + Vec2{-150, 20}).order(kToolOrder);
    step.BowBottomParticle = bowl.falling.particles("flour dust", powderDust(kFlour)).at(40, 40).order(kFallingOrder);
    step.flourCame = bag.sound("cake/lift");
    step.flourtab = bag.sound("common/tap");
    step.flourDrop = bag.sound("cake/flour_pouring");
    step.flourOut = bag.sound("cake/put_back");
    step.ToolFinash = bag.sound("common/success");
    step.FlourFinishParticle = sparkles(bowl.root, 1.6f).at(0, 80);
}

/// Where an egg's yolk lies in the bowl, hidden until it has fallen in.
Node yolk(const BatterBowl& bowl, int turn) {
    return bowl.contents.sprite(fmt::format("yolk {}", turn + 1), "icecream/mixture/yolk")
        .at(kYolks[turn])
        .scale(0.8f)
        .order(kInBowlOrder + 3)
        .inactive();
}

/// An egg that slides up to the rim: a tap knocks it on the rim until its shell cracks, and a second tap opens the
/// shell and drops the yolk into the bowl.
EggBreaks& addEgg(Node eggs, const BatterBowl& bowl, Node inBowl, int turn) {
    const Node egg = eggs.child(fmt::format("egg {}", turn + 1)).at(kEggOff).order(kToolOrder + turn);
    if (turn > 0) egg->setActive(false);
    auto& step = egg.add<EggBreaks>();
    step.EggMoveTransform = egg;
    step.EggInitialPos = kEggOff;
    step.EggTargetPos = kEggOver + Vec2{float(turn) * 20, 0};

    const Node crack = egg.child("crack");
    const Node whole = crack.image("egg", "icecream/mixture/egg").with<Button>().off<Button>();
    whole.onClick(step, &EggBreaks::FlourBtnClickFun);
    step.DragObject = whole.get<Button>();
    step.EggIndicator = tapHand(egg, "cake/say_tap_egg").at(10, -30).inactive();
    const Node shells = crack.child("shells").inactive();
    const Node bottom = shells.image("bottom", "icecream/mixture/shell_bottom");
    const Node top = shells.image("top", "icecream/mixture/shell_top");
    step.Flourbtn = shells.with<Button>().onClick(step, &EggBreaks::FlourBtnClickFun).off<Button>().get<Button>();
    step.EggIndicator2 = tapHand(egg, "cake/say_crack_egg").at(10, -20).inactive();

    step.EggInBowl = inBowl;
    const Node falling =
        bowl.falling.sprite("yolk falling", "icecream/mixture/yolk").scale(0.5f).order(kFallingOrder).inactive();
    const Vec2 from = (step.EggTargetPos + Vec2{-30, -60} - kBowlAt) / kBowlScale;

    // It knocks on the rim twice, and the second knock cracks it into two halves.
    auto& relay = shells.add<EggBreakAnim>();
    relay.eggBreaks = step;
    Clip knock{1.1f};
    knock.on(crack)
        .rotate({{0, 0}, {0.2f, 18}, {0.3f, -6}, {0.5f, 14}, {0.6f, -4}, {0.8f, 0}})
        .on(whole)
        .active({{0, true}, {0.6f, false}})
        .on(shells)
        .active({{0, false}, {0.6f, true}});
    knockCues(knock, relay);
    egg.animate("knock", knock).animate("open", eggOpening(top, bottom, falling, from, kYolks[turn], relay));
    egg.off<Animator>();
    step.Anim = step.Anim2 = egg.get<Animator>();
    step.Anim->onTrigger("dropEgg", "open");

    step.EggBreakClip = egg.sound("cake/egg_crack");
    step.EggBreakClip2 = egg.sound("cake/egg_crack_open");
    step.EggDropClip = egg.sound("cake/egg_drop");
    step.flourtab = egg.sound("common/tap");
    step.ToolFinash = egg.sound("common/success");
    step.FlourFinishParticle = sparkles(bowl.root, 1.6f).at(0, 80);
    return step;
}

/// Returns the first egg's object, and chains the last to `next`.
Node addEggs(Node eggs, const BatterBowl& bowl, const std::vector<Node>& yolks, Ref<Object> next) {
    Ref<Object> following;
    for (int turn = kEggs - 1; turn >= 0; --turn) {
        EggBreaks& egg = addEgg(eggs, bowl, yolks[turn], turn);
        egg.nextEgg = following;
        if (turn == kEggs - 1) egg.NetItem = next;
        following = Ref<Object>(&egg.object());
    }
    return Node(following);
}

}  // namespace

BatterBowl batterBowl(Node parent, std::string_view name, std::string_view kind, Vec2 at, float scale) {
    const Node root = parent.child(name).at(at).scale(scale);
    groundShadow(root, 560).at(0, -282);
    root.sprite("back", fmt::format("common/bowls/{}_back", kind)).order(kBowlBackOrder);
    const Node contents = root.child("contents");
    const Node falling = root.child("falling");
    root.sprite("front", fmt::format("common/bowls/{}_front", kind)).order(kBowlFrontOrder);
    return {root, contents, falling};
}

void buildFlour(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kDollDesign);
    const Node work = frame.ui.child("work").at(kWorkAt);
    // The bowl fills the narrowest frame.
    dressKitchen(frame.ui, {{"cake/dressing/flowers", kFarLeft}, {"cake/dressing/plant", kFarRight}});
    const Node steps = work.child("steps");
    const Node levelSwitch = steps.child("flour scene");
    const BatterBowl bowl = batterBowl(work, "bowl", "yellow", kBowlAt, kBowlScale);

    const Node heap = bowl.contents.sprite("flour", "cake/fondant/flour_heap")
                          .pivot(Anchor::Bottom)
                          .at(10, -40)
                          .order(kInBowlOrder + 1)
                          .scale(0);
    const Node sugar = bowl.contents.sprite("sugar", "cake/fondant/sugar_layer")
                           .at(20, 50)
                           .scale(0.9f)
                           .order(kInBowlOrder + 4)
                           .alpha(0);

    const Node pourStep = steps.child("pour step").inactive();
    addPour(work, pourStep.add<PureToBigContainer>(), bowl, frame.design);
    std::vector<Node> yolks;
    for (int turn = 0; turn < kEggs; ++turn) yolks.push_back(yolk(bowl, turn));
    std::vector<Node> ingredients = yolks;
    ingredients.insert(ingredients.end(), {heap, sugar});
    const Node choice = addMixing(work, bowl, ingredients, pourStep);

    const Node sugarStep = steps.child("sugar step").inactive();
    auto& sugarDrop = sugarStep.add<SugerDrop>();
    addSugarCup(work, sugarDrop, bowl.root, sugar, {kCupOff, kCupOver, kToolOrder});
    sugarDrop.MixingBtn = choice;
    sugarDrop.canInter = true;

    const Node eggs = steps.child("eggs").inactive();
    const Node firstEgg = addEggs(eggs, bowl, yolks, sugarStep);

    const Node flourStep = steps.child("flour step");
    auto& flour = flourStep.add<FlourDrop>();
    addFlour(work, bowl, flour, flourStep);
    flour.BowlFourPart = heap;
    flour.NextItems = eggs;

    auto& level = levelSwitch.add<FlourScene>();
    level.Four = flourStep;
    level.FlourBowlLocalScale = heap;
    level.egg1 = eggs;
    level.egg2 = firstEgg;
    level.FourImage = heap.get<SpriteRenderer>();
    level.SugerColor = kSugarHeap;
    level.TopBtnActive = frame.back;
    designOrderCard(frame.ui, frame.design);
}

}  // namespace pipkin
