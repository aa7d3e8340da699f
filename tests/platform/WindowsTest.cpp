/*
 * Runs forms through show, unload, close, error and program end, and checks the shared log, the
 * recorded exits and the real Qt windows behind them. Work goes in as dispatched events because
 * the natural end of the program is decided when a handler returns, not at the moment the last
 * window goes. A natural end logs Terminate and records no exit status; an immediate end or an
 * uncaught error records a status and logs no Terminate. Further tests cover key preview, dialog
 * frames and minimised windows.
 */
#include "platform/RuntimeError.h"
#include "platform/Variant.h"
#include "tests/platform/TestForms.h"

#include "platform/CommandButton.h"
#include "platform/Widgets.h"
#include "tests/support/Decorations.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace widgets = platform::widgets;

using toolkit_test::Log;
using toolkit_test::Rig;

TEST(WindowRules, UnloadThenShowInOneHandlerKeepsTheProgram) {
    Rig rig;
    rig.event([&] { rig.A.Show(); });
    rig.event([&] {
        rig.A.Unload();
        // For a moment no form is loaded. Ending the program here, instead of after the handler,
        // would lose the Show that follows.
        EXPECT_FALSE(rig.app.anyFormLoaded());
        rig.B.Show();
    });
    EXPECT_FALSE(rig.app.ended());
    ASSERT_TRUE(rig.B.loaded());
    EXPECT_TRUE(widgets::window(rig.B)->isVisible());
}

TEST(WindowRules, UnloadingTheLastWindowEndsOnlyAfterTheHandler) {
    Rig rig;
    rig.event([&] { rig.A.Show(); });
    bool ranOn = false;
    rig.event([&] {
        rig.A.Unload();
        // Read after the unload but inside the same handler, so true means the program was still
        // alive then.
        ranOn = !rig.app.ended();
    });
    EXPECT_TRUE(ranOn);
    EXPECT_TRUE(rig.app.ended());
    // Mode 1 marks an unload asked for by code, where the close box gives 0. B was never shown and
    // leaves no entry.
    EXPECT_EQ(rig.log, (Log{"A.Load", "A.QueryUnload 1", "A.Terminate"}));
    EXPECT_TRUE(rig.exit.statuses.empty()) << "a natural end is no immediate exit";
}

TEST(WindowRules, CloseBoxUnloadsWithModeZeroAndCancelKeepsTheWindow) {
    Rig rig;
    rig.event([&] {
        rig.A.Show();
        rig.B.Show();
    });
    // A nonzero answer refuses the unload.
    rig.B.cancelUnload = 1;
    ASSERT_TRUE(rig.B.loaded());
    // Closes the Qt window directly, the way a user would, and not through a dispatched event.
    widgets::window(rig.B)->close();
    ASSERT_TRUE(rig.B.loaded());
    rig.B.cancelUnload = 0;
    widgets::window(rig.B)->close();
    EXPECT_FALSE(rig.B.loaded());
    // One query for the refused close and one for the close that went through. A is still loaded,
    // which keeps the program running.
    EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "B.QueryUnload 0"), 2);
    EXPECT_FALSE(rig.app.ended());
}

TEST(WindowRules, ShowOnALoadedWindowRunsNoLoad) {
    Rig rig;
    rig.event([&] { rig.A.Show(); });
    // Changes the caption away from its design value, so that a second load would be noticed by
    // its return to "design".
    rig.event([&] { rig.A.Label1.setCaption("changed"); });
    rig.event([&] { rig.A.Show(); });
    EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "A.Load"), 1);
    EXPECT_EQ(rig.A.Label1.Caption(), "changed");
}

TEST(WindowRules, LoadRunsWhileHiddenAndEveryLoadStartsFromTheDefinition) {
    Rig rig;
    // Starts as true so that the test also fails if the Load hook never runs.
    bool visibleDuringLoad = true;
    rig.A.onLoad = [&] { visibleDuringLoad = widgets::window(rig.A)->isVisible(); };
    rig.event([&] {
        rig.A.Show();
        // B keeps the program alive when A is unloaded below; otherwise the later Show of A would
        // do nothing.
        rig.B.Show();
    });
    EXPECT_FALSE(visibleDuringLoad);
    ASSERT_TRUE(rig.A.loaded());
    EXPECT_TRUE(widgets::window(rig.A)->isVisible());
    rig.event([&] { rig.A.Label1.setCaption("changed"); });
    rig.event([&] { rig.A.Unload(); });
    rig.event([&] { rig.A.Show(); });
    EXPECT_EQ(rig.A.Label1.Caption(), "design");
}

