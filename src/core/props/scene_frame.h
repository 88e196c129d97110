#pragma once

#include "platform/stage.h"

namespace pipkin {

/// What every cooking scene starts from.
struct SceneFrame {
    /// In units, at order 0.
    Node world;
    /// A canvas over the world, at `kUiOrder`.
    Node ui;
    /// Top left, to be wired.
    Node back;
    /// Top right, inactive, to be wired.
    Node next;
    /// Inactive.
    Node closeEffect;
};

/// Builds the frame, the backdrop if one is given, the exit dialog and the kitchens' tune.
SceneFrame sceneFrame(Stage& stage, Art backdrop = {});

/// The name of every button that leads out of a scene the way the child came.
inline constexpr std::string_view kBackButtonName = "backBtn";

/// Anchored to the top corners of a canvas.
Node backButton(Node canvas);
Node nextButton(Node canvas);
/// Shows a parked Next button and springs it to an anchored y, with its sound if it has one.
void raiseNextButton(Target next, float y);

/// A soft shadow for a thing that many pixels wide. Build it before the thing, so that it lies underneath.
Node groundShadow(Node parent, float width);

}  // namespace pipkin
