/*
 * Starts the program and checks its splash window: where it lies, what it draws, which keys end
 * the program and how it gives way to the board. Each test builds a Started, whose constructor
 * runs the program's start, so the splash timer is already counting when the test begins. Left
 * alone, the splash shows the board after 2500 ms of virtual time and then unloads; a typed
 * character unloads it first, and the program ends without a board. Positions are compared in
 * client-area pixels, the same coordinates as in the grabbed images.
 */
#include "assets/Pictures.h"
#include "platform/QtGraphics.h"
#include "platform/Widgets.h"
#include "tests/support/Decorations.h"
#include "tests/support/GameRig.h"
#include "tests/support/Lettering.h"
#include "tests/support/Pixels.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>
#include <tuple>

namespace widgets = platform::widgets;

using testing_support::countColour;
using testing_support::GameRig;

namespace {

// Runs a check at the moment a watched window is hidden, which is when its form unloads.
class OnHide : public QObject {
public:
    // The window must exist by now and the watcher must live until the hiding is expected, since
    // Qt drops an event filter when its object is destroyed.
    OnHide(QWidget* window, std::function<void()> check) : check_(std::move(check)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            check_();
        // False lets the event travel on to the window, so watching does not change how it closes.
        return false;
    }

private:
    std::function<void()> check_;
};

// The program just started: the splash on screen.
struct Started : GameRig {
    // The form object stays valid after the splash unloads, so loaded() can be asked at any time
    // during a test.
    game::frmintro& splash = program.frmintro;
    Started() { program.start(); }

    // Where a control of the splash lies in its client area, in pixels.
    QRect inClient(const platform::Control& control) const {
        // Maps through however many parents lie between the control and the client area, which
        // must be one of them.
        QWidget* widget = widgets::widget(control);
        return QRect(widget->mapTo(widgets::clientArea(splash), QPoint(0, 0)), widget->size());
    }
};

std::vector<QWidget*> visibleWindows() {
    std::vector<QWidget*> shown;
    // Covers the top-level widgets of the whole process, so a stray window outside the splash and
    // the board would be found too.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown.push_back(widget);
    return shown;
}

} // namespace

TEST(Splash, AloneOnScreenWhereItsDefinitionPutsIt) {
    Started rig;
    ASSERT_TRUE(rig.splash.loaded());
    QWidget* window = widgets::window(rig.splash);
    EXPECT_EQ(visibleWindows(), std::vector<QWidget*>{window});
    EXPECT_EQ(widgets::clientArea(rig.splash)->mapToGlobal(QPoint(0, 0)), QPoint(315, 275));
    EXPECT_EQ(widgets::clientArea(rig.splash)->size(), QSize(559, 338));
    EXPECT_EQ(testing_support::decorationsOf(*window), testing_support::Decorations{})
        << "no title bar, no taskbar button, no resizing";
    // The edge is 3 pixels wide on every side: 315 - 3 = 312 and 275 - 3 = 272, 559 + 6 = 565 and
    // 338 + 6 = 344.
    EXPECT_EQ(window->geometry(), QRect(312, 272, 565, 344))
        << "the fixed-dialog edge around the client area";
    EXPECT_EQ(testing_support::drawnEdgeOf(*window, 3), testing_support::RaisedDialogEdge);
    EXPECT_EQ(rig.activeWindow(), window);
    EXPECT_EQ(QApplication::focusWidget(), window) << "no control takes the focus";
    EXPECT_TRUE(rig.splash.Timer1.running());
    // This variable stays empty until the game's code assigns it, so it tells whether any of that
    // code has run.
    EXPECT_TRUE(rig.program.module1.mancanti.isEmpty()) << "no code of the game ran";
}

TEST(Splash, LeftAloneItHandsOverToTheIdleBoardAfterTwoAndAHalfSeconds) {
    Started rig;
    QWidget* client = widgets::clientArea(rig.splash);
    for (const QPoint place : {QPoint(5, 5), QPoint(100, 60), QPoint(100, 200), QPoint(300, 320)}) {
        // The click goes to the control under the point, or to the bare client area, as a real
        // click would. The point is then converted to that widget's own coordinates.
        QWidget* under = client->childAt(place) ? client->childAt(place) : client;
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(client, place));
    }
    rig.clock.advance(2499);
    EXPECT_TRUE(rig.splash.loaded()) << "clicks do nothing";
    EXPECT_FALSE(rig.board.loaded());

    bool boardUpWhenSplashWent = false;
    // Turns null when Qt destroys the window, so it can be tested later without touching a dead
    // object.
    const QPointer<QWidget> window = widgets::window(rig.splash);
    // Must be in place before the last millisecond passes, because the hand-over happens inside
    // that advance. The check records the state at the instant the splash hides: the board has to
    // be up first, or the program would for a moment have no window.
    OnHide watch(window, [&] {
        boardUpWhenSplashWent =
            rig.board.loaded() && widgets::window(rig.board)->isVisible() && !rig.program.ended();
    });
    rig.clock.advance(1);
    EXPECT_TRUE(boardUpWhenSplashWent) << "a window is loaded and on screen throughout";
    EXPECT_FALSE(rig.splash.loaded());
    ASSERT_TRUE(rig.board.loaded());
    // Deferred deletions wait for an event loop, which does not run here, so they are carried out
    // by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(visibleWindows(), std::vector<QWidget*>{widgets::window(rig.board)});
    EXPECT_EQ(rig.activeWindow(), widgets::window(rig.board));

    rig.expectBoardCentred();
    EXPECT_EQ(rig.program.module1.avvio, 0);
    EXPECT_EQ(rig.statusPanel(), testing_support::StartingPanel);

    // Four times the life of the splash, so a timer that was still repeating would show itself.
    rig.clock.advance(10000);
    EXPECT_EQ(rig.clock.activeTimers(), 0u) << "the board is idle and the splash's timer gone";
    EXPECT_FALSE(rig.splash.loaded()) << "the splash never returns";
    EXPECT_TRUE(rig.shownSlots().empty());
    EXPECT_FALSE(rig.program.ended());
    EXPECT_TRUE(rig.boxes.shown.empty());
}

