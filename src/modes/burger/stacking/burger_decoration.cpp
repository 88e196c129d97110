#include "modes/burger/stacking/burger_decoration.h"

#include "core/props/props.h"
#include "core/scene_kit.h"

namespace pipkin {

void Scene22::onCreated() {
    instance = this;
    DecorationController::onCreated();
}

void Scene22::btn_click(int category) {
    if (!isOpen(category)) openCategory(category);
}

void Scene22::openCategory(int category) {
    DecorationController::openCategory(category);
    if (category == Sauce) handsObj->setActive(false);
    isAnimated = false;
    each::setActive(handIndicators, false);
    panelHands[category]->setActive(handsObj->isActive() || (category == Sauce && !tickBtn->isActive()));
}

void Scene22::scrol_btn(Ref<Object> button) {
    valor = choiceIndex(button->name).value_or(valor);
    if (!accept(*button, "decoration_burger")) return;
    panelHands[value]->setActive(false);
    if (value != Sauce && !std::exchange(isAnimated, true)) guideToNextTab();
    if (value == Plate) {
        dress(*listofthings.plate, listofplate);
    } else if (value == Buns) {
        dress(*listofthings.bottomBun, listofbundown);
        dress(*listofthings.topBun, listofbunup);
    } else if (value == Filling) {
        addFilling();
    }
}

void Scene22::guideToNextTab() {
    const int next = value + 1;
    each::setActive(handIndicators, false);
    handIndicators[next]->setActive(true);
    listofbtn[next]->interactable = true;
    if (handsObj->isActive()) offerCategory(listofbtn[next]);
}

void Scene22::dress(SpriteRenderer& part, const std::vector<Art>& choices) {
    if (valor >= std::ssize(choices)) return;
    part.sprite = choices[valor];
    start(popInUntouched(part.object()));
}

void Scene22::addFilling() {
    if (stackofdec.size() == kMaxLayers || valor >= std::ssize(listofdeco)) return;
    listofthings.undoBtn->setActive(true);
    const Node layer = Node(listofthings.plateObj2).sprite("filling", listofdeco[valor]);
    stackofdec.push_back(layer.at(listofpos[stackofdec.size()]).order((*inc)++));
    start(popInUntouched(layer));
    restTopBun();
}

void Scene22::restTopBun() {
    if (!stackofdec.empty()) listofthings.topBun->object().local.position.y = listofburger_y[stackofdec.size() - 1];
}

void Scene22::sauceSelectionBtn(Ref<Object> button) {
    sauceValue = choiceIndex(button->name).value_or(sauceValue);
    if (!accept(*button, "sauce_decoration_burger")) return;
    panelHands[value]->setActive(false);
    if (sauceValue < std::ssize(sauceOBJs)) start(showSauce(sauceOBJs[sauceValue]));
}

Routine Scene22::showSauce(Ref<Object> sauce) {
    each::setActive(sauceOBJs, false);
    co_await popInUntouched(sauce);
    tickBtn->setActive(!isServed());
}

void Scene22::undo_fun() {
    if (isServed() || stackofdec.empty()) return;
    stackofdec.back()->destroy();
    stackofdec.pop_back();
    log::info("Count= {}", stackofdec.size());
    restTopBun();
}

void Scene22::tickBtnFun() {
    if (!claimTick()) return;
    tickBtn->setActive(false);
    start(serve());
}

Routine Scene22::serve() {
    tween(plateObject).localMove(kServedAt, 0.5f);
    co_await tween(Game_Scrollers).anchorMoveX(-900, 0.5f);
    Game_Scrollers->setActive(false);
    eatBtn->setActive(true);
}

void Scene22::nextBtnFun() {
    if (beginClosing()) leaveAfterClosing(sceneAfter(link().scene));
}

void BurgerScene22::onStarted() {
    if (!std::exchange(*FirstTime, true)) return;
    if (Loading) Loading->setActive(false);
    if (Next) Next->setActive(true);
}

void ShowIndicator::onDisabled() {
    if (Indicator) Indicator->setActive(true);
}

}  // namespace pipkin
