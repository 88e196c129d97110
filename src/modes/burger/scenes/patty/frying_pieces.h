#pragma once

#include "core/props/onlooker.h"
#include "modes/burger/patty/frying.h"

namespace pipkin::frying {

inline constexpr int kPieces = 3;
inline constexpr Vec2 kTrayAt{-6.75f, -2.9f}, kPlateAt{6.75f, -3.8f}, kSpoonAt{6.8f, -0.45f};

enum Order { kPan = 10, kPiece = 12, kStream = 18, kCarried = 20 };

/// All that differs between frying patties and frying donuts.
struct Dish {
    bool isDonut;
    /// Begins the name of each piece.
    std::string piece;
    Art raw, fried;
    /// Where a hand takes a piece whose middle is not drawn, from that middle in its pixels.
    Vec2 grip{0};
    /// How much a piece grows in the oil.
    Vec2 swell;
    Art tray;
    Vec2 onTray[kPieces];
    float trayScale;
    Vec2 onPlate[kPieces];
    float plateScale;
    Sound intoOil, ontoPlate;
    Art backdrop;
    /// Shown beyond the widest and the narrowest view: the colour of most of the backdrop's edge.
    Color margin;
    /// The cooker, which is the gas stove's drawing unless a dish names another, in these colours.
    Art cooker = "burger/fries/stove";
    /// What the oil is poured into, in the pan's colours: the frying pan unless a dish names another, drawn on a
    /// canvas of the same size with its rim's middle at the same pixel, so that the oil and the pieces sit in it alike.
    Art fryer = "burger/frying/pan";
    std::vector<ColorSwap> stove, pan;
};

/// What every piece passes on its way from the tray to the plate.
struct Kitchen {
    Scene21& scene;
    const Dish& dish;
    Node world;
    Node panSpot, sizzle, splash;
    Node spoon;
    Onlooker& cook;
};

/// Each piece waits until the one before it is on the plate. The first to get there raises Next.
void addPieces(const Kitchen& kitchen, Node nextRaiser);

}  // namespace pipkin::frying
