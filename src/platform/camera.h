#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// The camera of a scene whose view moves, as a shop's view pans along its shelf: wherever its object stands, the
/// middle of the view looks, so a tween that moves the object pans the world and the touches with it. Canvases stay.
class ViewCamera : public Behaviour {
private:
    void onEnabled() override { follow(); }
    void onLateUpdate() override { follow(); }
    void follow();
};

}  // namespace pipkin
