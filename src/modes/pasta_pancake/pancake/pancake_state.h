#pragma once

#include <array>

#include "modes/pasta_pancake/kit/single_state.h"
#include "platform/per_run.h"

namespace pipkin {

/// The pancake mode's state across its scenes: the toppings chosen, and the meal of pancake, fries and slush.
/// Every scene of the mode places one; a later copy destroys itself.
class PanCakeGameManager : public Harlune_Developer::SingleState<PanCakeGameManager> {
public:
    /// The decoration categories, and the first picture of each in the shared set of 35.
    static constexpr int kCategories = 5;
    static constexpr std::array<int, kCategories + 1> kCategoryStarts{0, 5, 12, 23, 29, 35};

    bool IsFriesCreated = false;
    /// 0 for none; else the slush flavour + 1.
    int SlushID = 0;
    /// The picture chosen in each category, as an index of the set. A value outside the category's range, such as
    /// the 0 that eating leaves in categories 1 to 4, means none.
    std::array<int, kCategories> selectedvalue{};
    /// How many categories are unlocked.
    int DecorativeId = 0;
    /// The foods eaten in this visit to the meal; three finish it.
    int IsEated = 0;

    // Each of these reports once per visit to the mode.
    static inline PerRun<bool> isDecorationSceneStarted, isFriesSceneStarted, isSlushSceneStarted,
        isFriesSceneCompleted, isSlushSceneCompleted;

    /// The category of a picture of the set, or -1.
    static int categoryOf(int sprite);
    /// What the hub does each time it opens: the once-flags and a meal left half eaten are forgotten.
    static void forgetVisit();

private:
    void onSceneLoaded(const SceneInfo& scene) override;
};

}  // namespace pipkin
