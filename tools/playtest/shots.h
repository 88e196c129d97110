#pragma once

#include "host/contact_sheet.h"
#include "host/snapshotter.h"
#include "playtest/play_test.h"

namespace pipkin::playtest {

/// Writes FOLDER/SCENE/NN.png at every step, and FOLDER/SCENE.png, the contact sheet, when the scene ends.
/// A long scene's sheet goes on in SCENE-2.png.
class Shots : public Observer {
public:
    /// `size` is that of a 16:9 landscape picture; others keep its short side.
    Shots(std::string folder, PixelSize size) : folder_(std::move(folder)), size_(size), snapshotter_(size) {}

    void moment(Engine& engine, std::string_view caption) override;
    void sceneEnded(Engine& engine, const Report& report) override;

private:
    void saveSheet(std::string_view scene);

    std::string folder_;
    PixelSize size_;
    Snapshotter snapshotter_;
    ContactSheet sheet_;
    int frames_ = 0;
    int sheets_ = 0;
    std::size_t lateArt_ = 0;
};

}  // namespace pipkin::playtest
