/*
 * Writes the contents to a temporary file beside the target, flushes them, and renames that file
 * over the target. The rename swaps the name in one step, so the target itself is never open for
 * writing. The folder stays open throughout, since its descriptor carries both the lock and the
 * last flush.
 */
#include "host/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace pipkin {
namespace {

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const std::filesystem::path& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return lastError();
    while (!contents.empty()) {
        const ssize_t written = write(file.get(), contents.data(), contents.size());
        // An interrupted write took nothing and is tried again. A short one is continued: 4096 of
        // 10000 bytes taken leaves 5904.
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) contents.remove_prefix(std::size_t(written));
    }
    // The data must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    return fsync(file.get()) == 0 ? std::error_code{} : lastError();
}

}  // namespace

std::error_code replaceFile(const std::filesystem::path& path, std::string_view contents) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folderPath = path.has_parent_path() ? path.parent_path() : ".";
    fs::create_directories(folderPath, error);
    if (error) return error;
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder) return lastError();
    // Two copies of the game share the temporary file, so they take turns.
    flock(folder.get(), LOCK_EX);

    const fs::path temporary = path.string() + ".tmp";
    error = writeToDisk(temporary, contents);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else {
        // The rename is a change to the folder, which needs a flush of its own.
        fsync(folder.get());
    }
    return error;
}

}  // namespace pipkin
