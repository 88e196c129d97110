/*
 * Sends a cake report down two channels. The custom event goes out on every call, while a prefixed
 * event-analytics event also needs a non-empty code and a live reporter. The prefixes are read
 * from the controller as the call is made, so they must be set before a scene's first report.
 */
#include "modes/cake/events/step_report.h"

#include <string>

#include "modes/cake/controller/game_controller.h"
#include "monetization/analytics_manager.h"
#include "monetization/event_analytics.h"

namespace pipkin {

void logCakeEvent(std::string_view name) {
    if (FirebaseInitialize::Instance) FirebaseInitialize::Instance->LogEventGame(name);
}

namespace {
void logPrefixed(std::string_view code) {
    // Nothing is put between prefix and code, so any underscore has to be in the code itself.
    if (!code.empty()) logCakeEvent(*GameController::LevelNameFirebase + std::string(code));
}
}  // namespace

void reportCakePhase(std::string_view action, std::string_view phase, std::string_view code) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction,
                                        {*GameController::LevelName, *GameController::SceneNameLvlWise, action, phase});
    logPrefixed(code);
}

void reportCakeAction(std::string_view action, std::string_view code) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction,
                                        {*GameController::LevelName, *GameController::SceneNameLvlWise, action});
    logPrefixed(code);
}

void reportCakeWord(std::string_view word) {
    logCakeEvent(word);
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction, {word});
}

}  // namespace pipkin
