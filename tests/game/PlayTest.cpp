/*
 * Plays whole games on a virtual clock and checks when creatures come up, how often each hole
 * shows one, what hits do to score and level, and how a game ends. Each rig opens the board before
 * it starts a game, because the game runs on the board's timers. Counted from the start of a game
 * without hits, creatures appear at 1000 + 2200k ms and are cleared at 2200(k + 1) ms, and the
 * helpers and many of the waits rest on that rhythm. Some tests write the game's variables
 * directly to reach a state that would take long to play to.
 */
#include "platform/Widgets.h"
#include "tests/support/GameRig.h"

#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace widgets = platform::widgets;

using testing_support::GameRig;
using testing_support::VirtualClock;

namespace {

// Steps through a game in 100 ms (every tick of the board falls on a multiple of 100 ms),
// calling `each` after every step.
void play(GameRig& rig, int64_t ms, const std::function<void()>& each) {
    // A length that is no multiple of 100 is rounded up to the next full step; 7300 gives 73
    // steps.
    for (int64_t t = 0; t < ms; t += 100) {
        rig.clock.advance(100);
        each();
    }
}

// The slots shown by each of the next `count` pop-up ticks of a game that has just started, read off
// the board right after each tick (the clearing has always emptied it by then). Leaves the clock on
// the last of them.
std::vector<std::vector<int16_t>> popUps(GameRig& rig, int count) {
    std::vector<std::vector<int16_t>> seen;
    for (int k = 0; k < count; ++k) {
        // The stops fall at 1000, 3200, 5400 ms and so on, while the clearings come at 2200, 4400
        // ms. This holds only if no time has passed since the game started. The 27th stop is at
        // 1000 + 26 * 2200 = 58200 ms, the last one before the 60 s run out.
        rig.clock.advance(k == 0 ? 1000 : 2200);
        seen.push_back(rig.shownSlots());
    }
    return seen;
}

} // namespace

TEST(PopUp, SlotsShowAtTheirRatesOverManyGames) {
    // Each tick draws three slots. A draw gives each hole 1/7, the corner holes 0 and 7 (the halves
    // at either end of 0..7) 1/14 each; so a hole shows in a tick with 1 - (1 - p)^3, and the three
    // creatures are all different in 219/343 of the ticks, all one in 50/2744 of them.
    GameRig rig;
    rig.openBoard();
    std::array<int, 8> ticksShowing{};
    std::array<int, 4> ticksWith{};
    int ticks = 0;
    // 300 games of 27 ticks give 8100 samples. For an inner hole the expected share is about 0.37
    // with a standard error near 0.005, so a tolerance of 0.02 leaves room for chance but not for
    // a wrong rate.
    for (int game = 0; game < 300; ++game) {
        rig.newGame();
        for (const auto& shown : popUps(rig, 27)) {
            // Must stop the test on failure, because the size is the index into the four entries
            // of ticksWith.
            ASSERT_LE(shown.size(), 3u);
            ++ticksWith[shown.size()];
            for (int16_t slot : shown)
                ++ticksShowing[slot];
            ++ticks;
        }
    }
    for (int slot = 0; slot < 8; ++slot) {
        // An inner hole is expected in 1 - (6/7)^3 = 0.370 of the ticks, a corner hole in 1 -
        // (13/14)^3 = 0.199.
        const double p = (slot == 0 || slot == 7) ? 1.0 / 14 : 1.0 / 7;
        EXPECT_NEAR(static_cast<double>(ticksShowing[slot]) / ticks, 1 - std::pow(1 - p, 3), 0.02)
            << "hole " << slot;
    }
    EXPECT_EQ(ticksWith[0], 0) << "every tick shows a creature";
    // All three draws agree with 6 * (1/7)^3 + 2 * (1/14)^3 = 48/2744 + 2/2744. What is left after
    // one and three creatures, about 0.343, is the share of ticks with two.
    const double one = 50.0 / 2744, three = 219.0 / 343;
    EXPECT_NEAR(static_cast<double>(ticksWith[1]) / ticks, one, 0.006);
    EXPECT_NEAR(static_cast<double>(ticksWith[2]) / ticks, 1 - one - three, 0.02);
    EXPECT_NEAR(static_cast<double>(ticksWith[3]) / ticks, three, 0.02);
}

