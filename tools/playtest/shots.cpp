#include "playtest/shots.h"

#include <filesystem>

#include "platform/log.h"

namespace pipkin::playtest {
namespace {

void save(const Bitmap& picture, const std::string& path) {
    if (!picture.savePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void Shots::moment(Engine& engine, std::string_view caption) {
    constexpr int kFramesPerSheet = 24;
    const std::string& scene = activeScene().name;
    const std::string folder = fmt::format("{}/{}", folder_, scene);
    std::filesystem::create_directories(folder);

    snapshotter_.render(engine);
    const Bitmap frame = snapshotter_.image();
    save(frame, fmt::format("{}/{:02}.png", folder, ++frames_));
    sheet_.add(frame, fmt::format("{:02}  {}", frames_, caption));
    if (frames_ % kFramesPerSheet == 0) saveSheet(scene);

    for (const std::vector<Art> late = snapshotter_.stats().lateArt; lateArt_ < late.size(); ++lateArt_) {
        log::error("'{}' was rasterised during play, because its scene's builder does not name it",
                   late[lateArt_].name());
    }
}

void Shots::sceneEnded(Engine&, const Report& report) {
    saveSheet(report.scene);
    frames_ = sheets_ = 0;
}

void Shots::saveSheet(std::string_view scene) {
    if (sheet_.empty()) return;
    const std::string page = ++sheets_ > 1 ? fmt::format("-{}", sheets_) : "";
    save(std::exchange(sheet_, ContactSheet()).compose(), fmt::format("{}/{}{}.png", folder_, scene, page));
}

}  // namespace pipkin::playtest
