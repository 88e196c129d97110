#pragma once

#include <string>

#include "platform/behaviour.h"

namespace pipkin {

/// A cake scene's progression and design events. As the scene comes up, before any of its steps begins, it sets the
/// event prefixes that every later report of the scene carries; as it goes it reports what its flags ask for.
class GameEvents : public Behaviour {
public:
    /// The scene's funnel name, to which the controller's suffixes are added.
    std::string ProgressionStartEvent;
    std::string DesignEventStart;
    std::string DesignEventComplete;
    bool isPrgessionStart = false;
    bool isProgressionComplete = false;
    bool isDesingEventComplateOnDisable = false;
    bool isDesignEventShowingOnStart = false;

    void DesignEventStartFun();
    void ProgressionComplete();
    /// Spaces are dropped: "Oven Door Open" reports "OvenDoorOpen".
    void SubmitEvents(std::string_view EvenName);
    void DesignEventCompleteFun();
    void DesignEventWithStr(std::string_view Designevent);

private:
    void onCreated() override;
    void onDisabled() override;
};

/// Sets the scene word of the reports, "_" + the scene's name + "_Scane". It does so as it is created, before any
/// scene component starts, so that the scene's first reports carry their own scene's word.
class ScenenamelvlWise : public Behaviour {
private:
    void onCreated() override;
};

}  // namespace pipkin
