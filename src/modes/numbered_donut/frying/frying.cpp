/*
 * Fries donuts in two batches and serves them. PlateIn1 offers raw donuts; Frying_Collider passes
 * those that touch the pot to intoOil, and a full batch starts the bar. SpriteChange1 makes the
 * batch ready through fried; SpriteChange2 burns it and reloads the scene, unless a donut was
 * picked up first, which runs stopFrying. Served donuts go through ontoPlate, which calls PlateIn1
 * again after the first batch and PlateOut2 after the second. showHint reads the flags that these
 * steps leave behind.
 */
#include "modes/numbered_donut/frying/frying.h"

#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/frying/frying_art.h"
#include "monetization/funnel.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace pipkin::Donuts {
namespace {

constexpr float kPlateSeconds = 1, kIntoOilSeconds = 0.2f, kOntoPlateSeconds = 0.1f;
constexpr float kOilDropHeight = 1.5f, kServedScale = 0.8f;
constexpr float kPlateOutDelay = 2, kReloadDelay = 1;

/// A donut's number, from the last figure of its name.
int numberOf(const Object& donut) {
    // A name ending in 4 gives 4. An empty name gives 0 and a closing letter gives a number far
    // out of range; intoOil and ontoPlate turn both away.
    return donut.name.empty() ? 0 : donut.name.back() - '0';
}

Ref<Scene_Frying> scene() {
    const Ref<Object> holder = findObject("Scene_Frying");
    return holder ? holder->get<Scene_Frying>() : nullptr;
}

void setAlpha(Object& thing, float alpha) {
    if (const auto picture = thing.get<Graphic>()) picture->color.a = alpha;
}

void setArt(Object& thing, const Art& art) {
    if (const auto picture = thing.get<SpriteRenderer>()) {
        picture->sprite = art;
        picture->setEnabled(true);
    }
}

void setBox(Object& thing, bool on) {
    if (const auto box = thing.get<Collider>()) box->setEnabled(on);
}

void retireDrag(Object& thing) {
    if (const auto drag = thing.get<Drag_1>()) drag->retire();
}

Ref<Animator> barAnimator() {
    const Ref<Object> bar = findObject("Bar");
    return bar ? bar->get<Animator>() : nullptr;
}

}  // namespace

void Scene_Frying::onStarted() {
    // Counter is the index of the last donut to land in the oil, so it starts one below the first,
    // and a full batch shows as kBatch - 1.
    Counter = -1;
    FirstFry = SecondFry = false;
    showNextIfDone(0);
    playOpeningFade();
    after(kPlateInDelay, call(this, &Scene_Frying::PlateIn1));
}

Ref<Object> Scene_Frying::rawDonut(int number) const {
    // Donuts count from 1 and the array from 0. A number out of range gives null, which the batch
    // loops skip.
    return number >= 1 && number <= int(rawDonuts.size()) ? rawDonuts[number - 1] : nullptr;
}

Ref<Object> Scene_Frying::friedDonut(int number) const {
    return number >= 1 && number <= int(friedDonuts.size()) ? friedDonuts[number - 1] : nullptr;
}

int Scene_Frying::fryingFirst() const {
    // SecondFry is tested first and stays set. FirstFry is cleared when the second batch is
    // offered, so between the batches the answer is 0: nothing is frying.
    if (SecondFry) return kBatch + 1;
    return FirstFry ? 1 : 0;
}

Drag_1& Scene_Frying::addDrag(Object& donut, const Refs<Object>& hands, int number) {
    auto& drag = donut.add<Drag_1>();
    // Its own hand, which a press takes away so that the finger meets the donut; the hint is settled again after.
    if (number - 1 < int(hands.size())) drag.indicator = hands[number - 1];
    drag.ActionUpEvent.connect([this] { showHint(); });
    return drag;
}

void Scene_Frying::hideBubbles() {
    if (!BubblesAnim) return;
    if (const auto clip = BubblesAnim->get<Animator>()) clip->setEnabled(false);
    BubblesAnim->setActive(false);
}

void Scene_Frying::PlateIn1() {
    const Ref<Object> plate = findObject("Plate1");
    if (!plate) return;
    tween(*plate).localMove(kPlate1In, kPlateSeconds).ease(Ease::OutQuad).then([this] {
        // This runs at the start and again when the first batch has been served. FirstFry tells
        // the two apart, and is read here before it is cleared below.
        const bool second = FirstFry;
        if (second) {
            stopNamed("TaskSound1");
            // Next already comes in with the second batch, so the child may leave without frying
            // it.
            setLive(Next, true);
            slideNextIn();
            FirstFry = false;
        } else {
            playNamed("TaskSound1");
        }
        hideBubbles();
        const int first = second ? kBatch + 1 : 1;
        for (int n = first; n < first + kBatch; ++n) {
            const Ref<Object> raw = rawDonut(n);
            if (!raw) continue;
            raw->setActive(true);
            raw->setParent(&object());
            setAlpha(*raw, 1);
            // The pot accepts only this tag, so a raw donut counts from the moment it is offered.
            raw->tag = "FirstCake";
            addDrag(*raw, rawHands, n);
            setBox(*raw, true);
            if (const auto wobble = raw->get<Animator>()) wobble->setEnabled(true);
            offered_[n - 1] = true;
        }
        showHint();
    });
}

