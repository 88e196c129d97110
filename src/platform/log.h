#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The console log. Safe to call from any thread.
namespace pipkin::log {

enum class Level { Info, Warning, Error };

/// Whether diagnostics (`info`) are written. Off at launch; warnings and errors are always written.
bool enabled();
void setEnabled(bool on);

/// Sends the lines somewhere other than standard error; an empty sink puts that back.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

void write(Level level, fmt::string_view format, fmt::format_args args);

/// A diagnostic line. Nothing is formatted while the log is off.
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled()) write(Level::Info, format, fmt::make_format_args(args...));
}

/// Something outside the game is wrong (a bad file, a full disk) and play goes on.
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}

/// A fault of the game itself. Every test and play-test fails on one.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace pipkin::log
