#pragma once

namespace pipkin {

class Stage;

/// Adds the mode's rows to the reward table.
void registerBurgerMode();

// The burger.
void buildBurgerGrindingScene(Stage& stage);
void buildBurgerPouringScene(Stage& stage);
void buildBurgerPattyMakingScene(Stage& stage);

// The cold drink.

// The fries.
void buildPotatoCuttingScene(Stage& stage);
void buildFriesMachineScene(Stage& stage);
void buildFriesFryingScene(Stage& stage);
void buildFriesDecorationScene(Stage& stage);

}  // namespace pipkin
