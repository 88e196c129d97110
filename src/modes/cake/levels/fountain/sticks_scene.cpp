// The fountain cake's sticks: the fountain runs with the level's chocolate or vanilla; the child picks a stick
// shape, a bunch of three sticks comes over the fountain, and each tap dips their heads into the falling curtain,
// so that they come out coated, half the first time and whole the second; then the sticks go on to the cake.

#include "modes/cake/levels/fountain/sticks_scene.h"

#include <array>

#include <fmt/format.h>

#include "core/props/choice_grid.h"
#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/fountain_order_card.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "modes/cake/levels/fountain/sticks_art.h"
#include "modes/cake/levels/fountain/sticks_dip.h"

namespace pipkin {
namespace {

constexpr int kFountainDesign = 2;
constexpr std::string_view kGameName = "_fountain_cake";

// In the work's pixels, from the middle of the frame.
/// The fountain stands on the worktop; its drawing is 640 x 820.
constexpr Vec2 kFountainAt{0, -260};
constexpr float kFountainScale = 1.35f;
/// The bunch's places, by its middle head: off to the right, where each approach starts, and over the fountain
/// with the heads just above its top, where they stand out against the wall.
constexpr Vec2 kSticksAway{1100, 290}, kSticksFrom{1100, 700}, kSticksOver{0, 290};
constexpr float kSticksScale = 1;
/// Where the sticks meet, in the bunch's pixels from the middle head.
constexpr Vec2 kBowAt{0, 250};
/// The fist closes round the sticks' ends there: this point of its drawing, on the sticks, lies just above the bow.
constexpr Vec2 kFistGrip{70, 440}, kFistAt{0, 330};
constexpr float kFistScale = 0.85f;
/// How far the heads go down into the falling chocolate, in the bunch's pixels.
constexpr float kDipDepth = 710;
/// The lowest pool's surface, where the heads go in.
constexpr Vec2 kPoolTop{0, -305};
/// Where the edge of a coat lies along its stick, from the middle of the head towards the stick: below the tip on
/// a bare head, halfway up after the first dip, past the head's foot after the second.
constexpr std::array kCoatLine{260.0f, 90.0f, -15.0f};
/// Each stick's coat is cut by a mask of its own.
constexpr int kFirstCoatMask = 5;
/// The shape bar, right of the order card and under the banner.
constexpr Vec2 kRowAt{165, 660};
constexpr float kTile = 210, kChoicePitch = 225;
constexpr Color kTileTint = rgb(0xFFD3E1);

/// The fountain and its lower flows lie behind the sticks; the lowest curtain falls in front of them, so that the
/// heads go into it.
constexpr int kFountainOrder = 10, kFlowOrder = 11, kStickOrder = 20, kCurtainOrder = 30, kBarOrder = 34;

struct Shape {
    std::string_view name;
    bool locked;
};
constexpr std::array kShapes{Shape{"heart", false}, Shape{"star", false}, Shape{"flower", true}};

Art inFlavour(std::string_view name, int flavour) {
    return {name, stickFlavourSwaps(flavour)};
}

/// How drops fly: where they are thrown from, for how long they live, how fast and which way they go, how hard
/// they fall back, and their scale.
struct Drops {
    Vec2 area;
    Range life, speed, direction;
    float gravity;
    Range size;
};

/// Drops of a flavour.
ParticleStyle drops(int flavour, const Drops& how) {
    return {.art = {"common/particles/dot"},
            .colors = {flavour == 0 ? rgb(0x8A4B2A) : rgb(0xFFE8A8)},
            .area = how.area,
            .life = how.life,
            .speed = how.speed,
            .direction = how.direction,
            .gravity = how.gravity,
            .scale = how.size};
}

/// The running flow of one flavour: the three curtains ripple, and drops splash in the pool below.
Node addFlow(Node fountain, int flavour) {
    const Node flow = fountain.child(flavour == 0 ? "chocolate flow" : "vanilla flow").inactive();
    for (int tier = 1; tier <= 3; ++tier) {
        const Node curtain = flow.sprite(fmt::format("curtain {}", tier),
                                         inFlavour(fmt::format("cake/fountain/fountain_flow_{}", tier), flavour))
                                 .order(tier == 3 ? kCurtainOrder : kFlowOrder);
        const float phase = 0.25f * float(tier);
        curtain.animate(Clip{1.2f}.stretch({{0, {1, 1}}, {0.3f + phase, {1.006f, 1.012f}}, {1.2f, {1, 1}}}).loop());
    }
    ParticleStyle splashes = drops(flavour, {{440, 10}, {0.3f, 0.5f}, {60, 140}, {60, 120}, 600, {0.25f, 0.45f}});
    splashes.rate = 10;
    splashes.loop = splashes.autoPlay = true;
    flow.particles("splashes", splashes).at(0, -215).order(kCurtainOrder + 1);
    return flow;
}

void addFountain(Node work, StickDipOnFountain& step) {
    const Node fountain = work.child("fountain").at(kFountainAt).scale(kFountainScale);
    groundShadow(fountain, 620).at(0, -400);
    fountain.sprite("body", "cake/fountain/fountain").order(kFountainOrder);
    const Node pool = fountain.sprite("pool", "cake/fountain/fountain_pool").order(kFountainOrder);
    auto& colours = fountain.add<FountainCholateOrVanella>();
    colours.FontainLayer = {pool.get<SpriteRenderer>()};
    colours.FontainLayerSp = {"cake/fountain/fountain_pool", inFlavour("cake/fountain/fountain_pool", 1)};
    for (int flavour = 0; flavour < 2; ++flavour) step.ParticleHolds.push_back(addFlow(fountain, flavour));
    fountain.loopingSound("cake/dip_fountain_running", 0.4f).get<AudioSource>().autoPlay = true;
}

/// One stick of the bunch, head down: the bare head, and the coat over it that each dip shows more of from the
/// tip.
void addStick(Node dip, StickDipOnFountain& step, std::string_view name, Vec2 head, float lean) {
    const int mask = kFirstCoatMask + int(step.StickRose.size());
    // Turned upside down by a flip rather than a half turn, so that its shade stays on the right.
    const Node stick = dip.child(name).at(head).angle(lean).scale(1, -1);
    stick.sprite("stick", "cake/sticks/stick").at(0, -220).order(kStickOrder);
    const Node bare = stick.sprite("head", "cake/sticks/head_heart").order(kStickOrder + 1);
    const Node coat =
        stick.sprite("coat", "cake/sticks/coat_heart").at(0, -5).order(kStickOrder + 2).masked(Masking::Inside, mask);
    step.StickRose.push_back(coat.get<SpriteRenderer>());
    step.CoatLines.push_back(stick.spriteMask("coat line", "cake/sticks/dip_mask", mask).at(0, kCoatLine[0]));
    step.StickBare.push_back(bare.get<SpriteRenderer>());
}

/// Chocolate thrown up where the heads go in.
Node addSplash(Node work) {
    ParticleStyle splash =
        drops(fountainFlavour(), {{360, 10}, {0.35f, 0.6f}, {180, 360}, {60, 120}, 1500, {0.3f, 0.6f}});
    splash.burst = 16;
    splash.duration = 0.1f;
    return work.particles("splash", splash).at(kPoolTop).order(kCurtainOrder + 1);
}

/// The heads go down into the curtain, sway in it while the coat creeps up them, and come up dripping.
void addDip(Node work, Node dip, StickDipOnFountain& step) {
    const float down = -kDipDepth;
    Clip clip{3.1f};
    clip.move({{0, {0, 0}},
               {0.7f, {0, down}, Ease::InQuad},
               {1.3f, {-22, down - 10}, Ease::InOutSine},
               {1.9f, {22, down}, Ease::InOutSine},
               {2.4f, {0, down - 6}, Ease::InOutSine},
               {3.1f, {0, 0}, Ease::OutBack}})
        .sound(0.65f, "cake/stick_plunge", 0.8f)
        .event(0.7f, step, &StickDipOnFountain::PlayDipSound)
        .event(0.7f, [splash = Ref<ParticleSystem>(addSplash(work))] { splash->play(); });
    step.DipAnim = dip.animate(clip).off<Animator>().get<Animator>();

    // Drips off the heads as they come out.
    ParticleStyle drips =
        drops(fountainFlavour(), {{320, 20}, {0.5f, 0.8f}, {20, 60}, {260, 280}, 900, {0.35f, 0.55f}});
    drips.rate = 14;
    drips.duration = 1.2f;
    step.DipParticle = dip.particles("drips", drips).at(0, -110).order(kStickOrder + 3);
}

/// The bunch of three sticks, tied with a bow where they meet.
void addSticks(Node work, StickDipOnFountain& step) {
    const Node bunch = work.child("sticks").at(kSticksAway).scale(kSticksScale);
    step.FlourMoveTransform = bunch;
    step.FlourInitialPos = kSticksAway;
    step.FlourInitialPos_1 = kSticksFrom;
    step.FlourTargetPos = kSticksOver;
    step.CoatLineAt.assign(kCoatLine.begin(), kCoatLine.end());
    const Node dip = bunch.child("dip");
    addStick(dip, step, "left stick", {-125, 20}, -21);
    addStick(dip, step, "right stick", {125, 20}, 21);
    addStick(dip, step, "middle stick", {0, 0}, 0);
    // A hand from the right holds the bunch where the sticks meet, behind the bow, which takes the tap.
    dip.sprite("hand", "cake/stickon/hand")
        .pivotAt(kFistGrip.x, kFistGrip.y)
        .at(kFistAt)
        .scale(kFistScale)
        .order(kStickOrder + 2);
    const Node bow = dip.image("bow", "cake/sticks/bow").at(kBowAt).order(kStickOrder + 3).with<Button>();
    bow.onClick(step, &StickDipOnFountain::FlourBtnClickFun).off<Button>();
    step.StickBtn = bow.get<Button>();
    step.Dragobejct = bow.sprite("ready", "common/touch_ring").scale(1.6f).order(kStickOrder + 4).inactive();
    step.FlourIndicator = tapHand(bow, "cake/say_dip_sticks").at(10, -10).inactive();
    addDip(work, dip, step);

    step.FountainDipClip = "cake/stick_dip";
    step.AferDipClip = "cake/stick_drips";
    step.ToolFinash = bunch.sound("common/success");
    step.CholateParticle = sparkles(bunch, 2.4f).at(0, 40);
}

/// The shape buttons, each a dipped stick in the level's flavour; the last one is behind a video.
void addShapeBar(Node ui, StickDipOnFountain& step) {
    const Node row = ui.child("stick shapes").at(kRowAt).order(kBarOrder).inactive();
    step.TopBtns = row;
    const Node hand = tapHand(row, "cake/say_pick_stick").at(-kChoicePitch + 20, -30);
    for (int i = 0; const Shape& shape : kShapes) {
        const std::string name = fmt::format("stick_{}", i);
        const Art picture = fmt::format("cake/sticks/pop_{}", shape.name);
        const Node button = choiceButton(row, {name, picture}, kTile).fit({kTile * 0.5f, kTile * 0.92f});
        button.at(float(i - 1) * kChoicePitch, 0);
        // A pink tile, against which vanilla shows as well as chocolate.
        Node(button->child(0)).tint(kTileTint);
        button.onClick(step, &StickDipOnFountain::SelectFlowers, i);
        button.onClick([hand = Ref<Object>(hand)] { hand->setActive(false); });
        if (shape.locked) lockWithVideo(button, name + std::string(kGameName), Vec2(kTile / 2 - 30));
        step.UiIMages.push_back(button.get<SpriteRenderer>());
        step.UiCholateSp.push_back(picture);
        step.UIvanellaSp.push_back(inFlavour(picture.name(), 1));
        const std::string coat = fmt::format("cake/sticks/coat_{}", shape.name);
        step.CholateSp.emplace_back(coat);
        step.vanellaSp.push_back(inFlavour(coat, 1));
        step.BareSp.emplace_back(fmt::format("cake/sticks/head_{}", shape.name));
        ++i;
    }
    row.animate(Clip{0.4f}.scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}}).sound(0, "common/pop"));
}

}  // namespace

void buildStickDip(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kFountainDesign);
    dressKitchen(frame.ui, {{"cake/dressing/plant", kFarLeft}, {"cake/dressing/flowers", kFarRight}});
    const Node work = frame.ui.child("work");

    auto& controller = work.child("level controller").add<Lvl2Controller>();
    controller.ScaneName = std::string(StickDipOnFountain::kNextScene);
    auto& step = work.child("dipping step").add<StickDipOnFountain>();
    step.canInter = true;

    addFountain(work, step);
    addSticks(work, step);
    addShapeBar(frame.ui, step);
    fountainOrderCard(frame.ui);
}

}  // namespace pipkin
