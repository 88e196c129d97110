/*
 * Builds the frying scene's objects and hands the ones it must drive later to its Scene_Frying
 * component. The room and that component come first, because the pot and plate builders fill the
 * component's lists. The pot builder returns the oil trigger, which the plate builder needs as the
 * target of the raw donuts' hands. Bubbles, hands, wobbles and the bar are built switched off, so
 * frying does not begin by building alone.
 */
#include "modes/numbered_donut/frying/frying_scene.h"

#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/corner_buttons.h"
#include "modes/numbered_donut/frying/frying.h"
#include "modes/numbered_donut/frying/frying_art.h"
#include "monetization/funnel.h"

namespace pipkin {
namespace {

using namespace Donuts;

/// Brings the scene's lengths, laid out on a view of 7.2 by 12.8, to the portrait frame.
constexpr float kFrameScale = 1.5f;
// The serving plate rests at kPlate2Out's height, so the way between the two is purely sideways.
constexpr Vec2 kPotAt{0, -0.3f}, kPlate2At{0, Scene_Frying::kPlate2Out.y}, kBarAt{-1.45f, 2.95f};
/// The hob's flames, their foot on the burner under the pot.
constexpr Vec2 kFlamesAt{0, -2.77f};
// Beyond the right edge of the 7.2-wide view, which lies 3.6 from the middle.
constexpr float kPlate1StartX = 7.5f;
constexpr float kBarScale = 0.7f;
/// The donuts' places in the oil, from the middle of the pot, and on the plates.
constexpr std::array<Vec2, 3> kInOil{{{-1.5f, 0.5f}, {0, 0.64f}, {1.5f, 0.5f}}};
// Three spots serve six donuts, since the second batch is hidden while the first lies here.
constexpr std::array<Vec2, 3> kOnRawPlate{{{-0.62f, -0.12f}, {0.62f, -0.12f}, {0, 0.38f}}};
// Both batches can lie here together, so there is one place per donut: the upper row first, then
// the lower.
constexpr std::array<Vec2, 6> kOnServingPlate{
    {{-1.2f, 0.32f}, {0, 0.38f}, {1.2f, 0.32f}, {-1.2f, -0.22f}, {0, -0.16f}, {1.2f, -0.22f}}};
constexpr Vec2 kDonutSize{140, 128};
/// On the dough below the hole, where a finger takes a donut.
constexpr Vec2 kDonutGrip{0, -38};
/// The bar's key frames: fried, then burnt.
constexpr float kFriedAt = 7, kBurntAt = 17;

// Higher numbers are drawn in front. Donuts at kInPot lie between the pot's back and front, so the
// front covers what dips below its rim. The gaps leave room for the values one above or below used
// for flames, shadows and the bar's fill.
enum Order { kPotBack = 2, kBubbles = 4, kInPot = 5, kPotFront = 8, kPlate = 10, kOnPlate = 12, kShine = 30 };

Node addTrigger(Node thing, std::string_view word) {
    auto& funnel = thing.with<Frying_Collider>().add<DepthFunnel>();
    funnel.parentScene = Events::Donut;
    funnel.sceneName = word;
    return thing;
}

Node addPot(Scene_Frying& scene, Node room) {
    // The pivot is at the flame's foot, so the stretch to 1.18 grows upwards off the burner. The
    // first and last keys match, which keeps the loop free of a jump.
    room.sprite("flames", "numbered/frying/flame")
        .pivotAt(220, 58)
        .at(kFlamesAt)
        .order(kPotBack - 1)
        .animate(Clip{0.6f}.stretch({{0, {1, 1}}, {0.3f, {1.02f, 1.18f}}, {0.6f, {1, 1}}}).loop());
    room.sprite("pot back", "numbered/frying/pot_back").at(kPotAt).order(kPotBack);
    room.sprite("pot front", "numbered/frying/pot_front").at(kPotAt).order(kPotFront);
    const Node oil = addTrigger(room.child("Bowl").at(kPotAt + Vec2{0, 0.4f}).dropZone({560, 260}), "Bowl");

    const Node bubbles = room.child("Bubbles").at(kPotAt + Vec2{0, 0.45f}).order(kBubbles);
    constexpr std::array<Vec2, 5> kBubbleAt{{{-2.1f, 0}, {-0.8f, 0.4f}, {0.8f, -0.3f}, {2, 0.2f}, {0.1f, 0.55f}}};
    for (std::size_t i = 0; i < kBubbleAt.size(); ++i) {
        const float start = 0.15f * float(i);
        bubbles.sprite("bubble", "numbered/frying/bubble")
            .at(kBubbleAt[i])
            .scale(0)
            .animate(Clip{0.9f}.scale({{start, 0}, {start + 0.35f, 1.1f}, {start + 0.5f, 0}}).loop());
    }
    bubbles.loopingSound("common/bubbles", 0.5f);
    // The bubbles and their sound hang on this one object, so switching it governs both.
    scene.BubblesAnim = bubbles.inactive();

    for (std::size_t i = 0; i < kInOil.size(); ++i) {
        scene.BowlPositions.push_back(room.child("BowlPosition" + std::to_string(i + 1)).at(kPotAt + kInOil[i]));
    }
    return oil;
}

// `number` counts from 1. Donut 5 gives (5 - 1) % 3 = 1, the same spot as donut 2.
Node addRawDonut(Node plate, int number) {
    const std::size_t spot = std::size_t(number - 1) % kOnRawPlate.size();
    Node raw = plate.sprite("FirstCake" + std::to_string(number), rawDonutArt()).fit(kDonutSize);
    // Spot 2 is the upper one, so its donut is drawn behind the two in front of it. The collider
    // is off until something enables it.
    raw.at(kOnRawPlate[spot]).order(spot == 2 ? kOnPlate : kOnPlate + 1).box3D().off<Collider>();
    // A fried picture lies over the pale one at alpha 0; fading it in browns the dough without
    // changing the sprite below.
    raw.sprite("browning", friedDonutArt()).fit(kDonutSize).alpha(0);
    raw.add<Grip>().offset = kDonutGrip;
    raw.animate(Clip{1.2f}.rotate({{0, -4}, {0.6f, 4}, {1.2f, -4}}).loop()).off<Animator>();
    if (number <= Scene_Frying::kBatch) {
        raw.tag("FirstCake");
    } else {
        raw.inactive();
    }
    return raw;
}

void addPlates(Scene_Frying& scene, Node room, Node oil) {
    const Node rawPlate = room.sprite("Plate1", Art("donut/decoration/plate", {{0xBFE6FF, 0xFFE08A}}));
    rawPlate.fit({320, 210}).at(kPlate1StartX, Scene_Frying::kPlate1In.y).order(kPlate);
    groundShadow(rawPlate, 300).at(0.1f, -0.92f).order(kPlate - 1);
    const Node serving =
        addTrigger(room.sprite("Plate2", "donut/decoration/plate").fit({460, 300}).at(kPlate2At), "Plate2");
    serving.order(kPlate).dropZone({460, 300});
    groundShadow(serving, 440).at(0.1f, -1.36f).order(kPlate - 1);
    scene.servedOrder = kOnPlate;
    for (std::size_t i = 0; i < kOnServingPlate.size(); ++i) {
        scene.PlatePosition2.push_back(serving.child("PlatePosition" + std::to_string(i + 1)).at(kOnServingPlate[i]));
    }

    const Sound kIntoOil = "numbered/say_donut_into_oil", kServe = "numbered/say_donut_onto_plate";
    for (int n = 1; n <= Scene_Frying::kDonuts; ++n) {
        const Node raw = addRawDonut(rawPlate, n);
        // Donuts 1 and 4 both get spot 0, as the batches use the same three places in turn.
        const std::size_t spot = std::size_t(n - 1) % kInOil.size();
        // Drawn burnt, as it may end, until it is fried; it stays out of sight till then.
        const Node done = room.sprite("SecondCake" + std::to_string(n), burntDonutArt()).fit(kDonutSize);
        done.at(kPotAt + kInOil[spot]).order(kInPot).scale(0).tag("SecondCake").box3D();
        // Taken by its top, which stands out of the oil.
        done.add<Grip>().offset = -kDonutGrip;
        // The four lists are filled in step, so donut n is at index n - 1 in each of them.
        // Anything that skips or reorders a donut here would pair it with another's hand.
        scene.rawDonuts.push_back(raw);
        scene.friedDonuts.push_back(done);
        scene.rawHands.push_back(dragHand(room, raw, oil, kIntoOil).inactive());
        scene.friedHands.push_back(dragHand(room, done, serving, kServe).inactive());
    }
    // Named for what each shows: the first donut of each batch into the oil, the first fried one onto the plate.
    scene.rawHands[0]->name = "HandIndication1";
    scene.rawHands[Scene_Frying::kBatch]->name = "HandIndication3";
    scene.friedHands[0]->name = "HandIndication2";
}

void addBar(Node room) {
    const Node bar = room.sprite("Bar", "numbered/frying/bar").at(kBarAt).scale(kBarScale).order(kPlate);
    const Node fill = bar.sprite("fill", "numbered/frying/bar_fill").order(kPlate + 1).filled(Fill::FromLeft, 0);
    auto& events = bar.add<FryingBarAnimation>();
    const Color green = rgb(0x8EDB6A), gold = rgb(0xF7B844), red = rgb(0xE8544E);
    // The clip lasts 17.5 s, half a second past the burnt event at 17, so that event falls inside
    // it. The fill runs evenly to full at 17 s and stands at 7/17, about 0.41, when the donuts are
    // fried. The tint is gold from 7 to 15 s, then turns red. Stopping the animator also holds
    // back the burnt event.
    bar.animate("FryingBar", Clip{kBurntAt + 0.5f}
                                 .on(fill)
                                 .fill({{0, 0}, {kBurntAt, 1}})
                                 .tint({{0, green}, {kFriedAt, gold}, {kBurntAt - 2, gold}, {kBurntAt, red}})
                                 .event(kFriedAt, events, &FryingBarAnimation::SpriteChange1)
                                 .event(kBurntAt, events, &FryingBarAnimation::SpriteChange2))
        .off<Animator>();
}

void addSounds(Node room, Node sounds) {
    constexpr int kVoices = 25, kLines = 5;
    sounds.child("TaskSound1").audio("numbered/say_fry_donuts");
    sounds.child("TaskSound3").audio("common/plop");
    sounds.child("OilSound").audio("numbered/oil_sizzle", 0.7f).get<AudioSource>().loop = true;
    sounds.child("SuccessSound").audio("common/fanfare");
    sounds.child("FriedSound").audio("numbered/say_golden");
    sounds.child("BurntSound").audio("numbered/burnt");
    sounds.child("MouseDownSound").audio("common/pick_up");
    // Twenty-five voices share five lines: VoiceSound1 and VoiceSound6 both play say_fry_1, since
    // 5 % 5 + 1 is 1.
    for (int i = 0; i < kVoices; ++i) {
        sounds.child("VoiceSound" + std::to_string(i + 1)).audio("numbered/say_fry_" + std::to_string(i % kLines + 1));
    }
    room.particles("MidSizeP", starBurst(0.8f)).at(kPotAt + Vec2{0, 0.6f}).order(kShine);
    sparkles(room).at(kPlate2At).order(kShine)->name = "TaskCompleteP";
    sparkles(room, 2).at(kPlate2At + Vec2{0, 2})->name = "EndP2";
}

}  // namespace

// The sounds get a root of their own, outside the room and its frame scale.
void buildNumberedFryingScene(Stage& stage) {
    stage.backdrop("numbered/frying/kitchen");
    stage.marginColour(rgb(0xFFE9F2));
    const Node room = stage.root("Scene_Frying").scale(kFrameScale);
    auto& scene = room.add<Scene_Frying>();
    addCornerButtons(scene, room, "numbered/frying/house");
    const Node oil = addPot(scene, room);
    addPlates(scene, room, oil);
    addBar(room);
    addSounds(room, stage.root("sounds"));
}

}  // namespace pipkin
