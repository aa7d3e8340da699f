#pragma once
// A whole program on the virtual clock, driven as a player drives it: menu commands, clicks on the
// widgets, time going by; read back from what the widgets show.

#include "game/Program.h"
#include "platform/Widgets.h"
#include "platform/registry/FileRegistry.h"
#include "tests/support/MenuAction.h"
#include "tests/support/Recorders.h"
#include "tests/support/VirtualClock.h"

#include <QAction>
#include <QApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// What the status panel shows: seconds, score, creatures left, level.
struct StatusPanel {
    std::string seconds, points, missing, level;
    bool operator==(const StatusPanel&) const = default;
};

inline void PrintTo(const StatusPanel& p, std::ostream* out) {
    *out << "{" << p.seconds << " s, " << p.points << " points, " << p.missing << " left, level " << p.level
         << "}";
}

// The panel of a freshly loaded board, and of a game just started.
inline const StatusPanel StartingPanel{"60", "0", "10", "1"};

class GameRig {
public:
    VirtualClock clock;
    RecordingMessageBoxes boxes;
    RecordingProcessExit exit;
    platform::registry::FileRegistry registry{"/nonexistent/frobbi-test-registry.reg"};
    game::Program program{{clock, boxes, exit}, registry};
    game::frmprincipale& board = program.frmprincipale;

    // The board opened as the splash opens it: idle.
    void openBoard() {
        program.dispatch([this] { board.Show(); });
    }

    // A menu command of the board by its caption, chosen as a player chooses it.
    void menu(const QString& caption) {
        QAction* action = menuAction(board, caption);
        if (!action)
            throw std::runtime_error("no menu item " + caption.toStdString());
        action->trigger();
    }

    // "Nuovo gioco", then the whole countdown: the board comes back with a game running.
    void newGame() {
        menu("Nuovo gioco");
        clock.advance(4500);
    }

    void click(int16_t slot) {
        QTest::mouseClick(live(platform::widgets::widget(board.Picture1(slot)), "the slot"), Qt::LeftButton);
    }

    std::vector<int16_t> shownSlots() const {
        std::vector<int16_t> shown;
        for (int16_t i = 0; i < 8; ++i)
            if (board.loaded() && platform::widgets::widget(board.Picture1(i)) &&
                platform::widgets::widget(board.Picture1(i))->isVisible())
                shown.push_back(i);
        return shown;
    }

    StatusPanel statusPanel() const {
        return {board.Lblsec.Caption(), board.Lblpoint.Caption(), board.lblfrobb.Caption(),
                board.Lbllevel.Caption()};
    }

    // How many windows with this title are on screen.
    static int windowsTitled(const QString& title) {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += widget->isVisible() && widget->windowTitle() == title;
        return count;
    }

    // A window's client area on the screen: its top-left corner and its size, in pixels.
    static QRect clientOnScreen(const platform::Form& form) {
        const QWidget* client = live(platform::widgets::clientArea(form), "the window");
        return {client->mapToGlobal(QPoint(0, 0)), client->size()};
    }

    // The window that takes the keys, once the events pending for the window system are through.
    static QWidget* activeWindow() {
        QCoreApplication::processEvents();
        return QApplication::activeWindow();
    }

    // How far the board's outer frame, as the window system has placed it, lies inside each edge of
    // its screen, in pixels (negative where it sticks out).
    QMargins boardGapsToScreenEdges() const {
        const QWidget* window = live(platform::widgets::window(board), "the board");
        const QRect outer = window->frameGeometry();
        const QRect screen = window->screen()->geometry();
        return {outer.left() - screen.left(), outer.top() - screen.top(), screen.right() - outer.right(),
                screen.bottom() - outer.bottom()};
    }

    // The board's frame lies as far from its screen's left edge as from its right, and from the top as
    // from the bottom, to the pixel; inside or sticking out alike.
    void expectBoardCentred() const {
        const QMargins gaps = boardGapsToScreenEdges();
        EXPECT_NEAR(gaps.left(), gaps.right(), 1) << "centred across";
        EXPECT_NEAR(gaps.top(), gaps.bottom(), 1) << "centred down";
    }

    // A widget the rig is about to drive or read; a window that is not there fails the test, with a
    // reason, instead of crashing it.
    template <typename Widget> static Widget* live(Widget* widget, const char* what) {
        if (!widget)
            throw std::runtime_error(std::string(what) + " is not on screen");
        return widget;
    }
};

} // namespace testing_support
