/*
 * Applies pulse changes to whichever listed objects carry a Scale_script, and builds the offering
 * of an item on top of them.
 */
#include "modes/burger/kit/idle_pulse.h"

#include "platform/tween.h"

namespace pipkin::Grelvane {

void pausePulses(const Refs<Object>& objects) {
    each::part<Scale_script>(objects, [](Scale_script& pulse) { motion(pulse).pause(); });
}

void resumePulses(const Refs<Object>& objects) {
    each::part<Scale_script>(objects, [](Scale_script& pulse) { motion(pulse).resume(); });
}

void wakePulses(const Refs<Object>& objects) {
    each::part<Scale_script>(objects, [](Scale_script& pulse) { pulse.setEnabled(true); });
    resumePulses(objects);
}

// The item must have a collider, since it is used unchecked; a missing pulse is just skipped.
void offerItem(Target item) {
    item->get<Collider>()->setEnabled(true);
    wakePulses({*item});
}

}  // namespace pipkin::Grelvane
