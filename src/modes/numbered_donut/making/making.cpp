/*
 * Runs the dough making as a chain in which each step starts the next. Scene_Making brings an
 * ingredient in and makes it draggable; Bowl_Collider takes it on contact, plays its pouring and,
 * once it has left, asks Scene_Making for the following one. The order is milk, flour, sugar,
 * salt, egg, butter, then the beater, which is tapped instead of dragged. The two classes find
 * each other and most props by object name, so renaming an object in the scene breaks the chain.
 */
#include "modes/numbered_donut/making/making.h"

#include "core/effects/motion_effects.h"
#include "core/kit/lists.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/icecream_donut/kit/donut_feedback.h"
#include "monetization/funnel.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace pipkin::Donuts {
namespace {

// Leaving props go to x = 10 or -10; the sign picks the side.
constexpr float kComeInSeconds = 1, kLeaveSeconds = 1, kOffStage = 10;
constexpr float kToBowlDelay = 0.5f, kToBowlSeconds = 1;
constexpr float kTiltDelay = 0.25f, kTiltSeconds = 0.75f;
constexpr float kLayerSeconds = 3;
// How long the salt, egg and butter stages run before the call that ends each of them.
constexpr float kSaltShakeSeconds = 2.5f, kEggCrackSeconds = 1.32f, kButterFallSeconds = 2.5f;
constexpr float kBeaterWait = 1.5f, kBeaterLeaveDelay = 1.2f;
/// Where an ingredient pours from, above the bowl's middle.
constexpr Vec2 kOverBowl{1, 1.5f};
// The tilt is in degrees. The rise is how far above its place in the bowl a falling piece stops.
constexpr float kButterTilt = 65, kButterRise = 0.6f;
constexpr int kButterPieces = 4;
/// Above the bowl's front while it pours.
constexpr int kPouringOrder = 30;

// Works for particles and sounds alike: particles are started only if an object of that name has
// them, and the name is then passed on as a sound.
void startNamed(std::string_view name) {
    if (const auto particles = findOn<ParticleSystem>(name)) particles->play();
    playNamed(name);
}

void endNamed(std::string_view name) {
    if (const auto particles = findOn<ParticleSystem>(name)) particles->stop();
    stopNamed(name);
}

// Replaces the whole colour, so a tint is lost too. Children keep their own pictures, which lets
// the salt's shaker show while the salt is hidden.
void setSpriteOpaque(Object& thing, bool opaque) {
    if (const auto picture = thing.get<SpriteRenderer>()) picture->color = Color{}.withAlpha(opaque ? 1 : 0);
}

// Looked up afresh at each call and may be null, so callers check it.
Ref<Scene_Making> controller() {
    return findOn<Scene_Making>("Scene_Making");
}

/// What follows each ingredient once it has gone.
void callNext(std::string_view left) {
    // Salt, egg and butter are not listed, as their own closing steps call what follows them.
    const auto scene = controller();
    if (!scene) return;
    if (left == "Milk") scene->FlourIn();
    if (left == "Flour") scene->SugarIn();
    if (left == "Sugar") scene->SaltIn();
}

// `tilt` is in degrees, and its sign also picks the side of the bowl to pour from. `layerDelay`
// lets the stream start before the layer grows, and `leaveX` is where the item goes afterwards.
struct Pour {
    std::string_view item, layer;
    float tilt, layerDelay, leaveX;
};

// clang-format off
constexpr Pour kPours[] = {
    {"Milk",  "MilkLayer",  120,  1.25f, -kOffStage},
    {"Flour", "FlourLayer", 120,  0.5f,   kOffStage},
    {"Sugar", "SugarLayer", -120, 0.5f,  -kOffStage},
};
// clang-format on

const Pour* pourOf(std::string_view name) {
    for (const Pour& pour : kPours) {
        if (pour.item == name) return &pour;
    }
    // Null marks an ingredient with no entry, such as salt; pour() then only carries it over the
    // bowl.
    return nullptr;
}

bool isIngredient(std::string_view name) {
    return pourOf(name) || name == "Salt" || name == "EggSmall1" || name == "CheesePlate";
}

}  // namespace

void Scene_Making::onStarted() {
    // The counter lives in a shared instance, so it is set back here. Bowl_Collider::accept adds
    // one per ingredient, which makes 6 by the end.
    GameManager1::Instance().Counter = 0;
    showNextIfDone(0);
    playOpeningFade();
    after(kMilkDelay, call(this, &Scene_Making::MilkIn));
}

