#pragma once

#include <string_view>

namespace pipkin {

// What the cake mode reports, on its two channels at once: an event-analytics code after the scene's prefix, and a
// custom event whose words begin with the prefix and the scene word. The prefixes are the controller's.

/// [prefix, scene word, action, phase], and the prefix followed by `code`. No code, no event-analytics event.
void reportCakePhase(std::string_view action, std::string_view phase, std::string_view code);
/// [prefix, scene word, action], and the prefix followed by `code`.
void reportCakeAction(std::string_view action, std::string_view code);
/// A word of the settings panel, alone and with no prefix, on both channels.
void reportCakeWord(std::string_view word);
/// The event-analytics event of that exact name, when the reporter is there.
void logCakeEvent(std::string_view name);

/// A step that reports its start and its completion: `kFlourDrop.start()` ... `kFlourDrop.complete()`.
struct StepReport {
    std::string_view action;
    std::string_view startCode;
    std::string_view completeCode;
    /// A few steps spell their completion otherwise.
    std::string_view completeWord = "Complete";

    void start() const { reportCakePhase(action, "Start", startCode); }
    void complete() const { reportCakePhase(action, completeWord, completeCode); }
};

/// The mode's steps, by the behaviours that report them.
namespace cakeSteps {
inline constexpr StepReport kFlourDrop{"FlourDropIntoBowl", "_FlourBowlSt", "_FlourBowlcm"};
inline constexpr StepReport kEggBreaks{"EggDropIntoBowl", "_EggtoBowlSt", "_EggtoBowlcm"};
inline constexpr StepReport kSugerDrop{"SugerDropIntoBowl", "_SugrtoBowlSt", "_SugrtoBowlcm"};
inline constexpr StepReport kMixIngredients{"MixIngredient", "_MixIgredntSt", "_MixIgredntcm", "Complate"};
inline constexpr StepReport kPureToBigContainer{"PuringMixtureToBigBowl", "_PurMixBolSt", "_PurMixBolcm"};
inline constexpr StepReport kOvenBake{"OvenBaking", "_OvenBakeSt", "_OvenBakecm"};
inline constexpr StepReport kDecorationTopping{"topingLayerOnCakeWithCone", "_caketopingst", "_caketopingcm"};
inline constexpr StepReport kStrawberryChopping{"StrawberryChoping", "_SberryChopSt", "_SberryChopcm"};
inline constexpr StepReport kStrawberryDrop{"strawberryDrop", "_sbrydpst", "_sbrydpcm", "complete"};
inline constexpr StepReport kMilkPouring{"MilkPouring", "_MilkPourSt", "_MilkPourcm"};
inline constexpr StepReport kSugarIntoJug{"SugerDropingIntoJug", "_SugertoJugSt", "_SugertoJugcm"};
inline constexpr StepReport kJuicer{"JucerMachine", "_JucMachinSt", "_JucMachincm"};
inline constexpr StepReport kCholateDrop{"CholateDropOntoFountain", "_CholtFontenSt", "_CholtFontencm"};
inline constexpr StepReport kPureToJugPast{"PoureMixtureIntoJug", "_PorMixJugSt", "_PorMixJugcm"};
inline constexpr StepReport kWaterDrop{"WaterDropToPane", "_WaterToPanSt", "_WaterToPancm"};
inline constexpr StepReport kChocolatePieceDrop{"CholatePieceDropToPain", "_CholtPainSt", "_CholtPaincm"};
inline constexpr StepReport kVanillaPieceDrop{"VanellaDropToPain", "_VanellaToPainSt", "_VanellaToPaincm"};
inline constexpr StepReport kStickDipOnFountain{"DipStickOnFountain", "_StckFontenSt", "_StckFontencm"};
inline constexpr StepReport kStickOnCake{"DipStickOnCake", "_StckOnCakeSt", "_StckOnCakecm"};
inline constexpr StepReport kPineAppleDrop{"PineAppleDrop", "_PinAplDopSt", "_PinAplDopcm"};
inline constexpr StepReport kDoughFlatten{"DoughFlateWithRoller", "_DoughFlateSt", "_DoughFlatecm"};
inline constexpr StepReport kDoughOnCake{"DoughFlateOnCake", "_DoughtoCakeSt", "_DoughtoCakecm"};
/// The fondant design's flour and milk.
inline constexpr StepReport kFlourToBowl{"FlourDropIntoBowl", "_FlourtoBowlSt", "_FlourtoBowlcm"};
inline constexpr StepReport kMixingMachine{"MixingWithMachines", "_MixMachineSt", "_MixMachinecm"};
inline constexpr StepReport kMarchMellowDrop{"MerchMellowDropIntoBowl", "_MrchMeloBolSt", "_MrchMeloBolcm"};
inline constexpr StepReport kCuttingsLvl4{"cuttings", "_cuttingst", "_cuttingcm"};
/// The spatula starts it, spelt with no underscore after the prefix; the level's coating step completes it.
inline constexpr StepReport kCoating{"ScratchcoatingOnCake", "coatingOnCakest", "_coatingOnCakecm"};
inline constexpr StepReport kDecoreLvl4Topping{"topingLayerOnCakeWithCone", "_topingtoCakeSt", "_topingtoCakecm"};
}  // namespace cakeSteps

}  // namespace pipkin
