#pragma once
// What must hold after every event, whatever the player did: a slot is shown exactly when it is
// enabled; the labels show the game state; every loaded window has one visible window and nothing
// else is on screen; a hit scores and nothing else does; the program ends exactly when the window
// rules say, with the Terminate box at most once; no timer ticks while its window is unloaded or
// while it is disabled, and no clock timer outlives its window.

#include "tests/robustness/RandomPlayer.h"
#include "tests/support/GameRig.h"

#include <string>
#include <vector>

namespace robustness {

// What a run of the program went through, for the check that the play reaches every state.
struct Reached {
    int hits = 0, levelUps = 0, timeOuts = 0, gamesStarted = 0, countdownsClosed = 0;
    int immediateEnds = 0, naturalEndsWithBox = 0, naturalEndsWithoutBox = 0, sysInfoBoxes = 0;
};

class PlayWatch {
public:
    // Watches every timer of the program from here on.
    explicit PlayWatch(testing_support::GameRig& rig);
    PlayWatch(const PlayWatch&) = delete;
    PlayWatch& operator=(const PlayWatch&) = delete;

    // Remembers what the next step is measured against; call before the step.
    void before();
    // The rules broken by the step just taken, empty when all hold.
    std::vector<std::string> after(const Step& step);

    const Reached& reached() const { return reached_; }

private:
    struct Snapshot {
        bool boardLoaded = false;
        const QWidget* boardWindow = nullptr;
        platform::Variant punti, mancanti, secondi;
        int16_t livello = 0;
        bool countdownLoaded = false;
        bool splashLoaded = false;
        std::string lblsec, lbllevel;
    };
    Snapshot snapshot() const;
    void watchTimer(platform::Timer& timer);

    void checkEnd(const Step& step, std::vector<std::string>& broken);
    void checkWindows(std::vector<std::string>& broken) const;
    void checkBoard(const Step& step, std::vector<std::string>& broken);
    void checkCountdown(std::vector<std::string>& broken);
    void checkTimers(std::vector<std::string>& broken);

    testing_support::GameRig& rig_;
    std::vector<platform::Timer*> timers_;
    std::vector<std::string> tickFaults_;
    Snapshot before_;
    bool boardEverShown_ = false;
    bool splashGone_ = false;
    // A level-up leaves the clock label on the old seconds until the clock's next tick.
    bool levelUpSinceClockShown_ = false;
    Reached reached_;
};

} // namespace robustness
