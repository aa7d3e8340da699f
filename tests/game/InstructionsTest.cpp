/*
 * Drives the instructions window of the game through a test rig and checks how it looks, how it
 * takes input and what it does to the rest of the program. Each test builds an Opened, whose
 * constructor loads the board first, because the window is reached through the board's menu. From
 * there the tests read the form through the platform layer and reach its Qt widgets to click, type
 * and grab pixels. Game time moves when a test advances the rig's clock, so countdowns and games
 * need no real waiting.
 */
#include "platform/Widgets.h"
#include "tests/support/Decorations.h"
#include "tests/support/GameRig.h"
#include "tests/support/Lettering.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace widgets = platform::widgets;

using testing_support::GameRig;

namespace {

// The label must match this character for character, including the missing blank after
// "Satanici.". \xC3\xA8 is the UTF-8 form of an accented e; a hex escape swallows every hex digit
// after it, so the blank behind it also ends the escape.
const char* const InstructionsText =
    "Lo scopo del gioco \xC3\xA8 essenzialmente tentare di passare un po' di tempo facendo finta di salvare "
    "il "
    "pianeta Terra dall'invasione dei Frobbi Satanici.Per ogni livello di gioco bisogna respingere nel "
    "sottosuolo un certo numero di frobbi [ livello1 = 10 frobbi ,  livello2 = 15  frobbi , livello3 = 20 "
    "frobbi ...]per poter accedere al livello successivo.Il tutto deve essere fatto in meno di 60 "
    "secondi.BUON DIVERTIMENTO!";

// The board with the instructions window opened from its menu.
struct Opened : GameRig {
    // Refers to the form object, which outlives its window: loaded() can still be asked after a
    // close, while a QWidget pointer taken earlier belongs to one opening.
    game::Frmistr& window = program.Frmistr;
    Opened() {
        openBoard();
        menu("&Istruzioni");
    }
};

// The runs of rows in which a label shows anything but its back colour: its lines of text.
int textLines(const platform::Label& label, QColor back) {
    // The grab holds the label alone, so pixels of neighbouring controls cannot count as ink.
    const QImage shot = widgets::widget(label)->grab().toImage();
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < shot.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < shot.width() && !ink; ++x)
            ink = shot.pixelColor(x, y) != back;
        // Only the step from an empty row to an inked one counts. Rows empty, ink, ink, empty, ink
        // give 2. Two lines of text that touch without an empty row between them count as one.
        lines += ink && !inLine;
        inLine = ink;
    }
    return lines;
}

// Position and size of the client area on the screen, so the title bar and the frame are not part
// of it.
const QRect StoredPlace(220, 326, 763, 265);

} // namespace

