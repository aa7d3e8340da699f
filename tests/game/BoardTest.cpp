/*
 * Checks the main window from the outside: what it draws, which keys, clicks and close requests it
 * obeys, and where it stands on the screen. The tests build their own GameRig and open the board
 * through it, then compare grabbed pixels, captions and window state with fixed values. Pixel
 * coordinates count from the top left of the client area, so the menu bar and the frame play no
 * part in them. The rig also supplies the clock and records message boxes and exit statuses, which
 * lets the closing tests tell an immediate end from a natural one.
 */
#include "platform/Widgets.h"
#include "tests/support/Decorations.h"
#include "tests/support/GameRig.h"
#include "tests/support/Lettering.h"
#include "tests/support/Pixels.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace widgets = platform::widgets;

using testing_support::GameRig;

using testing_support::countColour;

namespace {

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Renders the client area widget itself, not the screen, so windows lying over the board do not
// disturb the picture.
QImage grabClient(GameRig& rig) {
    return widgets::clientArea(rig.board)->grab().toImage();
}

const QColor Maroon(128, 0, 0);
const QColor Brown(128, 64, 0);

} // namespace

TEST(Board, IdleBoardAsThePlayerFirstSeesIt) {
    GameRig rig;
    rig.openBoard();
    ASSERT_TRUE(rig.board.loaded());
    EXPECT_EQ(widgets::window(rig.board)->windowTitle(), "Gralvinetta");
    EXPECT_EQ(testing_support::decorationsOf(*widgets::window(rig.board)),
              (testing_support::Decorations{.titleBar = true, .closeBox = true, .taskbarButton = true}))
        << "fixed single, the close box only";
    EXPECT_FALSE(widgets::window(rig.board)->windowIcon().isNull());
    const QImage shot = grabClient(rig);
    // An assertion, because the coordinates below mean nothing in a picture of another size.
    ASSERT_EQ(shot.size(), QSize(752, 670));

    EXPECT_EQ(pixel(shot, 22, 97), QColor(192, 192, 192)) << "the panel's grey";
    EXPECT_EQ(pixel(shot, 582, 45), QColor(255, 0, 0)) << "the clock's red";
    // Text is checked by a minimum count of exactly matching pixels, not by its shape, so small
    // differences in glyph drawing do not matter.
    EXPECT_GT(countColour(shot, QRect(580, 43, 129, 49), QColor(255, 255, 0)), 100) << "\"60\" in yellow";
    EXPECT_EQ(pixel(shot, 19, 108), QColor(0, 0, 0)) << "the status row's black";
    EXPECT_GT(countColour(shot, QRect(18, 107, 700, 25), QColor(255, 255, 128)), 200)
        << "its light yellow text";
    // The banner at rest: a patch of its green at its definition's size, 7 x 28, nothing around it.
    const QColor bannerGreen(0, 192, 0);
    // 7 * 28 = 196 means the patch is completely filled. The next check counts again in a
    // rectangle 3 pixels wider on the left and right and 4 higher above and below; the same total
    // there proves that no green spills over.
    EXPECT_EQ(countColour(shot, QRect(353, 392, 7, 28), bannerGreen), 7 * 28) << "the banner's patch at rest";
    EXPECT_EQ(countColour(shot, QRect(350, 388, 13, 36), bannerGreen), 7 * 28) << "and no more of it";
    // Top left corners of the eight holes. Column 57 is the middle of a 115-pixel hole, row 45
    // lies in its solid brown base, and row 0 is the flat top.
    const int holes[8][2] = {{56, 280},  {296, 280}, {536, 280}, {168, 440},
                             {424, 440}, {56, 600},  {296, 600}, {536, 600}};
    for (const auto& hole : holes) {
        EXPECT_EQ(pixel(shot, hole[0] + 57, hole[1] + 45), Brown)
            << "a mound at " << hole[0] << "," << hole[1];
        EXPECT_EQ(pixel(shot, hole[0] + 57, hole[1]), Brown) << "its flat top";
    }
    // Maroon occurs in the creature's palette but not in that of the lawn or the holes, so a
    // single such pixel would give a creature away. The rectangle runs from row 150 down to the
    // last row, 669.
    EXPECT_EQ(countColour(shot, QRect(0, 150, 752, 520), Maroon), 0) << "no creature on the lawn";

    EXPECT_EQ(rig.statusPanel(), testing_support::StartingPanel);
    EXPECT_TRUE(rig.program.module1.mancanti.equals(10));
    EXPECT_EQ(rig.program.module1.livello, 1);
    // Still empty although the clock reads "60": before a game the number is the label's own
    // caption and does not come from here. The same goes for punti and the "0" of the score.
    EXPECT_TRUE(rig.program.module1.secondi.isEmpty());
    EXPECT_TRUE(rig.program.module1.punti.isEmpty());
    // Nothing may be ticking before a game has been started.
    EXPECT_EQ(rig.clock.activeTimers(), 0u);
}

