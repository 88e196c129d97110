#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The parts of the ice-cream mode that a card can stand for.
enum class StagePicture { Shop, Mixture, ConeMachine, Decoration, Factory };

/// A still life of that stage's own things, some 560 pixels wide and 440 high, standing on its origin. `parent` is in
/// pixels.
Node addStagePicture(Node parent, StagePicture stage);

}  // namespace pipkin
