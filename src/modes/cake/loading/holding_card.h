#pragma once

#include "platform/behaviour.h"
#include "platform/stage.h"

namespace pipkin {

/// Stands in the holding scene. Opened with no request pending, as when it is opened by itself or asked to do
/// nothing, it would hold the child for ever; then it goes Home.
class HoldingCard : public Behaviour {
public:
    /// A little past the controller's 2.9 s, by when a pending request has moved on.
    static constexpr float kGiveUpSeconds = 3.2f;

private:
    void onStarted() override;
    void goHomeIfNothingPending();
};

/// The mode's entry: its controller comes up here and opens Home on its first frame.
void buildCakeEntryScene(Stage& stage);
/// Shown while a step's scene change may wait for an ad: candles pop onto a cake as a bar fills.
void buildCakeHoldingScene(Stage& stage);

}  // namespace pipkin
