/*
 * Tests the shaping of pasta twice over: `ShapeScene` plays the real scene by following its hands,
 * and `Machine` builds just the slicing machine with its pool of pieces and feeds it directly.
 * Both rest on the same shared state: `GameManager2::selectedvalue` decides the picture on the
 * pieces, and `loadescene1::OnComplete` turns true with the fourth slice. Results are read from
 * the active children of the object named `pieces`, which both scenes must have.
 */
#include "core/props/props.h"
#include "modes/pasta_pancake/kit/game_managers.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/shape/pasta_shapes.h"
#include "modes/pasta_pancake/pasta/shape/shape_parts.h"
#include "modes/pasta_pancake/pasta/shape/spawn_items.h"
#include "support/game_test.h"

namespace pipkin::Pasta {
namespace {

using Harlune_Developer::GameManager2;
using testing::Each;
using testing::ElementsAre;

constexpr std::string_view kScene = "20 PastaShape";

/// The pieces that have come out of the machine, and what each shows.
std::vector<Art> piecesOut() {
    std::vector<Art> shown;
    for (const Ref<Object>& piece : findObject("pieces")->children()) {
        // Pool copies that are waiting are inactive and do not count.
        if (piece->isActive()) shown.push_back(piece->get<SpriteRenderer>()->sprite);
    }
    return shown;
}

class ShapeScene : public GameTest {
protected:
    // Keeps the order of the events and cuts off the shared prefix, so
    // `Pasta_Mode/Pasta_Shape_Scene/shape_3_clicked` becomes `shape_3_clicked`. Events of other
    // scenes are dropped.
    std::vector<std::string> actions() const {
        const std::string prefix = "Pasta_Mode/Pasta_Shape_Scene/";
        std::vector<std::string> found;
        for (const std::string& event : customEvents()) {
            if (event.starts_with(prefix)) found.push_back(event.substr(prefix.size()));
        }
        return found;
    }

    /// Follows the hands until the shapes are offered, and picks the one at `index` from 0.
    void rollAndPick(int index) {
        followHandsUntil([] { return findObject("toolTab") != nullptr; });
        run(0.6f);
        // Button names count from 1: index 2 taps `shape_3`, which is stored as `selectedvalue` 2.
        tap(object("shape_" + std::to_string(index + 1)));
    }
};

TEST_F(ShapeScene, TheDoughIsRolledAndEverySliceComesOutInTheChosenShape) {
    launch(kScene);
    EXPECT_FALSE(object("nextBtn").isActive());
    rollAndPick(2);
    followHandsUntil([] { return *loadescene1::OnComplete; });
    EXPECT_TRUE(object("nextBtn").isActive());
    EXPECT_TRUE(object("finalParticle").isActive());
    // The last slice is still coming out.
    run(1);

    EXPECT_EQ(GameManager2::instance->selectedvalue, 2);
    const std::vector<Art> pieces = piecesOut();
    // Four slices of four pieces each.
    EXPECT_EQ(pieces.size(), 16u);
    EXPECT_THAT(pieces, Each(pastaPieceArts()[2]));
    EXPECT_THAT(actions(),
                ElementsAre("Start", "rollingPinBtn_clicked", "rolling_pin_drag_start", "rolling_pin_drag_complete",
                            "shape_3_clicked", "slice_1_drag_start", "slice_1_drag_complete", "slice_2_drag_start",
                            "slice_2_drag_complete", "slice_3_drag_start", "slice_3_drag_complete",
                            "slice_4_drag_start", "slice_4_drag_complete"));
}

TEST_F(ShapeScene, OnlyTheFirstPressOfTheStartButtonBringsThePin) {
    launch(kScene);
    run(0.5f);
    tap(object("rollingPinBtn"));
    PastamakingScene& scene = *PastamakingScene::instance;
    EXPECT_EQ(scene.id, 1);
    EXPECT_TRUE(object("rolling_pin").isActive());

    // However it comes, a second press must not move the steps on past the rolling.
    scene.Enablebelna();
    EXPECT_EQ(scene.id, 1);
    EXPECT_FALSE(object("pasta_machine").isActive());
    // The second call is still reported as a click, though it moves no step.
    EXPECT_THAT(actions(), ElementsAre("Start", "rollingPinBtn_clicked", "rollingPinBtn_clicked"));
}

TEST_F(ShapeScene, PiecesTakeTheShapeChosenLastAndAReplayOffersNextAtOnce) {
    launch(kScene);
    rollAndPick(0);
    // Chosen before a slice has gone in, so `shape_4` replaces the first choice for all the pieces
    // and its art is index 3.
    tap(object("shape_4"));
    // Rolling and picking do not count as having played; the mark is set by the time the scene is
    // complete, and the relaunch below depends on it.
    EXPECT_EQ(prefs().getInt(shape::kPlayedKey), 0);
    followHandsUntil([] { return *loadescene1::OnComplete; });
    EXPECT_THAT(piecesOut(), Each(pastaPieceArts()[3]));
    EXPECT_EQ(prefs().getInt(shape::kPlayedKey), 1);

    tap(object("nextBtn"));
    EXPECT_TRUE(runUntil([] { return activeScene().name != kScene; }));
    EXPECT_EQ(actions().back(), "Complete");
    launch(kScene);
    run(0.5f);
    EXPECT_TRUE(object("nextBtn").isActive());
}

/// A machine on its own, with four slices that can be put into it one by one and a fifth that comes after.
class Machine : public GameTest {
protected:
    void open() {
        options.adFacade = false;
        // Replaces the whole scene list, so the machine runs without the real scene's hands and
        // steps.
        options.scenes = {{0, "Machine", [this](Stage& stage) {
                               const SceneFrame frame = sceneFrame(stage);
                               stage.root("state").add<GameManager2>();
                               auto& scene = stage.root("scene").add<PastamakingScene>();
                               scene.is_shape_making_scene = true;
                               scene.nextButton = frame.next;
                               // Starts hidden, so that seeing it active later proves the scene
                               // was completed.
                               scene.finalParticle = frame.world.child("finale").inactive();
                               buildMachine(frame.world);
                               // All five wait at x = -5, clear of the machine at the origin,
                               // until `feed` moves one.
                               for (int i = 1; i <= 5; ++i) {
                                   frame.world.sprite("slice_" + std::to_string(i), "pasta/shape/slice")
                                       .at(-5, 0)
                                       .tag("AtaSlice")
                                       .box2D();
                               }
                           }}};
        launch("Machine");
        tick();
    }

