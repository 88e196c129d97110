#pragma once

#include "core/kit/lists.h"
#include "modes/pasta_pancake/kit/sprite_set.h"
#include "platform/behaviour.h"
#include "platform/pool.h"
#include "platform/routine.h"

namespace pipkin::Pasta {

/// The pasta machine of the shape scene. Each dough slice fed to it comes out as four pieces of the shape chosen in
/// the tool tab, which pop out at its spawn points; the fourth slice completes the scene.
class SpawnItems1 : public Behaviour {
public:
    /// The pieces, built with the scene: each one that pops out is taken from here.
    Ref<ObjectPool> SpawnGamObject;
    /// Where the pieces land, one chosen at random for each.
    Refs<Object> SpawnPoints;
    /// May be empty: where the pieces come out, to hop to their spots.
    Ref<Object> mouth;
    /// May be empty: the handle, which turns while a slice goes through.
    Ref<Object> crank;
    /// One picture for each shape, by `GameManager2::selectedvalue`.
    Harlune_Developer::SpriteSet SpriteShapes;
    /// The slice seen going through the rollers; its animation starts afresh with each slice.
    Ref<Object> CheeseSlice;
    /// The hand that shows the next slice the way in.
    Ref<Object> hand;
    /// Slices fed so far; back to 0 once the fourth has completed the scene.
    int id = 0;

    static constexpr std::string_view kSliceTag = "AtaSlice";
    static constexpr int kPiecesPerSlice = 4;
    static constexpr int kSlices = 4;
    static constexpr float kFirstPieceSeconds = 0.6f;
    static constexpr float kPieceGapSeconds = 0.3f;
    static constexpr float kCompleteSeconds = 1;

private:
    void onContact(Collider& other) override;
    Routine spawn();
    Routine completeAfterLastSlice();
    void popPiece();
    void complete();
};

}  // namespace pipkin::Pasta
