#pragma once

#include "core/kit/lists.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/routine.h"

namespace pipkin {

/// The slush machine of "16 Slush": a lever sends the head along to its place, which pours that flavour for 4 s.
class PanCakeUseSlush : public Behaviour {
public:
    static inline Ref<PanCakeUseSlush> instance;

    /// The machine's head; its last child is the stream.
    Ref<Object> Slush;
    /// Where the head goes, as a world x.
    float Position = 0;
    /// The lever's value.
    float Position1 = 0;
    Ref<Object> Wall;
    std::vector<pipkin::Color> Color;
    Refs<Object> InsideJuice;
    Ref<Object> Particle;
    Ref<Object> Next, Back;
    Ref<AudioSource> RampSource;
    bool IsWorking = false;
    int index = 0;
    std::vector<std::string> slushes_colors;

    static constexpr float kPourSeconds = 4;

    void CreateSlushFlavor(int transformValue);
    void OnCreatedSlush();
    void EnableSlush();

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    /// The stream, which hangs from the head as its last child.
    Object* stream() const;
    Ref<Object> cupOf(int flavour) const;
    void startPouring();
    Routine pour();

    /// The head stands on the place of the lever pressed last.
    bool arrived_ = true;
};

}  // namespace pipkin