TEST(Splash, ACharacterEndsTheProgramOtherKeysLeaveItUp) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool typesACharacter;
    } keys[] = {
        {"a", Qt::Key_A, {}, true},
        {"Shift+A", Qt::Key_A, Qt::ShiftModifier, true},
        {"7", Qt::Key_7, {}, true},
        {"comma", Qt::Key_Comma, {}, true},
        {"Space", Qt::Key_Space, {}, true},
        {"Enter", Qt::Key_Return, {}, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Escape", Qt::Key_Escape, {}, true},
        {"Backspace", Qt::Key_Backspace, {}, true},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, true},
        {"Left", Qt::Key_Left, {}, false},
        {"Down", Qt::Key_Down, {}, false},
        {"F1", Qt::Key_F1, {}, false},
        {"F10", Qt::Key_F10, {}, false},
        {"Shift", Qt::Key_Shift, {}, false},
        {"Ctrl", Qt::Key_Control, {}, false},
        {"Alt", Qt::Key_Alt, {}, false},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        // Each key needs its own program, as a character ends it.
        Started rig;
        // The key arrives with 1500 ms still to go. The waits below add up to exactly that, so a
        // key that restarted the timer would be noticed.
        rig.clock.advance(1000);
        // Sent to the window itself, since no control of the splash takes the focus.
        QTest::keyClick(widgets::window(rig.splash), key.key, key.modifiers);
        if (key.typesACharacter) {
            EXPECT_FALSE(rig.splash.loaded());
            EXPECT_TRUE(rig.program.ended());
            EXPECT_TRUE(rig.exit.statuses.empty()) << "a natural end, not an immediate one";
            EXPECT_TRUE(rig.boxes.shown.empty()) << "no Terminate box: the board was never made";
            // Runs past the 2500 ms mark, where the hand-over would have come, to show that ending
            // the program cancelled it.
            rig.clock.advance(5000);
            EXPECT_FALSE(rig.board.loaded()) << "the board is never shown";
        } else {
            EXPECT_TRUE(rig.splash.loaded());
            rig.clock.advance(1499);
            EXPECT_TRUE(rig.splash.loaded());
            EXPECT_FALSE(rig.board.loaded());
            rig.clock.advance(1);
            EXPECT_FALSE(rig.splash.loaded());
            EXPECT_TRUE(rig.board.loaded()) << "the hand-over comes 2.5 s after the start";
            EXPECT_FALSE(rig.program.ended());
        }
    }
}

