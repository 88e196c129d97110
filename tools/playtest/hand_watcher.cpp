#include <limits>

#include "core/props/hands.h"
#include "platform/platform.h"
#include "playtest/picture.h"
#include "playtest/sight.h"

namespace pipkin::playtest {
namespace {

constexpr float kSettleSeconds = 0.4f;
/// A press is seen as soon as the glove has come to rest on it.
constexpr float kPressSettleSeconds = 0.1f;
/// A rubbing glove never rests, so after this long the middle of its sweep is taken.
constexpr float kRubSeconds = 1.2f;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Where a point of a drawing, given as its uv, lies on an affine quad in view pixels.
Vec2 pointOf(const Quad& quad, Vec2 uv) {
    const Vec2 du = quad.uvs[1] - quad.uvs[0], dv = quad.uvs[3] - quad.uvs[0], to = uv - quad.uvs[0];
    const float area = cross(du, dv);
    if (std::abs(area) < 1e-9f) return quad.corners[0];
    const float s = cross(to, dv) / area, t = cross(du, to) / area;
    return quad.corners[0] + (quad.corners[1] - quad.corners[0]) * s + (quad.corners[3] - quad.corners[0]) * t;
}

/// Whether the hand is switched on, with a picture enabled below it.
bool switchedOn(const Object& object) {
    if (!object.isActiveInTree()) return false;
    for (const Drawable* drawable : object.drawables()) {
        const auto* picture = dynamic_cast<const SpriteRenderer*>(drawable);
        if (picture && picture->enabled() && picture->sprite && picture->color.a > 0) return true;
    }
    for (int i = 0; i < object.childCount(); ++i) {
        if (switchedOn(object.child(i))) return true;
    }
    return false;
}

float heightOf(const Quad& quad) {
    return distance(quad.corners[0], quad.corners[3]);
}

}  // namespace

Vec2 SeenHand::pressPoint() const {
    if (drags()) return appearedAt;
    if (pressedAt) return *pressedAt;
    return hint->gesture == Gesture::Rub ? reach.centre() : fingertip;
}

bool SeenHand::settled() const {
    if (!shown) return false;
    if (pressing && stillSeconds >= kPressSettleSeconds) return true;
    return stillSeconds >= kSettleSeconds || (hint->gesture == Gesture::Rub && shownSeconds >= kRubSeconds);
}

void HandWatcher::look(Engine& engine) {
    // Hands made during play are rare, so the whole tree is searched only now and then.
    constexpr int kLooksPerSearch = 60;
    std::erase_if(hands_, [](const SeenHand& hand) { return !hand.hint; });
    const bool loaded = std::exchange(sceneLoads_, engine.sceneLoads()) != engine.sceneLoads();
    if (loaded) artAlpha().expect(engine.sceneArt());
    if (loaded || ++looks_ % kLooksPerSearch == 0) {
        forEachActiveObject([this](Object& object) {
            if (!object.parent()) discover(object);
        });
    }

    list_ = &engine.draw();
    const Art glove(kGloveArt);
    std::vector<const DrawItem*> gloves(hands_.size(), nullptr);
    for (const DrawItem& item : list_->items) {
        if (item.quad.art != glove || item.isText()) continue;
        for (std::size_t i = 0; i < hands_.size(); ++i) {
            if (owns(hands_[i].hint->object(), item.object)) gloves[i] = &item;
        }
    }
    for (std::size_t i = 0; i < hands_.size(); ++i) follow(hands_[i], gloves[i]);
}

void HandWatcher::discover(const Object& object) {
    const Ref<Hint> hint = object.get<Hint>();
    if (hint && std::ranges::find(hands_, hint, &SeenHand::hint) == hands_.end()) hands_.push_back({hint});
    for (int i = 0; i < object.childCount(); ++i) discover(object.child(i));
}

void HandWatcher::follow(SeenHand& hand, const DrawItem* glove) {
    constexpr float kStillWithin = 0.15f;
    constexpr float kLandingSeconds = 0.2f;
    const bool wasShown = std::exchange(hand.shown, glove != nullptr);
    const bool travelled = hand.shownSeconds > 1 && hand.stillSeconds >= kLandingSeconds;
    hand.justLanded = wasShown && !hand.shown && hand.drags() && travelled;
    if (hand.justLanded) hand.landedAt = hand.fingertip;
    // A drag hand is away between its passes, so only a landing in sight clears it.
    if (hand.shown && !hand.drags()) hand.unseenSeconds = 0;
    if (hand.justLanded) hand.unseenSeconds = 0;
    if (!hand.shown && switchedOn(hand.hint->object())) {
        hand.unseenAt = hand.hint->object().position();
        hand.unseenSeconds += kTickSeconds;
    }
    if (!hand.shown) {
        hand.seenHidden = true;
        return;
    }

    const Vec2 tip = kGloveFingertip / Art(kGloveArt).size();
    hand.fingertip = viewToWorld(pointOf(glove->quad, tip));
    if (!wasShown) {
        hand.watchedFromStart = hand.seenHidden;
        hand.appearedAt = hand.fingertip;
        hand.shownSeconds = 0;
        hand.reach = {hand.fingertip, hand.fingertip};
        hand.tallest = 0;
        hand.smallest = std::numeric_limits<float>::max();
        hand.pressedAt.reset();
    }
    hand.reach = hand.reach.including({hand.fingertip, hand.fingertip});
    if (!wasShown || distance(hand.fingertip, hand.restingAt) > kStillWithin) {
        hand.restingAt = hand.fingertip;
        hand.stillSeconds = 0;
    }
    const float height = heightOf(glove->quad);
    hand.tallest = std::max(hand.tallest, height);
    constexpr float kPressedDown = 0.95f;
    hand.pressing = height < hand.tallest * kPressedDown;
    // Where the glove is drawn smallest, it touches.
    if (hand.pressing && (!hand.pressedAt || height <= hand.smallest + 0.5f)) {
        hand.pressedAt = hand.fingertip;
        hand.smallest = std::min(hand.smallest, height);
    }
    hand.shownSeconds += kTickSeconds;
    hand.stillSeconds += kTickSeconds;
}

}  // namespace pipkin::playtest
