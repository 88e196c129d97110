/*
 * Turns one contact between an item and its target into a whole chain of effects. `onContact`
 * filters the contact and may let the item glide into place first; `trigger_fun` then runs the
 * reaction in a fixed order. Colliders, buttons and animators change first, then the money, and
 * the results come last. The scene is told through `DragScene::live`, which may be null, so calls
 * to it are guarded. `val` is shared by all rules, and scenes read it to count drops.
 */
#include "modes/icecream_donut/kit/trigger_script.h"

#include <charconv>

#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/drag.h"
#include "modes/icecream_donut/kit/drag_scene.h"

namespace pipkin {
namespace {

constexpr float kGlideSeconds = 0.25f;

template <class Player>
bool playOn(Ref<Object> object) {
    // A null object or a missing player gives false, which lets `wait_fun` fall back on
    // `nxt_particle`.
    const Ref<Player> player = object ? object->get<Player>() : nullptr;
    if (player) player->play();
    return bool(player);
}

}  // namespace

void TriggerScript::onStarted() {
    // Noted before any pulse or glide changes it, because `stopAnimatedOBJ` returns to this scale.
    vecScale = object().scale();
    WrongSound = findObject("WrongSound");
}

bool TriggerScript::matches(const Object& other) const {
    return isMatch(triggermode, object(), parent_name, other, child_name);
}

void TriggerScript::onContact(Collider& other) {
    // One placement gives one reaction, whatever the item brushes against on its way.
    if (other.kind() != Collider::Kind::Box3D || placement.running() || !matches(other.object())) return;
    // The other modes take both objects by name and react on the spot, without a glide or a report
    // to the scene.
    if (triggermode != TriggerMode::ptp) return trigger_fun(findObject(parent_name), findObject(child_name));

    log::info("Trigger with Cart");
    if (isCartItem) GlobalScript::isCollidedWithSomething = true;
    if (DragScene::live) DragScene::live->reportItem(object(), "_complete");

    // A place of {0, 0.5} glides, while {0, 0} reacts at once. The tolerance treats tiny rounding
    // leftovers as zero.
    const bool glides = length(child_placePosition) >= 1e-5f;
    if (const Ref<Drag> drag = object().get<Drag>()) drag->handOver(glides);
    if (!glides) return trigger_fun(object(), other.object());
    // Stops the target from taking another item during the glide. The reaction switches it on
    // again only if `listofbc_true` holds it.
    other.setEnabled(false);
    placement = start(glideIntoPlace(other.object()));
}

Routine TriggerScript::glideIntoPlace(Ref<Object> target) {
    // The item's listed colliders go off before it moves; `calmDown` repeats this for drops that
    // skip the glide.
    destroyTheItemControl();
    if (childOBJ) tween(childOBJ).localMove(child_placePosition, kGlideSeconds);
    tween(*this).scale(placeScale, kGlideSeconds);
    tween(*this).rotateEuler(placeObjRotation, kGlideSeconds);
    // Only this tween is awaited. The others run for the same time, so the reaction starts when
    // the item has settled.
    co_await tween(*this).localMove(placePosition, kGlideSeconds);
    trigger_fun(object(), target);
}

void TriggerScript::trigger_fun(Ref<Object> parent, Ref<Object> child) {
    // Asked first, because the shop strikes a product off its list while the results are shown.
    const bool isCounted = isCartItem && count > 0;

    each::play(listofpart);
    calmDown(parent, child);
    startWhatFollows();
    switchThings();
    answerWrongItem();
    // On false the steps above have already happened, but the hiding, the results, the count and
    // the scene change are skipped.
    if (!addMoney()) return;
    if (move_next) {
        // The reset precedes `countItem`, so a counted item that also moves on leaves `val` at 1,
        // not 0.
        val = 0;
        if (!scene_name.empty()) start(wait_fun());
    }
    if (obj_move2 && move_obj) move_obj->setLocalPosition(pos);
    each::setActive(obj_false, false);
    showResults();
    if (isCounted) countItem();
    if (isGiveReceiptToCustomer && DragScene::live) DragScene::live->receiptGiven();
}

void TriggerScript::destroyTheItemControl() {
    each::part<BoxCollider3D>(listofbc_false, [](Collider& box) { box.setEnabled(false); });
    each::of(listofdrag_false, [](Drag& item) {
        if (const Ref<Animator> animator = item.object().get<Animator>()) animator->setEnabled(false);
    });
}

void TriggerScript::calmDown(Ref<Object> parent, Ref<Object> child) {
    destroyTheItemControl();
    each::setLayer(listofsort_nor, Layer::Default);
    each::of(listofScale_Stop, [](Object& pulsing) {
        if (DragScene::live) DragScene::live->strikeOffList(pulsing);
        motion(pulsing).pause();
    });
    if (scale_false) each::part<Scale_script>({parent, child}, [](Scale_script& pulse) { motion(pulse).pause(); });
}

void TriggerScript::startWhatFollows() {
    each::setEnabled(listofbtn_false, false);
    each::setEnabled(listofbtn_true, true);
    each::of(listofanimator_true, [](Animator& animator) { animator.restart(); });
    if (!listofanimator_true.empty() && DragScene::live) DragScene::live->itemPlaced(object());
}

void TriggerScript::switchThings() {
    each::setEnabled(listofalpha_sp, true);
    each::of(listofalpha_sp, [](SpriteRenderer& picture) { picture.color = {}; });
    each::setEnabled(listofbc_true, true);
    each::part<BoxCollider3D>(listofbc_destroy, [](Collider& box) { box.destroy(); });
    each::setEnabled(listofhand_false, false);
    each::setEnabled(listofhand_true, true);
    each::setActive(listofhand_true, true);
    if (preference_bool) prefs().setInt(preference_name, 1);
    each::stop(listofparticle_stop);
}

void TriggerScript::answerWrongItem() {
    each::of(listofRebind_anime, [this](Animator& animator) {
        log::info("wrong");
        animator.restart(anime_name);
        playOn<AudioSource>(WrongSound);
    });
}

// False when the display does not show a number, which ends the reaction.
bool TriggerScript::addMoney() {
    if (!machine_txt || money_val == 0) return true;
    std::string& shown = machine_txt->get<Text>()->text;
    int total = 0;
    // The whole text must be a number: with `money_val` 5, "12" becomes "17", while "12 coins", an
    // empty text or a number too large for an int stays as it is and gives false.
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), total);
    if (error != std::errc() || end != shown.data() + shown.size()) return false;
    shown = std::to_string(total + money_val);
    log::info("money= {}", shown);
    return true;
}

