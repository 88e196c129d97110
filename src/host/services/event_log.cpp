/*
 * Hands each event to a listener and appends it to a file as one line of JSON, within a size cap
 * and a reserve of free disk space. Both ways of adding an event meet in write(), which opens the
 * file at the first event it has to keep. An empty path means that nothing is kept: a failed write
 * or a failed shortening clears it, and later events then reach only the listener.
 */
#include "host/services/event_log.h"

#include <fmt/format.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "host/atomic_file.h"

namespace pipkin {
namespace {

using nlohmann::ordered_json;

// Invalid UTF-8 is replaced, where dump() would by default throw. The -1 keeps the text on one
// line.
std::string toText(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// When the space cannot be read, the answer is the largest number, so the log goes on writing.
std::uintmax_t freeOnDisk(const std::string& path) {
    std::error_code failure;
    const std::filesystem::space_info space =
        std::filesystem::space(std::filesystem::path(path).parent_path(), failure);
    return failure ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

}  // namespace

EventLog::EventLog(std::string path, Warn warn, std::uintmax_t capInBytes, FreeSpace freeSpace)
    : path(std::move(path)), warn(std::move(warn)), cap(capInBytes), freeSpace(std::move(freeSpace)) {
    if (!this->freeSpace) this->freeSpace = freeOnDisk;
}

void EventLog::addText(std::string_view service, std::string_view name, std::string_view text) {
    write({std::string(service), std::string(name), std::string(text)}, toText(text));
}

void EventLog::add(std::string_view service, std::string_view name, const EventParameters& parameters) {
    auto object = ordered_json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    const std::string params = toText(object);
    write({std::string(service), std::string(name), params}, params);
}

void EventLog::write(const SentEvent& event, const std::string& paramsJson) {
    if (onEvent) onEvent(event);
    if (path.empty()) return;

    const std::string line = fmt::format("{{\"service\":{},\"name\":{},\"params\":{}}}\n", toText(event.service),
                                         toText(event.name), paramsJson);
    if (!file.is_open()) open();
    if (file && size + line.size() > cap) dropOlderHalf();
    // The path is checked again because dropOlderHalf() may have cleared it.
    if (path.empty() || !leavesRoomFor(line.size())) return;
    file << line << std::flush;
    size += line.size();
    if (!file) {
        warn(path + " cannot be written; events are not kept");
        path.clear();
    }
}

void EventLog::open() {
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
    file.open(path, std::ios::app);
    size = std::filesystem::file_size(path, failure);
    if (failure) size = 0;
}

bool EventLog::leavesRoomFor(std::size_t bytes) {
    const bool room = freeSpace(path) >= kReserve + bytes;
    // The flag makes one warning cover a whole spell of low space; it is reset once there is room.
    if (!room && !std::exchange(toldOfFullDisk, true)) {
        warn(path + " stops growing while the disk is nearly full, so that progress can still be saved");
    }
    if (room) toldOfFullDisk = false;
    return room;
}

void EventLog::dropOlderHalf() {
    file.close();
    std::ifstream old(path);
    // With a cap of 1000 and a size of 960, reading starts 500 bytes before the end, and what is
    // kept begins at the next whole line. The min keeps the seek from going past the start of a
    // file shorter than half the cap.
    old.seekg(-static_cast<std::streamoff>(std::min(size, cap / 2)), std::ios::end);
    std::string line;
    std::getline(old, line);  // The cut falls inside this one.
    std::string kept;
    while (std::getline(old, line)) kept += line + '\n';
    old.close();

    // Written aside and renamed into place, so that a kill at any moment leaves the old file or the halved one.
    if (const std::error_code error = replaceFile(path, kept)) {
        warn(path + " cannot be shortened (" + error.message() + "); events are not kept");
        path.clear();
        return;
    }
    file.open(path, std::ios::app);
    size = kept.size();
}

}  // namespace pipkin
