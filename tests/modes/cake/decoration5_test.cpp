#include "modes/cake/levels/pancake/decoration5_lvl.h"

#include <gmock/gmock.h>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/pancake/decoration5_icing.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "DecorationLvl5";

class PancakeDecoration : public CakeTest {
protected:
    /// The mode's order, the scene opened from it, and its coating buttons up.
    void open() {
        enterMode();
        goTo(kScene);
        run(1.2f);
    }
    static DecorationLvl5& step() { return *findAll<DecorationLvl5>().at(0); }
    long reported(std::string_view ending) const {
        return std::ranges::count_if(customEvents(), [&](const std::string& e) { return e.ends_with(ending); });
    }
    /// A coating chosen and the cone over the cake.
    void chooseCoating(int coating = 0) {
        tap(object(fmt::format("coating_{}", coating)));
        run(1);
    }
    void pressFiller() { press(object("ConeFillerBtns").position()); }
    /// The whole coating in one hold, and the cone gone.
    void pipeAll() {
        pressFiller();
        run(2.5f);
        release();
        run(1.5f);
    }
    /// Pieces 0 and the fruit bar up.
    void dropPieces() {
        tap(object("pieces_0"));
        run(2);
    }
    void dropFruit() {
        tap(object("fruit_0"));
        run(2.5f);
    }
    int storedOrder() { return prefs().getInt(cakeKeys::kOrder, 1); }
};

TEST_F(PancakeDecoration, AReleasePausesThePipingAndTheNextPressGoesOnFromTheFirstBlobNotLaid) {
    open();
    chooseCoating(1);
    EXPECT_EQ(controller().tapinglayerIndux, 1);
    ASSERT_TRUE(step().IndicatorConeOfFillerIndicator->isActive());

    pressFiller();
    run(0.55f);
    const int laid = step().index;
    EXPECT_GT(laid, 2);
    EXPECT_TRUE(step().coinBottompart->isActive());
    // The stream has reached the top of the cake and lies there behind the nozzle.
    const auto& stream = *step().coinBottompart->get<TestScriptsone>();
    EXPECT_GT(std::ranges::count(stream.fixedPoints, true), 5);
    release();
    run(1.5f);
    EXPECT_EQ(step().index, laid);
    EXPECT_FALSE(step().coinBottompart->isActive());
    // The hand comes back to ask for another hold.
    EXPECT_TRUE(step().IndicatorConeOfFillerIndicator->isActive());

    pressFiller();
    run(0.15f);
    EXPECT_EQ(step().index, laid + 1);
    run(2);
    release();
    EXPECT_TRUE(step().canConeDone);
    EXPECT_TRUE(step().NotMaskedlayer->isActive());
    for (const Ref<Object>& blob : step().cakerItens) EXPECT_FALSE(blob->isActive());
    // The nozzle passed over every part of the coating and grew each once.
    for (const auto& part : findAll<SceleConMask>()) {
        EXPECT_FALSE(part->MyCollider->enabled());
        EXPECT_EQ(part->SceleObejct->scale(), part->EndScele);
    }
    // The cone has gone back, and the pieces come.
    EXPECT_EQ(step().ConeOfFiller->anchoredPosition(), step().ConFillerInitialPosition);
    EXPECT_TRUE(step().ToBtns3->isActive());
}

TEST_F(PancakeDecoration, TheCoatingEndsOnceHoweverOftenItsEndIsCalledOrTheButtonReleased) {
    open();
    chooseCoating();
    pipeAll();
    EXPECT_EQ(reported("topingLayerOnCakeWithCone/Complete"), 1);
    step().FillConeDone();
    step().OnFillerUp();
    step().OnFillerDown();
    run(1.5f);
    EXPECT_EQ(reported("topingLayerOnCakeWithCone/Complete"), 1);
    EXPECT_FALSE(step().CanConFillStart);
    EXPECT_FALSE(step().coinBottompart->isActive());
    EXPECT_EQ(step().ConeOfFiller->anchoredPosition(), step().ConFillerInitialPosition);
}

