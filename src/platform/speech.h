#pragma once

namespace pipkin {

/// What is left of the line that is being spoken; 0 when nobody speaks.
float speechSecondsLeft();
void stopSpeech();

}  // namespace pipkin
