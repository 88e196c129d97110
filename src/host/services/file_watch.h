#pragma once

#include <filesystem>
#include <utility>

namespace pipkin {

/// Notices when a file is written, made or removed.
class FileWatch {
public:
    explicit FileWatch(std::filesystem::path file) : path(std::move(file)), seen(stamp()) {}

    /// True once for each change since the last look.
    bool changed() {
        const Stamp now = stamp();
        return std::exchange(seen, now) != now;
    }

    const std::filesystem::path path;

private:
    using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

    Stamp stamp() const {
        std::error_code missing;
        return {std::filesystem::last_write_time(path, missing), std::filesystem::file_size(path, missing)};
    }

    Stamp seen;
};

}  // namespace pipkin
