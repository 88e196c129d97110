/*
 * Confirms the panels of the cone machine and leads on to the next step. The tick closes its panel
 * and then, by delayed calls, either opens the cream panel through Scene3::instance or zooms in on
 * the machine and shows its handle. A separate button class opens a small panel and puts the
 * picked picture in place of the old one.
 */
#include "modes/icecream_donut/cone/cone_panels.h"

#include "modes/icecream_donut/cone/cone_making.h"
#include "platform/log.h"

namespace pipkin {

void S3_tick::closeConeSelection() {
    const Ref<Scene3> scene = Scene3::instance;
    if (scene) scene->report(closepanel->name + "_tick_clicked");
    log::info("closeConeSelection");
    if (const Ref<AudioSource> sound = closepanel->get<AudioSource>()) sound->play();
    closepanel->get<Animator>()->restart("specialvlBackAnim");

    // The dialog goes at 0.7 seconds, leaving the closing animation time to show, and the next
    // step follows at 0.8.
    invoke(&S3_tick::closeDialogPanel, 0.7f);
    invoke(isZoomMachine ? &S3_tick::zoomTheMachineFun : &S3_tick::openCreamSelectionPanel, 0.8f);
    // The hint is due at 1.8 seconds, one second after the cream panel opens.
    if (scene && !isZoomMachine) scene->enabletapToSelect();
}

void S3_tick::openCreamSelectionPanel() {
    if (Scene3::instance) Scene3::instance->cream_btn();
}

void S3_tick::zoomTheMachineFun() {
    coneMachineOBJ->get<Animator>()->setEnabled(true);
    topFadeLayer->get<Animator>()->setEnabled(true);
    invoke(&S3_tick::showHandleIndicator, 0.5f);
}

void S3_tick::showHandleIndicator() {
    handleIndicator->setActive(true);
    machineHandleBtn->setActive(true);
}

void S3_tick::tick_fun() {
    if (closepanel) closepanel->setActive(false);
    each::setEnabled(listofsp_true, true);
    each::setEnabled(listofsp_false, false);
    each::setEnabled(listofbc_true, true);
    tickobj->setActive(false);
}

void S3_selection::btn_click() {
    listofthings[OpenButton]->get<BoxCollider2D>()->setEnabled(false);
    listofthings[Panel]->setActive(true);
    listofthings[OldPicture]->get<Animator>()->setEnabled(false);
    listofthings[OldPicture]->get<SpriteRenderer>()->color = Color{}.withAlpha(0);
}

void S3_selection::panel_btn(int val) {
    listofthings[Panel]->setActive(false);
    listofthings[NewPicture]->get<SpriteRenderer>()->sprite = listofsp.at(val);
    listofthings[NewPicture]->get<Animator>()->restart();
}

}  // namespace pipkin
