#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace pipkin {

/// A loading overlay whose bar fills by itself when its scene starts, and which then goes.
class LoadingOverlay : public Behaviour {
public:
    /// Runs the bar when its scene starts.
    bool SceneStart = false;
    Ref<Slider> slide;
    /// True while an overlay that runs its bar is enabled; nothing reads it.
    static inline PerRun<bool> isLoadingEnable;

    void ReportEvent(std::string_view evt);

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onStarted() override;

private:
    Routine fillBar();
};

}  // namespace pipkin
