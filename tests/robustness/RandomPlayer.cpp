/*
 * Draws one user action at a time from a seeded engine and carries it out on the live program
 * through Qt mouse and key events, menu commands, window closes and the virtual clock. newRun()
 * picks the weights, play() uses them to choose an action, and the helper that acts returns a Step
 * telling the caller what was done. The engine carries over from run to run, so adding, dropping
 * or reordering a draw changes everything a seed plays after it.
 */
#include "tests/robustness/RandomPlayer.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <vector>

namespace widgets = platform::widgets;

namespace robustness {

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Keys that type nothing, access keys of the windows' buttons and menus, and control characters.
const Key OtherKeys[] = {
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_F5, Qt::NoModifier, "F5"},
    {Qt::Key_Shift, Qt::NoModifier, "Shift"},
    {Qt::Key_Control, Qt::NoModifier, "Ctrl"},
    {Qt::Key_R, Qt::AltModifier, "Alt+R"},
    {Qt::Key_S, Qt::AltModifier, "Alt+S"},
    {Qt::Key_I, Qt::AltModifier, "Alt+I"},
    {Qt::Key_A, Qt::AltModifier, "Alt+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_7, Qt::NoModifier, "7"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
};

// Brings a window to the front and gives it the focus, as a click on it would.
void activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // Activation is delivered through events; without this turn the click or key that follows
    // could arrive before the window counts as active.
    QCoreApplication::processEvents();
}

std::string at(QPoint p) {
    return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
}

} // namespace

RandomPlayer::RandomPlayer(uint32_t seed) : engine_(seed) {}

// Call before the first play(): the default temperament has longestWaitMs 0, and below() takes a
// remainder by it.
std::string RandomPlayer::newRun() {
    // The five shares of a row add up to less than 1000, 806 for calm and 904 for keen; play()
    // spends the rest on system unloads and more waiting.
    static const Temperament temperaments[] = {
        // long waits and few commands: games run to their time-out
        {"calm", 450, 250, 100, 4, 2, 75, 8000},
        // the menu and the close boxes all the time
        {"busy", 300, 250, 200, 80, 25, 50, 1500},
        // after every creature, with short waits: levels go up
        {"keen", 300, 550, 50, 3, 1, 90, 400},
        {"plain", 350, 300, 150, 25, 10, 60, 3000},
    };
    temperament_ = temperaments[below(std::size(temperaments))];
    return temperament_.name;
}

// Needs at least one loaded form, as below(0) would divide by zero; play() checks anyFormLoaded()
// first.
platform::Form& RandomPlayer::anyLoaded(testing_support::GameRig& rig) {
    std::vector<platform::Form*> loaded;
    for (platform::Form* form : rig.program.forms())
        if (form->loaded())
            loaded.push_back(form);
    return *loaded.at(below(static_cast<uint32_t>(loaded.size())));
}

Step RandomPlayer::play(testing_support::GameRig& rig) {
    if (!rig.program.anyFormLoaded())
        return passTime(rig);
    const Temperament& t = temperament_;
    // A player in front of the idle board soon wants a game.
    if (rig.board.loaded() && rig.program.module1.avvio != 1 && chance(3))
        return command(rig, "Nuovo gioco");
    // The shares lie end to end, and a share is subtracted only after its test failed, so roll
    // cannot wrap below zero. With plain, 700 fails time (350), leaves 350, fails click (300),
    // leaves 50 and falls within type (150).
    uint32_t roll = below(1000);
    if (roll < t.time)
        return passTime(rig);
    // The fallback can pick the board as well: with the board and one other form loaded, the board
    // gets 60 + 20 = 80 percent of these clicks.
    if ((roll -= t.time) < t.click)
        return click(rig, rig.board.loaded() && chance(60) ? rig.board : anyLoaded(rig));
    if ((roll -= t.click) < t.type)
        return type(anyLoaded(rig));
    if ((roll -= t.type) < t.menu)
        return rig.board.loaded() ? command(rig) : passTime(rig);
    if ((roll -= t.menu) < t.close)
        return closeBox(rig, anyLoaded(rig));
    if ((roll -= t.close) < 2)
        return systemUnload(rig);
    return passTime(rig);
}

