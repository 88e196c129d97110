#pragma once

#include <fmt/format.h>

#include <array>

#include "core/kit/lists.h"
#include "modes/icecream_donut/shop/supermarket.h"

namespace pipkin {

/// Something that the supermarket sells.
struct Product {
    /// Its object's name. On one list, no name may hold the first three letters of another.
    std::string name;
    Art art;
    /// Where a hand takes it, from the middle of its drawing in the drawing's pixels, when nothing is drawn there.
    Vec2 grip{0};
};

/// What makes one mode's supermarket and checkout differ from the other's.
struct Store {
    bool isDonut;
    const char* modeWord;
    /// Ends the unlock keys of its trolleys and stamps.
    const char* gameName;
    /// Two from each rack. The first five are seen again on the belt.
    std::array<Product, 8> list;
    /// The other goods on the racks.
    std::array<Product, 12> unwanted;
    /// Holds the drawings that give the place its character: a supermarket's, or a bakery's.
    std::string_view artFolder;

    std::string decor(std::string_view drawing) const { return fmt::format("{}/{}", artFolder, drawing); }
};

Store iceCreamStore();
Store donutStore();

/// A product's picture, as large as fits `box`.
Node productSprite(Node parent, const Product& product, Vec2 box);
/// Moves such a picture so that it stands on `point`.
Node standOn(Node product, Vec2 point);

/// A trolley faces right and draws at the orders 1 to 9, which leaves those from 2 to 7 for its load.
Node addTrolley(Node parent, icecreamShopping::Trolley colour, Refs<Object>* wheels = nullptr);
Art trolleyIcon(icecreamShopping::Trolley colour);

}  // namespace pipkin
