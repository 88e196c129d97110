#pragma once

#include "core/props/girl.h"

namespace pipkin {

// What the scenes at a table share. All of it goes on a canvas.

/// The girl, standing behind the table, which hides her below its far edge. Her root moves in units.
Girl girlAtTable(Node canvas, Vec2 feet, float scale, float tableEdgeY = -196);

/// An inactive button that springs up when it is shown.
Node popUpButton(Node canvas, std::string_view name, Art art);

}  // namespace pipkin
