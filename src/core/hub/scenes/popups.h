#pragma once

#include "platform/stage.h"

// The panels that open over the splash, the hub and the menu page.

namespace pipkin {

struct Popup {
    /// Inactive. It shades the screen and holds the board.
    Node root;
    Node shade;
    /// Its animator pops it in whenever it is shown, and away in the state "specialvlBackAnim", during which the panel
    /// takes no tap.
    Node board;
};

/// The board's content has 1000 x 540 pixels below the title, around y = -80.
Popup popup(Node canvas, std::string_view name, std::string_view title);

/// A child that is switched off while a dialog is up, for the hand that points at what lies under it.
Node hiddenByDialogs(Node parent);

enum class PillColor { Green, Blue };
/// A worded button for the grown-ups, on the board's bottom row.
Node pillButton(Node board, std::string_view name, std::string_view label, float x, PillColor color);

// The two panels that the hub and the menu page share. Their buttons are left to be wired.

/// Its shade is a button too, for leaving without an answer. Without a privacy link neither button to read it shows.
struct PrivacyPopup : Popup {
    Node close, accept, visit;
    /// Inactive. It replaces the two above once the policy is accepted.
    Node visitCentre;
};
PrivacyPopup privacyPopup(Node canvas);

struct RatePopup : Popup {
    Node close, rate;
};
RatePopup ratePopup(Node canvas);

}  // namespace pipkin
