#pragma once

#include "core/kit/lists.h"
#include "core/props/onlooker.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "platform/scene_tween.h"

namespace pipkin::Pasta::shape {

inline constexpr std::string_view kSceneName = "20 PastaShape";
/// Stored once the scene has been played, so that Next shows from the start of a replay.
inline constexpr std::string_view kPlayedKey = "PastaShapeScenePlayed";

// Back to front. A held item rises to 20, above all of these.
enum Order {
    kBoard = 1,
    kDough,
    kSlices,
    kMachine = 8,
    kRolledSlice,
    kMachineFront,
    kTray,
    kPieces,
    kTrayFront,
    kPin = 16
};

/// A motion that the builder sets up on `node`, to be played when its time comes.
inline SceneTween& motion(Node node, SceneTween::Kind kind, Vec2 to, float seconds, Ease ease) {
    auto& tween = node.add<SceneTween>();
    tween.kind = kind;
    tween.to = to;
    tween.seconds = seconds;
    tween.ease = ease;
    return tween;
}

/// The counter's side of the scene: the dough on its board, the button that brings the rolling pin, the pin and
/// its progress bar, and the slices that the rolled dough is cut into.
struct Counter {
    Node startButton;
    Node pin;
    Node slices;
};

Counter buildCounter(PastamakingScene& scene, Node world);
/// The pasta machine that slides in once the dough is rolled, with its tray and its pieces.
struct Machine {
    Node body;
    /// Shows the slices the way in; it waits, inactive, for the first shape to be chosen.
    Node slicesHand;
};

Machine buildMachine(PastamakingScene& scene, Node world, const Counter& counter);
/// The strip of four shapes, on the left edge, shown when the machine has come.
/// The cook cheers each choice.
void buildToolTab(PastamakingScene& scene, Node ui, Node slicesHand, Onlooker& cook);

}  // namespace pipkin::Pasta::shape
