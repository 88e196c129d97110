#pragma once

#include <string_view>

namespace pipkin {

/// The service that places ads on surfaces inside a scene.
class SurfaceAds {
public:
    virtual ~SurfaceAds() = default;
    virtual void initialize() = 0;
    virtual void setCamera(std::string_view cameraName) = 0;
};

}  // namespace pipkin
