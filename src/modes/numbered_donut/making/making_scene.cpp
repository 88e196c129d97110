/*
 * Builds the dough-making stage: a bowl with hidden or tiny layers inside, props parked out of
 * view, pouring streams, guiding hands and sounds. Nothing is played out here. The helpers fill
 * the fields of one `Scene_Making`, and its methods and the bowl's `Bowl_Collider` later reveal
 * and move what was laid out. The scene component has to exist first, and the hands come after the
 * ingredients and the bowl's trigger because each is made from an item and that target. Places are
 * in the space of the scaled content node.
 */
#include "modes/numbered_donut/making/making_scene.h"

#include "core/props/pouring.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/corner_buttons.h"
#include "modes/numbered_donut/counter_shadow.h"
#include "modes/numbered_donut/making/making.h"
#include "monetization/funnel.h"

namespace pipkin {
namespace {

using namespace Donuts;

/// Brings the content, laid out for a frame 7.2 by 12.8 units, to the portrait frame of 1080 x 1920 pixels.
constexpr float kContentScale = 1.5f;
// How far to the side a prop is parked. Half of the 7.2 unit frame is 3.6, so at 10 even the
// widest prop is out of sight.
constexpr float kOff = 10;
// Both are places in the content's space, so the trigger does not move along when only the bowl's
// place is changed.
constexpr Vec2 kBowlAt{0, 1.0f}, kTriggerAt{0, 0.6f};
constexpr float kBowlScale = 0.6f;

/// The mixer stirs between the bowl's contents and its front, so that its beaters are in the dough.
enum Order { kShadow = 5, kPoured = 13, kDough = 18, kMixer = kBowlFrontOrder - 1, kProp = 25, kHint = 60 };

// The first three repeat the fills of the milk, flour and sugar layers in `addBowl`, so that a
// stream matches the surface it feeds. Change them together.
const Color kMilkWhite = rgb(0xF4FAFF), kFlourCream = rgb(0xFFF0D2), kSugarWhite = rgb(0xFFFFFF);
const Color kSaltGrey = rgb(0xC9D8E6);

// Starts transparent rather than inactive, so it is shown by raising its alpha.
Node hint(Node parent, std::string_view name, Vec2 at) {
    return parent.sprite(name, "common/arrow_down").at(at).fit({90, 90}).order(kHint).alpha(0);
}

/// A surface in the bowl that grows from `from` to its full size as it fills. Its holder gives it the bowl's width
/// at `level`, so that its own scale ends at 1.
Node layer(Node bowl, std::string_view name, Art art, float level, float from) {
    // One `level` sets both the height between bottom and brim and the width there, so a surface
    // always reaches the bowl's sides. A higher level gives a surface that lies higher and has the
    // width of that height.
    const VesselShape shape;
    const Node holder = bowl.child(std::string(name) + " holder")
                            .at(0, blend(shape.bottom, shape.brim, level))
                            .scale(blend(shape.bottomWidth, shape.brimWidth, level));
    return holder.sprite(name, art.sharpAt(1)).order(kPoured).scale(from);
}

/// The bowl's surface drawing in a colour of its own: shown by its alpha, a tint would not last.
Art surface(std::uint32_t fill, std::uint32_t outline) {
    // The drawing's white and its light shade both become `fill`, which leaves one flat colour
    // inside the outline. For sugar, white and the outline map to themselves and only the shade
    // changes.
    return {"common/bowls/surface", {{0xFFFFFF, fill}, {0xE6E0DA, outline}, {0xF1EDE8, fill}}};
}

/// The kitchen's yellow bowl, in this game's pink.
Art pinkBowl(std::string_view side) {
    // `side` completes the art's path, and both halves go through the same colour table, so back
    // and front match where they meet.
    return {"common/bowls/yellow" + std::string(side),
            {{0xFFD24A, 0xFF8FB5},
             {0xF2B62B, 0xF57AA3},
             {0xC98A12, 0xD14A7E},
             {0xFFE58F, 0xFFC4D8},
             {0xF0B630, 0xF77FA8},
             {0xE0A01E, 0xE8659A},
             {0xFFF3C4, 0xFFE3EE}}};
}

/// A shadow for `thing`, which stands at `at` on the counter with its middle `standsAt` above it.
void shadowUnder(Node content, const Ref<Object>& thing, float width, Vec2 at, float standsAt) {
    counterShadow(content, thing, width, at - Vec2{0, standsAt}, standsAt).order(kShadow);
}

// Returns the trigger, not the bowl node. The trigger is what the drag hands point to and what
// takes the ingredients.
Node addBowl(Node content) {
    const Node bowl = content.child("bowl").at(kBowlAt).scale(kBowlScale);
    groundShadow(bowl, 480).at(0, -2.78f).order(kShadow);
    bowl.sprite("back", pinkBowl("_back")).order(kBowlBackOrder);
    bowl.sprite("front", pinkBowl("_front")).order(kBowlFrontOrder);
    // Each starts as a drop that the first grains cover.
    constexpr float kDrop = 0.05f;
    // Each pour ends higher than the one before, at 0.3, 0.45 and 0.55, so the bowl seems to fill
    // up.
    layer(bowl, "MilkLayer", surface(0xF4FAFF, 0xCFE3F2), 0.3f, kDrop);
    layer(bowl, "FlourLayer", surface(0xFFF0D2, 0xE8CFA0), 0.45f, kDrop);
    layer(bowl, "SugarLayer", surface(0xFFFFFF, 0xE6E0DA), 0.55f, kDrop);
    // Salt lies at the sugar's level, so it needs the higher order to be seen. It and the final
    // dough are built at full size and hidden by alpha, unlike the three layers that grow.
    layer(bowl, "SaltLayer", "numbered/making/salt_grains", 0.55f, 1).alpha(0).order(kPoured + 1);
    // The dough's order of 18 is above all that is put in before it: the layers at 13 and 14, the
    // streams at 15 and the butter at 16. Once opaque, it covers them where they overlap.
    layer(bowl, "BowlLayerFinal", surface(0xF7D49A, 0xD9A864), 0.65f, 1).alpha(0).order(kDough);
    // This hangs directly on the bowl, without a holder, so the bowl's scale of 0.6 applies: a fit
    // of 150 by 110 comes out as 90 by 66 in the content.
    bowl.sprite("EggLayer", "icecream/mixture/yolk").at(0.2f, -0.05f).fit({150, 110}).order(kPoured + 1).alpha(0);

    // A child of the content, not of the bowl, so the drop zone is not shrunk by the bowl's scale.
    // `Bowl_Collider::bowlAt` returns this object's local position, which is in the props' space
    // only while the trigger stays under the content.
    const Node trigger = content.child("Bowl_Collider").at(kTriggerAt).dropZone({330, 170});
    trigger.add<Bowl_Collider>();
    auto& funnel = trigger.add<DepthFunnel>();
    funnel.parentScene = Events::Donut;
    funnel.sceneName = Events::DonutMaking;
    return trigger;
}

// Keeps the falling grains' behaviour and swaps their drawings for a single one.
ParticleStyle pouring(Color color, Art art) {
    ParticleStyle style = fallingGrains(color, 70);
    style.art = {art};
    return style;
}

// The milk, flour and sugar streams share one spot, 0.45 above the bowl's origin; salt has a
// holder of its own to the right. Their order puts them over the layers and the yolk but under the
// butter and the final dough.
void addPouring(Node content) {
    const Node stream = content.child("streams").at(0, 1.45f);
    stream.particles("MilkP", pouring(kMilkWhite, "common/pour/drop")).order(kPoured + 2);
    stream.particles("FlourP", powderDust(kFlourCream)).order(kPoured + 2);
    stream.particles("SugarP", pouring(kSugarWhite, "common/pour/grain")).order(kPoured + 2);
    content.child("salt stream")
        .at(1, 1.3f)
        .particles("SaltP", pouring(kSaltGrey, "common/pour/grain"))
        .order(kPoured + 2);
    // These two helpers are called without a name, so the names are set on the finished objects.
    Ref<Object>(sparkles(content.child("TaskCompleteP holder").at(kBowlAt)))->name = "TaskCompleteP";
    Ref<Object>(confetti(content))->name = "EndP1";
}

/// Stands on the counter, with its shadow, until the child takes it.
Node ingredient(Node content, std::string_view name, Art art, Vec2 fit, Vec2 at) {
    // The height in `fit` is in hundredths of a unit, so 0.005 of it is half the height in units.
    // For the milk, 230 gives 1.15, and its shadow lies at -2.65 - 1.15 = -3.8.
    const Node item = content.sprite(name, art).at(at).fit(fit).order(kProp).box3D();
    shadowUnder(content, item, fit.x * 1.1f, at, fit.y * 0.005f);
    return item;
}

// Each prop is parked at the height of its waiting point, so its way in is level: the milk goes
// from (-10, -2.65) to (-2.4, -2.65). Milk, sugar and both plates start on the left, flour and
// salt on the right.
void addIngredients(Scene_Making& scene, Node content) {
    scene.Milk = ingredient(content, "Milk", "donut/mixture/milk", {150, 230}, {-kOff, Scene_Making::kLeftWait.y});
    scene.Flour = ingredient(content, "Flour", "donut/mixture/flour", {200, 220}, {kOff, Scene_Making::kRightWait.y});
    scene.Sugar =
        ingredient(content, "Sugar", "icecream/mixture/sugar", {170, 200}, {-kOff, Scene_Making::kLeftWait.y});

    // The shaking copy is a child, so it goes wherever the salt goes. Its clip swings 15 degrees
    // to either side of upside down and ends at the angle and height where it began, so the loop
    // does not jump. It needs both its alpha raised and its Animator turned on.
    const Node salt =
        ingredient(content, "Salt", "burger/pouring/salt", {120, 190}, {kOff, Scene_Making::kRightWait.y});
    // The shaker upside down, shaking, in place of the standing one while the salt goes in.
    salt.sprite("Salt (1)", "burger/pouring/salt")
        .fit({120, 190})
        .angle(180)
        .alpha(0)
        .order(kProp)
        .animate(
            Clip{0.3f}.rotate({{0, 165}, {0.15f, 195}, {0.3f, 165}}).moveY({{0, 0}, {0.15f, 0.15f}, {0.3f, 0}}).loop())
        .off<Animator>();
    scene.Salt = salt;

    const Node eggPlate = content.sprite("EggPlate", "pancake/making/eggs_plate")
                              .at(-kOff, Scene_Making::kPlateWait.y)
                              .fit({200, 80})
                              .order(kProp);
    shadowUnder(content, eggPlate, 220, {-kOff, Scene_Making::kPlateWait.y}, 0.3f);
    scene.EggPlate = eggPlate;
    // The egg rides in as the plate's child, 0.45 above it. It has the touch box and the plate has
    // none, so a press lands on the egg.
    scene.Egg =
        eggPlate.sprite("EggSmall1", "icecream/mixture/egg").at(0, 0.45f).fit({100, 120}).order(kProp + 1).box3D();

    // A mint plate, so that the butter on it stands out. Its first four children are the pieces.
    const Art mintPlate{
        "pancake/making/eggs_plate",
        {{0x9F7FF2, 0x7FD9B3}, {0xB79BFF, 0x9CE8C8}, {0xC5B2FF, 0xB5F0D6}, {0xD7C8FF, 0xCFF7E6}, {0x7554CF, 0x34A37A}}};
    // The plate is an empty node with one box for the whole group, shifted upwards to take in the
    // butter. The pieces have no boxes and cannot be picked up singly.
    const Node plate =
        content.child("CheesePlate").at(-kOff, Scene_Making::kPlateWait.y).order(kProp).box3D({220, 170}, {0, 40});
    constexpr Vec2 kPieces[] = {{-0.55f, 0.3f}, {-0.18f, 0.38f}, {0.18f, 0.38f}, {0.55f, 0.3f}};
    // Each turn makes a pair: a piece on the plate and its hidden twin in the bowl, both at index
    // `i`.
    for (int i = 0; i < 4; ++i) {
        plate.sprite("piece" + std::to_string(i + 1), "donut/mixture/butter_pat")
            .at(kPieces[i])
            .fit({55, 55})
            .order(kProp + 1 + i);
        // The twins spread from -0.75 to 0.75 in steps of 0.5, and odd ones lie 0.1 lower, so the
        // row looks dropped rather than set out. They belong to the content and stay put when the
        // plate moves.
        scene.CheeseArray.at(i) = content.sprite("Cheese" + std::to_string(i + 1), "donut/mixture/butter_pat")
                                      .at(kTriggerAt + Vec2{-0.75f + 0.5f * i, 0.35f - 0.1f * (i % 2)})
                                      .fit({55, 55})
                                      .order(kPoured + 3)
                                      .alpha(0);
    }
    // Has to stay after the loop: added earlier, it would take child index 0 and push the pieces
    // out of the first four places.
    plate.sprite("plate", mintPlate).fit({220, 85}).order(kProp);
    shadowUnder(content, plate, 240, {-kOff, Scene_Making::kPlateWait.y}, 0.32f);
    scene.CheesePlate = plate;
}

// Two switches hold this back: the holder is inactive and the Animator on its child is off. Both
// have to be turned on for the egg to crack.
void addEggCrack(Scene_Making& scene, Node content) {
    const Node crack = content.child("EggAnimation").at(0, 2.1f).inactive();
    const Node anim = crack.child("EggAnim");
    const Node top = anim.sprite("shell top", "icecream/mixture/shell_top").at(0, 0.12f).fit({110, 70}).order(kProp);
    const Node bottom =
        anim.sprite("shell bottom", "icecream/mixture/shell_bottom").at(0, -0.12f).fit({110, 70}).order(kProp);
    const Node yolk = anim.sprite("yolk", "icecream/mixture/yolk").fit({70, 55}).order(kProp - 1);
    // Each `on` chooses the part that the tracks after it move. The shells part by 0.4 s, and the
    // yolk leaves at 0.3 s, before they have stopped. It falls 1.2 from a height of 2.1 to 0.9,
    // close to where `EggLayer` lies, and fades from 0.9 s on.
    anim.animate(Clip{1.3f}
                     .on(top)
                     .move({{0, {0, 0.12f}}, {0.4f, {-0.35f, 0.3f}, Ease::OutQuad}})
                     .rotate({{0, 0}, {0.4f, 35}})
                     .on(bottom)
                     .move({{0, {0, -0.12f}}, {0.4f, {0.35f, -0.05f}, Ease::OutQuad}})
                     .rotate({{0, 0}, {0.4f, -35}})
                     .on(yolk)
                     .moveY({{0.3f, 0}, {1.0f, -1.2f, Ease::InQuad}})
                     .fade({{0.9f, 1}, {1.3f, 0}}))
        .off<Animator>();
    scene.EggAnimation = crack;
}

// The mixer is two drawings: `Beater1` is the button that waits on the counter, `BeaterAnimation`
// the tilted one that stirs in the bowl. The button is wired at once but left not live, so it must
// be made live as well as brought in.
void addBeater(Scene_Making& scene, Node content, Sound prompt) {
    const Node beater = content.sprite("Beater1", "icecream/mixture/beater")
                            .at(kOff, Scene_Making::kBeaterAt.y)
                            .fit({260, 200})
                            .order(kProp)
                            .box3D()
                            .audio("common/click")
                            .with<tk2dButton>();
    beater.get<tk2dButton>().buttonDownSound = "common/click";
    beater.get<tk2dButton>().onClick.connect(call(&scene, &Scene_Making::BeaterButton));
    NumberedScene::setLive(beater, false);
    shadowUnder(content, beater, 240, {kOff, Scene_Making::kBeaterAt.y}, 0.95f);
    scene.Beater1 = beater;
    scene.beaterHand = tapHand(beater, prompt).inactive();

    const Node mixing = content.sprite("BeaterAnimation", "icecream/mixture/beater")
                            .at(0.3f, 1.4f)
                            .fit({260, 200})
                            .angle(-15)
                            .order(kMixer)
                            .inactive();
    // The offsets are relative to the mixer's place and return to zero at the end, so the loop is
    // seamless. A round takes 0.24 s, which makes about 33 rounds in the 8 seconds of
    // `kMixSeconds`.
    mixing
        .animate(Clip{0.24f}
                     .moveBy({{0, {0, 0}},
                              {0.06f, {0.08f, -0.05f}},
                              {0.12f, {0, 0}},
                              {0.18f, {-0.08f, -0.05f}},
                              {0.24f, {0, 0}}})
                     .loop())
        .off<Animator>();
    scene.BeaterAnimation = mixing;
    scene.Beater2 = content.child("Beater2").inactive();
}

// `bowl` is the trigger that `addBowl` returned. The ingredients must be set by now, since their
// references are copied here.
void addHints(Scene_Making& scene, Node content, Node bowl) {
    hint(content, "Arrow", {0, 1.6f});
    hint(content, "Arrow1", Scene_Making::kLeftWait + Vec2{0, 1.55f});
    hint(content, "Arrow2", Scene_Making::kRightWait + Vec2{0, 1.55f});
    hint(content, "Arrow3", Scene_Making::kBeaterAt + Vec2{0, 1.4f});
    hint(content, "HandIndication1", Scene_Making::kLeftWait + Vec2{0, 1.55f})
        .animate(Clip{1}.moveBy({{0, {0, 0}}, {0.5f, {0, -0.2f}}, {1, {0, 0}}}).loop())
        .off<Animator>();

    // Items, prompts and `hands` are matched by index, in the order the ingredients come. The egg
    // stands here for itself, not its plate, since it is what gets dragged. A change of order has
    // to be made in all three.
    const Ref<Object> items[] = {scene.Milk, scene.Flour, scene.Sugar, scene.Salt, scene.Egg, scene.CheesePlate};
    const char* prompts[] = {"milk", "flour", "sugar", "salt", "egg", "butter"};
    for (int i = 0; i < 6; ++i) {
        scene.hands.at(i) =
            dragHand(content, items[i], bowl, Sound(std::string("numbered/say_making_") + prompts[i])).inactive();
    }
}

void addSounds(Node sounds) {
    sounds.child("DragSound").audio("common/whoosh");
    sounds.child("MouseDownSound").audio("common/pick_up");
    // The pouring, shaking and mixing sounds loop, so whatever starts one must also stop it. The
    // egg and butter sounds are not set to loop.
    sounds.child("MilkSound").audio("numbered/making_milk_pour").get<AudioSource>().loop = true;
    sounds.child("FlourSound").audio("numbered/making_flour_pour").get<AudioSource>().loop = true;
    sounds.child("SugarSound").audio("numbered/making_sugar_pour").get<AudioSource>().loop = true;
    sounds.child("SaltSound").audio("numbered/making_salt_shake").get<AudioSource>().loop = true;
    sounds.child("EggSound").audio("numbered/making_egg_crack");
    sounds.child("ButterSound").audio("numbered/making_butter_drops");
    sounds.child("MixingSound").audio("numbered/making_mixing").get<AudioSource>().loop = true;
    sounds.child("TaskSound1").audio("numbered/making_step_done");
    sounds.child("TaskSound2").audio("numbered/making_step_done");
    sounds.child("SuccessSound").audio("common/success");
    constexpr int kVoices = 25, kLines = 5;
    for (int i = 0; i < kVoices; ++i) {
        sounds.child("VoiceSound" + std::to_string(i + 1))
            .audio("numbered/say_making_cheer_" + std::to_string(i % kLines + 1));
    }
}

}  // namespace

void buildNumberedMakingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "numbered/making/kitchen");
    stage.marginColour(rgb(0xFFF1D6));
    // This scene's own Home buttons stand in the world, with its Next.
    frame.back.inactive();
    frame.next.inactive();

    const Node content = stage.root("Scene_Making").scale(kContentScale);
    auto& scene = content.add<Scene_Making>();
    const Node sounds = stage.root("sounds");
    addSounds(sounds);
    const Node bowl = addBowl(content);
    addPouring(content);
    addIngredients(scene, content);
    addEggCrack(scene, content);
    addBeater(scene, content, "numbered/say_making_mix");
    addHints(scene, content, bowl);
    addCornerButtons(scene, content, "numbered/frying/house");

    // The veil stays in place after it has faded, so it must let touches through or it would cover
    // the whole screen for presses.
    const Node veil = frame.ui.colorRect("BlackImageOpen", kScreenCover, rgb(0xFFF8EE));
    veil.animate("BlackImageOpen", Clip{0.4f}.fade({{0, 1}, {0.4f, 0}})).get<Graphic>().catchesTouches = false;
}

}  // namespace pipkin
