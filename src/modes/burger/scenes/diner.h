#pragma once

#include "core/props/girl.h"
#include "core/props/paint.h"

namespace pipkin {

// What the scenes at a table share. All of it goes on a canvas.

/// The plates and the sauces that both dishes are served with. Whatever shows a sauce is drawn in the first.
inline constexpr std::string_view kPlates[] = {"dotted", "hearts", "flower", "starry", "melon", "bear"};
inline constexpr Paint kSauces[] = {{0xFF5468, 0xE63E55, 0xB8253C}, {0xFFF8EE, 0xF1E2CC, 0xC99A66},
                                    {0xFFA726, 0xF08C12, 0xB8650A}, {0x7ED957, 0x62BE40, 0x3E8F3A},
                                    {0x9A5230, 0x7E3F21, 0x582C14}, {0xFF8FD0, 0xF06FB8, 0xC23E8C}};

Art plateArt(std::string_view plate);
/// The plate from above, which fills a tile.
Art plateIcon(std::string_view plate);
Art sauceBottle(const Paint& sauce);

/// The girl, standing behind the table, which hides her below its far edge. Her root moves in units.
Girl girlAtTable(Node canvas, Vec2 feet, float scale, float tableEdgeY = -196);

/// An inactive button that springs up when it is shown.
Node popUpButton(Node canvas, std::string_view name, Art art);

}  // namespace pipkin
