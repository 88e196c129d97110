#pragma once

#include "platform/object.h"

namespace pipkin::Donuts {

class Drag_1;

/// What an item's name says should happen as it is picked up, and as it goes back. Most names say nothing.
void givePickFeedback(Drag_1& item);
void giveDropBackFeedback(Drag_1& item);

/// Holds, or lets go on, the pulse and the rocking of a thing that waits to be touched.
void pauseIdle(Target thing);
void resumeIdle(Target thing);

}  // namespace pipkin::Donuts