TEST(WindowRules, NaturalEndReleasesEveryCreatedFormOnce) {
    Rig rig;
    rig.event([&] { rig.A.Show(); });
    rig.event([&] { rig.A.Unload(); });
    rig.event([&] { rig.B.Show(); }); // after the end: nothing runs any more
    EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "A.Terminate"), 1);
    EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "B.Terminate"), 0) << "B was never created";
    EXPECT_FALSE(rig.B.loaded());

    // A second program, in which both forms were created and the last one is closed from its
    // window.
    Rig both;
    both.event([&] {
        both.A.Show();
        both.B.Show();
    });
    both.event([&] { both.A.Unload(); });
    ASSERT_TRUE(both.B.loaded());
    widgets::window(both.B)->close();
    // A was unloaded first, yet its Terminate waits for the end of the program and comes directly
    // before B's.
    EXPECT_EQ((Log{both.log.end() - 2, both.log.end()}), (Log{"A.Terminate", "B.Terminate"}));
}

TEST(WindowRules, ImmediateEndRunsNothingAfterIt) {
    Rig rig;
    rig.event([&] {
        rig.A.Show();
        rig.B.Show();
    });
    // A running timer gives the clock something to fire after the end.
    rig.event([&] { rig.A.Timer1.setEnabled(true); });
    bool after = false;
    rig.event([&] {
        // End does not return to the handler, so the next statement is never reached.
        rig.app.End();
        after = true;
    });
    // Long enough for ten ticks of A's timer; none may reach the log.
    rig.clock.advance(1000);
    EXPECT_FALSE(after);
    EXPECT_TRUE(rig.app.ended());
    EXPECT_EQ(rig.exit.statuses, std::vector<int>{0});
    EXPECT_FALSE(rig.A.loaded());
    EXPECT_FALSE(rig.B.loaded());
    // Only the two loads are logged: no QueryUnload, no tick and no Terminate.
    for (const auto& entry : rig.log)
        EXPECT_TRUE(entry == "A.Load" || entry == "B.Load") << entry;
    EXPECT_TRUE(rig.boxes.shown.empty());
}

TEST(WindowRules, UncaughtRuntimeErrorShowsTheErrorBoxAndEnds) {
    Rig rig;
    rig.event([&] { rig.A.Show(); });
    bool after = false;
    rig.event([&] {
        // Throws error 6. The handler does not catch it, so the dispatch turns it into the message
        // box and exit status 1.
        platform::add16(32767, 1);
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(rig.app.ended());
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].text, "Run-time error '6':\n\nOverflow");
    EXPECT_EQ(rig.boxes.shown[0].title, "toolkit");
    EXPECT_EQ(rig.exit.statuses, std::vector<int>{1});
    EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "A.Terminate"), 0);
}

TEST(WindowRules, SystemUnloadUsesItsModeThenEndsNaturally) {
    for (const int16_t mode : {platform::AppWindows, platform::FromTaskManager}) {
        Rig rig;
        rig.event([&] {
            rig.A.Show();
            rig.B.Show();
        });
        // Every loaded form is asked before the first Terminate, hence the two queries side by
        // side in the expected log.
        rig.app.unloadAll(mode);
        const std::string query = "QueryUnload " + std::to_string(mode);
        EXPECT_EQ(rig.log,
                  (Log{"A.Load", "B.Load", "A." + query, "B." + query, "A.Terminate", "B.Terminate"}));
        EXPECT_TRUE(rig.app.ended());
    }
}

namespace {

// A form with a button that has the focus and a KeyPress handler that logs.
class KeyForm : public platform::Form {
public:
    KeyForm(platform::Application& app, bool keyPreview, std::vector<int>& typed)
        : Form(app, "K",
               {.caption = "K", .keyPreview = keyPreview, .clientWidth = 3000, .clientHeight = 2000}),
          Command1(*this, "Command1", {.rect = {120, 120, 1200, 400}, .caption = "&Go"}), typed_(typed) {
        // The value -1 stands for a click and cannot be mistaken for a typed character.
        Command1.Click = [this] { typed_.push_back(-1); };
    }
    platform::CommandButton Command1;

protected:
    bool hasKeyPress() const override { return true; }
    void Form_KeyPress(int16_t& KeyAscii) override { typed_.push_back(KeyAscii); }

private:
    std::vector<int>& typed_;
};

} // namespace