// Moves `prop` in and, only on arrival, makes `item` draggable. The bowl ignores things without a
// Drag_1, so nothing can be poured while still coming in. `step` indexes `hands`. `hint` is kept
// as a view until the move ends, so pass a literal or other lasting text.
void Scene_Making::bringIn(const Ref<Object>& prop, Vec2 waitAt, const Ref<Object>& item, int step,
                           std::string_view hint) {
    if (!prop || !item) return;
    playNamed("DragSound");
    tween(*prop).localMove(waitAt, kComeInSeconds).ease(Ease::OutBounce).then([this, item, step, hint] {
        // Checked again, as the item may have gone during the move.
        if (!item) return;
        auto& drag = item->add<Drag_1>();
        drag.indicator = hands.at(step);
        item->add<ScaleBtnEffect>();
        if (hint == "HandIndication1") {
            showHandHint(hint, true);
        } else {
            setOpaque(hint, true);
        }
        if (const auto hand = hands.at(step)) hand->setActive(true);
    });
}

void Scene_Making::MilkIn() {
    bringIn(Milk, kLeftWait, Milk, 0, "HandIndication1");
}

void Scene_Making::FlourIn() {
    bringIn(Flour, kRightWait, Flour, 1, "Arrow2");
}

void Scene_Making::SugarIn() {
    bringIn(Sugar, kLeftWait, Sugar, 2, "Arrow1");
}

void Scene_Making::SaltIn() {
    bringIn(Salt, kRightWait, Salt, 3, "Arrow2");
}

// Does the work of bringIn itself because the plate is what moves while the egg on it is what gets
// dragged.
void Scene_Making::EggPlateIn() {
    if (!EggPlate || !Egg) return;
    playNamed("DragSound");
    tween(*EggPlate).localMove(kPlateWait, kComeInSeconds).ease(Ease::OutBounce).then([this] {
        if (!Egg) return;
        // Off the plate, so that the plate can leave without it.
        Egg->setParent(object());
        auto& drag = Egg->add<Drag_1>();
        drag.indicator = hands[4];
        Egg->add<ScaleBtnEffect>();
        setOpaque("Arrow1", true);
        if (hands[4]) hands[4]->setActive(true);
    });
}

void Scene_Making::CheesePlateIn() {
    bringIn(CheesePlate, kPlateWait, CheesePlate, 5, "Arrow1");
}

void Scene_Making::BeaterIn() {
    if (!Beater1) return;
    playNamed("DragSound");
    tween(*Beater1).localMove(kBeaterAt, kComeInSeconds).ease(Ease::OutBounce).then([this] {
        setLive(Beater1, true);
        setOpaque("Arrow3", true);
        if (beaterHand) beaterHand->setActive(true);
    });
}

void Scene_Making::BeaterButton() {
    if (!isLive(Beater1)) return;
    // Switched off at once, so a second tap returns above and cannot schedule the mixing twice.
    setLive(Beater1, false);
    setOpaque("Arrow3", false);
    if (beaterHand) beaterHand->setActive(false);
    after(kBeaterWait, call(this, &Scene_Making::BeaterOn));
}

void Scene_Making::BeaterOn() {
    if (Beater1) Beater1->setActive(false);
    if (BeaterAnimation) {
        BeaterAnimation->setActive(true);
        if (const auto clip = BeaterAnimation->get<Animator>()) clip->setEnabled(true);
    }
    playNamed("MixingSound");
    // The ingredients turn into dough as they are mixed.
    if (const auto dough = findObject("BowlLayerFinal")) tween(*dough).fade(1, kMixSeconds).ease(Ease::InQuad);
    // The same length as the dough's fade, so the mixing ends as the dough is fully shown.
    after(kMixSeconds, call(this, &Scene_Making::BeaterOff));
}

void Scene_Making::BeaterOff() {
    setOpaque("BowlLayerFinal", true);
    stopNamed("MixingSound");
    if (Beater1) Beater1->setActive(true);
    if (BeaterAnimation) {
        if (const auto clip = BeaterAnimation->get<Animator>()) clip->setEnabled(false);
        BeaterAnimation->setActive(false);
    }
    start(beaterLeaves());
}

// Waits for the beater to be gone before the success effects and NextCome, so they don't overlap
// its exit.
Routine Scene_Making::beaterLeaves() {
    co_await seconds(kBeaterLeaveDelay);
    if (Beater1) {
        co_await tween(*Beater1).localMove({kOffStage, kBeaterAt.y}, kLeaveSeconds).ease(Ease::OutBounce);
    }
    startNamed("EndP1");
    playNamed("SuccessSound");
    NextCome(false);
}

