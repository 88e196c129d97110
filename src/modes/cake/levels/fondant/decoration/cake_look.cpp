/*
 * Settles which variant of the fondant cake is shown, and records how the decorated cake looks.
 * The variant lives on the GameController, so one board can choose it and others show the same
 * one. The snapshot goes into three lists there, matched to the parts by position.
 */
#include "modes/cake/levels/fondant/decoration/cake_look.h"

#include "modes/cake/controller/game_controller.h"
#include "platform/random.h"

namespace pipkin {
namespace {

/// The orders whose fondant cake is a set variant; the others keep the one they have.
int variantForOrder(int order, int current) {
    switch (order) {
        case 1: return 0;
        case 5: return 1;
        case 7: return 2;
        default: return current;
    }
}

template <class T>
const T* at(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[std::size_t(index)] : nullptr;
}

}  // namespace

void BoardomgLv3::onStarted() {
    GameController& controller = *GameController::Instance;
    // A reference, so the choice is written back to the controller. A board that doesn't decide
    // reads it here, and must therefore start after the one that does.
    int& variant = controller.CurrentCakePieceValue;
    if (canValueDeterMince) {
        variant = controller.Repleated ? rng().below(0, 3) : variantForOrder(controller.LvlEncounterd, variant);
    }
    if (const Art* top = at(ToppartSp, variant); top && TopartImage) TopartImage->sprite = *top;
    if (const Art* bottom = at(BottomPartSp, variant); bottom && BottomPart) BottomPart->sprite = *bottom;
    if (const Ref<Object>* piece = at(Decorationpice, variant); piece && *piece) (*piece)->setActive(true);
}

void DataSaveLvl1And2::DataToSave() {
    GameController& controller = *GameController::Instance;
    controller.IsObjectActive.clear();
    controller.ChooseSpriteOfCakeImage.clear();
    controller.ChooseSpriteOfCakeRendere.clear();
    // Missing entries are recorded too, as false here and as an empty Art below; skipping one
    // would shift the later parts by a place.
    for (const Ref<Object>& object : IsActiveObject) controller.IsObjectActive.push_back(object && object->isActive());
    for (const Ref<SpriteRenderer>& image : IsSelectImpage) {
        controller.ChooseSpriteOfCakeImage.push_back(image ? image->sprite : Art{});
    }
    for (const Ref<SpriteRenderer>& renderer : IsSelectdSprite) {
        controller.ChooseSpriteOfCakeRendere.push_back(renderer ? renderer->sprite : Art{});
    }
}

}  // namespace pipkin
