#pragma once

#include <string_view>

#include "modes/cake/events/step_report.h"

namespace pipkin {

// The new level's steps report from the task pool. The report is made of the controller's prefixes as they are
// when the step calls, copied then on the main thread: by the time a worker runs, the next scene may have set
// others. The worker builds the event's name and words from those copies and hands the sending back to the main
// thread, where the services are called. Nothing waits for it.

/// [prefix, scene word, action, phase], and the prefix followed by `code`. No code, no event-analytics event.
void reportCakePhaseFromWorker(std::string_view action, std::string_view phase, std::string_view code);
/// [prefix, scene word, action], and the prefix followed by `code`.
void reportCakeActionFromWorker(std::string_view action, std::string_view code);

/// A step's start and completion, sent the same way.
inline void startFromWorker(const StepReport& step) {
    reportCakePhaseFromWorker(step.action, "Start", step.startCode);
}
inline void completeFromWorker(const StepReport& step) {
    reportCakePhaseFromWorker(step.action, step.completeWord, step.completeCode);
}

}  // namespace pipkin
