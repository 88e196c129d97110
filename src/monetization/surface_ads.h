#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// Starts the service that places ads on scene surfaces, and tells it which camera is in use.
class GadsmeInit : public Behaviour {
public:
    static inline Ref<GadsmeInit> instance;

    void OnGamePhaseChange(Target newCamera);

private:
    void onCreated() override;
    void onStarted() override;
};

}  // namespace pipkin
