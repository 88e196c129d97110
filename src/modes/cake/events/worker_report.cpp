#include "modes/cake/events/worker_report.h"

#include <string>
#include <vector>

#include "modes/cake/controller/game_controller.h"
#include "monetization/analytics_manager.h"
#include "monetization/thread_dispatcher.h"
#include "platform/tasks.h"

namespace pipkin {
namespace {

/// The controller's prefixes, taken on the main thread.
struct Prefixes {
    std::string levelName = *GameController::LevelName;
    std::string levelNameFirebase = *GameController::LevelNameFirebase;
    std::string sceneWord = *GameController::SceneNameLvlWise;
};

/// What a worker makes of the prefixes: the event-analytics name (empty for none) and the custom event's words.
struct Report {
    std::string name;
    std::vector<std::string> words;
};

void send(const Report& report) {
    if (!report.name.empty()) logCakeEvent(report.name);
    const std::vector<std::string_view> words(report.words.begin(), report.words.end());
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction, words);
}

/// `tail` holds the words after the two prefixes.
void reportFromWorker(std::vector<std::string> tail, std::string_view code) {
    // The queue is drained by the dispatcher, which the ad layer makes as it starts; a step scene opened without
    // it makes one here.
    ThreadDispatcher::Initialize();
    runTask([prefixes = Prefixes{}, tail = std::move(tail), code = std::string(code)] {
        Report report;
        if (!code.empty()) report.name = prefixes.levelNameFirebase + code;
        report.words = {prefixes.levelName, prefixes.sceneWord};
        report.words.insert(report.words.end(), tail.begin(), tail.end());
        ThreadDispatcher::Enqueue([report = std::move(report)] { send(report); });
    });
}

}  // namespace

void reportCakePhaseFromWorker(std::string_view action, std::string_view phase, std::string_view code) {
    reportFromWorker({std::string(action), std::string(phase)}, code);
}

void reportCakeActionFromWorker(std::string_view action, std::string_view code) {
    reportFromWorker({std::string(action)}, code);
}

}  // namespace pipkin
