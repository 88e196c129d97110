/*
 * Measures this process through Linux clocks and `/proc`, and carries figures from one process to
 * another as marked lines on standard output. `report` prints such a line; `runMeasuring` starts
 * the same program again, picks those lines out of its output and prints the others unchanged.
 */
#include "playtest/process_meter.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <fmt/core.h>

namespace pipkin::playtest {
namespace {

// Names must hold no space, as the reader splits at the first: "figure peak 12.5" gives "peak" and
// 12.5.
constexpr std::string_view kFigurePrefix = "figure ";

double secondsOf(const timespec& t) {
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return secondsOf(t);
}

/// Quoted for the shell.
std::string quoted(const std::string& word) {
    // A quote inside closes the string, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    std::string text = "'";
    for (const char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

}  // namespace

double secondsSinceLaunch() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) stat >> field;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    // The field counts clock ticks since boot. At 100 ticks a second, 9950 means a start at 99.5
    // s, so at 100 s the result is 0.5.
    return secondsOf(boot) - std::stod(field) / double(sysconf(_SC_CLK_TCK));
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes.
    return double(usage.ru_maxrss) / 1024;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void ProcessorMeter::start() {
    busyStart_ = std::clock();
    wallStart_.tv_sec = 0;
    clock_gettime(CLOCK_MONOTONIC, &wallStart_);
}

// Adds to the totals, so several stretches accumulate, each needing its own `start`. 2 s of
// processor time over 4 s makes 0.5 cores.
void ProcessorMeter::stop() {
    busy_ += double(std::clock() - busyStart_) / CLOCKS_PER_SEC;
    wall_ += now() - secondsOf(wallStart_);
}

void report(const std::string& name, double value) {
    fmt::print("{}{} {}\n", kFigurePrefix, name, value);
    std::fflush(stdout);
}

std::vector<std::pair<std::string, double>> runMeasuring(const std::vector<std::string>& arguments, bool& passed) {
    // Resolved here, because inside the shell the link would lead to the shell itself.
    std::string command = quoted(std::filesystem::read_symlink("/proc/self/exe").string());
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    std::fflush(stdout);
    std::vector<std::pair<std::string, double>> figures;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        passed = false;
        return figures;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe)) {
        const std::string_view line = buffer.data();
        if (!line.starts_with(kFigurePrefix)) {
            fmt::print("{}", line);
            continue;
        }
        const std::string_view rest = line.substr(kFigurePrefix.size());
        const std::size_t space = rest.find(' ');
        figures.emplace_back(std::string(rest.substr(0, space)), std::stod(std::string(rest.substr(space + 1))));
    }
    const int status = pclose(pipe);
    // A child ended by a signal fails too, not just one with a nonzero exit code.
    passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return figures;
}

}  // namespace pipkin::playtest
