#pragma once

#include <string>

#include "modes/cake/steps/step_kit.h"
#include "platform/tween.h"

namespace pipkin {

/// The oven scene, whole: the baking bowl comes onto the counter, the child opens the door and carries the bowl
/// in, the door shuts, a clock comes and the cake bakes while a bar fills; then the door opens by itself, the bowl
/// jumps out and the next scene is asked for. Every baking design plays it; `LevelIndux` tells which.
class OvenBake : public CakeStep {
public:
    /// The level design: 1 to 4 for the classic ones, 5 for the new level, which counts the time down, pops
    /// with the second sound and never asks for an interstitial here.
    int LevelIndux = 4;
    std::string SceneName;

    /// The bowl, and the markers of its places on the counter and in the oven (their anchored positions and
    /// scales); where it leaves to at the end, as an anchored position.
    Ref<Object> BigBowlOven, BowlonBottom, OvenBowl;
    Vec2 BigBowlTargetPos{0};

    /// The door, pressed once by the child, its hand, and its two pictures.
    Ref<Button> OvenBtn;
    Ref<Object> OvenDoorIndi, OvenDoorOpen, OvenDoorClose;
    /// 0 until the first press of the door, then 1.
    int OvenDoorInt = 0;
    /// The hint and the touch area for carrying the bowl in.
    Ref<Object> BowlToOvenIndi, DragObject;
    /// The oven light, on while it bakes.
    Ref<Object> ovenYellowlayer;

    /// The clock coming in, its face and its hand; where it goes when the baking is done, as an anchored position.
    Ref<Animator> ClockMoveAnim, ClockAnim, ClockAnimRotateAnim;
    Ref<Object> Clock;
    Vec2 ClockBackPos{0};
    /// The batter rising and browning.
    Ref<Animator> BigBowlAnim;
    Ref<ParticleSystem> OvenParticel, FinishParticel;
    /// The hum and the ticking, which loop while it bakes.
    Ref<AudioSource> OvenRunClip, ClockTickingOven;
    Sound ClockEndOven, FinishClip;

    /// The progress bar, its panel, and its animator, whose bool "up" puts it away.
    Ref<SpriteRenderer> fillbar;
    Ref<Object> ParentOfBar;
    Ref<Animator> FillbarAnim;

    /// The new level's countdown, and the seconds it counts down from.
    Ref<Text> OvenTimerText;
    float LevelTime = 0;

    /// Set while the oven's haptic loop runs.
    bool startVibrating = false;

    void StartFourMove();
    void OvenBtnClick();
    void OnDrageOvenUp();
    void StartOven();
    void TimeIncrease();
    void stopFillAmount();

    /// Whether the bowl has gone into the oven.
    bool bowlIn() const { return bowlIn_; }

private:
    void begin() override;
    void clockComes();
    void endBaking();
    void openAfterBaking();
    /// Scales and jumps the bowl to a place's anchored position, snapped to whole pixels.
    Tween jumpBowlTo(const Object& place, float seconds) const;
    void moveSound() const;
    void popOpen() const;
    Routine hapticLoop();
    Routine leave();

    bool bowlIn_ = false;
    Tween fill_;
};

/// The countdown as the oven shows it: "01:05"; 00:00 once the time is up.
std::string ovenCountdown(float seconds);

}  // namespace pipkin
