#pragma once

#include <functional>

#include "platform/ref.h"

namespace pipkin {

class inGameLoadingAD;
class Object;
class Stage;

/// The nine-slice border of "common/dialogs/panel".
inline constexpr float kDialogPanelBorder = 110;

/// The exit dialog and the video confirmation, with the `StaticRef` that holds them. They lie over everything.
void addSystemDialogs(Stage& stage);

/// The idle watchdog and its countdown, between the banner and Next.
void addIdleCountdown(Stage& stage);

Ref<inGameLoadingAD> addPleaseWaitPanel(Stage& stage);

/// Names the no-internet panel's drawings now, and builds a panel each time it is called.
std::function<Object&()> noInternetPanelTemplate();

}  // namespace pipkin
