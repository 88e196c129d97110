#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// Shows, again and again, a hand that carries a ghost of the next item to its target, with a spoken prompt.
/// Built by `addHintLoop` or `dragHand`.
class HintLoop : public Behaviour {
public:
    /// Marks the part of an item that it carries, such as a spoonful, so that the hand's ghost carries it too.
    static constexpr std::string_view kLoadTag = "load";

    /// What is still to be placed. The first one is shown, from the middle of its collider.
    Refs<Object> indicatorItems;
    /// Where the hand lands.
    Ref<Object> target;
    /// May be empty, or be changed for another between steps.
    Ref<AudioSource> voice;
    float ghostAlpha = 0.5f;
    /// In world units.
    float jumpHeight = 1.5f;
    /// Runs whenever its object is active, with no call to `begin`.
    bool automatic = false;

    Ref<Object> indicatorHand;
    Ref<SpriteRenderer> hand_Indi;
    Ref<SpriteRenderer> indicator_item;
    /// A ghost of what the item carries, on the item's own ghost: a part of it tagged `kLoadTag`, when it shows.
    Ref<SpriteRenderer> ghostLoad;
    /// Optional; they play while the hand travels.
    Ref<ParticleSystem> particles;

    /// The hand after `delay` and then every 2.5 s, the voice every 5 s. Replaces loops that are running.
    void begin(float delay = 1);
    /// Stops both loops and hides the hand.
    void cancel();
    bool running() const { return isInvoking(&HintLoop::showIndicator); }
    /// Hides the hand until its next turn.
    void closeHandtuto();

    void removeFirst();
    void remove(Ref<Object> item) { std::erase(indicatorItems, item); }

private:
    void onEnabled() override;
    void onDisabled() override { cancel(); }
    void onLateUpdate() override;

    void showIndicator();
    void playDragTheItemToBowl();
    void dressGhost(const Object& item);
    void pose();

    Vec2 from_{0};
    Vec2 to_{0};
    float age_ = 0;
};

}  // namespace pipkin
