#pragma once

#include "platform/assets.h"

namespace pipkin::detail {

/// The drawings and sounds that a scene needs, each once.
struct Manifest {
    std::vector<ArtUse> art;
    std::vector<Sound> sounds;

    void add(ArtUse use);
    void add(Sound sound);
};

/// While one lives, every drawing and sound that is named is noted in `manifest`.
class ManifestRecorder {
public:
    explicit ManifestRecorder(Manifest& manifest);
    ManifestRecorder(const ManifestRecorder&) = delete;
    ~ManifestRecorder();

private:
    Manifest* outer_;
};

}  // namespace pipkin::detail
