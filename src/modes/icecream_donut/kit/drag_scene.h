#pragma once

#include "core/props/scene_controller.h"

namespace pipkin {

/// The controller of a scene in which things are dragged, as `Drag` and `TriggerScript` see it. They tell it what
/// happens to its items; the defaults suit a scene that works through its hint list from top to bottom.
class DragScene : public SceneController {
public:
    /// The running scene's controller, if it is of this kind.
    static inline Ref<DragScene> live;

    /// Whether a lifted finger may restart the hints.
    bool showHintNow = true;

    virtual bool refusesDrags() const { return isNextBtnClicked(); }
    /// Reports the item's name followed by "_start" or "_complete".
    virtual void reportItem(const Object& item, const char* suffix) const { report(item.name + suffix); }

    /// An item that has a hint hand was picked up, or was put back undelivered.
    virtual void hideHint(Object& /*indicator*/) { CancelInvokeRepeating(); }
    virtual void showHint(Object& /*indicator*/) { playInvokeRepeating(); }
    /// An item reached its target and set its animations off.
    virtual void itemPlaced(Object& /*item*/) {
        showHintNow = false;
        CancelInvokeRepeating();
        removeTheItemIndicatorFromList();
    }

    /// An item's clip came to its end.
    virtual void turnEnded(Object& /*item*/) {}

    // For a scene whose items go back to their places after every drag.
    virtual bool keepsItemsOnShelves() const { return false; }
    virtual void itemTookOff() {}
    virtual void itemCameHome() {}
    virtual void strikeOffList(Object& /*icon*/) {}
    virtual void resetCartItems(const std::string& /*productName*/) {}
    virtual void rightItemDropped(Object& /*item*/) {}
    virtual void wrongItemDropped(Object& /*cross*/) {}

    // For a scene with a pen and a receipt.
    virtual void penLifted() {}
    virtual void receiptGiven() {}

protected:
    /// Call this every frame to hide the hints under any finger, and start them again when it lifts.
    void pauseHintsWhileTouched();

private:
    void onEnabled() final { live = this; }
};

}  // namespace pipkin
