#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

/// The carousel of the ice-cream mode's four stage cards, which opens on the stage that comes next.
class SelectionScene : public Behaviour {
public:
    static constexpr int kLastCard = 3;
    /// Where a card rests: in the middle, or out of sight on either side. Its play badge starts a scene, so the card
    /// stands high enough for the badge to keep clear of the bottom edge, where wrists rest.
    static constexpr float kCardY = 0.55f, kWaitingX = 17.25f, kPassedX = -16.71f;

    static inline Ref<SelectionScene> instance;
    /// The card to centre: 0 shop, 1 mixture, 2 cone machine, 3 the later stages. Finishing scenes write it.
    static inline PerRun<int> count{0};
    /// Set once the carousel has been opened in this run.
    static inline PerRun<bool> firstTime{false};
    /// Raised by an animation event.
    static inline PerRun<bool> flag{false};

    /// Keeps the cards where the builder put them.
    bool IceCreamSelectionTest = false;
    std::vector<Ref<Object>> listofbtn;
    std::vector<Ref<Object>> listoflock;
    Ref<Object> rightbtn, leftbtn;
    Ref<Object> making, topping, factory;

    void left_fun();
    void right_fun();
    void Making();
    void closepanel();

private:
    void onStarted() override;
    void placeCards();
    void turnTo(int card, float leavingX);
    void showArrows();
};

}  // namespace pipkin