    void buildMachine(Node world) {
        const Node body = world.sprite("machine", "pasta/shape/machine").box2D();
        machine = body.add<SpawnItems1>();
        machine->SpriteShapes.spriteSet = pastaPieceArts();
        machine->SpawnPoints = {body.child("left").at(-1, -3), body.child("right").at(1, -3)};
        // Sixteen copies are exactly what four slices need. A fifth slice finds none free and
        // depends on `reuseOldest` to take back pieces already out.
        machine->SpawnGamObject = ObjectPool::build(
            world.child("pieces"), [](Node parent) { return parent.sprite("piece", "pasta/shape/slice"); }, 16);
        machine->SpawnGamObject->reuseOldest = true;
        const Node shine = world.child("Ata");
        shine.child("twinkle").inactive();
    }

    // Putting the slice over the machine is enough, with no drag. The two ticks give the contact
    // time to be noticed before a test looks at the result.
    void feed(int slice) {
        object("slice_" + std::to_string(slice)).setPosition({0, 0});
        tick(2);
    }

    Ref<SpawnItems1> machine;
};

TEST_F(Machine, ASliceGivesFourPiecesAtItsPaceInTheShapeChosenLast) {
    open();
    GameManager2::instance->selectedvalue = 1;
    feed(1);
    EXPECT_FALSE(object("slice_1").isActive());
    // Each wait adds to those before it: none out at 0.55 s, then one by 0.65 s, two by 0.95 s,
    // three by 1.25 s and four by 1.55 s. The last second shows that no fifth piece follows.
    const struct {
        float at;
        std::size_t out;
    } pace[] = {{0.55f, 0}, {0.1f, 1}, {0.3f, 2}, {0.3f, 3}, {0.3f, 4}, {1, 4}};
    for (const auto& [wait, out] : pace) {
        run(wait);
        EXPECT_EQ(piecesOut().size(), out);
    }
    EXPECT_THAT(piecesOut(), Each(pastaPieceArts()[1]));

    GameManager2::instance->selectedvalue = 3;
    feed(2);
    run(2);
    const std::vector<Art> pieces = piecesOut();
    // Skips the first slice's four pieces, which keep the old shape. This works because the pool
    // still has unused copies, so the new pieces come after the old ones among the children.
    EXPECT_THAT(std::vector(pieces.begin() + 4, pieces.end()), Each(pastaPieceArts()[3]));
    EXPECT_EQ(machine->id, 2);
    EXPECT_FALSE(*loadescene1::OnComplete);
}

TEST_F(Machine, TheFourthSliceCompletesTheSceneAndAFifthStartsANewCount) {
    open();
    for (int slice = 1; slice <= 4; ++slice) {
        feed(slice);
        // Longer than the 1.55 s a slice needs, so each has given all its pieces before the next
        // goes in.
        run(2);
    }
    EXPECT_TRUE(*loadescene1::OnComplete);
    EXPECT_TRUE(object("nextBtn").isActive());
    EXPECT_TRUE(object("finale").isActive());
    EXPECT_TRUE(object("twinkle").isActive());
    // The count starts over on completion, so the fifth slice below brings it to 1, not 5.
    EXPECT_EQ(machine->id, 0);

    feed(5);
    run(2);
    EXPECT_EQ(machine->id, 1);
    // Twenty pieces from sixteen copies: the oldest came back to the machine.
    EXPECT_EQ(piecesOut().size(), 16u);
    EXPECT_EQ(machine->SpawnGamObject->size(), 16);
    // The report carries the slice's own number, although the machine's count is back at 1.
    EXPECT_THAT(customEvents(), testing::Contains("Pasta_Mode/Pasta_Shape_Scene/slice_5_drag_complete"));
}

}  // namespace
}  // namespace pipkin::Pasta
