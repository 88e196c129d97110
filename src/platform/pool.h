#pragma once

#include "platform/templates.h"

namespace pipkin {

/// Copies of one thing, all built with the scene, so that play never makes an object: code takes a copy, shows it
/// and gives it back when it is done. The copies are the children of the pool's object and wait there, switched off.
///
///     ObjectPool& pieces = ObjectPool::build(machine.child("pieces"), pastaPiece, 16);
///     if (const Ref<Object> piece = pieces.take()) piece->setPosition(spot);
class ObjectPool : public Component {
public:
    /// Builds `count` copies under `holder` and puts the pool on it.
    static ObjectPool& build(Node holder, const TemplateBuilder& copy, int count);
    /// The same with a named template.
    static ObjectPool& build(Node holder, std::string_view templateName, int count);

    /// When every copy is out, `take` takes back the one that has been out longest instead of giving nothing.
    bool reuseOldest = false;

    /// A waiting copy, switched on and posed as it was built, or empty when none waits.
    Ref<Object> take();
    /// Switches the copy off and returns it to the pool's object. One given back twice is given back once; one that
    /// is not of this pool throws.
    void giveBack(Target copy);
    /// Gives back every copy that is out.
    void giveBackAll();

    int size() const { return int(copies_.size()); }
    int waiting() const;

private:
    struct Copy {
        Ref<Object> object;
        Transform pose;
        /// When it was taken, counted in takes; 0 while it waits.
        std::uint64_t takenAt = 0;
    };

    Copy* free();
    Copy* oldest();
    void putAway(Copy& copy);

    std::vector<Copy> copies_;
    std::uint64_t takes_ = 0;
};

}  // namespace pipkin
