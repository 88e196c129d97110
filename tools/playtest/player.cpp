/*
 * Plays a scene by turning the hint hands into pointer events, one engine tick at a time.
 * `playUntil` and `tapControl` drive the loop: `tick` advances the game, shows the new frame to
 * the watcher, moves the clocks and asks whether the scene is done. `takeTurn` then follows a
 * ready hand or, failing that, checks the hands for faults and in the end taps something
 * unprompted. Gestures tick the game themselves, so the scene can end in the middle of one.
 * Whatever would stop a child is thrown as a `Failure`.
 */
#include "playtest/player.h"

#include "core/props/scene_frame.h"
#include "platform/platform.h"

namespace pipkin::playtest {
namespace {

using Kind = InputEvent::Kind;

// Counted from the last press on a new spot, so repeating the same gestures does not put it off.
constexpr float kStuckSeconds = 120;
constexpr float kLongestScene = 900;
constexpr float kUnhintedSeconds = 15;
/// A target may still be sliding or popping in when its hand appears, but not for this long.
constexpr float kMisleadingSeconds = 6;
constexpr float kHoldSeconds = 4;
constexpr float kPictureEvery = 1.6f;
// Indexed by the gesture's number in `follow`, so the order must match that of `Gesture`.
constexpr const char* kGestureNames[] = {"tap", "hold", "rub", "drag", "drag and hold"};

/// What a press took hold of, to tell afterwards whether the scene has taken it from the finger.
struct Grab {
    Ref<Object> item;
    Vec2 start{0};
    /// From the finger to the item.
    Vec2 offset{0};
    bool hadCollider = false;
    // Tells an item that has gone since the press from a press that found none: `item` is empty in
    // both cases.
    bool pressedOne = false;

    Grab(Ref<Object> pressed, Vec2 finger) : item(pressed), pressedOne(bool(item)) {
        if (!item) return;
        start = item->position();
        offset = start - finger;
        hadCollider = bool(item->get<Collider>());
    }