void Bowl_Collider::onContact(Collider& other) {
    Object& item = other.object();
    // Every contact is reported, before the checks below decide whether the bowl takes the item.
    if (const auto funnel = object().get<DepthFunnel>()) {
        funnel->ObjectName = item.name;
        funnel->DepthFunneling();
    }
    if (object().name != "Bowl_Collider" || !isIngredient(item.name)) return;
    // Only what the child is bringing: once taken, an ingredient has no drag left.
    if (!item.get<Drag_1>()) return;
    // Must come before the stages start: it retires the drag, so a further contact stops at the
    // check above and the item is not counted or poured twice.
    accept(item);

    if (item.name == "Salt") {
        start(shakeSalt(item));
    } else if (item.name == "EggSmall1") {
        setOpaque("Arrow1", false);
        setOpaque("Arrow2", false);
        setSpriteOpaque(item, false);
        if (const auto scene = controller(); scene && scene->EggAnimation) {
            scene->EggAnimation->setActive(true);
        }
        if (const auto crack = findOn<Animator>("EggAnim")) {
            crack->setEnabled(true);
            crack->restart();
        }
        playNamed("EggSound");
        after(kEggCrackSeconds, call(this, &Bowl_Collider::EggLayerShow));
    } else if (item.name == "CheesePlate") {
        start(tipButter(item));
    } else {
        start(pour(item));
    }
}

void Bowl_Collider::accept(Object& item) {
    held = item;
    ++GameManager1::Instance().Counter;
    setBothBoxes(item, false);
    if (const auto drag = item.get<Drag_1>()) drag->retire();
    if (const auto pulse = item.get<ScaleBtnEffect>()) pulse->destroy();
    pauseIdle(item);
    if (item.name == "Milk") {
        showHandHint("HandIndication1", false);
    } else {
        for (const std::string_view arrow : {"Arrow", "Arrow1", "Arrow2"}) setOpaque(arrow, false);
    }
    // The egg is hidden and its cracking is played by another object, so it needs no size or place
    // over the bowl.
    if (item.name == "EggSmall1") return;
    // Whatever size the item had when dropped, it pours at its normal one.
    item.setScale(1);
    item.order = kPouringOrder;
    item.setLocalPosition(bowlAt());
}

// Each step is awaited, so they run in turn. Milk takes 0.5 + 1 s to get over the bowl, 1 s to
// tilt, 4.25 s to fill, 1 s to right itself and 1 s to leave: 8.75 s. The item is held by Ref and
// its name copied, as both are used long after the caller has returned.
Routine Bowl_Collider::pour(Ref<Object> item) {
    const std::string name = item->name;
    const Pour* how = pourOf(name);
    const bool salt = name == "Salt";
    // Milk, tilting 120, pours from x + 1; sugar, tilting -120, from x - 1. Salt has no entry and
    // takes + 1.
    const float side = how && how->tilt < 0 ? -1 : 1;
    co_await seconds(kToBowlDelay);
    co_await tween(*item).localMove(bowlAt() + kOverBowl * Vec2{side, 1}, kToBowlSeconds).ease(Ease::InOutQuad);
    if (salt || !how) co_return;

    co_await tween(*item).rotate(how->tilt, kTiltSeconds).delay(kTiltDelay).ease(Ease::InOutBounce);
    const std::string particles = name + "P", sound = name + "Sound";
    startNamed(particles);
    startNamed(sound);
    // Without a layer there is nothing to wait for, and the stream ends at once.
    if (const auto layer = findObject(how->layer)) {
        co_await tween(*layer).scale(1, kLayerSeconds).delay(how->layerDelay);
    }
    endNamed(particles);
    endNamed(sound);
    co_await tween(*item).rotate(0, kTiltSeconds).delay(kTiltDelay).ease(Ease::OutElastic);

    startNamed("TaskCompleteP");
    if (const auto scene = controller()) scene->VoiceSounds();
    co_await tween(*item).localMoveX(how->leaveX, kLeaveSeconds).ease(Ease::Linear);
    // Last, so that the next ingredient comes in only when this one is off the stage.
    callNext(name);
}

