// The About window as the player meets it: opened from the board's "&About", closed with "OK", its keys,
// and its place among the game's windows.
#include "platform/Widgets.h"
#include "tests/about/AboutRig.h"
#include "tests/support/Decorations.h"
#include "tests/support/Lettering.h"

#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace widgets = platform::widgets;

using about_test::Opened;

namespace {

// Each accented letter is written as its two UTF-8 bytes. A hex escape reads on over any hex
// digit, so the character after \xA8 must not be one; here it is a space and a colon.
const char* const DescriptionText = "Questo gioco \xC3\xA8 stato concepito per i celebrolesi quindi non "
                                    "stupitevi se dopo poco vi stancherete "
                                    "di giocarci: \xC3\xA8 normalissimo!";
const char* const DisclaimerText =
    "Warning: SE IL PROGRAMMA NON VIENE CORRETTAMENTE INSALLATO LA VOSTRA VERSIONE DI WINDOWS IMPAZZIRA' "
    "INCOMINCIANDO A SPACCIARE MARJUWANA.";

// Expected both in the rows of the two long labels and as the window's colour around the etched
// rule.
const QColor ButtonFace(192, 192, 192);

} // namespace

// One window serves for the frame, the Tab order, the labels and the drawn rule, as nothing here
// closes it.
TEST(AboutWindow, OpensAtItsPlaceWithTheFocusOnOK) {
    Opened rig;
    ASSERT_TRUE(rig.about.loaded());
    QWidget* window = widgets::window(rig.about);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "About frobbi");
    EXPECT_EQ(testing_support::decorationsOf(*window),
              (testing_support::Decorations{.titleBar = true, .closeBox = true}))
        << "fixed dialog with a close box, no taskbar button";
    EXPECT_TRUE(window->windowIcon().isNull());
    EXPECT_EQ(rig.clientOnScreen(rig.about), QRect(447, 420, 382, 237));

    // Asserted first, because QApplication::focusWidget() speaks for the whole program and says
    // something about this window only while it is the active one.
    ASSERT_TRUE(rig.aboutIsActive());
    EXPECT_EQ(QApplication::focusWidget(), widgets::widget(rig.about.cmdOK));
    // Labels never take the focus: Tab goes on to the second button, Shift+Tab back to the first.
    rig.key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widgets::widget(rig.about.cmdSysInfo));
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
    rig.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), widgets::widget(rig.about.cmdOK));
    // From OK the first Tab reaches System Info and the second has to come round to OK, so a third
    // control in the chain would show here.
    rig.key(Qt::Key_Tab);
    rig.key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widgets::widget(rig.about.cmdOK))
        << "Tab moves between the two buttons";

    EXPECT_EQ(rig.about.cmdOK.Caption(), "OK");
    EXPECT_EQ(rig.about.cmdSysInfo.Caption(), "&System Info...");
    EXPECT_EQ(widgets::widget(rig.about.cmdOK)->geometry(), QRect(283, 176, 84, 23));
    EXPECT_EQ(widgets::widget(rig.about.cmdSysInfo)->geometry(), QRect(284, 205, 83, 23));

    const testing_support::LabelLook labels[] = {
        {rig.about.lblTitle, "GRUNDELMOX", {"Liberation Sans", 18, true}, QColor(192, 255, 192)},
        {rig.about.lblVersion, "Version 2.0", {"Liberation Sans", 13, false}, QColor(255, 192, 192)},
        {rig.about.lblDescription, DescriptionText, {"Liberation Sans", 13, false}, ButtonFace},
        {rig.about.lblDisclaimer, DisclaimerText, {"Liberation Sans", 11, false}, ButtonFace},
    };
    for (const auto& row : labels)
        testing_support::expectLabelLooks(row);
    // The version label fits its text and keeps its left and top edges.
    const QRect version = widgets::widget(rig.about.lblVersion)->geometry();
    EXPECT_EQ(version.topLeft(), QPoint(263, 52));
    // Measured with the label's own font rather than written as numbers, as the size of a text
    // depends on the font that is found.
    const QFontMetrics metrics(widgets::widget(rig.about.lblVersion)->font());
    EXPECT_NEAR(version.width(), metrics.horizontalAdvance("Version 2.0"), 1);
    EXPECT_NEAR(version.height(), metrics.height(), 1);

    // The etched rule: a grey line of one pixel across the window, a white one of two pixels one pixel
    // lower and one further right, the window's own colour above and below.
    const QImage shot = widgets::clientArea(rig.about)->grab().toImage();
    const auto firstIn = [&shot](int y, QColor colour) {
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour)
                return x;
        // No column has this number, so a row that lacks the colour fails the comparison with 6
        // below instead of passing by chance.
        return -1;
    };
    const QColor Grey(128, 128, 128), White(255, 255, 255);
    // One column near each end and one between them. The client area is 382 wide, so 376 is five
    // pixels short of its last column, 381.
    for (const int x : {10, 200, 376}) {
        EXPECT_EQ(shot.pixelColor(x, 162), ButtonFace) << x;
        EXPECT_EQ(shot.pixelColor(x, 163), Grey) << x;
        EXPECT_EQ(shot.pixelColor(x, 164), White) << x;
        EXPECT_EQ(shot.pixelColor(x, 165), White) << x;
        EXPECT_EQ(shot.pixelColor(x, 166), ButtonFace) << x;
    }
    // The grey line starts at x = 6, so both white rows have to start at 7.
    EXPECT_EQ(firstIn(163, Grey), 6);
    EXPECT_EQ(firstIn(164, White), firstIn(163, Grey) + 1);
    EXPECT_EQ(firstIn(165, White), firstIn(163, Grey) + 1);
}