TEST_F(PancakeDecoration, TheSevenPartsFallHalfASecondApartInTheirOrderAndAllButThePlateLandWithAPuff) {
    open();
    chooseCoating();
    pipeAll();
    dropPieces();
    dropFruit();
    EXPECT_TRUE(controller().YesFruitHaseLvl5Droped);
    tap(object("stand_1"));
    DecorationLvl5& decoration = step();
    const std::vector<const DroppingPart*> order = {
        &decoration.bottomPlate,  &decoration.leftCakeBottom, &decoration.rightCakeBottom, &decoration.leftCakeTop,
        &decoration.rightCakeTop, &decoration.centerCakeTop,  &decoration.centerCakeBottom};
    std::vector<int> startedAt(order.size(), -1);
    for (int frame = 0; frame < 300; ++frame) {
        tick();
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (startedAt[i] < 0 && order[i]->part->isActive()) startedAt[i] = frame;
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(startedAt[i] - startedAt[i - 1], 30) << i;
    EXPECT_TRUE(decoration.Racketed[1]->isActive());
    EXPECT_FALSE(decoration.Racketed[0]->isActive());
    for (const DroppingPart* part : order) EXPECT_EQ(part->part->position(), part->target->position());
    EXPECT_EQ(
        findAll<ParticleSystem>().size() -
            std::ranges::count_if(findAll<ParticleSystem>(), [](const auto& p) { return p->object().name != "puff"; }),
        6u);
    // What went on the cake goes on with its middle top.
    EXPECT_TRUE(decoration.partFruits[0]->isActive());
    EXPECT_TRUE(decoration.partPieces[0]->isActive());
}

/// How the level was finished.
enum class Finish { Stand, FinishButton, Both };

TEST_F(PancakeDecoration, EachFinishServesTheOrderOnceAndLeavesForHome) {
    for (const Finish finish : {Finish::Stand, Finish::FinishButton, Finish::Both}) {
        SCOPED_TRACE(int(finish));
        // The new level was played before, so this order of it moves the sequence on as any other.
        saved.setInt(cakeKeys::kNewLevelPlayed, 1);
        saved.setInt(cakeKeys::kOrder, 8);
        game.reset();
        open();
        chooseCoating();
        pipeAll();
        dropPieces();
        run(1);
        if (finish == Finish::FinishButton) {
            tap(step().nextBtns1->position());
        } else {
            dropFruit();
            tap(object("stand_0"));
            run(1);
            if (finish == Finish::Both) step().NextBtnFun();
        }
        ASSERT_TRUE(runUntilScene(kCakeHomeScene, 12));
        // Finished twice, order 9 would be skipped.
        EXPECT_EQ(storedOrder(), 9);
        EXPECT_EQ(controller().CanPlayedFirsTimeNewLvl, 1);
    }
}

TEST_F(PancakeDecoration, TheFirstFinishMarksTheNewLevelPlayedAndLetsItsPlacementSetTheOrder) {
    open();
    chooseCoating();
    pipeAll();
    dropPieces();
    run(1);
    tap(step().nextBtns1->position());
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 12));
    EXPECT_EQ(prefs().getInt(cakeKeys::kNewLevelPlayed), 1);
    EXPECT_EQ(controller().CanPlayedFirsTimeNewLvl, 2);
    // Offered after order 4, it gives way to order 5, which is not skipped.
    EXPECT_EQ(storedOrder(), 5);
    EXPECT_FALSE(controller().YesFruitHaseLvl5Droped);
}

class PancakeDecorationThreaded : public PancakeDecoration {
protected:
    PancakeDecorationThreaded() { options.threadedServices = true; }
};

TEST_F(PancakeDecorationThreaded, AReportCarriesThePrefixesOfTheMomentItWasMadeThoughTheyChangeBeforeItIsSent) {
    open();
    const std::string level = *GameController::LevelName, scene = *GameController::SceneNameLvlWise;
    tap(object("coating_0"));
    // The next scene's prefixes, set while the worker may still be building the report.
    *GameController::LevelName = "Other";
    *GameController::SceneNameLvlWise = "Elsewhere";
    *GameController::LevelNameFirebase = "Lvl0_Other";
    ASSERT_TRUE(runUntil([&] { return reported("topingLayerOnCakeWithCone/Start") > 0; }, 600));
    EXPECT_THAT(customEvents(), testing::Contains(fmt::format("{}/{}/topingLayerOnCakeWithCone/Start", level, scene)));
}

}  // namespace
}  // namespace pipkin