TEST(WindowRules, KeyPreviewShowsTypedCharactersBeforeTheFocusedControl) {
    for (const bool preview : {true, false}) {
        Rig rig;
        std::vector<int> typed;
        // Declared after the rig and the vector it refers to, so it is destroyed before both.
        KeyForm form(rig.app, preview, typed);
        rig.event([&] { form.Show(); });
        QCoreApplication::processEvents();
        // The keys below go straight to the button's widget, so the test first makes sure that it
        // really has the focus.
        ASSERT_EQ(QApplication::focusWidget(), widgets::widget(form.Command1));
        QTest::keyClick(widgets::widget(form.Command1), Qt::Key_X);
        QTest::keyClick(widgets::widget(form.Command1), Qt::Key_Space); // presses the button too
        QTest::keyClick(widgets::widget(form.Command1), Qt::Key_Left);  // types nothing
        // With preview the form sees the space before the button acts on it, so ' ' precedes -1.
        // Without preview the form sees no character, and only the click is recorded.
        const std::vector<int> expected = preview ? std::vector<int>{'x', ' ', -1} : std::vector<int>{-1};
        EXPECT_EQ(typed, expected) << (preview ? "KeyPreview" : "no KeyPreview");
    }
}

namespace {

// A fixed-dialog window at 100, 100 pixels with a client area of 200 x 120, with or without a caption.
class DialogForm : public platform::Form {
public:
    // Positions and sizes are in units of 15 to the pixel: 1500 is 100 pixels, 3000 is 200 and
    // 1800 is 120.
    DialogForm(platform::Application& app, const std::string& caption)
        : Form(app, "D",
               {.caption = caption,
                .borderStyle = platform::BorderStyle::FixedDialog,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .clientLeft = 1500,
                .clientTop = 1500,
                .clientWidth = 3000,
                .clientHeight = 1800,
                .backColor = 0x00FF0000}) {}
};

} // namespace

TEST(WindowFrames, AFixedDialogWithoutTitleBarDrawsARaisedEdgeAroundItsClientArea) {
    Rig rig;
    DialogForm bare(rig.app, "");
    rig.event([&] { bare.Show(); });
    ASSERT_TRUE(bare.loaded());
    QWidget* window = widgets::window(bare);
    // The edge is 3 pixels wide on each side: 100 - 3 = 97, 200 + 6 = 206 and 120 + 6 = 126.
    EXPECT_EQ(window->geometry(), QRect(97, 97, 206, 126)) << "the window grows by the edge";
    EXPECT_EQ(widgets::clientArea(bare)->mapToGlobal(QPoint(0, 0)), QPoint(100, 100))
        << "the client keeps its place";
    EXPECT_EQ(widgets::clientArea(bare)->size(), QSize(200, 120));
    EXPECT_EQ(bare.Width(), 206 * 15);
    EXPECT_EQ(bare.Height(), 126 * 15);
    EXPECT_EQ(testing_support::drawnEdgeOf(*window, 3), testing_support::RaisedDialogEdge);
    // Equal minimum and maximum sizes leave the window manager no room to resize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "and cannot be resized";

    // With a title bar the window manager draws the frame: the window is the client area alone.
    DialogForm titled(rig.app, "titled");
    rig.event([&] { titled.Show(); });
    ASSERT_TRUE(titled.loaded());
    EXPECT_EQ(widgets::window(titled)->size(), QSize(200, 120));
    // Samples the leftmost column halfway down, where a drawn edge would show instead of the
    // background. The colour 0x00FF0000 keeps blue in its high byte, so it appears as pure blue.
    EXPECT_EQ(widgets::window(titled)->grab().toImage().pixelColor(0, 60), QColor(0, 0, 255));
}

TEST(WindowRules, ShowBringsBackAMinimisedWindowOnlyWhenItHasNoMinimiseBox) {
    Rig rig;
    DialogForm noBox(rig.app, "no box");
    rig.event([&] {
        rig.A.Show();
        noBox.Show();
    });
    // The casts give both list elements one pointer type, which the loop needs to deduce its
    // range.
    for (platform::Form* form :
         {static_cast<platform::Form*>(&rig.A), static_cast<platform::Form*>(&noBox)}) {
        ASSERT_TRUE(form->loaded()) << form->name();
        // Set on the Qt window itself, as when the user minimises it, so the toolkit's Show is
        // what may undo it.
        widgets::window(*form)->setWindowState(Qt::WindowMinimized);
        rig.event([&] { form->Show(); });
    }
    EXPECT_TRUE(widgets::window(rig.A)->isMinimized()) << "a window with the box stays as the user left it";
    EXPECT_FALSE(widgets::window(noBox)->isMinimized());
    // Activation arrives through the event queue, so the active window can be checked only after
    // the queue has run.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), widgets::window(noBox));
}
