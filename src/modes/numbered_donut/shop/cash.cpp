/*
 * Plays the paying sequence as a chain of tweens, timers and contacts, where each step switches on
 * what the next one needs. The girl's arrival wakes the drawer's button, the button offers the
 * notes, and the drawer's trigger counts them until the bag has the drawer shut. The receipt then
 * rises and becomes draggable, and handing it over sends the girl away. Many objects are looked up
 * by name, so the names given by the builder must match.
 */
#include "modes/numbered_donut/shop/cash.h"

#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/shop/shop_kit.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace pipkin::Donuts {
namespace {

/// Takes a prop handed over out of the child's hand and out of sight. False if it was not being handed over.
bool takeFromHand(Object& prop) {
    // A prop has this component only after `makeDraggable`, so a contact before that changes
    // nothing.
    const Ref<Drag_1> drag = prop.get<Drag_1>();
    if (!drag) return false;
    drag->retire();
    setCollider(prop, false);
    prop.setActive(false);
    return true;
}

}  // namespace

void Scene_Cash::onCreated() {
    if (prefs().getInt(row().scene) == 1 && Next) {
        Next->setActive(true);
        setLive(Next, true);
        Next->setLocalPosition({nextX, Next->localPosition().y});
    }
}

void Scene_Cash::onStarted() {
    playOpeningFade();
    GameManager1& state = GameManager1::Instance();
    // This state is one shared instance, so values left by an earlier run are cleared here.
    state.Counter = -1;
    state.CashSum = state.CashRNum = 0;
    // The button stays dead until `atCounter`, about 3.3 seconds in: 0.8 of delay, 2.25 of walking
    // and 0.25 of pause.
    setLive(DrawerBtn, false);
    after(kOpeningDelay, call(this, &Scene_Cash::CharacterGirlIn));
}

void Scene_Cash::girlPlays(std::string_view state) const {
    playGirl(state);
}

void Scene_Cash::CharacterGirlIn() {
    const Ref<Object> girl = findObject("CharacterGirl");
    if (!girl) return;
    girlPlays("CharacterGirl");
    playNamed("CartSound");
    tween(*girl).localMove(kCounterSpot, 2.25f).ease(Ease::Linear).then([this] {
        girlPlays("CharacterGirlPause");
        stopNamed("CartSound");
        after(0.25f, call(this, &Scene_Cash::atCounter));
    });
}

void Scene_Cash::atCounter() {
    setLive(DrawerBtn, true);
    if (HandIndication) HandIndication->setActive(true);
}

void Scene_Cash::DrawerButton() {
    if (HandIndication) HandIndication->setActive(false);
    // Switched off before the notes are offered, so a second tap cannot add their drags and hint
    // entries twice.
    setLive(DrawerBtn, false);
    if (Drawer) Drawer->setActive(true);
    playNamed("DrawerSound");
    CashShow();
}

void Scene_Cash::CashShow() {
    for (std::size_t i = 0; i < CashArray.size() && i < 3; ++i) {
        CashArray[i]->setActive(true);
        makeDraggable(CashArray[i], hintHost);
        if (i == 0 && TaturialObject) CashArray[i]->get<Drag_1>()->TaturialObject = TaturialObject;
        if (hintHost && hintHost->hints) hintHost->hints->indicatorItems.push_back(CashArray[i]);
    }
    setCollider(findObject("Drawer_Collider"), true);
    if (hintHost && hintHost->hints) hintHost->hints->target = drawerTarget;
    beginHints(hintHost);
}

void Scene_Cash::DrawerOff() {
    stopHints(hintHost);
    setCollider(findObject("Drawer_Collider"), false);
    if (Drawer) Drawer->setActive(false);
    for (std::size_t i = 0; i < CashArray.size() && i < 3; ++i) CashArray[i]->setActive(false);
    playNamed("InvoiceSound");
    const Ref<Object> invoice = findObject("Invoice");
    if (!invoice) return;
    // The rise ends before the receipt becomes draggable, so tween and finger never pull at it
    // together.
    tween(*invoice).localMoveY(kInvoiceTopY, 4.3f).ease(Ease::Linear).then([this, invoice] {
        stopNamed("InvoiceSound");
        makeDraggable(invoice, hintHost);
        setCollider(findObject("Girl_Collider"), true);
        if (hintHost && hintHost->hints) {
            // Assigning replaces the list, so no note is left among the hints.
            hintHost->hints->indicatorItems = {invoice};
            hintHost->hints->target = girlTarget;
            if (const auto prompt = findOn<AudioSource>("ReceiptPrompt")) hintHost->hints->voice = prompt;
        }
        beginHints(hintHost);
    });
}

void Scene_Cash::GirlOut() {
    // The exchange returns the old flag: false lets the first call through, and later calls stop
    // here.
    if (std::exchange(isGirlLeaving, true)) return;
    stopHints(hintHost);
    const Ref<Object> girl = findObject("CharacterGirl");
    if (!girl) return;
    playNamed("TaskCompleteP");
    playNamed("CartSound");
    girlPlays("CharacterGirl");
    // What she bought goes along the counter with her.
    const float walk = kGoneSpot.x - girl->localPosition().x;
    // From -2.42 to 6 she walks 8.42, so an item at -3.3 ends at 5.12. Equal time and linear
    // easing keep the goods in step with her.
    for (const Ref<Object>& item : ItemsArray) {
        if (item) tween(*item).localMoveX(item->localPosition().x + walk, 3).ease(Ease::Linear);
    }
    tween(*girl).localMove(kGoneSpot, 3).ease(Ease::Linear).then([this] {
        girlPlays("CharacterGirlPause");
        stopNamed("CartSound");
        after(0.25f, [this] {
            NextCome(false);
            after(kEndCheerDelay, [] {
                playNamed("EndP1");
                playNamed("SuccessSound");
            });
        });
    });
}

void ShoppingBag_Collider::DrawerCall() {
    if (const auto cash = findOn<Scene_Cash>("Scene_Cash")) cash->DrawerOff();
}

void Drawer_Trigger::onContact(Collider& other) {
    Object& note = other.object();
    // The name is tested first, so a foreign prop keeps its drag and collider.
    if (!note.name.starts_with("Cash") || !takeFromHand(note)) return;
    playNamed("CashSound");
    if (const auto cash = findOn<Scene_Cash>("Scene_Cash"); cash && cash->hintHost && cash->hintHost->hints) {
        cash->hintHost->hints->remove(note);
        // After the first and second note the hints resume; the third leaves them to `DrawerOff`,
        // which stops them.
        if (++paid < 3) beginHints(cash->hintHost);
    } else {
        ++paid;
    }
    if (paid == 3 && bag) bag->DrawerCall();
}

void Girl_Trigger::onContact(Collider& other) {
    Object& receipt = other.object();
    if (receipt.name != "Invoice" || !takeFromHand(receipt)) return;
    playNamed("ThanksSound");
    if (const auto cash = findOn<Scene_Cash>("Scene_Cash")) cash->GirlOut();
}

}  // namespace pipkin::Donuts
