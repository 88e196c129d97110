#pragma once

#include "modes/burger/kit/controller.h"
#include "platform/per_run.h"

namespace pipkin {

/// Runs the patty scene: each ball goes onto the board, is flattened, and goes onto the tray. The scene is complete
/// when the hint has nothing left to show.
class burgerTikkiMakingScene : public DragSceneController {
public:
    static inline Ref<burgerTikkiMakingScene> instance;

    Ref<Object> tapOnItIndicator;

    burgerTikkiMakingScene() : DragSceneController(burgerChain::kPattyMaking) {}

    /// Turns the hint from tapping to carrying the patty away.
    void onPortionFlat();

    void nextBtnFun() override { completeScene(); }
    void onDropAccepted(const Grelvane::TriggerScript& drop) override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;
};

/// Flattens a ball of mince into a patty with three taps.
class dragS20 : public Behaviour {
public:
    static constexpr int kTaps = 3;
    /// The taps so far. It is shared, so a scene offers one portion at a time.
    static inline PerRun<int> count{0};

    /// The ball (its parent is what is squashed), the patty that takes its place, and something whose picture goes
    /// with the ball.
    Refs<Object> listofthings;
    /// Taps flatten only while this is not empty.
    std::vector<Art> listofsptrue;
    Refs<AudioSource> listofaudio;
    Refs<ParticleSystem> listofparticle;
    Signal<> ActionDownEvent, ActionUpEvent;

private:
    void onCreated() override { count = 0; }
    void onStarted() override { reportTap({}); }
    void onPress() override;
    void onRelease() override { ActionUpEvent(); }

    void setTappable(bool on) { object().get<Collider>()->setEnabled(on); }
    void reportTap(std::string_view detail) const;
    void squash();
    void becomePatty();
};

}  // namespace pipkin
