#include "host/services/event_log.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>

namespace pipkin {
namespace {

using nlohmann::ordered_json;

std::string toText(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

EventLog::EventLog(std::string path, Warn warn, std::uintmax_t capInBytes)
    : path(std::move(path)), warn(std::move(warn)), cap(capInBytes) {}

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

void EventLog::dropOlderHalf() {
    file.close();
    std::ifstream old(path);
    old.seekg(-static_cast<std::streamoff>(std::min(size, cap / 2)), std::ios::end);
    std::string line;
    std::getline(old, line);  // The cut falls inside this one.
    std::string kept;
    while (std::getline(old, line)) kept += line + '\n';

    file.open(path, std::ios::trunc);
    file << kept;
    size = kept.size();
}

}  // namespace pipkin
