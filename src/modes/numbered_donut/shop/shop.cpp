#include "modes/numbered_donut/shop/shop.h"

#include "core/effects/motion_effects.h"
#include "core/kit/sound_switch.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/menu.h"
#include "monetization/funnel.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace pipkin::Donuts {
namespace {

constexpr float kOpeningDelay = 0.8f;
constexpr float kEndCheerDelay = 1;

void setBox(const Ref<Object>& thing, bool on) {
    if (!thing) return;
    if (const auto box = thing->get<Collider>()) box->setEnabled(on);
}

void playGirl(std::string_view state) {
    const Ref<Object> girl = findObject("CharacterGirl");
    if (!girl) return;
    if (const auto clip = girl->get<Animator>()) {
        clip->setEnabled(true);
        clip->play(state);
    }
}

/// Makes a prop draggable, wobbling to say so, with the scene's hints stopped while it is held.
Drag_1& makeDraggable(const Ref<Object>& prop, const Ref<SceneController>& hints) {
    auto& drag = prop->add<Drag_1>();
    drag.scene = hints;
    if (!prop->get<ButtonEffect>()) prop->add<ButtonEffect>();
    setBox(prop, true);
    return drag;
}

void beginHints(const Ref<SceneController>& host) {
    if (host && host->hints && !host->hints->indicatorItems.empty()) host->playInvokeRepeating();
}

/// Takes a prop handed over out of the child's hand and out of sight. False if it was not being handed over.
bool takeFromHand(Object& prop) {
    const Ref<Drag_1> drag = prop.get<Drag_1>();
    if (!drag) return false;
    drag->retire();
    setBox(prop, false);
    prop.setActive(false);
    return true;
}

void stopHints(const Ref<SceneController>& host) {
    if (host && host->hints) host->CancelInvokeRepeating();
}

}  // namespace

// The shop.

void Scene_Shopping::onCreated() {
    if (const auto music = findOn<AudioSource>("BgSound"); music && MainMeniClip) {
        music->clip = MainMeniClip;
        music->play();
    }
    showNextIfDone(1);
}

void Scene_Shopping::onStarted() {
    playOpeningFade();
    // Sound on in this game means as loud as the hub's own switch allows.
    if (MainMenuDonut::ss) applySoundSwitch();
    after(kOpeningDelay, call(this, &Scene_Shopping::MoveCameraLeft));
}

void Scene_Shopping::girlPlays(std::string_view state) const {
    playGirl(state);
}

void Scene_Shopping::MoveCameraLeft() {
    tween(*Camera).localMoveX(kLeftX, 0.75f).ease(Ease::InQuad).then([this] {
        girlPlays("CharacterGirl");
        playNamed("CartSound");
        tween(*Cart).localMoveX(kLeftX, 2.25f).ease(Ease::Linear).then([this] {
            stopNamed("CartSound");
            setBox(findObject("CartFront"), true);
            girlPlays("CharacterGirlPause");
            offerProducts(0);
        });
    });
}

void Scene_Shopping::offerProducts(int first) {
    for (int i = first; i < first + kPerHalf && i < int(ItemsArray.size()); ++i) {
        Drag_1& drag = makeDraggable(ItemsArray[std::size_t(i)], hintHost);
        if (i == 0) drag.TaturialObject = findObject("TaturialObject");
        if (hintHost && hintHost->hints) hintHost->hints->indicatorItems.push_back(ItemsArray[std::size_t(i)]);
    }
    beginHints(hintHost);
}

void Scene_Shopping::setProductsLocked(int first, bool locked) const {
    for (int i = first; i < int(ItemsArray.size()); ++i) {
        const Ref<Object>& item = ItemsArray[std::size_t(i)];
        setBox(item, !locked);
        if (locked) {
            motion(*item, TweenRegistry::Scene).pause();
        } else {
            motion(*item, TweenRegistry::Scene).resume();
        }
    }
}

void Scene_Shopping::productLanded(int count) {
    VoiceSounds();
    if (count == kPerHalf) return MoveCameraRight();
    if (count == 2 * kPerHalf) return MoveCartOut();
    beginHints(hintHost);
}

void Scene_Shopping::MoveCameraRight() {
    stopHints(hintHost);
    playNamed("TaskCompleteP");
    setBox(findObject("CartFront"), false);
    setProductsLocked(kPerHalf, true);
    tween(*Camera).localMoveX(kRightX, 1).delay(1.5f).ease(Ease::Linear).then([this] {
        girlPlays("CharacterGirl");
        playNamed("CartSound");
        tween(*Cart).localMoveX(kRightX, 3).ease(Ease::Linear).then([this] {
            stopNamed("CartSound");
            setProductsLocked(kPerHalf, false);
            if (hintHost && hintHost->hints) hintHost->hints->target = findObject("CartMouthRight");
            setBox(findObject("CartFront"), true);
            girlPlays("CharacterGirlPause");
            offerProducts(kPerHalf);
        });
    });
}

