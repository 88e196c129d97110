/*
 * Builds a burger from tabs of choices. A tap reaches scrol_btn or sauceSelectionBtn, passes the
 * served and video checks, and only then changes a sprite, adds a filling or shows a sauce.
 * `value` holds the open tab and `valor` the last number read from a choice's name, so
 * answerChoice has to settle the tab before scrol_btn branches on it. Once the tick sets served_,
 * choices and undo are refused, and the bars slide away before the eat button appears.
 */
#include "modes/burger/burger_decoration.h"

#include "core/props/props.h"
#include "core/rewarded_lock.h"
#include "core/scene_kit.h"

namespace pipkin {
namespace {

constexpr float kPopSeconds = 0.25f;

std::string placementOf(const Object& button) {
    return "Burger_Decoration_Scene_" + button.name;
}

// A tween killed halfway leaves the tab at some size between 1 and 1.1, so the scale is reset
// before the new pulse starts from it.
void pulse(Target tab) {
    tween(tab).kill();
    tab->setScale(1);
    tween(tab).scale(1.1f, 0.3f).pingPong();
}

}  // namespace

void Scene22::onCreated() {
    instance = this;
    BurgerController::onCreated();
}

void Scene22::onStarted() {
    BurgerController::onStarted();
    pulse(burgerDecoBtns[Plate].button);
}

void Scene22::btn_click(int category) {
    if (category == Sauce) handsObj->setActive(false);
    const Tab& opened = burgerDecoBtns.at(category);
    // A tab that is already open keeps its isAnimated flag, so tapping it again does not bring
    // back the guide to the next tab.
    if (opened.panel->activeSelf()) return;
    isAnimated = false;
    value = category;
    hideTabHints();
    tween(opened.button).kill();
    tween(opened.button).scale(1, 0.3f);
    for (const Tab& tab : burgerDecoBtns) {
        // Comparing addresses works because `opened` is a reference into the same container; a
        // copy would match no tab and close every panel.
        tab.panel->setActive(&tab == &opened);
        tab.highlight->setActive(&tab == &opened);
    }
    opened.panel->get<Animator>()->restart();
    opened.panelHand->setActive(handsObj->activeSelf() || (category == Sauce && !tickBtn->activeSelf()));
}

void Scene22::hideTabHints() {
    for (const Tab& tab : burgerDecoBtns) tab.indicator->setActive(false);
}

void Scene22::scrol_btn(Ref<Object> button) {
    // A name without a number leaves the previous choice in place.
    valor = choiceIndex(button->name).value_or(valor);
    if (served_ || askedForVideo(button, "decoration_burger", placementOf(*button))) return;
    answerChoice(*button);
    // The exchange lets only the first choice since the tab was opened guide onwards. Sauce is the
    // last category and must not get here, as guideToNextTab reads entry value + 1.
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

void Scene22::answerChoice(Object& button) {
    // An item that a video bought arrives a moment later, when another tab may be open.
    for (int category = Plate; category <= Sauce; ++category) {
        if (button.isInside(*burgerDecoBtns[category].panel)) btn_click(category);
    }
    decoBtnsEvent(button);
    burst(smallParticles);
    playRandom(kidsSound);
    burgerDecoBtns[value].panelHand->setActive(false);
    for (const auto& item : button.parent()->children()) {
        if (const auto frame = item->findChild("tile")) frame->get<Image>()->sprite = item.get() == &button ? sp2 : sp1;
    }
}

void Scene22::guideToNextTab() {
    const Tab& next = burgerDecoBtns[value + 1];
    hideTabHints();
    next.indicator->setActive(true);
    next.button->interactable = true;
    if (handsObj->activeSelf()) pulse(next.button);
}

void Scene22::dress(SpriteRenderer& part, const std::vector<Art>& choices) {
    if (valor >= std::ssize(choices)) return;
    part.sprite = choices[valor];
    start(popInUntouched(part.object()));
}

void Scene22::addFilling() {
    if (stackofdec.size() == kMaxLayers || valor >= std::ssize(listofdeco)) return;
    listofthings.undoBtn->setActive(true);
    // The position is looked up before push_back grows the stack: with two layers down, the third
    // goes to listofpos[2], and restTopBun then reads listofburger_y[2]. The draw order keeps
    // counting up, and undo_fun does not give a number back.
    const Node layer = Node(listofthings.plateObj2).sprite("filling", listofdeco[valor]);
    stackofdec.push_back(layer.at(listofpos[stackofdec.size()]).order((*inc)++));
    start(popInUntouched(layer));
    restTopBun();
}

void Scene22::restTopBun() {
    // The check keeps size() - 1 from wrapping round on an empty stack; the bun then stays at its
    // last height.
    if (!stackofdec.empty()) listofthings.topBun->object().local.position.y = listofburger_y[stackofdec.size() - 1];
}

Routine Scene22::popInUntouched(Ref<Object> thing) {
    mainCanvas->raycaster = false;
    popIn(thing, kPopSeconds);
    // Timed, not awaited: touches must come back even if the thing is gone before it has grown.
    co_await seconds(kPopSeconds);
    mainCanvas->raycaster = true;
}

void Scene22::sauceSelectionBtn(Ref<Object> button) {
    sauceValue = choiceIndex(button->name).value_or(sauceValue);
    if (served_ || askedForVideo(button, "sauce_decoration_burger", placementOf(*button))) return;
    answerChoice(*button);
    if (sauceValue < std::ssize(sauceOBJs)) start(showSauce(sauceOBJs[sauceValue]));
}

Routine Scene22::showSauce(Ref<Object> sauce) {
    each::setActive(sauceOBJs, false);
    start(popInUntouched(sauce));
    co_await seconds(kPopSeconds);
    // Reading served_ after the wait keeps the tick hidden if the burger was served in the
    // meantime.
    tickBtn->setActive(!served_);
}

void Scene22::undo_fun() {
    if (served_ || stackofdec.empty()) return;
    stackofdec.back()->destroy();
    stackofdec.pop_back();
    log::info("Count= {}", stackofdec.size());
    // Must follow pop_back, since the bun's height comes from the new size: going from three
    // layers to two puts it at listofburger_y[1].
    restTopBun();
}

void Scene22::tickBtnFun() {
    if (std::exchange(served_, true)) return;
    report("Tick_Btn_Clicked");
    tickBtn->setActive(false);
    start(serve());
}

Routine Scene22::serve() {
    // Not awaited, so the plate moves while the bars slide out; both take half a second.
    tween(plateObject).localMove(kServedAt, 0.5f);
    co_await tween(Game_Scrollers).anchorMoveX(-900, 0.5f);
    Game_Scrollers->setActive(false);
    eatBtn->setActive(true);
}

void Scene22::nextBtnFun() {
    if (beginClosing()) leaveAfterClosing(link().next);
}

void BurgerScene22::onStarted() {
    // A start that finds FirstTime false only sets it; one that finds it true swaps Loading for
    // Next.
    if (!std::exchange(*FirstTime, true)) return;
    if (Loading) Loading->setActive(false);
    if (Next) Next->setActive(true);
}

void ShowIndicator::onDisabled() {
    if (Indicator) Indicator->setActive(true);
}

}  // namespace pipkin
