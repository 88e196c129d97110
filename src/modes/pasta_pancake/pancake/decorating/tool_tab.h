#pragma once

#include "core/kit/lists.h"
#include "modes/pasta_pancake/kit/sprite_set.h"
#include "modes/pasta_pancake/kit/tool_tab.h"

namespace pipkin {

/// The decoration strip of "14 Decorating": the kit's tool tab, whose choices paint the pancake's layers, one per
/// category, and are kept for the rest of the visit. Its buttons pass a choice counted from 1 across all the
/// categories: 1 to 5 the base, 6 to 12, 13 to 23, 24 to 29 and 30 to 35 the toppings.
class PanCakeToolTab : public Harlune_Developer::ToolTab {
public:
    static inline Ref<PanCakeToolTab> Instance;

    /// Every topping's picture, in the order of the choices.
    Harlune_Developer::SpriteSet SpriteSet;
    /// The pancake's layer of each category.
    Refs<SpriteRenderer> ItemsToUse;

    /// Paints choice `id` on its category's layer and keeps it. A choice outside the set paints nothing; there is a
    /// celebration either way.
    void DataSet1(int id);
    /// Reports the tapped button, then plays the tap effect on it.
    void HitEffect(Ref<Object> t);
    void AnimFalse();
    void showCounterAd();
    void event_str_fun(Ref<Object> /*obj*/) {}

private:
    void onCreated() override;
    void onStarted() override;
};

}  // namespace pipkin
