#pragma once

#include <vector>

#include "core/kit/lists.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/graphics.h"

namespace pipkin {

/// The coating step of the layer cakes: the baked cake lands on its plate, the child picks a coating colour, and
/// the coating bowl comes with its spatula, both dressed in that colour. The spatula's drag and its touch on the
/// cake do the rest.
class CoatingOnCake : public CakeStep {
public:
    /// The scene's top buttons and the order board, when there are any.
    Ref<Object> TopBtns, Board;
    /// What of the cake shows the level's flavour, with its sprites by flavour, 0 chocolate and 1 vanilla. Left
    /// empty where the level has no flavour.
    Ref<SpriteRenderer> cholateOrVanellaImage;
    std::vector<Art> CholateOrVanellaSp;
    /// As the cake lands on the plate.
    Sound cakeDropToPlate;
    /// The colour buttons.
    Ref<Object> CoatingSelection;
    /// The coating in the bowl, by colour.
    Ref<SpriteRenderer> bowlImage;
    std::vector<Art> bowlsprite;
    /// The coating on the cake, which its mask shows, by colour; the second display is optional.
    Ref<SpriteRenderer> bottomplateCoatinglayerRendere, bottomplateCoatinglayerImage;
    std::vector<Art> bottomPlateCoatingSp;
    /// The coating on the spatula, and on the hand's ghost of it, by colour.
    Ref<SpriteRenderer> ChamachImage, ChamachImageRendere;
    std::vector<Art> ChamachSp;
    /// The bowl with its spatula, shown once a colour is chosen.
    Ref<Object> CoatingBowl;
    Sound chamachRubbingClip;

    /// The cake has landed; the colours follow.
    void playCakeDropSound();
    /// A colour is chosen.
    void SelectCoatingLayer(int colour);
    void playMoveObect();
    // While the spatula is held.
    void ChamachRubin();
    void StopRubingSound();

private:
    void onStarted() override;
    void NextCoatingSetp();
    void dress(int colour);
};

/// On the spatula: its first touch of the cake's mask, the collider tagged "Eyemask", lets the whole coating show
/// and ends the coating, with the mask's own sound when it has one. The mask's collider goes off with it, so later
/// touches find nothing.
class TriggerMaskCount : public Behaviour {
public:
    static constexpr std::string_view kMaskTag = "Eyemask";
    /// How long the coating takes to spread from the touch over the cake.
    static constexpr float kSpread = 0.12f;

private:
    void onContact(Collider& other) override;

    Vec3 locacalScaleStore{1};
};

}  // namespace pipkin
