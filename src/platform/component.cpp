/*
 * Answers from the component's own flags and its object, and leaves the consequences of enabling
 * or destroying it to the world.
 */
#include "platform/component.h"

#include "platform/internal/systems.h"

namespace pipkin {

const std::string& Component::name() const {
    return object_->name;
}

void Component::setEnabled(bool on) {
    enabled_ = on;
    detail::systems().world.refresh(*this);
}

bool Component::isDoomed() const {
    return doomed_ || object_->isDoomed();
}

void Component::destroy() {
    detail::systems().world.destroyLater(*this);
}

}  // namespace pipkin