void TriggerScript::showResults() {
    const Ref<DragScene> scene = DragScene::live;
    const Ref<Drag> drag = object().get<Drag>();
    // A copy, because the shop rewrites the list when it takes the product.
    each::of(Refs<Object>(obj_true), [&](Object& result) {
        if (scene && nameContains(result, "cross")) {
            scene->wrongItemDropped(result);
        } else if (scene) {
            resetColliderValues();
            scene->rightItemDropped(object());
        }
        // The scene has been told by now, even for an item without a `Drag`; only the showing
        // depends on one.
        if (!drag) return;
        log::info("Drag Value_False");
        drag->isDragging = false;
        if (scene && scene->keepsItemsOnShelves()) drag->getBackToPreviosPosition();
        show(result);
    });
}

void TriggerScript::show(Object& result) const {
    result.setActive(true);
    if (!isSmoothlySetActiveTrue) return;
    log::info("Set Active True OBJs");
    // Read before the result is moved to the item, since this is where the slide has to end.
    const Vec2 place = result.localPosition();
    result.setPosition(object().position());
    tween(result).localMove(place, kGlideSeconds);
}

void TriggerScript::countItem() {
    log::info("count= {}", ++*val);
}

void TriggerScript::resetColliderValues() {
    if (DragScene::live) DragScene::live->resetCartItems(name());
}

void TriggerScript::stopAnimatedOBJ() {
    // Has to come before the new tween, which it would otherwise end too.
    tween(*this).kill();
    tween(*this).scale(vecScale, 0.5f);
}

Routine TriggerScript::wait_fun() {
    co_await seconds(1);
    playOn<AudioSource>(findObject("partsnd"));
    // "finalpart" has precedence; `nxt_particle` plays only when that object or its particles are
    // missing. The scene changes two seconds after the reaction began this routine.
    if (!playOn<ParticleSystem>(findObject("finalpart")) && nxt_particle) nxt_particle->play();
    co_await seconds(1);
    loadScene(scene_name);
}

}  // namespace pipkin
