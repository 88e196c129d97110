#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// The button of a stage card: starts that stage's scene.
class sel_btn : public Behaviour {
public:
    /// The card, which takes no second tap.
    Ref<Object> btn;
    std::string scene_name;
    Ref<Object> closeEffect;
    Ref<Object> handIndicator;

    /// The closing effect, then `btn_click`.
    void startTheScene();
    void btn_click();

private:
    void wait_fun();
};

/// A plain Next or Back button of the ice-cream scenes.
class nxt_btn : public Behaviour {
public:
    static inline Ref<nxt_btn> instance;

    Ref<Object> nxtbtn;
    Ref<ParticleSystem> particle;
    std::string scene_name;
    Refs<SpriteRenderer> listofsp;
    /// Seconds from the tap to the switch.
    float wait_val = 0;

    /// On an object named "back" it reports the scene as skipped.
    void nxt_fun();
    /// Loads the scene at once, with no ad between.
    void back_fun();

private:
    void onStarted() override { instance = this; }
    Routine wait_fun();
};

/// The screen of the four sub-levels. Its panels fly in; each is locked until the one before has been played.
class IcecreamSubSelction : public Behaviour {
public:
    /// Whether the stage before that panel has been played.
    static bool isOpen(int panel);

    /// Each has an animator and an audio source.
    Refs<Object> gameLevels;
    Refs<Object> shadows;
    /// The locks.
    Ref<Object> Making, Decoration, Factory;

    // The panel that shows which stage to play first.
    Ref<Object> PreviousPanel;
    Ref<Image> PanelBg, Panel_Header;
    Art Makingsprite, Decorationsprite, Factorysprite;
    Art head_making, head_decoration, head_factory;

    Ref<AudioSource> pleaseSelectTheItem;
    Ref<Object> handIndicator;

    void Home();
    void ShowMakingPreviousPanel() { showPreviousPanel(Makingsprite, head_making); }
    void ShowDecorationPreviousPanel() { showPreviousPanel(Decorationsprite, head_decoration); }
    void ShowFactoryPreviousPanel() { showPreviousPanel(Factorysprite, head_factory); }
    void plesaeSelectTheItemFun();
    void btnSelected();
    void ShowAd();

private:
    void onEnabled() override;
    Routine flyThePanelsIn();
    void showPreviousPanel(Art background, Art header);

    std::vector<Vec2> initLevelPositions;
    bool introduced_ = false;
};

}  // namespace pipkin
