#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// The tick that confirms a panel of the cone machine and leads to the next step.
class S3_tick : public Behaviour {
public:
    /// The panel, whose animator has the state "specialvlBackAnim", and the dialog that holds it.
    Ref<Object> closepanel, panelDialog;
    /// It leads to the machine, not to the cream panel.
    bool isZoomMachine = false;
    Ref<Object> coneMachineOBJ, topFadeLayer, handleIndicator, machineHandleBtn;

    // What `tick_fun` switches.
    Refs<SpriteRenderer> listofsp_true, listofsp_false;
    Refs<BoxCollider2D> listofbc_true;
    Ref<Object> tickobj;

    void closeConeSelection();
    /// Closes the panel at once, and leads nowhere.
    void tick_fun();

private:
    void closeDialogPanel() { panelDialog->setActive(false); }
    void openCreamSelectionPanel();
    void zoomTheMachineFun();
    void showHandleIndicator();
};

/// A button that opens a small panel, from which one picture is picked.
class S3_selection : public Behaviour {
public:
    enum Slot { OpenButton, Panel, OldPicture, NewPicture };

    Refs<Object> listofthings;
    std::vector<Art> listofsp;

    void btn_click();
    void panel_btn(int val);
};

}  // namespace pipkin
