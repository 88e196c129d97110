#pragma once

// The parts of the numbered donut game that the shape scene and the music reach for.
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/menu.h"
