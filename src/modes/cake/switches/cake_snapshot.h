#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin {

/// Takes the finished cake's look, in order: which of its parts show, and the pictures of its images and sprites.
/// The snapshot lives on the controller until the next one, so the home screen can serve the cake the child made.
class DataSaveLvl1And2 : public Behaviour {
public:
    std::vector<Ref<Object>> IsActiveObject;
    std::vector<Ref<SpriteRenderer>> IsSelectImpage;
    std::vector<Ref<SpriteRenderer>> IsSelectdSprite;

    void DataToSave();
};

/// Dresses a cake by the snapshot as it starts. Its lists name the same parts in the same order as the saving
/// component's.
class SavedDataApliedOnCake : public Behaviour {
public:
    std::vector<Ref<Object>> IsActiveObject;
    std::vector<Ref<SpriteRenderer>> IsSelectImpage;
    std::vector<Ref<SpriteRenderer>> IsSelectdSprite;
    /// The fountain design's bowl, which sits lower and wider outside the home screen.
    Ref<Object> BowlPosition;

private:
    void onStarted() override;
};

}  // namespace pipkin