void Scene_Frying::intoOil(Object& raw, int place) {
    const int number = numberOf(raw);
    // place is an index into the pot's positions. A donut or a place out of range is left as it
    // is, still free to be dragged.
    if (number < 1 || number > kDonuts || place >= int(BowlPositions.size())) return;
    setBox(raw, false);
    retireDrag(raw);
    // Without its box and its tag the donut cannot touch the pot again and be counted twice.
    if (const auto box = raw.get<Collider>()) box->destroy();
    raw.tag = "Untagged";
    // In the oil, behind the pot's front like the fried donut that takes its place.
    if (const Ref<Object> done = friedDonut(number)) raw.order = done->sortingOrder();
    playNamed("MidSizeP");
    playNamed("TaskSound1");
    VoiceSounds();
    // Set at the drop and not at the landing, so that the hint at the end of this method already
    // points at the next raw donut.
    inOil_[number - 1] = true;

    if (const Ref<Object> oil = findObject("Bowl")) raw.setPosition(oil->position() + Vec2{0, kOilDropHeight});
    tween(raw).move(BowlPositions[place]->position(), kIntoOilSeconds).then([this] {
        // Counted on landing, so the bar starts when the last donut of the batch has reached its
        // place and not while it is still falling.
        ++Counter;
        if (Counter == kBatch - 1) {
            FirstFry = true;
            startBatch(1);
        } else if (Counter == kDonuts - 1) {
            SecondFry = true;
            startBatch(kBatch + 1);
        }
        showHint();
    });
    showHint();
}

void Scene_Frying::startBatch(int first) {
    frying_ = true;
    if (const auto bar = barAnimator()) {
        // The bar was stopped partway or run out by the batch before; it is reset so that this one
        // gets the full time.
        bar->rebind();
        bar->setEnabled(true);
        bar->play("FryingBar");
    }
    playNamed("OilSound");
    if (BubblesAnim) {
        BubblesAnim->setActive(true);
        if (const auto clip = BubblesAnim->get<Animator>()) clip->setEnabled(true);
    }
    for (int n = first; n < first + kBatch; ++n) {
        const Ref<Object> raw = rawDonut(n);
        // The raw donut's first child is its browned layer, which fades in over the bar's first
        // stretch. The tween is kept so that fried can end it.
        if (raw && raw->childCount() > 0) browning_[n - 1] = tween(raw->child(0)).fade(1, kBrownSeconds);
    }
}

void Scene_Frying::fried() {
    const int first = fryingFirst();
    // waiting_ lets a batch become ready once only; a second call would add a second drag to each
    // donut.
    if (!frying_ || first == 0 || waiting_) return;
    waiting_ = true;
    for (int n = first; n < first + kBatch; ++n) {
        const Ref<Object> raw = rawDonut(n);
        const Ref<Object> done = friedDonut(n);
        if (!raw || !done) continue;
        if (raw->childCount() > 0) {
            Object& layer = raw->child(0);
            // Ended before the alpha is cleared, or the browning would go on writing to the layer
            // that now shows the burnt drawing.
            browning_[n - 1].kill();
            setAlpha(layer, 0);
            // The same layer moves over to the fried donut and begins again from clear, this time
            // darkening it as a warning before the batch burns.
            layer.setParent(done);
            layer.setLocalPosition({0, 0});
            layer.setScale(1);
            setArt(layer, burntDonutArt());
            browning_[n - 1] = tween(layer).fade(1, kDarkenSeconds);
        }
        done->setPosition(raw->position());
        setArt(*done, friedDonutArt());
        done->setScale(1);
        // Only the picture is switched off; the fried donut now lies in the same place.
        if (const auto picture = raw->get<SpriteRenderer>()) picture->setEnabled(false);
        ready_[n - 1] = true;
        // Picking up one donut stops the frying for the whole batch.
        addDrag(*done, friedHands, n).ActionDownEvent.connect([this] { stopFrying(); });
    }
    playNamed("FriedSound");
    showHint();
}

void Scene_Frying::stopFrying() {
    // The other donuts of the batch call this as well when they are picked up; by then the oil is
    // off and nothing more happens.
    if (!frying_) return;
    frying_ = waiting_ = false;
    const int first = fryingFirst();
    if (const auto bar = barAnimator()) {
        bar->setEnabled(false);
        bar->rebind();
        // Emptied, so that it reads as ready for the next batch.
        const Ref<Object> fill = bar->object().findChild("fill");
        if (const auto picture = fill ? fill->get<SpriteRenderer>() : nullptr) picture->fillAmount = 0;
    }
    stopNamed("OilSound");
    hideBubbles();
    // The batch is saved: the two still in the oil wait to be served as they are.
    for (int n = first; first > 0 && n < first + kBatch; ++n) browning_[n - 1].kill();
    showHint();
}