TEST(Board, LabelsShowTheirCaptionsInTheirFonts) {
    GameRig rig;
    rig.openBoard();
    // Captions must match letter for letter, spaces included: Lblliv holds one space at rest, not
    // an empty string.
    const testing_support::LabelLook rows[] = {
        {rig.board.Label1, "TIME REMANING", {"Liberation Sans", 13, true}},
        {rig.board.Label2, "Quendarsk", {"P052", 37, true}},
        {rig.board.Lblsec, "60", {"Liberation Sans", 48, true}},
        {rig.board.Lblpunti, "punteggio |", {"Nimbus Mono PS", 21, true}},
        {rig.board.Lblpoint, "0", {"Nimbus Mono PS", 24, true}},
        {rig.board.Lblfrobbi, "frobbi mancanti|", {"Nimbus Mono PS", 21, true}},
        {rig.board.lblfrobb, "10", {"Nimbus Mono PS", 24, true}},
        {rig.board.Label4, "livello|", {"Nimbus Mono PS", 21, true}},
        {rig.board.Lbllevel, "1", {"Nimbus Mono PS", 24, true}},
        {rig.board.Lblliv, " ", {"P052", 21, true}},
    };
    for (const auto& row : rows)
        testing_support::expectLabelLooks(row);
}

TEST(Board, StatusRowInATypewriterFaceKeepsItsOverlaps) {
    GameRig rig;
    rig.openBoard();
    // Courier New's advance, 1229/2048 em: the captions take the room they were laid out in.
    for (const platform::Label* label :
         {&rig.board.Lblpunti, &rig.board.Lblpoint, &rig.board.Lblfrobbi, &rig.board.Label4}) {
        const QFont font = widgets::widget(*label)->font();
        const QString caption = QString::fromStdString(label->Caption());
        // In a fixed-width face the width is the character count times one advance. At a pixel
        // size of 21 an advance is 21 * 1229 / 2048 = 12.6, so the 11 characters of "punteggio |"
        // take about 138.6 pixels. The tolerance of 1 covers the whole caption, so a face with
        // another advance fails.
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(caption),
                    caption.size() * 1229.0 / 2048.0 * QFontInfo(font).pixelSize(), 1.0)
            << label->Caption();
    }
    // Lblpunti lies over the left 15 pixels of Lblpoint: the "|" that ends "punteggio |" shows there.
    const QImage shot = grabClient(rig);
    const QColor lightYellow(255, 255, 128);
    // Columns 157..171 are the overlap. If the stacking order were reversed, Lblpoint would cover
    // the bar and the count would fall.
    EXPECT_GT(countColour(shot, QRect(157, 107, 15, 25), lightYellow), 10) << "the score caption's bar";
    // lblfrobb lies over the right 16 pixels of Lblfrobbi: black there up to its right-aligned "10".
    EXPECT_EQ(countColour(shot, QRect(461, 107, 16, 25), lightYellow), 0) << "under lblfrobb";
}

TEST(Board, MenuAccessKeys) {
    GameRig rig;
    rig.openBoard();
    ASSERT_TRUE(rig.board.loaded());
    QWidget* window = widgets::window(rig.board);
    // Key shortcuts reach the active window, so the test makes sure that the board is the one.
    ASSERT_EQ(rig.activeWindow(), window);
    QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(rig.program.Frmistr.loaded()) << "Alt+I acts at once";
    widgets::window(rig.board)->activateWindow();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(rig.program.frmAbout.loaded()) << "Alt+A acts at once";
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(widgets::menuBar(rig.board), nullptr);
    ASSERT_FALSE(widgets::menuBar(rig.board)->actions().isEmpty());
    QMenu* file = widgets::menuBar(rig.board)->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->isVisible()) << "Alt+F opens the drop-down";
    // An open drop-down would go on taking the input, so it is closed before the test ends.
    file->close();
    // Opening the menu must not by itself start a new game, which would load the countdown.
    EXPECT_FALSE(rig.program.frmcont.loaded());
}

TEST(Board, ClicksOffTheCreaturesChangeNothing) {
    GameRig rig;
    rig.openBoard();
    rig.newGame();
    QWidget* client = widgets::clientArea(rig.board);
    // Includes a mound, (113, 325) being 57 and 45 into the hole at (56, 280), the corner of the
    // banner's patch, and a spot in the status row.
    const QPoint places[] = {{10, 660}, {113, 325}, {400, 60}, {353, 392}, {600, 120}};
    // A simulated click goes to one widget and is not passed down by position. So the child under
    // the point is looked up and the point mapped into its coordinates; where there is no child,
    // the client area gets the click itself.
    for (const QPoint& place : places)
        QTest::mouseClick(client->childAt(place) ? client->childAt(place) : client, Qt::LeftButton, {},
                          client->childAt(place) ? client->childAt(place)->mapFrom(client, place) : place);
    EXPECT_EQ(rig.board.Lblpoint.Caption(), "0");
    EXPECT_EQ(rig.board.lblfrobb.Caption(), "10");
    EXPECT_FALSE(rig.program.ended());
}

