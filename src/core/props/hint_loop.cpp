/*
 * Shows a child how to drag the first item of a list to the target, again and again, with a spoken
 * prompt. begin starts two timers, one for the hand and one for the voice. Each turn of the hand
 * fixes the path and dresses a ghost as the item; onLateUpdate then ages and poses the hand until
 * it has faded, and cancel stops it all.
 */
#include "core/props/hint_loop.h"

#include "core/props/closing_effect.h"
#include "core/props/hint.h"
#include "core/props/prompt.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

// Must stay longer than travel and fade together, 2 + 0.3 = 2.3 s, or the next turn would cut the
// hand off before it has gone.
constexpr float kHandPeriod = 2.5f;
constexpr float kVoicePeriod = 5;
constexpr float kTravelSeconds = 2;
constexpr float kFadeSeconds = 0.3f;

/// The item's own picture, or the first that shows among its parts.
const SpriteRenderer* pictureOf(const Object& item) {
    const SpriteRenderer* picture = item.get<SpriteRenderer>().get();
    if (picture && picture->sprite) return picture;
    for (int i = 0; i < item.childCount(); ++i) {
        // An inactive child is passed over with everything below it.
        picture = item.child(i).isActive() ? pictureOf(item.child(i)) : nullptr;
        if (picture && picture->enabled()) return picture;
    }
    return nullptr;
}

/// The part of the item that it carries, when it shows.
const SpriteRenderer* loadOf(const Object& item) {
    for (int i = 0; i < item.childCount(); ++i) {
        const Object& part = item.child(i);
        if (!part.isActiveInTree()) continue;
        const Ref<SpriteRenderer> picture = part.get<SpriteRenderer>();
        if (part.tag == HintLoop::kLoadTag && picture && picture->enabled() && picture->sprite) return picture.get();
        if (const SpriteRenderer* inner = loadOf(part)) return inner;
    }
    return nullptr;
}

/// Makes `ghost` look like `model`, where it stands, as a child of `hand`.
void copyPicture(SpriteRenderer& ghost, const SpriteRenderer& model, const Object& hand) {
    ghost.sprite = model.sprite;
    ghost.size = model.bounds().size() / model.object().pixel;
    ghost.pivot = model.pivot;
    ghost.flipX = model.flipX;
    ghost.flipY = model.flipY;
    // Starts unseen, as the hand does at age 0; pose brings up the alpha from the next update on.
    ghost.color = model.color.withAlpha(0);

    Object& copy = ghost.object();
    copy.setPosition(model.object().position());
    copy.setWorldAngle(model.object().worldAngle());
    // Dividing by the parent's scale gives the copy the model's size in the world, whatever the
    // hand's own scale is.
    copy.setScale(model.object().worldScale() * model.object().pixel / (hand.worldScale() * copy.pixel));
}

Vec2 gripOf(const Object& item) {
    const Ref<Collider> collider = item.get<Collider>();
    const Vec2 middle = collider ? collider->worldBounds().centre() : item.position();
    const Ref<Grip> grip = item.get<Grip>();
    // The offset turns and scales with the item, so the grip stays on the same spot of its
    // picture.
    return grip ? middle + item.toWorld().vector(grip->offset * item.pixel) : middle;
}

}  // namespace

void HintLoop::begin(float delay) {
    // Without this, a second begin would add a second pair of timers.
    cancel();
    log::info("PlayInvoking");
    invokeRepeating(&HintLoop::showIndicator, delay, kHandPeriod);
    invokeRepeating(&HintLoop::playDragTheItemToBowl, delay, kVoicePeriod);
}

void HintLoop::cancel() {
    cancelInvoke();
    closeHandtuto();
}

void HintLoop::closeHandtuto() {
    if (indicatorHand) indicatorHand->setActive(false);
    if (particles) particles->stop();
}

void HintLoop::removeFirst() {
    if (!indicatorItems.empty()) indicatorItems.erase(indicatorItems.begin());
}

void HintLoop::onEnabled() {
    if (automatic) begin(0.3f);
}

void HintLoop::showIndicator() {
    // With nothing left to place, the voice timer ends; the hand's timer runs on but shows
    // nothing.
    if (indicatorItems.empty()) return cancelInvoke(&HintLoop::playDragTheItemToBowl);
    const Ref<Object> item = indicatorItems.front();
    // A hidden item keeps its place in the list and is tried again at the next turn, 2.5 s later.
    if (!item || !item->isActiveInTree() || ClosingEffect::isShown()) return;

    from_ = gripOf(*item);
    to_ = target->position();
    age_ = 0;
    indicatorHand->setActive(true);
    // Puts the hand at the start of its path before the ghost is laid over the item. The ghost is
    // its child, so the distance between them set here is kept all the way.
    pose();
    dressGhost(*item);
    if (particles) particles->play();
}

void HintLoop::playDragTheItemToBowl() {
    if (!voice || indicatorItems.empty() || ClosingEffect::isShown() || HushesPrompts::any()) return;
    const float wait = Prompt::secondsUntilItsTurn();
    if (wait == 0) return voice->play();
    if (voice->isPlaying()) return;
    cancelInvoke(&HintLoop::playDragTheItemToBowl);
    // When another prompt has the turn, the timer restarts to fit: a wait of 3 s means tries after
    // 3 s, 8 s and so on.
    invokeRepeating(&HintLoop::playDragTheItemToBowl, wait, kVoicePeriod);
}

void HintLoop::dressGhost(const Object& item) {
    SpriteRenderer& ghost = *indicator_item;
    const SpriteRenderer* model = pictureOf(item);
    ghost.setEnabled(model != nullptr);
    if (!model) return;

    copyPicture(ghost, *model, *indicatorHand);

    const SpriteRenderer* load = loadOf(item);
    ghostLoad->setEnabled(load != nullptr);
    // The load hangs from the ghost, so the ghost must have its place and scale first.
    if (load) copyPicture(*ghostLoad, *load, ghost.object());
}

void HintLoop::onLateUpdate() {
    if (!indicatorHand->isActive()) return;
    age_ += gameClock().delta;
    // A dialog that covers the scene puts the hand away until its next turn.
    if (age_ >= kTravelSeconds + kFadeSeconds || ClosingEffect::isShown() || HushesPrompts::any()) {
        return closeHandtuto();
    }
    if (particles && age_ >= kTravelSeconds) particles->stop();
    pose();
}

// Worked out from the age, not tweened, because the hand runs while the child waits and must not allocate.
void HintLoop::pose() {
    const float t = eased(Ease::InOutSine, age_ / kTravelSeconds);
    // 4t(1 - t) is 0 at both ends and 1 halfway, so jumpHeight is how far the arc rises above the
    // straight line at its middle.
    indicatorHand->setPosition(blend(from_, to_, t) + Vec2{0, jumpHeight * 4 * t * (1 - t)});

    // The smallest term wins: half visible at 0.15 s, full from 0.3 s to 2 s, half again at 2.15 s
    // and gone at 2.3 s.
    const float alpha = std::min({1.0f, age_ / kFadeSeconds, 1 - (age_ - kTravelSeconds) / kFadeSeconds});
    hand_Indi->color.a = alpha;
    indicator_item->color.a = ghostLoad->color.a = alpha * ghostAlpha;
}

}  // namespace pipkin