    /// An item that follows the finger stays within a lift of its offset; one that the scene took stops following,
    /// or loses its collider, or goes; one that never moved was not taken at all.
    bool taken(Vec2 finger) const {
        // With an offset of 0 and the finger at x = 5, an item at x = 4 still follows, as 1 is
        // within the lift; one at x = 2 is 3 away and was taken.
        constexpr float kLift = 1.5f, kUnmoved = 0.05f;
        if (!item || !item->isActiveInTree()) return pressedOne;
        const Ref<Collider> collider = item->get<Collider>();
        if (hadCollider && !(collider && collider->isLive())) return true;
        const bool moved = distance(item->position(), start) > kUnmoved;
        return moved && distance(item->position() - finger, offset) > kLift;
    }
};

}  // namespace

Player::Player(Engine& engine, std::function<void()> tick, std::uint64_t seed)
    : engine_(engine), tick_(std::move(tick)), random_(seed) {}

// `done` is asked once before the first tick, so a condition that already holds costs no time.
// Only its address is kept, for `tick` to ask during gestures too.
void Player::playUntil(const std::function<bool()>& done) {
    done_ = &done;
    finished_ = done();
    sinceMoment_ = kPictureEvery - 0.5f;

    while (!finished_) {
        if (engine_.quitRequested()) throw Failure("the game quit");
        if (sinceNewSpot_ > kStuckSeconds || tally_.seconds > kLongestScene) {
            moment("stuck");
            throw Failure(fmt::format("stuck for {:.0f} s", sinceNewSpot_));
        }
        tick();
        if (!finished_ && !engine_.paused()) takeTurn();
    }
    done_ = nullptr;
}

void Player::tapControl(std::string_view name) {
    // An earlier `playUntil` leaves this true, which would make `tick` do nothing.
    finished_ = false;
    // Searching every object is kept to once per simulated second, unless a hand is ready.
    const long ticksPerLook = std::lround(1 / kTickSeconds);
    for (long ticks = 1; float(ticks) * kTickSeconds < kStuckSeconds; ++ticks) {
        tick();
        SeenHand* hand = engine_.paused() ? nullptr : readyHand();
        if (!hand && ticks % ticksPerLook != 0) continue;
        for (const Control& control : liveControls()) {
            if (control.object->name != name || engine_.paused()) continue;
            moment(name);
            return perform(Gesture::Tap, control.bounds.centre(), control.bounds.centre());
        }
        // A panel over the control is left the way its hand shows, as a child would.
        if (hand) follow(*hand);
    }
    throw Failure(fmt::format("'{}' never takes a tap", name));
}

void Player::tick() {
    // Once the scene is done, the rest of a gesture runs through without advancing the game.
    if (finished_) return;
    tick_();
    watcher_.look(engine_);
    for (float* clock : {&tally_.seconds, &sinceNewSpot_, &sinceSignOfLife_, &sinceMoment_}) *clock += kTickSeconds;
    noteProgress();
    finished_ = done_ && (*done_)();
}

void Player::noteProgress() {
    bool alive = engine_.paused() || std::ranges::any_of(watcher_.hands(), &SeenHand::shown);
    // A sound counts only when first heard, so a repeating one cannot put off the unhinted tap.
    for (const SoundCommand& command : engine_.soundCommands()) alive |= sounds_.insert(command.sound.id()).second;
    if (alive) sinceSignOfLife_ = 0;
}

void Player::wait(float seconds) {
    for (long left = std::lround(seconds / kTickSeconds); left > 0; --left) tick();
}

void Player::moment(std::string_view caption) {
    sinceMoment_ = 0;
    if (onMoment && !finished_) onMoment(fmt::format("{:.1f} s  {}", tally_.seconds, caption));
}

void Player::takeTurn() {
    if (SeenHand* hand = readyHand()) return follow(*hand);
    checkHands();
    if (sinceSignOfLife_ > kUnhintedSeconds) tapUnhinted();
}

void Player::follow(SeenHand& hand) {
    constexpr float kSpotsPerUnit = 1.5f;
    // Copied before `perform` ticks, because the watcher updates the hand on every tick.
    const Vec2 from = hand.pressPoint(), to = hand.fingertip;
    const Gesture gesture = hand.hint->gesture;
    hand.lastFollowed = tally_.gestures;
    // Cells are two thirds of a unit wide: x = 2.0 and x = 2.5 both give 3, while x = 2.7 gives 4
    // and counts as new.
    if (spots_.emplace(int(from.x * kSpotsPerUnit), int(from.y * kSpotsPerUnit)).second) sinceNewSpot_ = 0;
    // There is a control to dereference because `readyHand` passes over hands that point at none.
    // Drags get their picture in `checkHands`, while the hand is still on its way.
    if (!hand.drags()) moment(fmt::format("{} {}", kGestureNames[int(gesture)], controlAt(from)->object->name));
    if (onWaiting) onWaiting();
    perform(gesture, from, to);
}

// Of the hands that can be followed now, the one that has waited longest.
SeenHand* Player::readyHand() {
    SeenHand* ready = nullptr;
    for (SeenHand& hand : watcher_.hands()) {
        // A drag hand can be followed only in the frame after it lands, when both ends are known;
        // the others need to have settled.
        if (hand.drags() ? !hand.justLanded || !hand.watchedFromStart : !hand.settled()) continue;
        if ((!ready || hand.lastFollowed < ready->lastFollowed) && watcher_.whyMisleading(hand).empty()) ready = &hand;
    }
    return ready;
}

void Player::checkHands() {
    for (const SeenHand& unseen : watcher_.hands()) {
        if (std::string reason = watcher_.whyHidden(unseen); !reason.empty()) {
            moment("unseen hand");
            throw Failure(reason);
        }
    }
    const auto hand = std::ranges::find_if(watcher_.hands(), &SeenHand::shown);
    if (hand == watcher_.hands().end()) {
        // A drag hand is away for a moment between its passes, which must not clear it.
        misleadingSeconds_ = std::max(0.0f, misleadingSeconds_ - kTickSeconds);
        if (sinceMoment_ > kPictureEvery) moment("");
        return;
    }
    if (hand->drags() && std::abs(hand->shownSeconds - 0.8f) < kTickSeconds / 2) moment("drag");

    // Runs for any shown hand, misleading or not, and is cleared by a gesture. A hand shown for 2
    // s and then away for 0.5 s leaves 1.5 s.
    misleadingSeconds_ += kTickSeconds;
    if (misleadingSeconds_ < kMisleadingSeconds) return;
    const std::string reason = watcher_.whyMisleading(*hand);
    if (reason.empty()) return;
    moment("misleading hand");
    throw Failure(reason);
}

void Player::tapUnhinted() {
    std::vector<Control> controls = liveControls();
    std::erase_if(controls, [](const Control& control) { return control.object->name == kBackButtonName; });
    // Reset even when there is nothing to tap, so the next attempt comes a full wait later.
    sinceSignOfLife_ = 0;
    if (controls.empty()) return;
    const Control control = random_.pick(controls);
    if (++tally_.unhinted == 1) tally_.firstUnhinted = control.object->name;
    moment("UNHINTED " + control.object->name);
    perform(Gesture::Tap, control.bounds.centre(), control.bounds.centre());
}

// Presses, acts out the gesture and lets go, ticking throughout so that the scene can react.
void Player::perform(Gesture gesture, Vec2 from, Vec2 to) {
    ++tally_.gestures;
    misleadingSeconds_ = 0;
    point(Kind::PointerDown, from);
    wait(0.1f);
    switch (gesture) {
        case Gesture::Tap: break;
        case Gesture::Hold:
            // Ends early when nothing at that point takes a touch any more, as when the held
            // control has done its work.
            for (float held = 0; held < kHoldSeconds && controlAt(from); held += 0.5f) {
                wait(0.5f);
                if (sinceMoment_ > kPictureEvery) moment("holding");
            }
            break;
        case Gesture::Rub:
            // Three swings of 1.1 to each side and five of 0.2 up and down in 2 s. Both sines are
            // zero at the end, so the finger finishes where it began.
            sweep(2, [=](float t) { return from + Vec2{1.1f * std::sin(t * 6 * kPi), 0.2f * std::sin(t * 10 * kPi)}; });
            moment("rubbing");
            break;
        case Gesture::Drag:
        case Gesture::DragAndHold: {
            // Looked up before the finger moves, while the item is still under it.
            const std::optional<Control> item = controlAt(from);
            const Grab grab(item ? item->object : nullptr, from);
            sweep(0.6f, [=](float t) { return blend(from, to, t); });
            wait(0.3f);
            // Held there until the scene takes the item, or long enough for any step.
            for (float held = 0;
                 gesture == Gesture::DragAndHold && held < kHoldSeconds && !grab.taken(to) && !finished_;
                 held += 0.5f) {
                wait(0.5f);
                if (sinceMoment_ > kPictureEvery) moment("holding there");
            }
            // An item taken on the way and then gone has landed.
            const std::string reason = grab.item ? watcher_.whyNotADropSpot(*grab.item, to, grab.taken(to)) : "";
            // Judged before the finger lifts, since the check needs the item still held. A scene
            // that has ended may have cleared its objects, so it is not judged.
            if (!reason.empty() && !finished_) {
                moment("misleading drop");
                throw Failure(reason);
            }
            break;
        }
    }
    point(Kind::PointerUp, to);
    wait(0.2f);
    // Leaves 0.6 s until the next idle picture, which then shows what the gesture led to.
    sinceMoment_ = kPictureEvery - 0.6f;
}

void Player::point(Kind kind, Vec2 world) {
    engine_.post({kind, 0, worldToView(world)});
}

void Player::sweep(float seconds, const std::function<Vec2(float)>& path) {
    const long steps = std::lround(seconds / kTickSeconds);
    // Counts from 1, so the last move lands exactly on the end of the path.
    for (long step = 1; step <= steps && !finished_; ++step) {
        point(Kind::PointerMove, path(float(step) / float(steps)));
        tick();
    }
}

}  // namespace pipkin::playtest
