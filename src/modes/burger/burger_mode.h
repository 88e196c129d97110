#pragma once

namespace pipkin {

class Stage;

/// Adds the mode's order of scenes, and its rows to the reward table.
void registerBurgerMode();

void buildBurgerSelectionScene(Stage& stage);

// The burger.
void buildChoppingScene(Stage& stage);
void buildBurgerGrindingScene(Stage& stage);
void buildBurgerPouringScene(Stage& stage);
void buildBurgerPattyMakingScene(Stage& stage);
void buildBurgerPattyFryingScene(Stage& stage);
void buildBurgerDecorationScene(Stage& stage);

// The cold drink.
void buildDrinkMakingScene(Stage& stage);
void buildDrinkingScene(Stage& stage);

// The fries.
void buildPotatoCuttingScene(Stage& stage);
void buildFriesMachineScene(Stage& stage);
void buildFriesFryingScene(Stage& stage);
void buildFriesDecorationScene(Stage& stage);

// The donut mode fries in this mode's kitchen.
void buildDonutFryingScene(Stage& stage);

}  // namespace pipkin
