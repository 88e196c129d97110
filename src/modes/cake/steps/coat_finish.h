#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/collider.h"
#include "platform/particles.h"

namespace pipkin {

/// How a coating ends, on the doll cake and on the layer cakes alike: the tool's touch area goes off and the tool
/// leaves to the right; once it has gone, a celebration; 1.2 s later the plate with the cake leaves to the right,
/// and the scene asks for its decorating scene through the ad protocol's call-back 3.
class CoatFinish {
public:
    /// The coating tool's touch area, and the tool.
    Ref<BoxCollider2D> DragCollider;
    Ref<Object> ChamachDragable;
    Ref<ParticleSystem> FinishParticle;
    /// The plate with the cake.
    Ref<Object> BottomPlate;

    /// Where the tool and the plate leave to.
    static constexpr Vec2 kToolAway{1717, 550}, kPlateAway{1717, -331};

protected:
    /// The steps that follow run on `host`, and end with it.
    void endCoat(Behaviour& host, std::string decorating);

private:
    void celebrateCoat(Behaviour& host, std::string decorating);
    void sendPlate(std::string decorating);
};

}  // namespace pipkin
