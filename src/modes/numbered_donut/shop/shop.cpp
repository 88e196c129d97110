/*
 * Runs the shopping trip in two halves of three products. The camera pans, the cart rolls up,
 * products become draggable, and contacts with the cart's front drop them in one by one. The
 * collider counts what has landed and reports it to the controller, which then hints again, moves
 * to the right half at three or rolls the cart out at six. While the cart moves, its front
 * collider is off and the hints do not run.
 */
#include "modes/numbered_donut/shop/shop.h"

#include "core/effects/motion_effects.h"
#include "core/kit/sound_switch.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/menu.h"
#include "modes/numbered_donut/shop/shop_kit.h"
#include "monetization/funnel.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace pipkin::Donuts {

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
    // Products are first offered about 3.8 seconds after the start: 0.8 of delay, 0.75 of panning
    // and 2.25 of rolling.
    tween(*Camera).localMoveX(kLeftX, 0.75f).ease(Ease::InQuad).then([this] {
        girlPlays("CharacterGirl");
        playNamed("CartSound");
        tween(*Cart).localMoveX(kLeftX, 2.25f).ease(Ease::Linear).then([this] {
            stopNamed("CartSound");
            setCollider(findObject("CartFront"), true);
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
    // Runs to the end of the list, so locking from 3 leaves the left half alone and pauses the
    // pulse of the rest.
    for (int i = first; i < int(ItemsArray.size()); ++i) {
        const Ref<Object>& item = ItemsArray[std::size_t(i)];
        setCollider(item, !locked);
        if (locked) {
            motion(*item, TweenRegistry::Scene).pause();
        } else {
            motion(*item, TweenRegistry::Scene).resume();
        }
    }
}

void Scene_Shopping::productLanded(int count) {
    VoiceSounds();
    // The count runs on across both halves: 3 moves the view, 6 ends the trip, and 1, 2, 4 and 5
    // only restart the hints.
    if (count == kPerHalf) return MoveCameraRight();
    if (count == 2 * kPerHalf) return MoveCartOut();
    beginHints(hintHost);
}

void Scene_Shopping::MoveCameraRight() {
    stopHints(hintHost);
    playNamed("TaskCompleteP");
    setCollider(findObject("CartFront"), false);
    setProductsLocked(kPerHalf, true);
    tween(*Camera).localMoveX(kRightX, 1).delay(1.5f).ease(Ease::Linear).then([this] {
        girlPlays("CharacterGirl");
        playNamed("CartSound");
        tween(*Cart).localMoveX(kRightX, 3).ease(Ease::Linear).then([this] {
            stopNamed("CartSound");
            setProductsLocked(kPerHalf, false);
            // The hint must aim at the right-hand stop before `offerProducts` starts it again.
            if (hintHost && hintHost->hints) hintHost->hints->target = findObject("CartMouthRight");
            setCollider(findObject("CartFront"), true);
            girlPlays("CharacterGirlPause");
            offerProducts(kPerHalf);
        });
    });
}

void Scene_Shopping::MoveCartOut() {
    stopHints(hintHost);
    setCollider(findObject("CartFront"), false);
    girlPlays("CharacterGirl");
    playNamed("CartSound");
    // She and the landed products are children of the cart, so moving it takes them along.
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
    // The button takes taps only after it has arrived, three seconds from the call.
    tween(*Next).moveX(2.8f, 2).delay(1).ease(Ease::InOutElastic).then([next = Next] { setLive(next, true); });
}

void Shopping_Collider::onContact(Collider& other) {
    Object& product = other.object();
    if (product.tag != kTag || name() != "CartFront") return;
    const Ref<Drag_1> drag = product.get<Drag_1>();
    if (!drag) return;

    // Off at once, so the same product cannot touch again and be counted twice.
    setCollider(product, false);
    // A drag order of 20 becomes 39, between the trolley's back at 30 and front at 45, so the
    // product shows inside it.
    const int order = drag->sortOrder + kSortRaise;
    drag->retire();
    product.order = order;
    setOpaque("Arrow", false);
    // The pulse and the wobble would fight the scaling below.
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
            // The reference to the owner is tested because `this` may be gone by the time the
            // tweens end.
            if (self) landed(item);
        });
    });
}

void Shopping_Collider::landed(Ref<Object> product) {
    if (!product) return;
    // Joined to the cart before the controller is told, since that call may start the cart
    // rolling.
    product->setParent(object());
    playNamed("HitP2");
    ++count;
    if (const auto funnel = object().get<DepthFunnel>()) {
        funnel->ObjectName = product->name;
        funnel->DepthFunneling();
    }
    if (const auto shop = findOn<Scene_Shopping>("Scene_Shopping")) shop->productLanded(count);
}

}  // namespace pipkin::Donuts
