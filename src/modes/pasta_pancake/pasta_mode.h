#pragma once

namespace pipkin {

/// Adds the pasta mode's order of scenes.
void registerPastaMode();

}  // namespace pipkin