Step RandomPlayer::passTime(testing_support::GameRig& rig) {
    // Of 100 values, 25 run to the next tick, 30 wait up to 200 ms, 37 up to the temperament's
    // limit and 8 up to 20 s. The added 1 keeps a wait from being zero.
    const uint32_t kind = below(100);
    if (kind < 25) {
        const bool ticked = rig.clock.advanceToNextTick(60000);
        return {ticked ? "to the next tick" : "no tick due within 60 s"};
    }
    const uint32_t ms = kind < 55   ? 1 + below(200)
                        : kind < 92 ? 1 + below(temperament_.longestWaitMs)
                                    : 1 + below(20000);
    rig.clock.advance(ms);
    return {"wait " + std::to_string(ms) + " ms"};
}

Step RandomPlayer::click(testing_support::GameRig& rig, platform::Form& form) {
    QWidget* window = widgets::window(form);
    QWidget* client = widgets::clientArea(form);
    activate(window);
    // On the board, mostly where the creatures come up, whether one is shown there or not.
    QPoint p(static_cast<int>(below(static_cast<uint32_t>(client->width()))),
             static_cast<int>(below(static_cast<uint32_t>(client->height()))));
    if (&form == &rig.board && chance(temperament_.slotAimPercent)) {
        const std::vector<int16_t> shown = rig.shownSlots();
        // The fallback draws from all eight slots, shown ones too: with two shown, a shown slot is
        // the target in 70 + 30 * 2/8 = 77.5 percent of cases.
        const int16_t slot = !shown.empty() && chance(70) ? shown[below(static_cast<uint32_t>(shown.size()))]
                                                          : static_cast<int16_t>(below(8));
        const QRect r = widgets::widget(rig.board.Picture1(slot))->geometry();
        p = r.topLeft() + QPoint(static_cast<int>(below(static_cast<uint32_t>(r.width()))),
                                 static_cast<int>(below(static_cast<uint32_t>(r.height()))));
    }
    // The hit is worked out before the click is sent, since handling the click may change which
    // slots are shown. A point that was not aimed at a slot can still be a hit; a hidden or
    // disabled slot leaves hitSlot empty.
    Step step{"click " + form.name() + " at " + at(p)};
    if (&form == &rig.board)
        for (int16_t i = 0; i < 8; ++i) {
            const platform::PictureBox& slot = rig.board.Picture1(i);
            if (slot.Visible() && slot.Enabled() && widgets::widget(slot)->geometry().contains(p)) {
                step.hitSlot = i;
                step.description += " on the creature in slot " + std::to_string(i);
            }
        }
    // The click goes to the top-level window, not to a chosen widget, so p is mapped from client
    // to window coordinates and Qt finds the widget under it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, client->mapTo(window, p));
    return step;
}

Step RandomPlayer::type(platform::Form& form) {
    QWidget* window = widgets::window(form);
    activate(window);
    Key key{};
    const uint32_t kind = below(100);
    if (kind < 15) {
        key = {Qt::Key_Return, Qt::NoModifier, "Enter"};
    } else if (kind < 30) {
        key = {Qt::Key_Escape, Qt::NoModifier, "Esc"};
    } else if (kind < 50) {
        static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                              "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                              "S", "T", "U", "V", "W", "X", "Y", "Z"};
        const uint32_t letter = below(26);
        key = {static_cast<Qt::Key>(Qt::Key_A + letter), Qt::NoModifier, letters[letter]};
    } else {
        key = OtherKeys[below(std::size(OtherKeys))];
    }
    QTest::keyClick(window->windowHandle(), key.key, key.modifiers);
    return {std::string("key ") + key.name + " on " + form.name()};
}

Step RandomPlayer::command(testing_support::GameRig& rig) {
    const uint32_t kind = below(100);
    return command(rig, kind < 45   ? "Nuovo gioco"
                        : kind < 70 ? "&Istruzioni"
                        : kind < 95 ? "&About"
                                    : "Esci");
}

Step RandomPlayer::command(testing_support::GameRig& rig, const char* caption) {
    Step step{std::string("menu ") + caption};
    // Compared as text, since comparing the bare pointers would compare addresses.
    step.endsAtOnce = std::string(caption) == "Esci";
    rig.menu(caption);
    return step;
}

Step RandomPlayer::closeBox(testing_support::GameRig& rig, platform::Form& form) {
    Step step{"Alt+F4 on " + form.name()};
    // Set by identity, so closing another window is not marked as ending the program.
    step.endsAtOnce = &form == &rig.board;
    widgets::window(form)->close();
    return step;
}

Step RandomPlayer::systemUnload(testing_support::GameRig& rig) {
    const int16_t mode = chance(50) ? platform::AppWindows : platform::FromTaskManager;
    rig.program.unloadAll(mode);
    return {mode == platform::AppWindows ? "log-off" : "task manager ends the program"};
}

} // namespace robustness
