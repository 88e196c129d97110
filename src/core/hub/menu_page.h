#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

/// Serves a home page's rate and privacy panels, its links and its quit button.
class MainPageFunctions : public Behaviour {
public:
    static inline Ref<MainPageFunctions> instance;

    Ref<Object> RateUs, GDPRPanel;
    /// The shade behind a panel.
    Ref<Object> paneltrue;
    /// The privacy panel's buttons before it is accepted, and after.
    Ref<Object> Visitbutton, Accept;
    Ref<Object> VisitCenter;
    /// A panel is open or due.
    bool ispanel = false;

    void RatePanel();
    void RateUsLink();
    void MoreGames();
    void ShowPrivacyPolicyPanel();
    /// The same, with the buttons that suit whether it has been accepted.
    void PrivacyPolicyLink();
    void Visit();
    void AcceptPanel();
    void CloseGDPRPanel();
    void ExitApplication();
    void ClosePanel() {}
    // These two only mark a panel as due: a low battery, a newer version.
    void BetteryPanel();
    void UpdatePanel();

private:
    void onStarted() override;
};

/// A pair of sound buttons, of which the one that shows the present state is shown.
class SOUNDBTN : public Behaviour {
public:
    /// 0 off, 1 on, 2 not chosen in this run.
    static inline PerRun<int> val{2};

    Ref<Object> soundOffBtn, soundOnBtn;

    void SoundOff() { choose(0); }
    void SoundOn() { choose(1); }

private:
    void onStarted() override;
    void choose(int value);
    void showTheState();
};

}  // namespace pipkin