// Each way gets a rig of its own, since some of them unload the window. A way either closes it
// without a box, or shows the one box and leaves it open; the board and the program go on in both
// cases.
TEST(AboutWindow, KeysAndButtons) {
    const struct {
        const char* name;
        std::function<void(Opened&)> act;
        bool closes; // else "&System Info..." was pressed
    } ways[] = {
        {"OK clicked",
         [](Opened& rig) { QTest::mouseClick(widgets::widget(rig.about.cmdOK), Qt::LeftButton); }, true},
        {"Enter", [](Opened& rig) { rig.key(Qt::Key_Return); }, true},
        {"Esc", [](Opened& rig) { rig.key(Qt::Key_Escape); }, true},
        {"Enter on System Info",
         [](Opened& rig) {
             // Moves the focus off OK first, so that Enter presses System Info.
             rig.key(Qt::Key_Tab);
             rig.key(Qt::Key_Return);
         },
         false},
        {"Esc on System Info",
         [](Opened& rig) {
             // The same move as for Enter, with the other outcome: Esc closes the window whichever
             // button has the focus.
             rig.key(Qt::Key_Tab);
             rig.key(Qt::Key_Escape);
         },
         true},
        {"Alt+S", [](Opened& rig) { rig.key(Qt::Key_S, Qt::AltModifier); }, false},
        {"System Info clicked",
         [](Opened& rig) { QTest::mouseClick(widgets::widget(rig.about.cmdSysInfo), Qt::LeftButton); },
         false},
        {"close box", [](Opened& rig) { widgets::window(rig.about)->close(); }, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Opened rig; // its registry file is missing: the tool cannot be found
        // Keys sent to a window that is not active would make the outcome below meaningless.
        ASSERT_TRUE(rig.aboutIsActive());
        way.act(rig);
        EXPECT_EQ(rig.about.loaded(), !way.closes);
        if (way.closes) {
            EXPECT_TRUE(rig.boxes.shown.empty());
        } else {
            rig.expectOnlyTheUnavailableBox();
            // The check of loaded() above lets the test run on after a failure; this one stops it
            // before the window is dereferenced.
            ASSERT_TRUE(rig.about.loaded());
            EXPECT_TRUE(widgets::window(rig.about)->isVisible());
        }
        EXPECT_TRUE(rig.board.loaded());
        EXPECT_FALSE(rig.program.ended());
    }
}

// Covers both states the menu can meet: a loaded window is brought forward as it stands, an
// unloaded one is loaded again from the start.
TEST(AboutWindow, ASecondAboutBringsTheSameWindowForward) {
    Opened rig;
    QWidget* window = widgets::window(rig.about);
    // Leaves the focus on the button that does not have it at the start, so that a reset would
    // show.
    rig.key(Qt::Key_Tab);
    // With the board in front, About can only be active afterwards because the menu brought it
    // there.
    QApplication::setActiveWindow(widgets::window(rig.board));
    rig.menu("&About");
    EXPECT_EQ(widgets::window(rig.about), window) << "no second window, nothing loaded again";
    EXPECT_EQ(rig.windowsTitled("About frobbi"), 1);
    EXPECT_TRUE(rig.aboutIsActive());
    // Asks the window which of its controls holds its focus, not the program as a whole.
    EXPECT_EQ(window->focusWidget(), widgets::widget(rig.about.cmdSysInfo)) << "nothing in it is reset";

    QTest::mouseClick(widgets::widget(rig.about.cmdOK), Qt::LeftButton);
    ASSERT_FALSE(rig.about.loaded());
    EXPECT_EQ(rig.windowsTitled("About frobbi"), 0);
    rig.menu("&About");
    ASSERT_TRUE(rig.about.loaded());
    EXPECT_EQ(rig.windowsTitled("About frobbi"), 1);
    ASSERT_TRUE(rig.aboutIsActive());
    // After a real reload the focus is on OK, as in a window opened for the first time.
    EXPECT_EQ(QApplication::focusWidget(), widgets::widget(rig.about.cmdOK));
}

TEST(AboutWindow, MinimisedByTheWindowManagerItComesBackWithAbout) {
    Opened rig;
    QWidget* window = widgets::window(rig.about);
    rig.key(Qt::Key_Tab);
    // Set directly on the window, in place of the window manager's request.
    window->setWindowState(Qt::WindowMinimized); // it has no minimise box, but a window manager may
    QApplication::setActiveWindow(widgets::window(rig.board));
    rig.menu("&About");
    EXPECT_EQ(widgets::window(rig.about), window);
    EXPECT_FALSE(window->isMinimized()) << "back at its normal size";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(rig.aboutIsActive());
    EXPECT_EQ(window->focusWidget(), widgets::widget(rig.about.cmdSysInfo)) << "its focus where it was";
}

TEST(AboutWindow, AGameRunsOnBehindItAndTimesOut) {
    Opened rig;
    rig.menu("Nuovo gioco");
    EXPECT_TRUE(rig.about.loaded()) << "the countdown leaves it open";
    // Long enough for the countdown to be over: the board is loaded and its timer runs.
    rig.clock.advance(4500);
    ASSERT_TRUE(rig.board.loaded());
    EXPECT_TRUE(rig.board.Tmrsec.running());
    // The label goes down by one a second: five seconds from 60 leave 55, and the 55 after that
    // bring it to 0.
    rig.clock.advance(5000);
    EXPECT_EQ(rig.board.Lblsec.Caption(), "55");
    rig.clock.advance(55000);
    EXPECT_EQ(rig.board.Lblsec.Caption(), "0") << "timed out";
    EXPECT_FALSE(rig.board.Tmrsec.running());
    ASSERT_TRUE(rig.about.loaded());
    EXPECT_TRUE(widgets::window(rig.about)->isVisible());
    EXPECT_TRUE(rig.boxes.shown.empty());
    EXPECT_FALSE(rig.program.ended());
}

TEST(AboutWindow, AsTheLastLoadedWindowOKEndsTheProgram) {
    Opened rig;
    rig.menu("Nuovo gioco");
    ASSERT_TRUE(rig.program.frmcont.loaded());
    // The board is not loaded while the countdown is up, so closing the countdown leaves About as
    // the last window.
    widgets::window(rig.program.frmcont)->close(); // Alt+F4 on the countdown
    ASSERT_FALSE(rig.program.frmcont.loaded());
    EXPECT_FALSE(rig.board.loaded());
    // Well past the 4500 after which a countdown left alone has given way to the board, so nothing
    // still pending ends the program.
    rig.clock.advance(10000);
    EXPECT_FALSE(rig.program.ended()) << "the About window keeps the program running";
    EXPECT_TRUE(rig.boxes.shown.empty());

    QTest::mouseClick(widgets::widget(rig.about.cmdOK), Qt::LeftButton);
    EXPECT_FALSE(rig.about.loaded());
    EXPECT_TRUE(rig.program.ended());
    EXPECT_TRUE(rig.exit.statuses.empty()) << "a natural end, not an immediate one";
    // No box had been shown before the click, so this question comes from closing the last window.
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].text, "stai per uscire dal programma.continuare?");
}
