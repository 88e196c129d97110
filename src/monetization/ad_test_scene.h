#pragma once

#include "platform/behaviour.h"

namespace pipkin {

class Stage;
class Text;

/// Lets a developer try the ad layer by hand.
class TestAds : public Behaviour {
public:
    Ref<Text> RewardCounter;

    void ShowRewarded();
    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecShow();
    void MrecHide();
    void MrecDestroy();
    void ShowPrivacyPolicy();
    void ReloadScene();

private:
    void onUpdate() override;
    void countReward();

    int rewardCount = 0;
    bool flag = false;
};

/// "AdTestScene". Nothing in the game leads to it.
void buildAdTestScene(Stage& stage);

}  // namespace pipkin