TEST(Board, EsciAndTheCloseBoxEndAtOnce) {
    // The two ways out get a rig each, because a program that has ended cannot be used for the
    // second.
    for (const bool viaMenu : {true, false}) {
        GameRig rig;
        rig.openBoard();
        // Two more windows are opened first, to show that ending the program takes them along.
        rig.menu("&Istruzioni");
        rig.menu("&About");
        if (viaMenu)
            rig.menu("Esci");
        else
            widgets::window(rig.board)->close();
        EXPECT_TRUE(rig.program.ended());
        // Exactly one recorded status, 0: the exit was asked for once and not again while the
        // windows went away.
        EXPECT_EQ(rig.exit.statuses, std::vector<int>{0});
        EXPECT_TRUE(rig.boxes.shown.empty()) << "no Terminate box";
        EXPECT_FALSE(rig.program.Frmistr.loaded());
        EXPECT_FALSE(rig.program.frmAbout.loaded());
    }
}

TEST(Board, SystemEndShowsTheTerminateBoxOnce) {
    GameRig rig;
    rig.openBoard();
    rig.menu("&Istruzioni");
    // Two windows are open at this point, yet the box has to appear a single time.
    rig.program.unloadAll(platform::FromTaskManager);
    EXPECT_TRUE(rig.program.ended());
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].text, "stai per uscire dal programma.continuare?");
    // No status is recorded here, unlike for Esci: the program ends because its windows are gone.
    EXPECT_TRUE(rig.exit.statuses.empty());
}

TEST(Board, AMinimisedBoardComesBackWhenShown) {
    GameRig rig;
    rig.openBoard();
    QWidget* window = widgets::window(rig.board);
    window->setWindowState(Qt::WindowMinimized); // it has no minimise box, but a window manager may
    rig.openBoard();
    // The same window object is brought back, not a second one made.
    EXPECT_EQ(widgets::window(rig.board), window);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(rig.activeWindow(), window);
}

TEST(Board, CentredByItsRealOuterSizeWithoutClamping) {
    GameRig rig;
    rig.openBoard();
    ASSERT_TRUE(rig.board.loaded());
    ASSERT_NE(widgets::menuBar(rig.board), nullptr);
    const QRect outer = widgets::window(rig.board)->frameGeometry();
    const QRect screen = widgets::window(rig.board)->screen()->geometry();
    // Strictly greater, so the frame has to add something of its own.
    EXPECT_GT(outer.height(),
              widgets::clientArea(rig.board)->height() + widgets::menuBar(rig.board)->height())
        << "the outer size holds the client area, the menu bar and the frame";
    // The form measures in twips, 15 to a pixel here, and counts the outer size, frame and menu
    // bar included.
    EXPECT_EQ(rig.board.Width(), outer.width() * 15.0);
    EXPECT_EQ(rig.board.Height(), outer.height() * 15.0);
    rig.expectBoardCentred();
    // In twips the place is exact, half a twip where the difference is odd.
    EXPECT_EQ(rig.board.Left() * 2 + outer.width() * 15.0, screen.width() * 15.0);
    // Doubling the place avoids a division. If the screen is 49 pixels higher than the window, Top
    // is 367.5 twips, and 2 * 367.5 equals 49 * 15 = 735.
    EXPECT_EQ(rig.board.Top() * 2 + outer.height() * 15.0, screen.height() * 15.0);

    // At 12 twips a pixel the board (in twips) outgrows the 800-pixel screen: negative places.
    GameRig small;
    // Set before the board opens, so that its layout is worked out with the new scale.
    small.program.setTwipsPerPixel(12);
    small.openBoard();
    EXPECT_LT(small.board.Top(), 0);
    EXPECT_LT(small.board.Left(), 0);
    EXPECT_LT(small.boardGapsToScreenEdges().top(), 0);
    small.expectBoardCentred();
    // The layout is fixed in twips, so fewer twips to a pixel make it larger: 752 * 15 / 12 = 940,
    // and 670 * 15 / 12 = 837.5, rounded up to 838.
    EXPECT_EQ(widgets::clientArea(small.board)->size(), QSize(940, 838));
    // Pictures keep their pixel size, so the window's own green shows past the lawn.
    const QImage shot = widgets::clientArea(small.board)->grab().toImage();
    // The bottom right pixel. The lawn picture is 780 pixels high and the area 838, so it cannot
    // fill it; this green has red at 128, where the lawn's background has 0.
    EXPECT_EQ(shot.pixelColor(939, 837), QColor(128, 255, 128));
}
