#pragma once

#include "platform/stage.h"
#include "platform/tween.h"

namespace pipkin {

/// Something the child can pick.
struct Choice {
    /// The button's object name, which analytics words and unlock keys are made from.
    std::string name;
    Art art;
    bool locked = false;
};

struct GridStyle {
    /// Ends the unlock keys of the locked choices.
    std::string gameName;
    /// What the hand says.
    Sound prompt;
    /// 0 puts them all in one row.
    int columns = 0;
    float tile = 220;
    bool closeButton = false;
};

/// A panel of picture buttons. One row of the usual tiles is 300 pixels high.
struct ChoiceGrid {
    /// Has a swish as its audio source.
    Node panel;
    /// In the order of the choices.
    std::vector<Node> buttons;
    /// Inactive; it points at the first free choice.
    Node hand;
    /// On the top right corner.
    std::optional<Node> close;
};

ChoiceGrid choiceGrid(Node parent, std::string_view name, const std::vector<Choice>& choices,
                      const GridStyle& style = {});

/// A button whose own image is the choice's picture. Its first child is the tile behind, its second the video badge
/// of a locked choice.
Node choiceButton(Node parent, const Choice& choice, float tile = 220, std::string_view gameName = {});

/// Shows a grid and slides it to an anchored y, where its hand appears. Either slide replaces one that is under way,
/// and with it whatever was waiting for that one to end.
Tween slideGridIn(Target grid, Target hand, float y, float seconds);
/// Hides the hand, slides the grid to an anchored y and hides it there.
Tween slideGridOut(Target grid, Target hand, float y, float seconds);

/// Opens up a category's button, and makes it pulse a little above its resting scale.
void offerCategory(Target button, float restingScale = 1);
/// Ends that pulse.
void settleCategory(Target button, float restingScale = 1);

/// The button that reopens a grid, with a picture of what was chosen. It waits, disabled, above the screen.
struct GridButton {
    Node button;
    Node icon;
};

GridButton gridButton(Node canvas, std::string_view name, Art icon);
/// Drops it to an anchored y, with its sound.
Tween bringInGridButton(Target button, float y);

/// The 2 of a button named "sauce_2"; nothing for a name with no such number.
std::optional<int> choiceIndex(std::string_view name);

/// Puts the lock marker on an item, with the video badge that many pixels from its origin.
Node lockBehindVideo(Node item, std::string_view gameName, Vec2 badgeAt);

}  // namespace pipkin
