/*
 * Small scene helpers that react to a panel, a button or a falling piece. They share no state with
 * one another and act through the references set on them or through object names. The contact
 * handlers destroy what touches them, and one of them also looks the piece up in a table to start
 * its particles.
 */
#include "core/effects/scene_components.h"

#include "platform/collider.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace pipkin {

namespace {

/// A falling piece, and the numbers of the "crackParticle" objects that it sets off.
struct Crack {
    std::string_view name;
    int first, last;
    std::string_view logLine;
};

// The ranges run on from 1 to 20 without gap or overlap. An entry without a fourth value gets an
// empty logLine, and onContact then skips that log.
constexpr std::array<Crack, 11> kCracks{{
    {"crack1", 1, 2, "crack1*******"},
    {"crack2", 3, 5, "crack2"},
    {"crack3", 6, 6},
    {"crack4", 7, 8},
    {"crack5", 9, 9},
    {"crack6", 10, 12},
    {"crack7", 13, 14},
    {"crack8", 15, 15},
    {"crack9", 16, 16},
    {"crack10", 17, 18},
    {"crack11", 19, 20},
}};

}  // namespace

void PanelBlackBg::onEnabled() {
    if (ScroolBlack) ScroolBlack->setActive(true);
}

void PanelBlackBg::onDisabled() {
    if (ScroolBlack) ScroolBlack->setActive(false);
}

void handDisable::onCreated() {
    // exchange returns the old value: the first hand reads false and stays, and later ones read
    // true and hide.
    if (std::exchange(*oneTime, true)) object().setActive(false);
}

void btnhandling::btn_click(int flag) {
    // Any flag but 0 switches the buttons on, negative ones included.
    for (const auto& button : listofbtn) button->setEnabled(flag != 0);
}

void Scene_Loader::nxt_Scene() {
    // With its collider off, the button takes no more taps through it while wait_nxt is waiting.
    if (btnobj && btnobj->get<BoxCollider2D>()) btnobj->get<BoxCollider2D>()->setEnabled(false);
    if (partcle) partcle->play();
    start(wait_nxt());
}

Routine Scene_Loader::wait_nxt() {
    // Leaves the particles time to be seen before the scene goes.
    co_await seconds(1.5f);
    loadScene(name);
}

void CollisionScript::onContact(Collider& other) {
    if (other.kind() != Collider::Kind::Box2D) return;
    log::info("Trigger {}", name());
    log::info("Trigger {}", other.name());
    other.object().destroy();

    // The whole name must match, so "crack10" is not taken for "crack1". A piece that is not in
    // the table has still been destroyed above.
    const auto crack = std::ranges::find(kCracks, other.name(), &Crack::name);
    if (crack == kCracks.end()) return;
    if (!crack->logLine.empty()) log::info("{}", crack->logLine);
    // Both ends are included: "crack6" plays crackParticle10, 11 and 12. One that is still playing
    // is not restarted.
    for (int number = crack->first; number <= crack->last; ++number) {
        const auto splinters = findObject(fmt::format("crackParticle{}", number))->get<ParticleSystem>();
        if (!splinters->isPlaying()) splinters->play();
    }
}

void OverFlowPasta::onContact(Collider& other) {
    if (other.kind() == Collider::Kind::Box2D) other.object().destroy();
}

}  // namespace pipkin
