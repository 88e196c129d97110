// The fondant cake's first scene: marshmallows, flour, milk and two eggs go into the bowl, each tapped on the
// worktop, and the bowl leaves for the sugar.

#include <optional>

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fondant/decoration/order_card.h"
#include "modes/cake/levels/fondant/fondant_kitchen.h"
#include "modes/cake/levels/fondant/fondant_scenes.h"
#include "modes/cake/levels/fondant/fondant_steps.h"

namespace pipkin {
namespace {

constexpr Vec2 kBowlAt{0, -90};
constexpr float kBowlScale = 1.2f;
/// Where things on the worktop wait, and where they are tipped over the bowl.
constexpr Vec2 kMarshmallowsAt{-360, -600}, kMarshmallowsOver{-150, 280};
constexpr Vec2 kFlourAt{-120, -615}, kMilkAt{105, -600}, kToolOver{255, 330};
constexpr Vec2 kDishAt{345, -700};
constexpr Vec2 kEggsAt[] = {{295, -640}, {400, -640}};
constexpr Vec2 kEggOverTheRim{420, 250};
/// The eggs are drawn larger than they wait on the dish, so that they are large when fetched over the bowl, where
/// the fetch shrinks them to its own scale; and there the crack slides the egg that far towards the middle.
constexpr float kEggsScale = 1.5f, kFetchedScale = 0.73f, kCrackSlide = -233;
constexpr int kToolOrder = 30;
/// A tool's clip starts as it leaves the worktop; its pouring starts as it has tipped, a second in, and the step
/// stops the clip when the bowl is filled. Its stream has fallen away just before.
constexpr float kPourEnds = 4.2f, kStreamEnds = 3.95f;

constexpr Color kFlour = rgb(0xFFFDF8), kMilk = rgb(0xFFFDF5);
/// The tipped milk bottle's mouth, from its place over the bowl, and the height of the milk's surface in the bowl.
constexpr Vec2 kMilkMouth{-160, -40};
constexpr float kMilkSurface = 20;

/// Where the marshmallows come to rest in the bowl, in its own pixels.
constexpr Vec2 kMarshmallowPlaces[] = {{-170, 20}, {-60, 40}, {60, 30},  {170, 15}, {-115, -10},
                                       {0, 0},     {115, -5}, {-20, 60}, {225, 45}};

struct Kitchen {
    Node ui;
    FondantBowl bowl;
    /// What the steps that are chained together are wired to.
    Node steps;
};

/// A slow rocking, for a thing that waits to be tapped.
Clip wobble(float degrees) {
    return Clip{1.2f}.rotate({{0, 0}, {0.3f, degrees}, {0.9f, -degrees}, {1.2f, 0}}).loop();
}

ParticleStyle trailStyle() {
    ParticleStyle style = starBurst(0.5f);
    style.burst = 0;
    style.rate = 14;
    style.loop = true;
    style.speed = {20, 60};
    return style;
}

/// A picture that takes its step's tap, wired to `handler`, and waits for the step to switch its button on.
template <class Step>
Node tappable(Node parent, std::string_view name, Art art, Step& step, void (Step::*handler)()) {
    const Node picture = parent.image(name, art).with<Button>().off<Button>();
    picture.onClick(step, handler);
    return picture;
}

Node audio(Node parent, Sound sound) {
    return parent.sound(sound);
}

/// Returns the marshmallows' pictures, which the flour covers.
Refs<SpriteRenderer> addMarshmallows(const Kitchen& kitchen, MarchMellowDrop& step, Ref<Object> next) {
    Refs<SpriteRenderer> pictures;
    const Node bag = kitchen.ui.child("marshmallows").at(kMarshmallowsAt).order(kToolOrder);
    const Node shadow = groundShadow(bag, 230).at(0, -150);
    step.shadow = shadow;
    const Node holds = bag.child("holds");
    const Node sway = holds.child("sway");
    step.Dragobejct = tappable(sway, "bag", "cake/fondant/bag", step, &MarchMellowDrop::FlourBtnClickFun);
    step.Anim = sway.animate(wobble(4)).off<Animator>();
    step.Indicator = tapHand(bag, "cake/say_tap_marshmallows").at(20, -40).inactive();
    step.trail = bag.particles("trail", trailStyle()).inactive();

    Clip over{0.6f};
    over.move({{0, kMarshmallowsAt}, {0.5f, kMarshmallowsOver, Ease::OutQuad}})
        .on(holds)
        .rotate({{0, 0}, {0.5f, -110, Ease::OutBack}, {0.8f, -100}, {1.1f, -112}, {1.4f, -102}});
    Clip back{0.5f};
    back.move({{0, kMarshmallowsOver}, {0.5f, kMarshmallowsAt, Ease::InOutQuad}})
        .on(holds)
        .rotate({{0, -102}, {0.4f, 0}})
        .on(shadow)
        .active({{0.5f, true}});
    bag.animate("over", over).animate("back", back).off<Animator>();
    step.AnimMove = bag.get<Animator>();
    step.AnimMove->onTrigger("Switch", "back");

    // They fall from the bag's mouth to their places.
    const Vec2 mouth = (kMarshmallowsOver + Vec2{90, -40} - kBowlAt) / kBowlScale;
    for (int i = 0; i < std::ssize(kMarshmallowPlaces); ++i) {
        const Vec2 place = kMarshmallowPlaces[i];
        const Node piece =
            kitchen.bowl.falling
                .sprite("marshmallow", i % 2 ? "cake/fondant/marshmallow_pink" : "cake/fondant/marshmallow")
                .at(place)
                .order(kInBowlOrder)
                .angle(float(i % 3 - 1) * 12);
        piece.animate(Clip{0.45f}.moveBy({{0, mouth - place}, {0.45f, {0, 0}, Ease::OutBounce}}));
        piece->setActive(false);
        step.DropObject.push_back(piece);
        pictures.push_back(piece.get<SpriteRenderer>());
    }
    step.Parent = kitchen.bowl.contents;
    step.MerchMellowDropClip = audio(bag, "cake/marshmallow_drops");
    step.ToolFinash = audio(bag, "common/success");
    step.FinishParticle = sparkles(kitchen.bowl.root, 1.6f).at(0, 80);
    step.NextObjectActive = next;
    return pictures;
}

/// The parts that the flour bag and the milk jug share. What runs out of a tool as a stream, from its mouth to the
/// bowl, flows from its tipping till its pouring ends.
Node addTableTool(const Kitchen& kitchen, TableToolDrop& step, std::string_view name, Vec2 at, Art art, float upright,
                  float tipped, Sound prompt, std::optional<Node> stream = {}) {
    const Node tool = kitchen.ui.child(name).at(at).order(kToolOrder);
    step.FlourMoveTransform = tool;
    step.FlourInitialPos = at;
    const Vec2 size = art.size();
    step.Shadow = groundShadow(tool, size.x * 1.1f).at(0, -size.y / 2 - 8);
    // The tipping part rests at its upright angle, and the drawing inside it is turned back to stand straight.
    const Node holds = tool.child("holds").angle(upright);
    step.FlourHolds = holds;
    const Node sway = holds.child("sway");
    step.Dragobejct = tappable(sway, "picture", art, step, &TableToolDrop::FlourBtnClickFun).angle(-upright);
    step.RoateFlorAnim = sway.animate(wobble(3)).off<Animator>();
    step.FlourIndicator = tapHand(tool, prompt).at(15, -30).inactive();
    step.trail = tool.particles("trail", trailStyle()).inactive();

    Clip over{stream ? kPourEnds : 1.0f};
    over.move({{0, at}, {0.6f, kToolOver, Ease::OutQuad}}).on(holds).rotate({{0.55f, upright}, {1.0f, tipped}});
    if (stream) flow(over, *stream, 1.0f, kStreamEnds);
    step.FlourAnim = tool.animate(over).off<Animator>();

    step.flourCame = audio(tool, "cake/lift");
    step.flourOut = audio(tool, "cake/put_back");
    step.ToolFinash = audio(tool, "common/success");
    step.FlourFinishParticle = sparkles(kitchen.bowl.root, 1.6f).at(0, 80);
    return tool;
}

void addFlour(const Kitchen& kitchen, FlourDroplvl3& step, Ref<Object> next) {
    const Node bag =
        addTableTool(kitchen, step, "flour", kFlourAt, "donut/mixture/flour", -49, 80, "cake/say_tap_flour");
    // The bag opens with a puff at its mouth.
    const Node puff =
        Node(step.FlourHolds).sprite("puff", "common/pour/puff").at(-10, 130).angle(49).tint(kFlour).scale(0);
    step.TopFlorAnim = puff.animate(Clip{0.5f}.scale({{0, 0}, {0.25f, 1.4f}, {0.5f, 0}})).off<Animator>();
    step.flourParticle = kitchen.ui.particles("flour falling", fallingGrains(kFlour, 330))
                             .at(kToolOver + Vec2{-150, 20})
                             .order(kToolOrder);
    step.BowBottomParticle =
        kitchen.bowl.falling.particles("flour dust", powderDust(kFlour)).at(40, 40).order(kFallingOrder);
    step.flourDrop = audio(bag, "cake/flour_pouring");
    step.BowlFourPart = kitchen.bowl.contents.sprite("flour", "cake/fondant/flour_heap")
                            .pivot(Anchor::Bottom)
                            .at(10, -40)
                            .order(kInBowlOrder + 1)
                            .scale(0);
    step.NextItems = next;
}

void addMilk(const Kitchen& kitchen, MalikDrop& step, Ref<EggBreaks> firstEgg) {
    // The milk runs from the tipped bottle's mouth down into the bowl, behind its front, to the milk's surface.
    const Vec2 mouth = (kToolOver + kMilkMouth - kBowlAt) / kBowlScale;
    const Node stream =
        pourStream(kitchen.bowl.falling, kMilk, {40, mouth.y - kMilkSurface}).at(mouth).order(kFallingOrder);
    const Node carton =
        addTableTool(kitchen, step, "milk", kMilkAt, "donut/mixture/milk", 0, 115, "cake/say_tap_milk", stream);
    step.BowBottomParticle =
        kitchen.bowl.falling.particles("milk splashes", splashes(kMilk)).at(60, 10).order(kFallingOrder);
    step.flourDrop = audio(carton, "cake/milk_pouring");
    // The milk rises from the bottom of the bowl to its place.
    const Node level = kitchen.bowl.contents.child("milk").at(0, -110);
    level.sprite("surface", Art("common/bowls/surface").sharpAt(1.2f))
        .tint(kMilk)
        .at(0, kMilkSurface)
        .scale(0.86f, 0.8f)
        .order(kInBowlOrder + 2);
    step.BowlFourPart = level;
    step.eggBreaks = firstEgg;
}

/// The two halves of a fetched egg's shell, which crack on the rim and open over the bowl, and its yolk.
void addShells(const Kitchen& kitchen, EggBreaks& step, Node crack, int turn) {
    const Node shells = crack.child("shells").inactive();
    const Node bottom = shells.image("bottom", "icecream/mixture/shell_bottom");
    const Node top = shells.image("top", "icecream/mixture/shell_top");
    step.ActiveObjct = {shells};
    step.Flourbtn = shells.with<Button>().onClick(step, &EggBreaks::FlourBtnClickFun2).off<Button>().get<Button>();
    step.EggIndicator2 = tapHand(crack, "cake/say_crack_egg").at(10, -20).inactive();

    const Node yolk = kitchen.bowl.contents.sprite("yolk", "icecream/mixture/yolk")
                          .at(turn == 0 ? Vec2{-70, 45} : Vec2{90, 35})
                          .scale(0.8f)
                          .order(kInBowlOrder + 3)
                          .inactive();
    step.EggInBowl = yolk;
    const Node falling = kitchen.bowl.falling.sprite("yolk falling", "icecream/mixture/yolk")
                             .scale(0.5f)
                             .order(kFallingOrder)
                             .inactive();
    const Vec2 overTheBowl =
        kEggOverTheRim + Vec2{kCrackSlide * kFetchedScale * kEggsScale + float(turn) * 30, -40 * kEggsScale};
    const Vec2 from = (overTheBowl - kBowlAt) / kBowlScale;
    const Vec2 to = Node(yolk)->localPosition();

    auto& relay = shells.add<EggBreakAnim>();
    relay.eggBreaks = step;
    Clip knock{1.1f};
    knockCues(knock.rotate({{0, 0}, {0.2f, 18}, {0.3f, -6}, {0.5f, 14}, {0.6f, -4}, {0.8f, 0}}), relay);
    knock.on(top).moveBy({{0.55f, {0, 0}}, {0.65f, {0, 6}}});
    shells.animate("knock", knock).animate("open", eggOpening(top, bottom, falling, from, to, relay));
    shells.off<Animator>();
    step.Anim = step.Anim2 = shells.get<Animator>();
    step.Anim->onTrigger("dropEgg", "open");
}

/// A tap-to-fetch egg, waiting on the dish, and what it leaves in the bowl.
EggBreaks& addEgg(const Kitchen& kitchen, Node eggs, int turn) {
    const Node egg = eggs.child(turn == 0 ? "egg 1" : "egg 2")
                         .at(kEggsAt[turn] / kEggsScale)
                         .scale(1 / kEggsScale)
                         .order(kToolOrder + 1 + turn);
    auto& step = egg.add<EggBreaks>();
    step.setEnabled(false);
    step.Lvl3Egg = true;
    step.EggMoveTransform = egg;
    step.EggInitialPos = kEggsAt[turn] / kEggsScale;
    step.EggTargetPos = (kEggOverTheRim + Vec2{float(turn) * 30, 0}) / kEggsScale;
    step.canRotate = true;
    step.Shadow = groundShadow(egg, 120).at(0, -96);
    step.Trails = egg.particles("trail", trailStyle()).inactive();

    const Node sway = egg.child("sway").angle(turn == 0 ? 8 : -8);
    step.RotateAnimEgg = sway.animate(wobble(5)).off<Animator>();
    const Node crack = sway.child("crack");
    step.MoveEggrect = crack;
    const Node whole = tappable(crack, "egg", "icecream/mixture/egg", step, &EggBreaks::EggDownClickFun);
    step.DisableObjct = whole;
    step.EggDownClick = whole.get<Button>();
    step.IndicatorClick = tapHand(egg, "cake/say_fetch_egg").at(10, -30).inactive();

    addShells(kitchen, step, crack, turn);

    step.EggBreakClip = audio(egg, "cake/egg_crack");
    step.EggBreakClip2 = audio(egg, "cake/egg_crack_open");
    step.EggDropClip = audio(egg, "cake/egg_drop");
    step.flourtab = audio(egg, "common/tap");
    step.ToolFinash = audio(egg, "common/success");
    step.FlourFinishParticle = sparkles(kitchen.bowl.root, 1.6f).at(0, 80);
    return step;
}

}  // namespace

void buildFundateCakePart1(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kCakeDefaultDesign);
    const Node work = frame.ui.child("work").at(kWorkAt);
    dressKitchen(frame.ui, {{"cake/dressing/cookie_jar", kFarLeft}, {"cake/dressing/flowers", kFarRight}});
    groundShadow(work, 300).at(kDishAt + Vec2{0, -50}).order(kToolOrder - 2);
    work.sprite("dish", "cake/fondant/dish").at(kDishAt).order(kToolOrder - 1);
    const Kitchen kitchen{work, fondantBowl(work, kBowlAt, kBowlScale), work.child("steps")};

    const Node end = kitchen.steps.child("bowl leaving").inactive();
    auto& leaving = end.add<MixIngredientEndPartOne>();
    leaving.Bowl = kitchen.bowl.root;
    leaving.SceneName = "FundateCakeSugar";

    const Node eggs = work.child("eggs").scale(kEggsScale);
    EggBreaks& second = addEgg(kitchen, eggs, 1);
    EggBreaks& first = addEgg(kitchen, eggs, 0);
    first.eggBreaks = second;
    second.NetItem = end;

    const Node milkStep = kitchen.steps.child("milk step").inactive();
    addMilk(kitchen, milkStep.add<MalikDrop>(), first);
    const Node flourStep = kitchen.steps.child("flour step").inactive();
    auto& flour = flourStep.add<FlourDroplvl3>();
    addFlour(kitchen, flour, milkStep);
    auto& marshmallows = kitchen.steps.child("marshmallow step").add<MarchMellowDrop>();
    flour.MeshMellowPart = addMarshmallows(kitchen, marshmallows, flourStep);
    // The first scene's card chooses the order's variant, which every later card shows.
    fondantOrderCard(frame.ui, true);
}

}  // namespace pipkin