bool Scene_Frying::burnt() {
    const int first = fryingFirst();
    // False when the batch was not ready yet or a donut has been picked up in time. SpriteChange2
    // reloads only on true.
    if (!frying_ || !waiting_ || first == 0) return false;
    frying_ = false;
    for (int n = first; n < first + kBatch; ++n) {
        const Ref<Object> done = friedDonut(n);
        if (!done) continue;
        browning_[n - 1].kill();
        // The darkening layer is no longer needed, as the donut itself takes the burnt drawing.
        if (done->childCount() > 0) done->child(0).setActive(false);
        setArt(*done, burntDonutArt());
        if (const auto drag = done->get<Drag_1>()) drag->destroy();
        // No longer to be served, so showHint does not point at it.
        ready_[n - 1] = false;
    }
    stopNamed("OilSound");
    playNamed("BurntSound");
    showHint();
    return true;
}

void Scene_Frying::ontoPlate(Object& done, int place) {
    const int number = numberOf(done);
    // place runs on across both batches, so it needs a position on the plate for every donut.
    if (number < 1 || number > kDonuts || place >= int(PlatePosition2.size())) return;
    setBox(done, false);
    retireDrag(done);
    done.tag = "Untagged";
    stopNamed("OilSound");
    done.setScale(kServedScale);
    done.order = servedOrder;
    served_[number - 1] = true;
    tween(done).move(PlatePosition2[place]->position(), kOntoPlateSeconds).then([&done] {
        // From here the donut travels with the plate. The move takes 0.1 s and the plate leaves 2
        // s after the last donut is served, so that one is attached in time.
        done.setParent(findObject("Plate2"));
        playNamed("TaskCompleteP");
        playNamed("TaskSound3");
    });
    // The count that filled the first batch brings the second; the count that filled the last
    // sends the plate away.
    if (place == kBatch - 1) PlateIn1();
    if (place == kDonuts - 1) PlateOut2();
    showHint();
}

void Scene_Frying::PlateOut2() {
    hideBubbles();
    // The plate waits 2 s and slides for 1 s, so the closing effects come 3 s after the last donut
    // is served.
    after(kPlateOutDelay, [this] {
        const Ref<Object> plate = findObject("Plate2");
        if (!plate) return;
        tween(*plate).localMove(kPlate2Out, kPlateSeconds).ease(Ease::OutQuad).then([this] {
            playNamed("EndP2");
            playNamed("SuccessSound");
            AutoNextCall();
            if (Next) {
                if (const auto funnel = Next->get<DepthFunnel>()) funnel->DepthFunneling();
            }
        });
    });
}

void Scene_Frying::HomeButton1() {
    reportFunnel(Events::Home);
    leaveFor(row().home1);
    log::info("AdCall : {}", object().name);
}

void Scene_Frying::showHint() {
    // All hands go off first, so at most one is showing when this returns.
    for (const Refs<Object>* hands : {&rawHands, &friedHands}) {
        for (const auto& hand : *hands) {
            if (hand) hand->setActive(false);
        }
    }
    const auto show = [](const Refs<Object>& hands, int index) {
        if (index < int(hands.size()) && hands[index]) hands[index]->setActive(true);
    };
    // A fried donut to serve comes first; while a batch fries there is nothing to do.
    for (int i = 0; i < kDonuts; ++i) {
        if (ready_[i] && !served_[i]) return show(friedHands, i);
    }
    if (frying_) return;
    for (int i = 0; i < kDonuts; ++i) {
        // The lowest number that has been offered but not dropped: with donut 1 in the oil and 2
        // and 3 still waiting, the hand shows at 2.
        if (offered_[i] && !inOil_[i]) return show(rawHands, i);
    }
}

void Frying_Collider::onContact(Collider& other) {
    const Ref<Scene_Frying> frying = scene();
    if (!frying) return;
    Object& thing = other.object();
    // One class serves the pot and the plate; the object's name decides which. The two tags keep a
    // raw donut off the plate and a fried one out of the pot.
    const bool isOil = name() == "Bowl";
    if (thing.tag != (isOil ? "FirstCake" : "SecondCake")) return;
    if (const auto funnel = object().get<DepthFunnel>()) {
        funnel->ObjectName = thing.name;
        funnel->DepthFunneling();
    }
    if (isOil) {
        // Wraps at the batch size, so the second batch takes the same places in the pot. The
        // plate's count below does not wrap, since ontoPlate tells the batches apart by it.
        positioncount = (positioncount + 1) % Scene_Frying::kBatch;
        frying->intoOil(thing, positioncount);
    } else {
        ++count;
        frying->ontoPlate(thing, count);
    }
}

void FryingBarAnimation::SpriteChange1() {
    if (const auto frying = scene()) frying->fried();
}

void FryingBarAnimation::SpriteChange2() {
    const auto frying = scene();
    if (!frying || !frying->burnt()) return;
    after(kReloadDelay, call(this, &FryingBarAnimation::Reload));
}

void FryingBarAnimation::Reload() {
    // The whole scene starts over, so a burnt second batch costs the first one too.
    loadScene(kFrying.scene);
}

}  // namespace pipkin::Donuts
