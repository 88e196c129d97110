#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/prefs.h"

namespace pipkin {

/// Keeps a preferences store in a folder's prefs.json, writing it on a thread of its own.
///
/// A file that cannot be read is kept aside and the store starts empty. When saving fails there is one warning, and
/// the store lives on in memory.
class PrefsFile {
public:
    explicit PrefsFile(const std::string& folder);
    /// Waits until the last change is on disk.
    ~PrefsFile();

    Prefs& prefs() { return prefs_; }

    /// Has the store saved if it has changed, without waiting for the disk. Cheap enough for every frame.
    void saveChanges();

private:
    void load();
    void keepAside();
    void writeUntilStopped(std::stop_token stop);
    bool write(const std::string& json);

    std::string path_;
    Prefs prefs_;
    std::uint64_t savedRevision_ = 0;
    /// False when an unreadable file could not be moved out of the way: it must not be overwritten.
    bool mayWrite_ = true;
    /// The writer's own.
    bool warned_ = false;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<std::string> waiting_;
    std::jthread writer_;
};

}  // namespace pipkin
