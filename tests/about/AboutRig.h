#pragma once
// The board with the About window opened from its menu, and keys typed on it as a player types them.

#include "platform/Widgets.h"
#include "tests/support/GameRig.h"

#include <QApplication>
#include <QWindow>
#include <gtest/gtest.h>

namespace about_test {

struct Opened : testing_support::GameRig {
    about::frmAbout& about = program.frmAbout;

    Opened() {
        openBoard();
        menu("&About");
    }

    // Whether the About window is the one that takes the keys, once pending events are through.
    bool aboutIsActive() const {
        QWidget* const active = activeWindow();
        return platform::widgets::window(about) && active == platform::widgets::window(about);
    }

    // Through the window system's path: the focused control sees the key first.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(live(platform::widgets::window(about), "the About window")->windowHandle(), key,
                        modifiers);
    }

    // "&System Info..." found no tool: its box, and no other, has been shown.
    void expectOnlyTheUnavailableBox() const {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(boxes.shown[0].flags, 0);
        EXPECT_EQ(boxes.shown[0].title, "frobbi");
    }
};

} // namespace about_test
