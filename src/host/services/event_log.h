#pragma once

#include <cstdint>
#include <fstream>

#include "host/services/sent_event.h"
#include "host/services/settings.h"
#include "platform/services/analytics.h"

namespace pipkin {

/// Appends what the analytics stand-ins are sent to a file, one JSON object a line. A full file loses its older half.
class EventLog {
public:
    static constexpr std::uintmax_t kDefaultCap = 1 << 20;

    /// With an empty path nothing is written.
    EventLog(std::string path, Warn warn, std::uintmax_t capInBytes = kDefaultCap);

    void addText(std::string_view service, std::string_view name, std::string_view text);
    void add(std::string_view service, std::string_view name, const EventParameters& parameters = {});

    std::function<void(const SentEvent&)> onEvent;

private:
    void write(const SentEvent& event, const std::string& paramsJson);
    void open();
    void dropOlderHalf();

    std::string path;
    Warn warn;
    std::uintmax_t cap;
    std::uintmax_t size = 0;
    std::ofstream file;
};

}  // namespace pipkin
