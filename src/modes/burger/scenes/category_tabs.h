#pragma once

#include "core/props/choice_grid.h"
#include "modes/burger/kit/decoration_controller.h"

namespace pipkin {

// The row of tabs in a decoration scene, well away from Back, with their panels above it.

struct CategoryTab {
    Node tab;
    /// Inactive, and its buttons are still to be wired.
    ChoiceGrid grid;
};

/// Dresses the scene's frames and cheers, and returns the holder of the tabs, whose origin is on the left edge.
Node addTabRow(DecorationController& scene, Node ui, std::string_view name);
/// Adds the next category. All but the first wait to be unlocked.
CategoryTab addCategoryTab(DecorationController& scene, Node row, const Choice& tab, const std::vector<Choice>& items,
                           const GridStyle& style);
/// An inactive hand on a category's tab. `parent` shares the row's origin.
Node handOnTab(Node parent, int category, Sound prompt);

}  // namespace pipkin
