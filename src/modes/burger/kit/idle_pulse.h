#pragma once

#include "core/effects/tween_components.h"
#include "core/kit/lists.h"

namespace pipkin::Grelvane {

/// The idle pulse that marks the thing to use next, a little quicker than in the other modes.
class Scale_script : public pipkin::Scale_script {
public:
    Scale_script() { pulseSeconds = 0.5f; }
};

// These skip objects that have no pulse.
void pausePulses(const Refs<Object>& objects);
void resumePulses(const Refs<Object>& objects);
/// Starts those that have been waiting disabled, and resumes the rest.
void wakePulses(const Refs<Object>& objects);

/// Makes it an item's turn: its collider goes on and its pulse wakes.
void offerItem(Target item);

}  // namespace pipkin::Grelvane
