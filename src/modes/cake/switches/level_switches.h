#pragma once

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/ui.h"

namespace pipkin {

// Small behaviours that adapt a scene shared by several level designs and cake variants. The level design is the
// controller's `CurrentLvlNo` (1 to 5), the variant its `CurrentCakePieceValue` (0 to 2).

/// Backgrounds and the button plate by level design: pictures swapped, or whole objects switched.
class ActiveBglvlWise : public Behaviour {
public:
    bool IsSpriteApplied = false;
    /// The objects of level designs 1 to 4.
    std::vector<Ref<Object>> bg1, bg2, bg3, bg4;
    std::vector<Ref<SpriteRenderer>> bgImage;
    /// By level design.
    std::vector<Art> bgImageSprite;
    Ref<SpriteRenderer> buttonPlateImage;
    std::vector<Art> buttomsprtie;

private:
    void onStarted() override;
};

/// Shows the reward button of level designs 1 to 4; level design 5 keeps what the scene has.
class ActiveRewardBtnBasedOnLvl : public Behaviour {
public:
    Ref<Object> Obj1, Obj2, Obj3, Obj4;

private:
    void onEnabled() override;
};

/// Renames a rewarded unlock button by level design, so that each design keeps its own unlock: the button's
/// stored key is its name. It renames as it is created, before the button beside it reads that key.
class ActivenameBasedOnlvlForReward : public Behaviour {
public:
    std::string nameLvl1, NameLvl2;

private:
    void onCreated() override { rename(); }
    void onEnabled() override { rename(); }
    void rename();
};

/// The parts that a rewarded option opens.
class IsBtnsPartsOnRewarded : public Behaviour {
public:
    std::vector<Ref<Object>> OnRewardObjects;
    Ref<Animator> RewarAnim;

    void ActivRewardObeject();
};

/// A tool panel: opens the variant's reward options and button, and closes every button once a tool is chosen.
class DisableBtns : public Behaviour {
public:
    std::vector<Ref<Button>> btns, rewardBtns;
    std::vector<Ref<Object>> Particle;
    Ref<Animator> Aim;
    std::vector<Ref<IsBtnsPartsOnRewarded>> RewardOptionToOn;
    bool CheckWichOnRewardedBtns = false;
    /// The reward options follow the particle layer rather than the variant.
    bool RewardsOnSprinkle = false;
    bool canRandomOnLvl = false;

    void DisableBtnsFuns();
    // As each button drops into place.
    void PlayBtnDownSound() { dropSound(0); }
    void PlayBtnDownSound1() { dropSound(1); }
    void PlayBtnDownSound2() { dropSound(2); }

private:
    void onEnabled() override;
    void dropSound(int button) const;
};

/// A close button: a click, and its object hidden.
class ButtonManager : public Behaviour {
public:
    Ref<Object> DisableObject;

    void ClickBtn();
};

/// Keeps its particles going across scene loads; a later copy removes itself.
class DontDestoryParticle : public Behaviour {
public:
    static inline Ref<DontDestoryParticle> Instance;

private:
    void onCreated() override;
};

}  // namespace pipkin
