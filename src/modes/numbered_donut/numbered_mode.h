#pragma once

namespace pipkin {

/// Adds the numbered donut game's order of play scenes. Its menu is reached from the donut card's second button.
void registerNumberedDonut();

}  // namespace pipkin