TEST(Instructions, OpensAtItsStoredPlaceWithTheFocusOnRitorna) {
    Opened rig;
    // Fatal on failure, since the lines below dereference the window that exists only while the
    // form is loaded.
    ASSERT_TRUE(rig.window.loaded());
    QWidget* window = widgets::window(rig.window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Istruzioni per l'uso");
    EXPECT_EQ(testing_support::decorationsOf(*window), (testing_support::Decorations{.titleBar = true,
                                                                                     .closeBox = true,
                                                                                     .minimiseBox = true,
                                                                                     .maximiseBox = true,
                                                                                     .sizable = true,
                                                                                     .taskbarButton = true}));
    EXPECT_TRUE(window->windowIcon().isNull()) << "no icon of its own";
    EXPECT_EQ(rig.clientOnScreen(rig.window), StoredPlace);
    EXPECT_EQ(rig.activeWindow(), window);
    EXPECT_EQ(QApplication::focusWidget(), widgets::widget(rig.window.Command1));
    EXPECT_EQ(rig.window.Command1.Caption(), "&RITORNA");

    const testing_support::LabelLook rows[] = {
        {rig.window.Label1,
         "Attenzione: accertarsi che il cervello sia acceso prima di cominciare una nuova partita!",
         {"Liberation Sans", 18, false},
         QColor(255, 0, 0)},
        {rig.window.Label2, "Istruzioni per l'uso", {"Liberation Sans", 32, true}, QColor(255, 255, 192)},
        {rig.window.Label3, InstructionsText, {"Liberation Sans", 18, false}, QColor(255, 255, 255)},
    };
    for (const auto& row : rows)
        testing_support::expectLabelLooks(row);
    // The two long labels keep their size and break their text at blanks; the title fits its line.
    EXPECT_EQ(widgets::widget(rig.window.Label1)->geometry(), QRect(8, 8, 513, 57));
    EXPECT_EQ(widgets::widget(rig.window.Label3)->geometry(), QRect(8, 120, 753, 129));
    // Only the corner is compared, because the size of this label follows from its caption and
    // font.
    EXPECT_EQ(widgets::widget(rig.window.Label2)->geometry().topLeft(), QPoint(8, 72));
    EXPECT_EQ(textLines(rig.window.Label1, QColor(255, 0, 0)), 2);
    EXPECT_EQ(textLines(rig.window.Label2, QColor(255, 255, 192)), 1);
    // A lower bound, as the number of lines depends on where the font makes the text break.
    EXPECT_GE(textLines(rig.window.Label3, QColor(255, 255, 255)), 5);
    EXPECT_EQ(widgets::widget(rig.window.Command1)->geometry(), QRect(560, 32, 161, 57));
}

TEST(Instructions, ASecondIstruzioniOnlyActivatesTheOpenWindow) {
    Opened rig;
    QWidget* window = widgets::window(rig.window);
    window->move(40, 30);
    window->resize(900, 400);
    // Read back after the move and resize, so the later comparison uses the geometry the window
    // really took.
    const QRect moved = window->geometry();
    rig.menu("&Istruzioni");
    EXPECT_EQ(widgets::window(rig.window), window) << "no second window, nothing loaded again";
    EXPECT_EQ(rig.windowsTitled("Istruzioni per l'uso"), 1);
    EXPECT_EQ(window->geometry(), moved);
    // The button has kept its place and size although the window grew: the controls do not follow
    // a resize.
    EXPECT_EQ(widgets::widget(rig.window.Command1)->geometry(), QRect(560, 32, 161, 57));
    // The last pixel of the enlarged window lies beyond the stored 763 by 265 area and clear of
    // the controls, so it must show the form's own grey.
    const QImage shot = widgets::clientArea(rig.window)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(192, 192, 192))
        << "a larger window shows more background";

    window->showMaximized();
    rig.menu("&Istruzioni");
    EXPECT_TRUE(window->isMaximized());
    window->showMinimized();
    rig.menu("&Istruzioni");
    EXPECT_TRUE(window->isMinimized()) << "the window state stays as the user left it";

    // RITORNA unloads the form. The board is still loaded, so the program goes on.
    QTest::mouseClick(widgets::widget(rig.window.Command1), Qt::LeftButton);
    EXPECT_FALSE(rig.window.loaded());
    EXPECT_FALSE(rig.program.ended());
    rig.menu("&Istruzioni");
    ASSERT_TRUE(rig.window.loaded());
    // The window is looked up again here, because the pointer from the first opening does not
    // stand for the new one.
    EXPECT_FALSE(widgets::window(rig.window)->isMaximized());
    EXPECT_EQ(rig.clientOnScreen(rig.window), StoredPlace) << "every opening starts from the definition";
}

TEST(Instructions, SpaceEnterAndAltRPressRitornaEscapeDoesNothing) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    } keys[] = {
        {"Space", Qt::Key_Space, {}, true},
        {"Enter", Qt::Key_Return, {}, true},
        {"Alt+R", Qt::Key_R, Qt::AltModifier, true},
        {"Escape", Qt::Key_Escape, {}, false},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        // A fresh program for each key, since a key that presses the button closes the window.
        Opened rig;
        // Delivers pending activation and focus events, so that the button holds the focus before
        // the key is sent.
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widgets::widget(rig.window.Command1));
        QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
        // A press of RITORNA shows as the form being unloaded, so loaded() must be the opposite of
        // the expectation.
        EXPECT_EQ(rig.window.loaded(), !key.presses);
        EXPECT_TRUE(rig.board.loaded());
        EXPECT_FALSE(rig.program.ended());
    }
}

