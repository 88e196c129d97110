/*
 * Formats log lines and passes them to a replaceable sink, or to standard error when none is set;
 * the diagnostics switch is atomic, so it is read without the mutex.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace pipkin::log {
namespace {

std::atomic<bool> diagnostics{false};
std::mutex sinkMutex;
Sink currentSink;

}  // namespace

bool enabled() {
    return diagnostics;
}

void setEnabled(bool on) {
    diagnostics = on;
}

void setSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    // Taken after formatting and held while the line goes out, so lines are written one at a time.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) return currentSink(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace pipkin::log
