#pragma once

#include <cstdint>
#include <fstream>
#include <functional>

#include "host/services/sent_event.h"
#include "host/services/settings.h"
#include "platform/services/analytics.h"

namespace pipkin {

/// Appends what the analytics stand-ins are sent to a file, one JSON object a line. A full file loses its older half.
///
/// Progress matters more than this log, so it leaves the disk's last few megabytes to the preferences: on a nearly
/// full disk it stops growing until there is room again.
class EventLog {
public:
    static constexpr std::uintmax_t kDefaultCap = 1 << 20;
    /// What it leaves free on the disk.
    static constexpr std::uintmax_t kReserve = 8 << 20;
    /// The bytes free on the disk that holds a path.
    using FreeSpace = std::function<std::uintmax_t(const std::string& path)>;

    /// With an empty path nothing is written.
    EventLog(std::string path, Warn warn, std::uintmax_t capInBytes = kDefaultCap, FreeSpace freeSpace = {});

    void addText(std::string_view service, std::string_view name, std::string_view text);
    void add(std::string_view service, std::string_view name, const EventParameters& parameters = {});

    std::function<void(const SentEvent&)> onEvent;

private:
    void write(const SentEvent& event, const std::string& paramsJson);
    void open();
    void dropOlderHalf();
    bool leavesRoomFor(std::size_t bytes);

    std::string path;
    Warn warn;
    std::uintmax_t cap;
    FreeSpace freeSpace;
    std::uintmax_t size = 0;
    std::ofstream file;
    bool toldOfFullDisk = false;
};

}  // namespace pipkin