TEST(Instructions, AGameRunsOnUnchangedBehindIt) {
    // The same game played twice, once with the window opened at its start: every step alike.
    GameRig alone;
    // Its constructor has already opened this board, which is why only the other rig calls
    // openBoard below.
    Opened behind;
    alone.openBoard();
    alone.newGame();
    behind.newGame();
    // The menu is used after the game has started, so the window opens over running timers.
    behind.menu("&Istruzioni");
    // 300 steps of 100 ms make 30 s, well inside the 60 s a level allows.
    for (int step = 0; step < 300; ++step) {
        alone.clock.advance(100);
        behind.clock.advance(100);
        ASSERT_EQ(behind.shownSlots(), alone.shownSlots()) << step;
        // Both rigs were just found to show the same slots, so one list serves for the clicks in
        // both.
        for (const int16_t slot : alone.shownSlots()) {
            alone.click(slot);
            behind.click(slot);
        }
        ASSERT_EQ(behind.board.Lblsec.Caption(), alone.board.Lblsec.Caption()) << step;
        ASSERT_EQ(behind.board.Lblpoint.Caption(), alone.board.Lblpoint.Caption()) << step;
        ASSERT_EQ(behind.board.Lbllevel.Caption(), alone.board.Lbllevel.Caption()) << step;
    }
    // Without a single hit the comparisons above would also hold for two games in which nothing
    // happened.
    EXPECT_NE(behind.board.Lblpoint.Caption(), "0") << "the board could be played";
    EXPECT_TRUE(behind.window.loaded());
}

TEST(Instructions, StaysOpenThroughNuovoGioco) {
    Opened rig;
    QWidget* window = widgets::window(rig.window);
    ASSERT_EQ(rig.activeWindow(), window);
    rig.menu("Nuovo gioco");
    EXPECT_EQ(widgets::window(rig.window), window);
    // The countdown takes 4500 ms, after which the board is loaded again and its game starts.
    rig.clock.advance(4500);
    ASSERT_TRUE(rig.board.loaded());
    EXPECT_TRUE(rig.board.Tmrsec.running()) << "the new game runs";
    EXPECT_EQ(widgets::window(rig.window), window) << "the same window, still open";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(rig.activeWindow(), widgets::window(rig.board)) << "the board comes back in front";
}

TEST(Instructions, ClosingItWhenItIsTheLastLoadedWindowEndsTheProgram) {
    for (const bool viaRitorna : {true, false}) {
        SCOPED_TRACE(viaRitorna ? "RITORNA" : "close box");
        Opened rig;
        rig.menu("Nuovo gioco");
        rig.clock.advance(1000);
        // The countdown has replaced the board by now, so the instructions window and this form
        // are the ones still loaded.
        ASSERT_TRUE(rig.program.frmcont.loaded());
        widgets::window(rig.program.frmcont)->close(); // Alt+F4 on the countdown
        // The instructions window alone keeps the program alive; the next close must be the one
        // that ends it.
        ASSERT_FALSE(rig.program.ended());
        if (viaRitorna)
            QTest::mouseClick(widgets::widget(rig.window.Command1), Qt::LeftButton);
        else
            widgets::window(rig.window)->close();
        EXPECT_FALSE(rig.window.loaded());
        EXPECT_TRUE(rig.program.ended());
        // A status is recorded when the program is stopped at once, as after a run-time error;
        // running out of windows records none.
        EXPECT_TRUE(rig.exit.statuses.empty()) << "a natural end";
        ASSERT_EQ(rig.boxes.shown.size(), 1u) << "the board's Terminate box";
        EXPECT_EQ(rig.boxes.shown[0].text, "stai per uscire dal programma.continuare?");
    }
}
