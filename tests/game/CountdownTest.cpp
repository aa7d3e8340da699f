/*
 * Follows the countdown that stands between "Nuovo gioco" and a running game, and what happens
 * when its window is closed early. Time moves only when a test advances the rig's clock, so ticks
 * can be counted exactly and nothing waits in real time. The board is unloaded while the countdown
 * runs and comes back with its game timers on at the end. Whether another window is open therefore
 * decides if closing the countdown ends the program.
 */
#include "platform/Widgets.h"
#include "tests/support/Decorations.h"
#include "tests/support/GameRig.h"
#include "tests/support/Lettering.h"

#include <gtest/gtest.h>

namespace widgets = platform::widgets;

using testing_support::GameRig;

TEST(Countdown, NumbersAndSizesTickByTick) {
    GameRig rig;
    rig.openBoard();
    rig.menu("Nuovo gioco");
    game::frmcont& countdown = rig.program.frmcont;
    ASSERT_TRUE(countdown.loaded());
    EXPECT_FALSE(rig.board.loaded());
    EXPECT_EQ(countdown.Label1.Caption(), "READY?");
    EXPECT_EQ(testing_support::decorationsOf(*widgets::window(countdown)), testing_support::Decorations{})
        << "no title bar, no system menu, no taskbar button";
    EXPECT_EQ(widgets::clientArea(countdown)->mapToGlobal(QPoint(0, 0)), QPoint(435, 370))
        << "its fixed place";
    // The outer rectangle starts 3 pixels left of and above the client area at (435, 370), which
    // is the width of the edge checked next.
    EXPECT_EQ(widgets::window(countdown)->geometry(), QRect(432, 367, 326, 268))
        << "inside the fixed-dialog edge";
    EXPECT_EQ(testing_support::drawnEdgeOf(*widgets::window(countdown), 3),
              testing_support::RaisedDialogEdge);
    EXPECT_EQ(testing_support::letteringOf(countdown.Label2),
              (testing_support::Lettering{"Nimbus Mono PS", 11, true}))
        << "the number in a Courier face";

    // Stopping 1 ms short and then adding it pins the first tick to exactly 100 ms.
    rig.clock.advance(99);
    EXPECT_EQ(countdown.Label2.Caption(), "") << "nothing shows for the first 100 ms";
    EXPECT_FLOAT_EQ(countdown.Label2.FontSize(), 8.25f);
    rig.clock.advance(1);

    // The size grows by 15 a tick. The "5" starts from the label's own 8.25, giving 23.25 at tick
    // 1 and 8.25 + 8 * 15 = 128.25 at tick 8. Each later number starts at 23 and lasts nine ticks,
    // ending at 23 + 8 * 15 = 143.
    const struct {
        int tick;
        const char* shown;
        float size;
    } rows[] = {{1, "5", 23.25f}, {2, "5", 38.25f}, {8, "5", 128.25f}, {9, "4", 23},  {10, "4", 38},
                {17, "4", 143},   {18, "3", 23},    {26, "3", 143},    {27, "2", 23}, {35, "2", 143},
                {36, "1", 23},    {37, "1", 38},    {44, "1", 143}};
    // Starts at 1 because the first tick has already happened; the inner loop then advances just
    // as far as the row asks.
    int tick = 1;
    for (const auto& row : rows) {
        for (; tick < row.tick; ++tick)
            rig.clock.advance(100);
        EXPECT_EQ(countdown.Label2.Caption(), row.shown) << "tick " << row.tick;
        // Exact comparison is fine: whole numbers and quarters of this size have exact float
        // values.
        EXPECT_EQ(countdown.Label2.FontSize(), row.size) << "tick " << row.tick;
        EXPECT_FALSE(rig.board.loaded()) << "tick " << row.tick;
    }
    // Tick 45, 4.5 s after the countdown opened: 0 is never shown; the board is back with a game.
    rig.clock.advance(100);
    EXPECT_FALSE(countdown.loaded());
    ASSERT_TRUE(rig.board.loaded());
    EXPECT_TRUE(widgets::window(rig.board)->isVisible());
    EXPECT_EQ(rig.program.module1.avvio, 1);
    EXPECT_TRUE(rig.board.Tmrsec.running());
    EXPECT_TRUE(rig.board.Tmrgioco.running());
    EXPECT_TRUE(rig.board.Tmrclear.running());
    EXPECT_FALSE(rig.board.Timer1.running());
    EXPECT_EQ(rig.statusPanel(), testing_support::StartingPanel);
    EXPECT_TRUE(rig.boxes.shown.empty());
}

TEST(Countdown, EveryNewGameCountsDownFromTheStart) {
    GameRig rig;
    rig.openBoard();
    rig.newGame();
    rig.clock.advance(10000);
    rig.menu("Nuovo gioco");
    rig.clock.advance(100);
    // The first tick shows the same number and size as in a first countdown, so nothing is carried
    // over from the earlier one.
    EXPECT_EQ(rig.program.frmcont.Label2.Caption(), "5");
    EXPECT_EQ(rig.program.frmcont.Label2.FontSize(), 23.25f);
}

TEST(Countdown, ClosingItAloneEndsTheProgramWithTheTerminateBox) {
    GameRig rig;
    rig.openBoard();
    rig.menu("Nuovo gioco");
    rig.clock.advance(1000);
    ASSERT_TRUE(rig.program.frmcont.loaded());
    // The board is not loaded now, so this is the last window and closing it ends the program.
    widgets::window(rig.program.frmcont)->close(); // Alt+F4
    EXPECT_TRUE(rig.program.ended());
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].text, "stai per uscire dal programma.continuare?");
    EXPECT_EQ(rig.boxes.shown[0].title, "Uscita");
    EXPECT_EQ(rig.boxes.shown[0].flags, 64);
    EXPECT_TRUE(rig.exit.statuses.empty()) << "a natural end, not an immediate one";
    // Well beyond the 4.5 seconds of a whole countdown; a timer left running would have brought
    // the board back by now.
    rig.clock.advance(10000);
    EXPECT_FALSE(rig.board.loaded()) << "no game starts";
}

TEST(Countdown, ClosingItWithAnotherWindowOpenStopsTheCountAndTheProgramGoesOn) {
    GameRig rig;
    rig.openBoard();
    // Opened first, so that one window remains when the countdown is closed.
    rig.menu("&Istruzioni");
    rig.menu("Nuovo gioco");
    rig.clock.advance(1000);
    ASSERT_TRUE(rig.program.frmcont.loaded());
    widgets::window(rig.program.frmcont)->close();
    rig.clock.advance(10000);
    EXPECT_FALSE(rig.program.ended());
    EXPECT_FALSE(rig.board.loaded());
    EXPECT_TRUE(rig.program.Frmistr.loaded());
    // The box belongs to the end of the program, not to the closing of this window.
    EXPECT_TRUE(rig.boxes.shown.empty());
}
