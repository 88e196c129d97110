#pragma once

#include "core/props/girl.h"

namespace pipkin {

// What the scenes in front of "burger/diner" share. All of it goes on a canvas.

/// The girl, standing behind the table, which hides her from the waist down.
Girl girlAtTable(Node canvas, Vec2 feet, float scale);

/// An inactive button that springs up when it is shown.
Node popUpButton(Node canvas, std::string_view name, Art art);

}  // namespace pipkin
