#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace pipkin::playtest {

/// From the kernel's own record, so that it includes loading the program and its libraries. Good to 10 ms.
double secondsSinceLaunch();
/// The most memory that this process has had resident.
double peakMegabytes();
/// What this process has resident now.
double residentMegabytes();

/// The processor time that this process, with all its threads, spends over a stretch, in cores.
class ProcessorMeter {
public:
    void start();
    void stop();
    /// Adds another's stretches to this one's.
    void add(const ProcessorMeter& other) {
        busy_ += other.busy_;
        wall_ += other.wall_;
    }
    double cores() const { return wall_ > 0 ? busy_ / wall_ : 0; }
    double seconds() const { return wall_; }

private:
    std::clock_t busyStart_ = 0;
    timespec wallStart_{};
    double busy_ = 0;
    double wall_ = 0;
};

/// A figure that a measuring process hands to the one that started it, on a line of its own.
void report(const std::string& name, double value);

/// Runs this program again with `arguments`, passes on what it prints, and returns the figures it reported, by
/// name, in order. Empty when it failed.
std::vector<std::pair<std::string, double>> runMeasuring(const std::vector<std::string>& arguments, bool& passed);

}  // namespace pipkin::playtest
