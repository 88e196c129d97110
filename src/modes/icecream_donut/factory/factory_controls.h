#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// A machine's button in the factory: opens its choice panel or switches it on. Each handler's `value` only picks
/// the word that is reported, and each can be sent as a message.
class btnScript : public Behaviour {
public:
    /// The first machine's.
    static inline Ref<btnScript> instance;

    // What starting the machine does.
    Refs<SpriteRenderer> listofsp_true, listofsp_false;
    Refs<Animator> listofanimator_true;
    Refs<ParticleSystem> listofparticle_play;
    Refs<SpriteRenderer> listofhand_true, listofhand_false;

    Ref<Object> panel_true, Selection_Panel;
    /// Their 2D colliders go off when the machine starts, and when the panel opens.
    Ref<Object> onbtn, barbtn;
    Ref<BoxCollider2D> boxColliderToAutoEnable;
    Ref<Object> indicator;

    void open_selection_panel(int value);
    void bar_btn(int value);
    void on_btn(int value);
    void openPanelOnClick();
    void enable_Box_Collider() { boxColliderToAutoEnable->setEnabled(true); }

private:
    void onCreated() override;
    void onUpdate() override;
    bool onMessage(const Message& message) override;
};

/// A choice panel of the factory: puts the choice on the ice cream, closes, and sets its machine going.
class s5barbtn : public Behaviour {
public:
    static inline Ref<s5barbtn> instance;

    // By choice index. Any but the pictures may be left empty.
    std::vector<Art> listofbtnSp;
    std::vector<Color> listofcolor;
    Refs<Object> myCones_AfterTrali, myCones_OnTrali, myCones_Top, myCones;
    Refs<Object> myConesParticles;

    /// What takes the chosen picture, and the chosen colour.
    Refs<SpriteRenderer> changesp;
    Ref<Image> top_cream_image;
    Ref<ParticleSystem> partcle;

    Ref<Object> icecreams_panel, icecream_creams_panel, icecream_lines_panel, icecream_top_cream_panel;
    /// The shade behind the panel.
    Ref<Animator> blackLayer;
    /// Shown once the panel of lines or of top creams has closed.
    Ref<Object> linesDeco;

    /// The part of the machine that nods to a choice; without it the machine is not set going.
    Ref<Object> obj_false;
    Ref<Animator> anime_true;
    Ref<BoxCollider2D> bc;
    Refs<SpriteRenderer> hand_true, hand_false;

    /// The index of the choice being made, and of the last that went through.
    int val = 0, valt = 0;

    // `OBJ` is the pressed button, named with a word, an underscore and its index.
    void btn_click(Ref<Object> OBJ);
    void btn_click_cream(Ref<Object> OBJ);
    void btn_click_lines(Ref<Object> OBJ);
    void btn_click_creamCone(Ref<Object> OBJ);
    void Tick();

private:
    /// What tells the four panels' choices apart.
    struct Kind {
        Ref<Object> panel;
        std::string_view rewardKey, word, designEvent;
        bool revealsDeco = false;
    };

    void onCreated() override;
    /// False for a locked button.
    bool choose(Object& button, const Kind& kind);
    void closePanel(const Kind& kind);
    bool listsHoldChoice() const;
    void dressIceCream();
    void callOn_BtnFun();
};

/// Shows a machine's part pressed in, from a touch until a while after it.
class FactorySceneClicWork : public Behaviour {
public:
    /// The picture of the part at rest.
    Ref<Object> off;

private:
    void onPress() override { off->setActive(false); }
    void onRelease() override { invoke(&FactorySceneClicWork::delay, 2); }
    void delay() { off->setActive(true); }
};

}  // namespace pipkin