void Scene_Shopping::MoveCartOut() {
    stopHints(hintHost);
    setBox(findObject("CartFront"), false);
    girlPlays("CharacterGirl");
    playNamed("CartSound");
    tween(*Cart).localMoveX(kOutX, 2.7f).ease(Ease::Linear).then([this] {
        stopNamed("CartSound");
        NextCome(false);
        after(kEndCheerDelay, [] {
            playNamed("EndP3");
            playNamed("SuccessSound");
        });
    });
}

void Scene_Shopping::NextButtonIn() {
    if (!Next) return;
    Next->setActive(true);
    tween(*Next).moveX(2.8f, 2).delay(1).ease(Ease::InOutElastic).then([next = Next] { setLive(next, true); });
}

void Shopping_Collider::onContact(Collider& other) {
    Object& product = other.object();
    if (product.tag != kTag || name() != "CartFront") return;
    const Ref<Drag_1> drag = product.get<Drag_1>();
    if (!drag) return;

    setBox(product, false);
    const int order = drag->sortOrder + kSortRaise;
    drag->retire();
    product.order = order;
    setOpaque("Arrow", false);
    motion(product, TweenRegistry::Scene).kill();
    if (const auto effect = product.get<ButtonEffect>()) effect->destroy();
    product.setAngle(0);
    if (const auto shop = findOn<Scene_Shopping>("Scene_Shopping"); shop && shop->hintHost && shop->hintHost->hints) {
        shop->hintHost->hints->remove(product);
    }

    // The cart's mouth, in the space that the product stands in.
    const Vec2 mouth = product.worldToParent(object().position());
    product.setLocalPosition(mouth + Vec2{0, 1.8f});
    const Ref<Object> self = object();
    tween(product).scale(1, 0.25f).then([this, self, item = Ref<Object>(product), mouth] {
        playNamed("DragSound");
        const Vec2 landing{mouth.x + rng().between(0, 0.5f), mouth.y};
        tween(*item).localMove(landing, 1).ease(Ease::InElastic).then([this, self, item] {
            if (self) landed(item);
        });
    });
}

void Shopping_Collider::landed(Ref<Object> product) {
    if (!product) return;
    product->setParent(object());
    playNamed("HitP2");
    ++count;
    if (const auto funnel = object().get<DepthFunnel>()) {
        funnel->ObjectName = product->name;
        funnel->DepthFunneling();
    }
    if (const auto shop = findOn<Scene_Shopping>("Scene_Shopping")) shop->productLanded(count);
}

// The cash desk.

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
    state.Counter = -1;
    state.CashSum = state.CashRNum = 0;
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
    setBox(findObject("Drawer_Collider"), true);
    if (hintHost && hintHost->hints) hintHost->hints->target = drawerTarget;
    beginHints(hintHost);
}

void Scene_Cash::DrawerOff() {
    stopHints(hintHost);
    setBox(findObject("Drawer_Collider"), false);
    if (Drawer) Drawer->setActive(false);
    for (std::size_t i = 0; i < CashArray.size() && i < 3; ++i) CashArray[i]->setActive(false);
    playNamed("InvoiceSound");
    const Ref<Object> invoice = findObject("Invoice");
    if (!invoice) return;
    tween(*invoice).localMoveY(kInvoiceTopY, 4.3f).ease(Ease::Linear).then([this, invoice] {
        stopNamed("InvoiceSound");
        makeDraggable(invoice, hintHost);
        setBox(findObject("Girl_Collider"), true);
        if (hintHost && hintHost->hints) {
            hintHost->hints->indicatorItems = {invoice};
            hintHost->hints->target = girlTarget;
            if (const auto prompt = findOn<AudioSource>("ReceiptPrompt")) hintHost->hints->voice = prompt;
        }
        beginHints(hintHost);
    });
}

void Scene_Cash::GirlOut() {
    if (std::exchange(isGirlLeaving, true)) return;
    stopHints(hintHost);
    const Ref<Object> girl = findObject("CharacterGirl");
    if (!girl) return;
    playNamed("TaskCompleteP");
    playNamed("CartSound");
    girlPlays("CharacterGirl");
    // What she bought goes along the counter with her.
    const float walk = kGoneSpot.x - girl->localPosition().x;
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
    if (!note.name.starts_with("Cash") || !takeFromHand(note)) return;
    playNamed("CashSound");
    if (const auto cash = findOn<Scene_Cash>("Scene_Cash"); cash && cash->hintHost && cash->hintHost->hints) {
        cash->hintHost->hints->remove(note);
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
