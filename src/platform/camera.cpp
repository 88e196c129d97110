/*
 * Makes the camera object's position the offset of the view.
 */
#include "platform/camera.h"

#include "platform/object.h"
#include "platform/view.h"

namespace pipkin {

void ViewCamera::follow() {
    detail::setViewOffset(object().position());
}

}  // namespace pipkin
