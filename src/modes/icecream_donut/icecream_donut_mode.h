#pragma once

namespace pipkin {

class Stage;

/// Adds the two modes' orders of scenes, and their rows to the reward table.
void registerIceCreamAndDonutModes();

// The ice cream.

void buildIceCreamShopScene(Stage& stage);
void buildIceCreamCashScene(Stage& stage);
void buildIceCreamMixtureScene(Stage& stage);
void buildConeMakingScene(Stage& stage);

void buildIceCreamDecorationScene(Stage& stage);
void buildFactoryScene(Stage& stage);
void buildFinalEatingScene(Stage& stage);
void buildStageSelectionScene(Stage& stage);

// The donuts.

void buildDonutShopScene(Stage& stage);
void buildDonutCashScene(Stage& stage);
void buildDonutMixtureScene(Stage& stage);
void buildDonutShapeScene(Stage& stage);

void buildDonutDecorationScene(Stage& stage);

}  // namespace pipkin
