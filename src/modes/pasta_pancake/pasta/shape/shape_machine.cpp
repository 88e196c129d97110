#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/shape/pasta_shapes.h"
#include "modes/pasta_pancake/pasta/shape/shape_parts.h"
#include "modes/pasta_pancake/pasta/shape/spawn_items.h"
#include "modes/pasta_pancake/pasta/steps.h"

namespace pipkin::Pasta::shape {
namespace {

constexpr Vec2 kMachineAt{6.1f, -0.7f};
/// Beyond the right edge of the widest screen.
constexpr Vec2 kMachineOffstage{16.5f, -0.7f};
constexpr float kArriveSeconds = 1.2f;
// From the middle of the machine.
constexpr Vec2 kSlotAt{-0.15f, 2.8f};
constexpr Vec2 kTrayAt{-0.2f, -3.55f};
constexpr Vec2 kMouthAt{-0.15f, -1.35f};
constexpr Vec2 kCrankAt{1.9f, 1.2f};
constexpr int kPoolSize = SpawnItems1::kSlices * SpawnItems1::kPiecesPerSlice;

/// Where the pieces land on the tray, from its middle: a row at the back and one in front.
constexpr std::array<Vec2, 11> kSpawnSpots{{{-2.2f, 0.22f},
                                            {-1.1f, 0.2f},
                                            {0, 0.24f},
                                            {1.1f, 0.2f},
                                            {2.2f, 0.22f},
                                            {-2.7f, -0.25f},
                                            {-1.6f, -0.22f},
                                            {-0.5f, -0.26f},
                                            {0.6f, -0.22f},
                                            {1.7f, -0.25f},
                                            {2.7f, -0.2f}}};

/// The slice seen going into the rollers: it sinks while what has gone below the slot is hidden, so that its
/// lower edge stays on the rollers.
Node addRolledSlice(Node body) {
    constexpr float kHalfHeight = 1.25f, kSinkSeconds = 1.4f, kSunk = 0.9f;
    const Node slice = body.sprite("machine_slice", "pasta/shape/slice").at(kSlotAt + Vec2{0, kHalfHeight});
    slice.order(kRolledSlice).filled(Fill::FromTop, 1).inactive();
    slice.animate(Clip{kSinkSeconds + 0.2f}
                      .moveY({{0, kSlotAt.y + kHalfHeight}, {kSinkSeconds, kSlotAt.y + kHalfHeight * (1 - 2 * kSunk)}})
                      .fill({{0, 1}, {kSinkSeconds, 1 - kSunk}}));
    return slice;
}

/// The tray in front of the machine, its spots and the pieces that pop out onto it. Its children "Ata" shine when
/// the last piece is out.
void addTray(SpawnItems1& machine, Node body) {
    const Node tray = body.sprite("tray", "pasta/shape/tray").at(kTrayAt).order(kTray);
    tray.sprite("rim", "pasta/shape/tray_front").order(kTrayFront);
    machine.mouth = body.child("mouth").at(kMouthAt);
    for (const Vec2 spot : kSpawnSpots) machine.SpawnPoints.push_back(tray.child("spot").at(spot));

    const std::vector<Art> pieces = pastaPieceArts();
    machine.SpriteShapes.spriteSet = pieces;
    const Art first = pieces.front();
    auto& pool = ObjectPool::build(
        tray.child("pieces"),
        [first](Node parent) {
            const Node piece = parent.sprite("piece", first).order(kPieces).scale(0.75f);
            piece.audio("pasta/shape_pop").get<AudioSource>().autoPlay = true;
            return piece;
        },
        kPoolSize);
    pool.reuseOldest = true;
    machine.SpawnGamObject = pool;

    const Node shine = tray.child("Ata");
    for (const Vec2 at : {Vec2{-2.6f, 0.9f}, Vec2{0.1f, 1.2f}, Vec2{2.7f, 0.8f}}) {
        const Node twinkle = shine.sprite("twinkle", "common/particles/sparkle").at(at).order(kTrayFront + 1);
        twinkle.animate(Clip{0.8f}.scale({{0, 0.6f}, {0.4f, 1.15f}, {0.8f, 0.6f}}).loop()).inactive();
    }
    const Node party = confetti(shine).at(0, 0.5f).inactive();
    party.get<ParticleSystem>().style.autoPlay = true;
    party.get<AudioSource>().autoPlay = true;
}

/// The machine comes in from the right; at the end of its slide the tool tab opens.
MoveToPosition1& addArrival(Node body) {
    auto& slide = motion(body, SceneTween::Kind::Move, kMachineAt, kArriveSeconds, Ease::OutBack);
    slide.playOnStart = false;
    auto& mover = body.add<MoveToPosition1>();
    mover.MachineEnterPasta = true;
    mover.DisableAction = true;
    slide.finished = call(mover, &MoveToPosition1::NextObject);
    return mover;
}

}  // namespace

Machine buildMachine(PastamakingScene& scene, Node world, const Counter& counter) {
    const Node body = world.child("pasta_machine").at(kMachineOffstage).inactive();
    // Its first child, shown with it.
    groundShadow(body, 560).at(0, -3.3f);
    body.sprite("machine", "pasta/shape/machine").order(kMachine);
    body.sprite("front", "pasta/shape/machine_front").order(kMachineFront);
    const Node crank = body.sprite("crank", "pasta/shape/crank").pivotAt(40, 120).at(kCrankAt).order(kMachineFront);
    body.box2D({560, 900}, {0, 120}).audio("common/whoosh").get<AudioSource>().autoPlay = true;
    scene.movePosOBJ = addArrival(body);

    auto& machine = body.add<SpawnItems1>();
    machine.crank = crank;
    machine.CheeseSlice = addRolledSlice(body);
    addTray(machine, body);

    const Node slot = body.child("slot").at(kSlotAt);
    HintLoop& hints = addHintLoop(world, counter.slices->children(), slot, "pasta/say_shape_feed");
    hints.automatic = true;
    const Node hand = Node(hints.object()).inactive();
    machine.hand = hand;
    return {body, hand};
}

}  // namespace pipkin::Pasta::shape
