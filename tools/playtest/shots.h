#pragma once

#include "host/contact_sheet.h"
#include "host/snapshotter.h"
#include "playtest/play_test.h"

namespace pipkin::playtest {

/// Writes FOLDER/SCENE/NN.png at every step, and FOLDER/SCENE.png, the contact sheet, when the scene ends.
/// A long scene's sheet goes on in SCENE-2.png.
class Shots : public Observer {
public:
    /// Pictures of a screen of that shape, which turns with the scenes; `size` gives their short side.
    Shots(std::string folder, PixelSize size, Vec2 screen)
        : folder_(std::move(folder)), size_(size), screen_(screen), snapshotter_(size) {}

    void moment(Engine& engine, std::string_view caption) override;
    void sceneEnded(Engine& engine, const Report& report) override;

private:
    void saveSheet(std::string_view scene);

    std::string folder_;
    PixelSize size_;
    Vec2 screen_;
    Snapshotter snapshotter_;
    ContactSheet sheet_;
    int frames_ = 0;
    int sheets_ = 0;
    std::size_t lateArt_ = 0;
};

}  // namespace pipkin::playtest
