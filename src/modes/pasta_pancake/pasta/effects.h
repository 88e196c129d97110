#pragma once

#include "platform/behaviour.h"

namespace pipkin::Pasta {

/// Sways back and forth by `DistanceToCover` for ever, from its start.
class MoveToFro : public Behaviour {
public:
    Vec2 DistanceToCover{0};

private:
    void onStarted() override;
};

/// Shakes from side to side for two seconds at its start, as the mixed dough does while the mixer turns.
class shake1 : public Behaviour {
private:
    void onStarted() override;
};

}  // namespace pipkin::Pasta
