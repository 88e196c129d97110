/*
 * Each press briefly punches the lever's scale and plays its click, if it has one.
 */
#include "modes/pasta_pancake/pancake/slush/lever.h"

#include "platform/audio.h"
#include "platform/tween.h"

namespace pipkin {

void SlushLever::onPress() {
    tween(object()).punchScale({0.06f, -0.12f}, 0.35f, 6);
    if (const auto click = object().get<AudioSource>()) click->play();
}

}  // namespace pipkin
