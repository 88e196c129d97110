#pragma once

#include "modes/icecream_donut/scenes/shop/store.h"
#include "modes/icecream_donut/shop/cashier.h"

namespace pipkin::checkout {

using Cashier = cashGameplayScript;

/// They add up to the total that is spoken, and to the two notes.
inline constexpr std::array kPrices{10, 5, 12, 8, 10};
inline constexpr int kTotal = 45;

inline Art drawing(const std::string& name) {
    return "icecream/cashier/" + name;
}

/// The close-up in which the bill is signed and stamped.
void addBill(Cashier& cashier, const Store& store, Node room);

}  // namespace pipkin::checkout
