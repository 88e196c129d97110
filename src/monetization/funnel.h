#pragma once

#include "monetization/funnel_words.h"
#include "platform/behaviour.h"

namespace pipkin {

/// The funnel-event log: a line of the console log for each event, and nothing sent to any service.
class AppMetricaReportEvent : public Behaviour {
public:
    std::string evt, keys, val;

    static void ReportEvent(std::string_view myevent);
    static void ReportCustomEvent(std::string_view evnt, std::string_view key, std::string_view value);
    static void ReportCustomEvent1(std::string_view evnt, std::string_view key, std::string_view value,
                                   std::string_view status);
    static void SelectionEvt(std::string_view level);

    // Button handlers.
    void ReportCustomEvent1() { ReportCustomEvent(evt, keys, val); }
    void Event(std::string_view myevent);
    void ReportShoppingAutoEvent() { reportSelected(Events::Icecream); }
    void BugerSelection() { reportSelected(Events::Burger); }
    void PastaSelection() { reportSelected(Events::Pasta); }
    void DonutSelection() { reportSelected(Events::Donut); }
    void PancakeSelection() { reportSelected(Events::Pancake); }

private:
    static void reportSelected(std::string_view mode) { ReportCustomEvent(Events::NewUsers, mode, Events::Select); }
};

/// Reports one funnel event for its object: when it starts, on its first tap, or when asked.
class DepthFunnel : public Behaviour {
public:
    std::string parentScene, sceneName, ObjectName;
    bool EnableObject = false;
    bool Click = false;

    void DepthFunneling() { AppMetricaReportEvent::ReportCustomEvent(parentScene, sceneName, ObjectName); }

private:
    void onStarted() override;
    void onPress() override;
};

}  // namespace pipkin
