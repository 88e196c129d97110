/*
 * Makes the walking girl, the common sounds and the hint host, under object names that the
 * controllers later look up.
 */
#include "modes/numbered_donut/shop/shop_parts.h"

#include <string>

#include "core/props/girl.h"
#include "core/props/props.h"
#include "core/scene_kit.h"

namespace pipkin::Donuts {
namespace {

constexpr int kVoices = 25, kVoiceLines = 5;

}  // namespace

Node addWalkingGirl(Node parent, float scale, float feetY) {
    const Node holder = parent.child("CharacterGirl").order(kGirlOrder);
    const Node bob = holder.child("bob");
    const Girl girl = addGirl(bob);
    girl.root.scale(scale).at(0, feetY);
    holder.animate("CharacterGirl", Clip{0.5f}.on(bob).moveY({{0, 0}, {0.25f, 0.12f}, {0.5f, 0}}).loop());
    // The pause clip holds the bob at 0, which also brings her down if she was stopped in
    // mid-step.
    holder.animate("CharacterGirlPause", Clip{0.2f}.on(bob).moveY({{0, 0}, {0.2f, 0}}));
    return holder.off<Animator>();
}

void addCommonSounds(Node sounds) {
    sounds.child("BgSound").audio("common/music_kitchen", 0.5f).get<AudioSource>().loop = true;
    sounds.child("CartSound").audio("numbered/cart_roll").get<AudioSource>().loop = true;
    sounds.child("DragSound").audio("common/whoosh");
    sounds.child("MouseDownSound").audio("common/pick_up");
    sounds.child("SuccessSound").audio("common/success");
    for (int i = 0; i < kVoices; ++i) {
        sounds.child("VoiceSound" + std::to_string(i + 1))
            .audio("numbered/say_cart_" + std::to_string(i % kVoiceLines + 1));
    }
}

Ref<SceneController> addHintHost(Node root, Node parent, Target target, Sound prompt) {
    auto& host = root.child("hints").add<SceneController>();
    // The list of items starts empty; the controllers fill it when props are offered.
    host.hints = addHintLoop(parent, {}, target, prompt);
    return host;
}

}  // namespace pipkin::Donuts
