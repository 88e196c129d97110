#pragma once

#include "core/props/hint.h"
#include "core/props/hint_loop.h"

namespace pipkin {

/// The glove that every hand is drawn with, and where its fingertip lies in that drawing, in art pixels from its
/// top left.
inline constexpr std::string_view kGloveArt = "common/hand";
inline constexpr Vec2 kGloveFingertip{67, 14};

// The hands that show a child what to do. Each is an object whose origin is the fingertip: place it with `at`, or
// make it a child of its target, and show it with `setActive`. It keeps its size whatever its parents' scale, lies
// over everything else, and repeats `prompt` now and then while it is shown. Turn it with `angle` near an edge.

Node tapHand(Node parent, Sound prompt = {});
Node holdHand(Node parent, Sound prompt = {});
/// Sweeps `reach` pixels either side of its origin.
Node rubHand(Node parent, Sound prompt = {}, Vec2 reach = {110, 0});
/// Carries a ghost of `item` to `target` for as long as it is active. It goes wherever they are, so needs no placing.
Node dragHand(Node parent, Target item, Target target, Sound prompt = {});

/// The same for an item that must stay over its target a while, such as a pan held over the flame.
Node dragAndHoldHand(Node parent, Target item, Target target, Sound prompt = {});

/// The drag hand of a scene with a list of things to place, which its controller starts and stops.
HintLoop& addHintLoop(Node parent, Refs<Object> items, Target target, Sound prompt = {},
                      Gesture gesture = Gesture::Drag);

}  // namespace pipkin