TEST(PopUp, EveryGameCarriesTheSequenceOn) {
    // Wherever a run's games end, at the time-out or by "Nuovo gioco" mid-game, their pop-ups
    // joined up are one sequence: the next game goes on where the last one stopped.
    const auto joined = [](std::initializer_list<int> games) {
        // One rig serves all the games of a list, since the draws carry on only within one run of
        // the program; each call of joined begins a new run.
        GameRig rig;
        rig.openBoard();
        std::vector<std::vector<std::vector<int16_t>>> perGame;
        for (int count : games) {
            rig.newGame();
            perGame.push_back(popUps(rig, count));
            if (count == 27) {
                // The 27th pop-up leaves the clock at 58200 ms, so 1800 ms more reach the time-out
                // at 60000.
                rig.clock.advance(1800);
                EXPECT_EQ(rig.board.Lblsec.Caption(), "0") << "the first game ran to its time-out";
            }
        }
        return perGame;
    };
    const auto sequence = [](const std::vector<std::vector<std::vector<int16_t>>>& games) {
        std::vector<std::vector<int16_t>> all;
        for (const auto& game : games)
            all.insert(all.end(), game.begin(), game.end());
        return all;
    };
    // Both lists add up to 44 pop-ups, so the joined sequences have equal length although the
    // games are cut at different places. The first list includes a time-out, the second only games
    // broken off midway.
    const auto a = joined({27, 5, 12});
    const auto b = joined({10, 20, 14});
    EXPECT_EQ(sequence(a), sequence(b));
    // Compares the 12 pop-ups of the third game with the first 12 of the run, which would be equal
    // if a new game restarted the draws.
    EXPECT_NE(a[2], std::vector(a[0].begin(), a[0].begin() + 12)) << "the third game did not start over";
}

TEST(PopUp, TwoRunsShowTheSameSlotsTickByTick) {
    const auto record = [] {
        // A new rig stands for a new run of the program, so equal records mean that the draws
        // begin from the same state in each run.
        GameRig rig;
        rig.openBoard();
        rig.newGame();
        return popUps(rig, 27);
    };
    const auto first = record();
    EXPECT_EQ(first, record());
    // A board that showed the same slots at every tick would pass the comparison above; this rules
    // it out.
    std::set<std::vector<int16_t>> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 5u);
}

TEST(PopUp, RhythmOfAGameWithoutHits) {
    GameRig rig;
    rig.openBoard();
    rig.newGame();
    const int64_t start = rig.clock.nowMs();
    EXPECT_EQ(rig.board.Tmrgioco.Interval(), 1000);
    std::vector<int64_t> popUps, clearings;
    bool shown = false;
    play(rig, 61000, [&] {
        // Compared with the state of the step before, this finds the changes: empty to shown is a
        // pop-up, shown to empty a clearing.
        const bool now = !rig.shownSlots().empty();
        if (now && !shown)
            popUps.push_back(rig.clock.nowMs() - start);
        if (!now && shown)
            clearings.push_back(rig.clock.nowMs() - start);
        shown = now;
        // Holds from the first pop-up until the second, the stretch in which the first tick must
        // already have changed the interval.
        if (popUps.size() == 1) {
            EXPECT_EQ(rig.board.Tmrgioco.Interval(), 2200);
        }
    });
    // The 27th pop-up comes at 58200 ms and is cleared at 59400. A 28th would be due at 60400,
    // after the time-out.
    ASSERT_EQ(popUps.size(), 27u);
    ASSERT_EQ(clearings.size(), 27u);
    for (std::size_t k = 0; k < 27; ++k) {
        EXPECT_EQ(popUps[k], 1000 + 2200 * static_cast<int64_t>(k));
        EXPECT_EQ(clearings[k], 2200 * static_cast<int64_t>(k + 1));
    }
    EXPECT_EQ(rig.board.Lblsec.Caption(), "0");
    EXPECT_EQ(rig.board.Tmrgioco.Interval(), 2200) << "still 2200 after the time-out";
    rig.newGame();
    EXPECT_EQ(rig.board.Tmrgioco.Interval(), 1000) << "back to its design value after a new load";
}

