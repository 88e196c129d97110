/*
 * Loads a store from its JSON file, then hands later changes to a background thread that replaces
 * the file. `saveChanges` turns the store into text on the caller's thread and leaves it in
 * `waiting_`, guarded by `mutex_`; the writer takes it from there and never touches the store
 * itself. A newer text takes the place of one still waiting, so a burst of changes can share one
 * write.
 */
#include "host/prefs_file.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "host/atomic_file.h"
#include "platform/log.h"

namespace pipkin {
namespace {

namespace fs = std::filesystem;

/// Changes that come thick and fast share a write.
constexpr std::chrono::milliseconds kRestBetweenWrites{200};
/// A full disk may have room again later.
constexpr std::chrono::milliseconds kRestAfterFailure{5000};

bool isThere(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::string contentsOf(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

}  // namespace

PrefsFile::PrefsFile(const std::string& folder) : path_(fs::path(folder) / "prefs.json") {
    load();
    savedRevision_ = prefs_.revision();
    writer_ = std::jthread([this](std::stop_token stop) { writeUntilStopped(std::move(stop)); });
}

PrefsFile::~PrefsFile() {
    // This only queues the text. `writer_` is the last member and so is destroyed first: that asks
    // for a stop and joins, while the lock and the text are still alive.
    saveChanges();
}

void PrefsFile::saveChanges() {
    if (!mayWrite_ || prefs_.revision() == savedRevision_) return;
    // Marks what was handed over, not what reached the disk; trying again after a failed write is
    // the writer's job.
    savedRevision_ = prefs_.revision();
    std::string json = prefs_.toJson();
    const std::scoped_lock lock(mutex_);
    waiting_ = std::move(json);
    changed_.notify_one();
}

void PrefsFile::load() {
    if (!isThere(path_)) return;
    if (std::optional<Prefs> saved = Prefs::fromJson(contentsOf(path_))) {
        prefs_ = std::move(*saved);
    } else {
        keepAside();
    }
}

void PrefsFile::keepAside() {
    std::string aside = path_ + ".unreadable";
    for (int number = 2; isThere(aside); ++number) aside = fmt::format("{}.unreadable-{}", path_, number);
    std::error_code error;
    fs::rename(path_, aside, error);
    mayWrite_ = !error;
    if (error) {
        log::warning("{} is unreadable and cannot be moved ({}); progress will not be saved", path_, error.message());
    } else {
        log::warning("{} is unreadable; it is kept as {} and the game starts fresh", path_, aside);
    }
}

void PrefsFile::writeUntilStopped(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Once stopped, neither wait waits, so what is left is written at once.
    while (changed_.wait(lock, stop, [this] { return waiting_.has_value(); })) {
        const std::string json = *std::exchange(waiting_, std::nullopt);
        lock.unlock();
        const bool saved = write(json);
        lock.lock();
        // A newer text wins over the failed one. After a stop nothing is put back, so the loop
        // ends even when the disk stays full.
        if (!saved && !waiting_ && !stop.stop_requested()) waiting_ = json;
        // With a predicate that stays false, a new change does not cut the rest short; only a stop
        // does.
        changed_.wait_for(lock, stop, saved ? kRestBetweenWrites : kRestAfterFailure, [] { return false; });
    }
}

bool PrefsFile::write(const std::string& json) {
    const std::error_code error = replaceFile(path_, json);
    if (error && !std::exchange(warned_, true)) {
        log::warning("Cannot save {} ({}); play goes on without saving", path_, error.message());
    }
    return !error;
}

}  // namespace pipkin
