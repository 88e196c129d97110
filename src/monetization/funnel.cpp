/*
 * Formats funnel events as log lines and picks the words for some of them. The button handlers
 * declared in the header and DepthFunnel's start and tap hooks end in the static report methods
 * here, so the layout of a line is decided in one place for each kind of report.
 */
#include "monetization/funnel.h"

#include "platform/log.h"

namespace pipkin {

void AppMetricaReportEvent::ReportEvent(std::string_view myevent) {
    log::info("Report Event ././././././: {}", myevent);
}

void AppMetricaReportEvent::ReportCustomEvent(std::string_view evnt, std::string_view key, std::string_view value) {
    log::info("Custom Event: {} : key: {} : value: {}", evnt, key, value);
}

void AppMetricaReportEvent::ReportCustomEvent1(std::string_view evnt, std::string_view key, std::string_view value,
                                               std::string_view status) {
    log::info("Custom Event: {} : key: {} : value: {} : Status: {}", evnt, key, value, status);
}

void AppMetricaReportEvent::SelectionEvt(std::string_view level) {
    log::info("Selection Event: {} : key: {} : value: {}", Events::Select, SelectionEnum::Gameselection, level);
}

// Any name but these two is dropped without a log line. For example, "BackBurgerSelection" logs
// NewUsers as the event, Burger as the key, LevelSelection as the value and Back as the status.
void AppMetricaReportEvent::Event(std::string_view myevent) {
    if (myevent == "BackBurgerSelection") {
        ReportCustomEvent1(Events::NewUsers, Events::Burger, Events::LevelSelection, Events::Back);
    } else if (myevent == "BurgerMaking") {
        ReportCustomEvent1(Events::NewUsers, Events::Burger, Events::BurgerMaking, Events::Select);
    }
}

void DepthFunnel::onStarted() {
    if (EnableObject) DepthFunneling();
}

void DepthFunnel::onPress() {
    // Reading Click also clears it, so further taps report nothing until something sets it again.
    // EnableObject is separate: an object with both flags set reports at its start and again at
    // its first tap.
    if (std::exchange(Click, false)) DepthFunneling();
}

}  // namespace pipkin
