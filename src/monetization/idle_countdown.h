#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// The panel that counts "3", "2", "1", offers an interstitial and hides itself. It starts when it is activated.
class inGameAd : public Behaviour {
public:
    /// The sliding part's anchored y.
    static constexpr float kShownY = -25;
    static constexpr float kHiddenY = 160;

    Ref<Object> mainObject;
    Ref<Object> AdObj;
    Ref<Object> three_Obj, two_Obj, one_Obj;

    Routine startTimer();
    void stopTimerCoroutine() { countdown.stop(); }
    void showAdWithDelay();
    void disableCounter();
    void showBannersAfterInterstitial() {}

private:
    void onEnabled() override;
    void showDigit(const Ref<Object>& digit);

    TaskHandle countdown;
};

/// The idle watchdog: brings the countdown up when nobody has touched the screen for a while. A touch cancels it.
class throughOutAdCounter : public Behaviour {
public:
    static inline Ref<throughOutAdCounter> instance;

    Ref<inGameAd> inGameAdObj;
    Ref<Object> mainObject;
    Ref<Object> counterObject;

    /// The hook for a finished task step. Finishing a step brings no ad.
    void showTaskCompleteCounter() {}
    void resetInGameValues();
    void showIdleCounter();
    void call_hide_big_banner();
    void hideBigBanner();

private:
    void onCreated() override;
    void onUpdate() override;
    void slideOut();

    /// Scaled seconds since the last touch.
    float t = 0;
    bool isidleCounter = false;
};

/// Tells the watchdog, if the scene has one, that a task step is done.
inline void noteTaskComplete() {
    if (throughOutAdCounter::instance) throughOutAdCounter::instance->showTaskCompleteCounter();
}

}  // namespace pipkin
