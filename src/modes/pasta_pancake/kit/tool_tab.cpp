/*
 * Handles the taps on a strip of choice buttons. Handlers for panels and outlines remember the
 * last one lit or opened, so the next tap can put it away. A shape choice is stored in
 * `GameManager2`, where it outlives the scene, and then `PastamakingScene` is told to enable its
 * slices, while `ChangeItem` repaints pictures directly.
 */
#include "modes/pasta_pancake/kit/tool_tab.h"

#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/kit/game_managers.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "monetization/idle_countdown.h"
#include "platform/random.h"

namespace pipkin::Harlune_Developer {
namespace {

constexpr float kDimmed = 0.9f;
/// The level of the kit's menu at which choices are made quietly.
constexpr int kQuietLevel = 6;

void light(const Ref<Image>& outline, bool on) {
    if (!outline) return;
    outline->setEnabled(on);
    outline->color = Color{}.withAlpha(on ? 1 : kDimmed);
}

void showOn(Object& item, Art sprite) {
    if (const auto picture = item.get<SpriteRenderer>()) picture->sprite = sprite;
}

}  // namespace

void ToolTab::onCreated() {
    Instance = this;
    handInd = false;
}

void ToolTab::onStarted() {
    if (!animator) animator = object().get<Animator>();
}

void ToolTab::popUi(Ref<Object> PopUi) {
    // Hiding comes first, so that opening the panel already open leaves it showing. A null panel
    // just closes the old one.
    if (CacheUi) CacheUi->setActive(false);
    if (!PopUi) return;
    PopUi->setActive(true);
    if (const auto clip = PopUi->get<Animator>()) clip->play("Sub" + AnimationString);
    CacheUi = PopUi;
}

void ToolTab::shapeBtnsEvents(Ref<Object> btn) {
    reportStep(Pasta::kModeWord, "Pasta_Shape_Scene", btn->name + "_clicked");
}

void ToolTab::DataSet1(int id) {
    if (throughOutAdCounter::instance) throughOutAdCounter::instance->showTaskCompleteCounter();
    if (!*handInd) {
        if (hand) hand->setActive(true);
        handInd = true;
    }
    if (const Ref<Object> chosen = selectedObject(); chosen && chosen->parent()) {
        // The chosen button is among these children, so it is woken with the rest and must be
        // greyed after the loop.
        for (const Ref<Object>& sibling : chosen->parent()->children()) {
            if (const auto button = sibling->get<Button>()) button->interactable = true;
        }
        if (const auto button = chosen->get<Button>()) button->interactable = false;
    }
    // Buttons count from 1 and the stored shape from 0: button 3 stores 2.
    if (GameManager2::instance) GameManager2::instance->selectedvalue = id - 1;
    if (Pasta::PastamakingScene::instance) Pasta::PastamakingScene::instance->EnableSlices();
}

void ToolTab::ChangeItem(int id, Ref<Object> parent, const std::vector<Art>& sprites) {
    // With five sprites, 1 to 5 are taken; 0 or 6 leaves the pictures as they are and starts no
    // celebration.
    if (id < 1 || id > int(sprites.size()) || !parent) return;
    for (const Ref<Object>& child : parent->children()) showOn(*child, sprites[std::size_t(id - 1)]);
    // Without a `GameManager2` there is no level to ask for, and the choice is celebrated.
    if (!GameManager2::instance || GameManager2::instance->Level != kQuietLevel) PlayHurrayparticle();
}

void ToolTab::ChangeItem(Ref<Object> parent, Art sprite) {
    if (!parent) return;
    for (const Ref<Object>& child : parent->children()) showOn(*child, sprite);
}

void ToolTab::PlayHurrayparticle() {
    if (!PlayParticle || PlayParticle->childCount() == 0) return;
    const auto burst = PlayParticle->child(rng().below(0, PlayParticle->childCount())).get<ParticleSystem>();
    if (burst && !burst->isPlaying()) burst->play();
}

void ToolTab::SubEnable(Ref<Image> outline) {
    // Clearing before lighting keeps an outline lit when it is chosen twice running.
    light(Suboutline, false);
    light(outline, true);
    Suboutline = outline;
}

void ToolTab::EnableParent(Ref<Image> outline) {
    // The one before goes dark first, so that choosing the lit one again leaves it lit.
    light(Parentoutline, false);
    light(outline, true);
    Parentoutline = outline;
}

void ToolTab::HitEffect(Ref<Object> t) {
    if (!HitEffectparticle || !t) return;
    const Vec2 at = t->position();
    HitEffectparticle->object().setPosition(at);
    // Set after the move, which is given only x and y, so the effect ends at this local depth
    // whatever the depth of `t`.
    HitEffectparticle->object().local.position.z = -0.5f;
    HitEffectparticle->play();
}

}  // namespace pipkin::Harlune_Developer