TEST(Hits, TenthHitRaisesTheLevel) {
    GameRig rig;
    rig.openBoard();
    rig.newGame();
    int hits = 0;
    std::string clockBeforeLevelUp;
    const int64_t started = rig.clock.nowMs();
    // Ticks that leave the board empty pass through the inner loop without a click, so the hits
    // may be spread over several pop-ups.
    while (hits < 10) {
        ASSERT_LT(rig.clock.nowMs() - started, 60'000) << "ten creatures within one game";
        ASSERT_TRUE(rig.clock.advanceToNextTick(3000));
        for (int16_t slot : rig.shownSlots()) {
            // Taken before the tenth click, as the level-up resets the seconds but must leave the
            // label alone.
            if (hits == 9)
                clockBeforeLevelUp = rig.board.Lblsec.Caption();
            // Once the tenth hit has landed, creatures left from the same pop-up are not clicked,
            // or they would count against the new quota.
            if (hits < 10) {
                rig.click(slot);
                ++hits;
                EXPECT_FALSE(rig.board.Picture1(slot).Visible());
                EXPECT_FALSE(rig.board.Picture1(slot).Enabled());
            }
            if (hits < 10) {
                EXPECT_EQ(rig.board.Lbllevel.Caption(), "1");
                EXPECT_EQ(rig.board.Lblliv.Caption(), " ");
                // The label counts down what is missing from the quota of 10: after three hits it
                // shows 7.
                EXPECT_EQ(rig.board.lblfrobb.Caption(), std::to_string(10 - hits));
            }
        }
    }
    const game::Module1& m = rig.program.module1;
    EXPECT_EQ(rig.board.Lblpoint.Caption(), "100");
    EXPECT_EQ(rig.board.Lbllevel.Caption(), "2");
    EXPECT_EQ(rig.board.lblfrobb.Caption(), "15");
    EXPECT_EQ(rig.board.Lblliv.Caption(), "Livello 2");
    const QRect banner = widgets::widget(rig.board.Lblliv)->geometry();
    EXPECT_EQ(banner.topLeft(), QPoint(353, 392)) << "AutoSize keeps the left and top";
    EXPECT_GT(banner.width(), 60) << "and grows to the right with its caption";
    EXPECT_EQ(m.livello, 2);
    EXPECT_TRUE(m.secondi.equals(60));
    EXPECT_EQ(rig.board.Lblsec.Caption(), clockBeforeLevelUp) << "the clock label waits for its tick";
    EXPECT_TRUE(rig.board.Timer1.running());

    // The next clock tick shows 59; the banner clears 2.5 s after the level-up, once.
    const int64_t levelUp = rig.clock.nowMs();
    // Stops at the first change of the label, or after 1000 ms if none comes, and then the check
    // below fails.
    while (rig.board.Lblsec.Caption() == clockBeforeLevelUp && rig.clock.nowMs() - levelUp < 1000)
        ASSERT_TRUE(rig.clock.advanceToNextTick(1000));
    EXPECT_EQ(rig.board.Lblsec.Caption(), "59");
    // Advances to 2499 ms after the level-up, however much of that the wait for the clock tick has
    // used. If the tick came after 800 ms, 1699 remain.
    rig.clock.advance(levelUp + 2499 - rig.clock.nowMs());
    EXPECT_EQ(rig.board.Lblliv.Caption(), "Livello 2");
    rig.clock.advance(1);
    EXPECT_EQ(rig.board.Lblliv.Caption(), " ");
    EXPECT_FALSE(rig.board.Timer1.running());
}

TEST(Hits, OtherCreaturesStayAndCountAgainstTheNewQuota) {
    GameRig rig;
    rig.openBoard();
    rig.newGame();
    int hits = 0;
    const int64_t started = rig.clock.nowMs();
    // Hit until the level-up falls on a pop-up that leaves other creatures on show.
    for (;;) {
        ASSERT_LT(rig.clock.nowMs() - started, 60'000) << "a level-up among other creatures within one game";
        ASSERT_TRUE(rig.clock.advanceToNextTick(3000));
        const auto shown = rig.shownSlots();
        if (shown.empty())
            continue;
        // Nine hits are made, so the next one raises the level. A lone creature is passed over,
        // because the test needs another still showing afterwards.
        if (hits + 1 == 10 && shown.size() < 2) {
            continue; // wait for a pop-up of two or more
        }
        rig.click(shown[0]);
        ++hits;
        if (hits == 10) {
            const auto left = rig.shownSlots();
            // Since at least two were showing, at least one is left, which makes left[0] below
            // valid.
            ASSERT_EQ(left.size(), shown.size() - 1);
            for (int16_t slot : left)
                EXPECT_TRUE(rig.board.Picture1(slot).Enabled());
            rig.click(left[0]);
            // The creature came up under level 1 but is taken off the new quota of 15, and its 10
            // points are added to the 100.
            EXPECT_EQ(rig.board.lblfrobb.Caption(), "14");
            EXPECT_EQ(rig.board.Lblpoint.Caption(), "110");
            return;
        }
    }
}

TEST(Hits, LevelOverflowEndsWithTheToolkitsError) {
    GameRig rig;
    rig.openBoard();
    rig.newGame();
    // The quotas 10, 15, 20 follow 5 * level + 5. Level 6552 needs 32765, which still fits a
    // 16-bit integer; 6553 would need 32770, above the limit of 32767.
    rig.program.module1.livello = 6552; // the next level-up gives 6553, whose quota overflows
    // One creature missing makes the very next hit the level-up.
    rig.program.module1.mancanti = platform::Variant::ofInteger(1);
    while (rig.shownSlots().empty())
        ASSERT_TRUE(rig.clock.advanceToNextTick(3000)) << "no creature came up";
    rig.click(rig.shownSlots()[0]);
    EXPECT_TRUE(rig.program.ended());
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].text, "Run-time error '6':\n\nOverflow");
    EXPECT_EQ(rig.boxes.shown[0].title, "frobbi");
    EXPECT_EQ(rig.exit.statuses, std::vector<int>{1});
}

