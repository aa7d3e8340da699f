#pragma once
// The game's shared state, read and written by the board's and the countdown's handlers. Lives for
// the whole run; the variants start empty, the integers at 0.

#include "platform/Variant.h"

#include <cstdint>

namespace game {

struct Module1 {
    platform::Variant casuale;  // the last random slot value drawn, a single in [0, 7)
    platform::Variant secondi;  // seconds left in the running game
    platform::Variant punti;    // the score
    platform::Variant conto;    // the number the countdown shows
    platform::Variant scatti;   // 100 ms ticks within one countdown step
    int16_t avvio = 0;          // 1 tells the board's Load to start a game
    platform::Variant mancanti; // creatures still to hit on this level
    int16_t livello = 0;        // the current level
};

} // namespace game
