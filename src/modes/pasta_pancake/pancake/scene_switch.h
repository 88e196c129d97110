#pragma once

#include "core/kit/loading_overlay.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "platform/behaviour.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace pipkin {

/// Next between "12 Making", "13 Boil" and "14 Decorating": the next scene loads behind the loading panel, which
/// always shows for its whole time.
class PanCakeloadescene : public Behaviour {
public:
    Ref<Object> Loading;
    /// The place in the scene list that the button leads to.
    int target = -1;

    static constexpr float kPanelSeconds = 4;

    /// A second press while a load is pending does nothing.
    void LoadeScene(int id);
    void press() { LoadeScene(target); }
    bool pending() const { return pending_; }

private:
    Routine load(int id);

    bool pending_ = false;
};

/// The pancake's ways through the loading scene, on a loading overlay.
class PanCakesplash : public LoadingOverlay {
public:
    void SetLevel(int Level);
    void goSelectionScene();
    void ShowAd();
};

/// Shows its object only in a scene played before, as in the pasta scenes.
using PanCakeiScenePlayed = Pasta::iScenePlayed1;

/// Reports a pancake scene to the funnel.
class PublicEventReport : public Behaviour {
public:
    Ref<Object> myCamera;
    /// Reports at the start.
    bool Allow = false;
    std::string_view key, value;
    std::string scene;

    void ReportEvent();
    /// The scene's completion, then `ReportEvent`.
    void ReportCustomEvent();
    void PanCakeDecore() { ReportEvent(); }

private:
    void onStarted() override;
};

/// Events of clips that wake or lock the next button.
class animatitionEventsPancake : public Behaviour {
public:
    Ref<Button> nextBtn;

    void enableNextBtn();
    void disableNextBtn();
};

/// Notes its object in the log when its scene starts.
class PanCakeEvent : public Behaviour {
    void onStarted() override;
};

}  // namespace pipkin
