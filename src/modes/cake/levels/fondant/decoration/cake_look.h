#pragma once

#include <vector>

#include "core/kit/lists.h"
#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin {

/// Shows the fondant cake that was ordered: its top and bottom parts and its piece, by the order's variant. The
/// board that decides the variant picks it from the order when it starts.
class BoardomgLv3 : public Behaviour {
public:
    bool canValueDeterMince = false;
    /// By variant.
    std::vector<Art> ToppartSp, BottomPartSp;
    Ref<SpriteRenderer> TopartImage, BottomPart;
    /// By variant.
    Refs<Object> Decorationpice;

private:
    void onStarted() override;
};

/// Keeps the look of the finished cake on the controller, so that Home serves the very cake the child made.
class DataSaveLvl1And2 : public Behaviour {
public:
    Refs<Object> IsActiveObject;
    Refs<SpriteRenderer> IsSelectImpage;
    Refs<SpriteRenderer> IsSelectdSprite;

    void DataToSave();
};

}  // namespace pipkin
