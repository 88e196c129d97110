#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/props/hint.h"
#include "platform/engine.h"
#include "platform/object.h"

/// The play-tester. It sees what is on the screen and touches it, and knows nothing of any scene.
namespace pipkin::playtest {

/// Something that would answer a touch.
struct Control {
    Ref<Object> object;
    /// In the world.
    Rect bounds;
};

/// The button, or the collider with a behaviour, that a press at that world point would reach.
std::optional<Control> controlAt(Vec2 world);
/// Every control that can be reached at its middle.
std::vector<Control> liveControls();
/// The world point under a view point.
Vec2 viewToWorld(Vec2 view);

/// A hint hand as it has been seen so far, from where its glove is drawn. Points are in the world.
struct SeenHand {
    Ref<Hint> hint;
    bool shown = false;
    float shownSeconds = 0;
    Vec2 appearedAt{0};
    /// Where the glove's fingertip is drawn.
    Vec2 fingertip{0};
    /// How long the fingertip has stayed near `restingAt`.
    float stillSeconds = 0;
    Vec2 restingAt{0};
    /// Where the fingertip has been since the hand appeared.
    Rect reach;
    /// A glove drawn smaller than it has been is pressing down; `pressedAt` is where it last did.
    float tallest = 0;
    float smallest = 0;
    bool pressing = false;
    std::optional<Vec2> pressedAt;
    /// True in the one frame in which a drag hand, having landed, is gone.
    bool justLanded = false;
    /// Whether it has been seen hidden, and then whether this pass was watched from where it set off: a hand first
    /// seen on its way does not say where it starts.
    bool seenHidden = false;
    bool watchedFromStart = false;
    /// Where a drag hand last landed.
    std::optional<Vec2> landedAt;
    /// Where its object stands while it is switched on but its glove is not drawn, which is the case off the
    /// screen, and for how long that has been so.
    Vec2 unseenAt{0};
    float unseenSeconds = 0;
    /// The number of the gesture that last followed it.
    int lastFollowed = -1;

    bool drags() const { return hint->gesture == Gesture::Drag || hint->gesture == Gesture::DragAndHold; }
    Vec2 pressPoint() const;
    /// Whether it has shown its gesture long enough to be followed.
    bool settled() const;
};

/// Keeps an eye on the picture, and on every hint hand in it.
class HandWatcher {
public:
    /// Once after every tick.
    void look(Engine& engine);
    std::vector<SeenHand>& hands() { return hands_; }
    /// Of the frame last seen, in view pixels.
    Vec2 viewSize() const { return list_ ? list_->viewSize : Vec2(0); }

    /// Why a hand should not point there; empty when it may.
    std::string whyNotATarget(Vec2 world) const;
    /// Why following that hand would mislead a child; empty when it would not.
    std::string whyMisleading(const SeenHand& hand) const;
    /// Why a child would never see that hand; empty unless it has been kept out of sight for long.
    std::string whyHidden(const SeenHand& hand) const;
    /// Why letting go of `item` at that world point would not place it; empty when it would. An item that has been
    /// `taken` no longer follows the finger.
    std::string whyNotADropSpot(const Object& item, Vec2 at, bool taken) const;

private:
    void discover(const Object& object);
    void follow(SeenHand& hand, const DrawItem* glove);
    std::string whyOffScreen(Vec2 view) const;

    const DrawList* list_ = nullptr;
    std::vector<SeenHand> hands_;
    int sceneLoads_ = -1;
    int looks_ = 0;
};

}  // namespace pipkin::playtest
