/*
 * Reports a scene's progress to analytics, as the flags set on the object allow. Creation builds
 * the level's names from a prefix and the controller's suffix, keeps them in run-wide state and
 * reports the start. Being disabled reports the design event first, then the level's completion
 * under the names held at that moment.
 */
#include "modes/cake/events/game_events.h"

#include <algorithm>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "monetization/analytics_manager.h"
#include "platform/scene.h"

namespace pipkin {

void GameEvents::onCreated() {
    if (isPrgessionStart) {
        // The suffixes are the controller's; a scene opened without the mode has none.
        const GameController* controller = GameController::Instance.get();
        GameController::LevelName = ProgressionStartEvent + (controller ? controller->funnelsEventKeyString : "");
        GameController::LevelNameFirebase =
            ProgressionStartEvent + (controller ? controller->funnelsEventKeyStrFirebase : "");
        AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction, {*GameController::LevelName, "Start"});
        logCakeEvent(*GameController::LevelNameFirebase + "_St");
    }
    DesignEventStartFun();
}

void GameEvents::onDisabled() {
    if (isDesingEventComplateOnDisable) DesignEventCompleteFun();
    ProgressionComplete();
}

void GameEvents::DesignEventStartFun() {
    if (isDesignEventShowingOnStart) reportCakeAction(DesignEventStart, DesignEventStart);
}

void GameEvents::ProgressionComplete() {
    if (!isProgressionComplete) return;
    // Reads the stored name and does not build it again, so the completion matches the start even
    // when another object reported that start or the controller has already gone.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction, {*GameController::LevelName, "Complete"});
    logCakeEvent(*GameController::LevelNameFirebase + "_Complete");
}

void GameEvents::SubmitEvents(std::string_view EvenName) {
    std::string name(EvenName);
    // "Big Bowl" is reported as "BigBowl".
    std::erase(name, ' ');
    reportCakeAction(name, name);
}

void GameEvents::DesignEventCompleteFun() {
    reportCakeAction(DesignEventComplete, DesignEventComplete);
}

void GameEvents::DesignEventWithStr(std::string_view Designevent) {
    reportCakeAction(Designevent, Designevent);
}

void ScenenamelvlWise::onCreated() {
    // A scene called "Home" gives "_Home_Scane".
    GameController::SceneNameLvlWise = "_" + activeScene().name + "_Scane";
}

}  // namespace pipkin
