#pragma once
// A player who does anything at all, drawn from a seed: clicks anywhere on any window (on the
// creature slots, shown or hidden, more often than elsewhere), every menu command, typed keys and
// access keys, Enter and Esc, Alt+F4 on any window, now and then a log-off or the task manager, and
// time going by in steps of every size. The same seed plays the same game every time.

#include "tests/support/GameRig.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace robustness {

struct Step {
    std::string description;
    // The window rules end the program at once: "Esci", or closing the loaded board.
    bool endsAtOnce = false;
    // A click that lands on a shown creature, and which one.
    std::optional<int16_t> hitSlot;
};

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed);

    // Each run of the program gets a temperament of its own: how busy the player is with the menu,
    // how eager to click, how long time runs between actions.
    // Returns the temperament's name.
    std::string newRun();
    // Does one thing to the running program.
    Step play(testing_support::GameRig& rig);

private:
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(engine_() % n); }
    bool chance(uint32_t percent) { return below(100) < percent; }
    platform::Form& anyLoaded(testing_support::GameRig& rig);

    Step passTime(testing_support::GameRig& rig);
    Step click(testing_support::GameRig& rig, platform::Form& form);
    Step type(platform::Form& form);
    Step command(testing_support::GameRig& rig);
    Step command(testing_support::GameRig& rig, const char* caption);
    Step closeBox(testing_support::GameRig& rig, platform::Form& form);
    Step systemUnload(testing_support::GameRig& rig);

    // std::mt19937's raw output is fixed by the standard; its distributions are not, so none is used.
    std::mt19937 engine_;
    // How a player of one run spends the steps, per mille, and how they click and wait.
    struct Temperament {
        const char* name;
        uint32_t time, click, type, menu, close;
        uint32_t slotAimPercent;
        uint32_t longestWaitMs;
    };
    Temperament temperament_{};
};

} // namespace robustness