TEST(Splash, PixelsOfTheBackdropTitlesAndLogo) {
    Started rig;
    ASSERT_TRUE(rig.splash.loaded());
    const QImage shot = widgets::clientArea(rig.splash)->grab().toImage();
    // Fatal on failure, because the pixel positions below hold only for an image of this size.
    ASSERT_EQ(shot.size(), QSize(559, 338));
    const QColor black(0, 0, 0), red(255, 0, 0), grey(128, 128, 128), white(255, 255, 255);

    for (const QPoint place : {QPoint(30, 20), QPoint(540, 20), QPoint(540, 200), QPoint(300, 290)})
        EXPECT_EQ(shot.pixelColor(place), black) << "the backdrop at " << place.x() << "," << place.y();

    // Shape1 lies 8 pixels higher than its top in the frame: the frame reaches above the client area.
    const QRect shape = rig.inClient(rig.splash.Shape1);
    ASSERT_EQ(shape, QRect(70, 41, 435, 99));
    // The points lie 2 pixels inside the left and right edges and 1 or 2 inside the bottom and
    // top, within the thickness of the border.
    for (const QPoint place : {QPoint(72, 43), QPoint(72, 90), QPoint(502, 90), QPoint(287, 138)})
        EXPECT_EQ(shot.pixelColor(place), red) << "Shape1's border at " << place.x() << "," << place.y();
    EXPECT_EQ(shot.pixelColor(77, 60), black) << "inside the border";

    // The title labels at their definition's size, their captions centred in them and so in the frame.
    const QRect title = rig.inClient(rig.splash.Label2);
    const QRect maker = rig.inClient(rig.splash.lblCompanyProduct);
    EXPECT_EQ(title, QRect(84, 48, 409, 56));
    EXPECT_EQ(maker, QRect(84, 97, 409, 36));
    // The frame's middle is 70 + 435 / 2 = 287.5 and that of both labels 84 + 409 / 2 = 288.5. The
    // tolerance of 2 covers this pixel and the uneven margins of the letters.
    const double frameMiddle = shape.left() + shape.width() / 2.0;
    for (const auto& [area, colour, what] : {std::tuple{title, QColor(255, 255, 0), "GRUNDELMOX"},
                                             std::tuple{maker, QColor(0, 0, 255), "ZORMITT"}}) {
        const QRect text = testing_support::boundsOfColour(shot, area, colour);
        EXPECT_NEAR(text.left() + text.width() / 2.0, frameMiddle, 2.0) << what << " centred in the frame";
    }
    // Takes 5 pixels off each side, leaving x from 75 to 499 and y from 46 to 134. The title ends
    // at x 492 and the lower label at y 132, so both fit.
    const QRect insideBorder = shape.adjusted(5, 5, -5, -5);
    EXPECT_TRUE(insideBorder.contains(title)) << "the title boxes lie inside Shape1's border";
    EXPECT_TRUE(insideBorder.contains(maker));
    // More than half of the box must be grey, which shows that the label fills its background and
    // is not see-through over the black.
    EXPECT_GT(countColour(shot, title, grey), title.width() * title.height() / 2);
    EXPECT_GT(countColour(shot, title, QColor(255, 255, 0)), 300) << "GRUNDELMOX in yellow";
    EXPECT_GT(countColour(shot, maker, grey), maker.width() * maker.height() / 2);
    EXPECT_GT(countColour(shot, maker, QColor(0, 0, 255)), 100) << "ZORMITT in blue";
    // The boxes overlap in rows 97 to 103. Black in the top row of the lower one is therefore its
    // border painted over the grey of the upper one.
    EXPECT_LT(maker.top(), title.bottom());
    EXPECT_EQ(shot.pixelColor(maker.center().x(), maker.top()), black) << "its border, in front of Label2";

    // The logo at its own size, in front of Label1 where they overlap.
    const QRect logo(14, 167, 210, 104);
    EXPECT_EQ(rig.inClient(rig.splash.Image2), logo);
    EXPECT_TRUE(logo.intersects(rig.inClient(rig.splash.Label1)));
    const QImage picture = platform::toQImage(assets::logoPicture());
    ASSERT_EQ(picture.size(), logo.size());
    // Every pixel of the logo is compared, including the part shared with Label1 (x 196 to 223, y
    // 223 to 255), so a label drawn in front would show up as differences.
    int differing = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            differing += shot.pixelColor(logo.left() + x, logo.top() + y) != picture.pixelColor(x, y);
    EXPECT_EQ(differing, 0) << "pixels of the logo drawn otherwise";
    // Only the upper half of the logo, 52 of its 104 rows, is searched for white.
    EXPECT_GT(countColour(shot, QRect(14, 167, 210, 52), white), 500) << "the white lettering";
}

TEST(Splash, LabelsShowTheirCaptionsInTheirFonts) {
    Started rig;
    // The rows give caption and font but no colour; the colours of the two title labels are
    // checked on the grabbed pixels in the test above.
    const testing_support::LabelLook rows[] = {
        {rig.splash.lblCompanyProduct, "ZORMITT", {"Liberation Sans", 27, true}},
        {rig.splash.Label2, "GRUNDELMOX", {"Liberation Sans", 48, true}},
        {rig.splash.Label1, "!!  attendere  !!", {"P052", 21, true}},
        {rig.splash.lblWarning,
         "Warning:when this program is bad running the orbita of pianeta rischia di to be deviata.",
         {"Liberation Sans", 11, false}},
        {rig.splash.lblVersion, "Versione 2.00", {"Liberation Sans", 16, true}},
        {rig.splash.lblPlatform, "PIATTAFORMA:Windows nove otto e successivi", {"Liberation Sans", 13, true}},
    };
    for (const auto& row : rows)
        testing_support::expectLabelLooks(row);
    // Labels without AutoSize keep their size; the others keep their left and top.
    EXPECT_EQ(rig.inClient(rig.splash.Label1), QRect(196, 223, 201, 33));
    EXPECT_EQ(rig.inClient(rig.splash.lblWarning), QRect(10, 312, 545, 21));
    // For the two labels that size themselves only the corner is fixed; their width and height
    // come from the caption and the font.
    EXPECT_EQ(rig.inClient(rig.splash.lblVersion).topLeft(), QPoint(416, 240));
    EXPECT_EQ(rig.inClient(rig.splash.lblPlatform).topLeft(), QPoint(147, 144));
}