// pour() returns early for salt, having only brought it over the bowl. The still picture is then
// swapped for the animated shaker, its first child; SaltOut swaps them back.
Routine Bowl_Collider::shakeSalt(Ref<Object> salt) {
    co_await pour(salt);
    setSpriteOpaque(*salt, false);
    if (salt->childCount() > 0) {
        Object& shaker = salt->child(0);
        setSpriteOpaque(shaker, true);
        if (const auto shaking = shaker.get<Animator>()) shaking->setEnabled(true);
    }
    startNamed("SaltP");
    startNamed("SaltSound");
    // Not awaited: the grains fade in alongside the shaking, and both last 2.5 s.
    if (const auto grains = findObject("SaltLayer")) tween(*grains).fade(1, kSaltShakeSeconds);
    after(kSaltShakeSeconds, call(this, &Bowl_Collider::SaltOut));
}

void Bowl_Collider::SaltOut() {
    endNamed("SaltP");
    endNamed("SaltSound");
    startNamed("TaskCompleteP");
    playNamed("TaskSound1");
    setOpaque("Salt", true);
    setOpaque("Salt (1)", false);
    if (const auto shaking = findOn<Animator>("Salt (1)")) shaking->setEnabled(false);
    const auto salt = findObject("Salt");
    if (!salt) return;
    tween(*salt).localMoveX(kOffStage, kLeaveSeconds).ease(Ease::Linear).then([] {
        if (const auto scene = controller()) scene->EggPlateIn();
    });
}

// The egg was taken off its plate in EggPlateIn, so the plate leaves alone. The butter is called
// by the end of that move, so the chain needs the EggPlate object to exist.
void Bowl_Collider::EggLayerShow() {
    setOpaque("EggLayer", true);
    const auto scene = controller();
    if (scene && scene->EggAnimation) scene->EggAnimation->setActive(false);
    startNamed("TaskCompleteP");
    playNamed("TaskSound2");
    stopNamed("EggSound");
    const auto plate = findObject("EggPlate");
    if (!plate) return;
    tween(*plate).localMoveX(-kOffStage, kLeaveSeconds).ease(Ease::Linear).then([] {
        if (const auto scene = controller()) scene->CheesePlateIn();
    });
}

Routine Bowl_Collider::tipButter(Ref<Object> plate) {
    co_await seconds(kToBowlDelay);
    co_await tween(*plate).localMove(bowlAt() + kOverBowl, kToBowlSeconds).ease(Ease::InOutQuad);
    co_await tween(*plate).rotate(kButterTilt, kTiltSeconds).delay(kToBowlDelay).ease(Ease::InOutBounce);
    const auto scene = controller();
    if (!scene) co_return;
    // The spots are local to the bowl's parent, while the pieces hang on a tilted plate, so the
    // targets are worked out in world space. A spot at local y 0.1 gives 0.7 with the rise, and is
    // then transformed.
    const Affine toWorld = object().parent()->toWorld();
    for (int i = 0; i < std::min(plate->childCount(), kButterPieces); ++i) {
        const Ref<Object> spot = scene->CheeseArray.at(i);
        if (!spot) continue;
        tween(plate->child(i)).move(toWorld * (spot->localPosition() + Vec2{0, kButterRise}), kToBowlSeconds);
    }
    playNamed("ButterSound");
    // The pieces fall for 1 s, so they have been at rest for 1.5 s when they are swapped.
    after(kButterFallSeconds, call(this, &Bowl_Collider::CheesePartsShow));
}

void Bowl_Collider::CheesePartsShow() {
    const auto plate = findObject("CheesePlate");
    if (plate) {
        // The pieces are still the plate's children and would travel away with it, so they are
        // hidden here and the bowl's own Cheese1 to Cheese4 shown in their place.
        for (int i = 0; i < std::min(plate->childCount(), kButterPieces); ++i) setSpriteOpaque(plate->child(i), false);
    }
    for (int i = 1; i <= kButterPieces; ++i) setOpaque("Cheese" + std::to_string(i), true);
    startNamed("TaskCompleteP");
    if (const auto scene = controller()) scene->VoiceSounds();
    stopNamed("ButterSound");
    if (plate) start(butterBack(plate));
}

// The last ingredient's exit: the beater comes in once the plate is level again and off to the
// right.
Routine Bowl_Collider::butterBack(Ref<Object> plate) {
    co_await tween(*plate).rotate(0, kTiltSeconds).delay(kTiltDelay).ease(Ease::InOutBounce);
    co_await tween(*plate).localMoveX(kOffStage, kLeaveSeconds).ease(Ease::Linear);
    if (const auto scene = controller()) scene->BeaterIn();
}

}  // namespace pipkin::Donuts
