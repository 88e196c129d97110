#pragma once

#include <string>

#include "platform/behaviour.h"

namespace pipkin {

/// The fondant level's scene controller: it knows only which scene follows the one it lives in.
class LevelConteroller : public Behaviour {
public:
    /// The newest one made.
    static inline Ref<LevelConteroller> Instance;
    std::string ScaneName;

    /// Straight to the next scene, with no holding scene and no ad.
    void LoadNextScene();

private:
    void onCreated() override { Instance = Ref<LevelConteroller>(this); }
};

}  // namespace pipkin
