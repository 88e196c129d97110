/*
 * Saves a numbered picture at each moment and gathers the same frames on a contact sheet. A sheet
 * is written when it is full, when the picture size changes and when the scene ends.
 */
#include "playtest/shots.h"

#include <filesystem>

#include "platform/log.h"

namespace pipkin::playtest {
namespace {

/// A picture of the screen's shape, turned as the view is, whose short side is that of `size`. A screen wider or
/// narrower than any view shows the view's margins.
PixelSize pictureFor(Vec2 screen, Vec2 view, PixelSize size) {
    // A 2400 x 1080 screen with an upright view becomes 1080 x 2400; a short side of 360 then
    // gives 360 x 800.
    if ((screen.x > screen.y) != (view.x > view.y)) screen = {screen.y, screen.x};
    const float shortSide = float(std::min(size.width, size.height));
    const Vec2 picture = screen * (shortSide / std::min(screen.x, screen.y));
    return {int(std::lround(picture.x)), int(std::lround(picture.y))};
}

void save(const Bitmap& picture, const std::string& path) {
    if (!picture.savePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void Shots::moment(Engine& engine, std::string_view caption) {
    constexpr int kFramesPerSheet = 24;
    const std::string& scene = activeScene().name;
    const std::string folder = fmt::format("{}/{}", folder_, scene);
    std::filesystem::create_directories(folder);

    if (const PixelSize size = pictureFor(screen_, engine.draw().viewSize, size_); size != snapshotter_.size()) {
        // Written before the resize, so that one sheet holds frames of one size.
        saveSheet(scene);
        snapshotter_.resize(size);
    }
    snapshotter_.render(engine);
    const Bitmap frame = snapshotter_.image();
    save(frame, fmt::format("{}/{:02}.png", folder, ++frames_));
    sheet_.add(frame, fmt::format("{:02}  {}", frames_, caption));
    if (frames_ % kFramesPerSheet == 0) saveSheet(scene);

    // The index carries on across scenes, so each late piece is logged once.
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
    // A scene that ends just after a full sheet gets no blank page.
    if (sheet_.empty()) return;
    const std::string page = ++sheets_ > 1 ? fmt::format("-{}", sheets_) : "";
    save(std::exchange(sheet_, ContactSheet()).compose(), fmt::format("{}/{}{}.png", folder_, scene, page));
}

}  // namespace pipkin::playtest