TEST(Clock, TimeOutStopsEverythingWhicheverTickComesFirst) {
    for (const auto order :
         {VirtualClock::TieOrder::EarliestStartedFirst, VirtualClock::TieOrder::LatestStartedFirst}) {
        GameRig rig;
        // Set before the board opens, so that it already governs the first timers of the game.
        rig.clock.setTieOrder(order);
        rig.openBoard();
        rig.newGame();
        // Let the clock run out at 12 s, when a pop-up tick (1000 + 5 * 2200) falls due with it.
        rig.clock.advance(11000);
        // With one second left, the clock tick at 12 s brings it to 0 at the same instant as the
        // pop-up. If the pop-up is handled last it must not leave a creature on show.
        rig.program.module1.secondi = platform::Variant::ofInteger(1);
        rig.clock.advance(1000);
        EXPECT_EQ(rig.board.Lblsec.Caption(), "0");
        EXPECT_TRUE(rig.shownSlots().empty());
        for (int16_t i = 0; i < 8; ++i)
            EXPECT_FALSE(rig.board.Picture1(i).Enabled());
        EXPECT_EQ(rig.program.module1.avvio, 0);
        const std::string points = rig.board.Lblpoint.Caption();
        // Long enough for many ticks of the timers, had one been left running.
        rig.clock.advance(30000);
        EXPECT_EQ(rig.clock.activeTimers(), 0u) << "no board timer ticks after the time-out";
        EXPECT_TRUE(rig.shownSlots().empty());
        EXPECT_EQ(rig.board.Lblsec.Caption(), "0");
        EXPECT_EQ(rig.board.Lblpoint.Caption(), points);
        EXPECT_EQ(rig.board.lblfrobb.Caption(), "10");
        EXPECT_EQ(rig.board.Lbllevel.Caption(), "1");
    }
}

TEST(Clock, NewGameMidGameAndAfterTimeOutStartsAfresh) {
    // The first length breaks off in the middle of a game, the second goes past the time-out at 60
    // s.
    for (const int64_t playFor : {int64_t{7300}, int64_t{61000}}) {
        GameRig rig;
        rig.openBoard();
        rig.newGame();
        play(rig, playFor, [&] {
            // Hitting whatever shows changes score and quota, so the starting values checked later
            // can only come from a reset.
            for (int16_t slot : rig.shownSlots())
                rig.click(slot);
        });
        rig.menu("Nuovo gioco");
        EXPECT_EQ(rig.clock.activeTimers(), 1u) << "only the countdown's timer";
        rig.clock.advance(4500);
        EXPECT_EQ(rig.statusPanel(), testing_support::StartingPanel);
        EXPECT_TRUE(rig.program.module1.punti.equals(0));
        // 999 ms and then 1 ms pin the first pop-up to the exact millisecond, which also shows
        // that no time is left over from the earlier game.
        rig.clock.advance(999);
        EXPECT_TRUE(rig.shownSlots().empty());
        rig.clock.advance(1);
        EXPECT_FALSE(rig.shownSlots().empty()) << "first pop-up 1000 ms after the start";
        EXPECT_EQ(rig.board.Lblsec.Caption(), "59");
    }
}
