/*
 * Checks the rules of the running game around every step of a test. before() takes a snapshot, the
 * step runs, and after() compares the new state with the snapshot and returns the rules that were
 * broken, as text. Faults that show only in the middle of a step, such as a tick on an unloaded
 * window, are collected by hooks on the timers and message boxes and handed over by the next
 * after(). What a single step cannot show, such as whether the board has ever been on screen, is
 * kept in members from step to step.
 */
#include "tests/robustness/PlayWatch.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QWidget>

namespace widgets = platform::widgets;

namespace robustness {

namespace {

// Compared with the text of a box exactly, so this must match the program's own string to the
// letter, the missing blank after the full stop included.
const std::string TerminateText = "stai per uscire dal programma.continuare?";
const std::string SysInfoText = "System Information Is Unavailable At This Time";

// What a label shows for a value: its text, or whenEmpty while nothing has been assigned to it
// yet.
std::string shown(const platform::Variant& value, const char* whenEmpty) {
    return value.isEmpty() ? whenEmpty : value.text();
}

// Records a broken rule and goes on, so one step can report several. The rule's text is built by
// the caller even when the rule holds, so it must not touch anything that might be absent.
void expect(bool holds, std::vector<std::string>& broken, const std::string& rule) {
    if (!holds)
        broken.push_back(rule);
}

// The form's name is needed because three forms each have a Timer1.
std::string nameOf(const platform::Timer& timer) {
    return timer.form().name() + "." + timer.name();
}

} // namespace

// The hooks set here capture this, so the PlayWatch must stay where it is and outlive any tick or
// message box of the rig.
PlayWatch::PlayWatch(testing_support::GameRig& rig) : rig_(rig) {
    game::Program& p = rig.program;
    for (platform::Timer* timer :
         {&p.frmprincipale.Tmrclear, &p.frmprincipale.Tmrgioco, &p.frmprincipale.Tmrsec,
          &p.frmprincipale.Timer1, &p.frmcont.Timer1, &p.frmintro.Timer1})
        watchTimer(*timer);
    // Runs while the box is up, since by the time after() looks, the windows may have changed.
    rig.boxes.whileShown = [this] {
        // Relies on the box having been added to shown before the hook is called.
        const testing_support::ShownBox& box = rig_.boxes.shown.back();
        if (box.text == TerminateText && rig_.program.anyFormLoaded())
            tickFaults_.push_back("the Terminate box came while a window was still loaded");
    };
}

// Puts a check in front of the timer's own handler. Watching a timer twice would wrap it twice and
// list it twice, which would upset the count in checkTimers.
void PlayWatch::watchTimer(platform::Timer& timer) {
    timers_.push_back(&timer);
    // The old handler is copied into the lambda before the assignment replaces it, so the game's
    // own code still runs.
    timer.Tick = [this, &timer, handler = timer.Tick] {
        const std::string name = nameOf(timer);
        // Checked before the handler runs, because a handler may itself disable its timer or
        // unload its window.
        if (!timer.form().loaded())
            tickFaults_.push_back(name + " ticked while its window was unloaded");
        else if (!timer.Enabled())
            tickFaults_.push_back(name + " ticked while disabled");
        if (handler)
            handler();
    };
}

// Copies the values that a step can change. The board's window is kept as a pointer for comparison
// only, as it may be gone by the time of after().
PlayWatch::Snapshot PlayWatch::snapshot() const {
    const game::Program& p = rig_.program;
    Snapshot s;
    s.boardLoaded = p.frmprincipale.loaded();
    s.boardWindow = widgets::window(p.frmprincipale);
    s.punti = p.module1.punti;
    s.mancanti = p.module1.mancanti;
    s.secondi = p.module1.secondi;
    s.livello = p.module1.livello;
    s.countdownLoaded = p.frmcont.loaded();
    s.splashLoaded = p.frmintro.loaded();
    // The labels are read only from a loaded board; otherwise the two texts stay empty.
    if (s.boardLoaded) {
        s.lblsec = p.frmprincipale.Lblsec.Caption();
        s.lbllevel = p.frmprincipale.Lbllevel.Caption();
    }
    return s;
}

// Must be called just before each step, or after() compares with an older state.
void PlayWatch::before() {
    before_ = snapshot();
    // Noted here as well as in checkBoard, because a step that ends the program skips checkBoard.
    boardEverShown_ = boardEverShown_ || before_.boardLoaded;
}

// Starts with the faults the hooks collected during the step. The end and the windows are checked
// after every step, the rest only while the program still runs.
std::vector<std::string> PlayWatch::after(const Step& step) {
    std::vector<std::string> broken = std::move(tickFaults_);
    // A moved-from vector has no guaranteed content, so it is cleared before the next step adds to
    // it.
    tickFaults_.clear();
    checkEnd(step, broken);
    checkWindows(broken);
    if (!rig_.program.ended()) {
        checkBoard(step, broken);
        checkCountdown(broken);
        checkTimers(broken);
    }
    return broken;
}

// Sorts the state after a step into three cases: an end at once, a natural end because no window
// is left, or a program still running. Each allows its own number of Terminate boxes and exit
// statuses.
void PlayWatch::checkEnd(const Step& step, std::vector<std::string>& broken) {
    const game::Program& p = rig_.program;
    int terminateBoxes = 0;
    // Counted afresh from the whole list of boxes, so a box seen in two calls is not added twice.
    reached_.sysInfoBoxes = 0;
    for (const testing_support::ShownBox& box : rig_.boxes.shown) {
        if (box.text == TerminateText) {
            ++terminateBoxes;
            expect(box.title == "Uscita" && box.flags == 64, broken,
                   "the Terminate box has its title and icon");
        } else if (box.text == SysInfoText) {
            ++reached_.sysInfoBoxes;
        } else {
            broken.push_back("an unexpected message box: " + box.text);
        }
    }
    expect(terminateBoxes <= 1, broken, "Terminate runs at most once");

    if (step.endsAtOnce) {
        // Comparing with a list of one 0 checks two things: the exit happened exactly once, and
        // with status 0.
        expect(p.ended() && rig_.exit.statuses == std::vector<int>{0}, broken,
               "this step ends the program at once, and only once");
        expect(terminateBoxes == 0, broken, "an immediate end runs no Terminate");
        // Adds 1 only if the program did end, so a failed step does not count as reached.
        reached_.immediateEnds += p.ended();
    } else if (!p.anyFormLoaded()) {
        expect(p.ended(), broken, "with no window loaded after the handler, the program ends");
        expect(rig_.exit.statuses.empty(), broken, "a natural end is no immediate end");
        expect(terminateBoxes == (boardEverShown_ ? 1 : 0), broken,
               boardEverShown_ ? "the natural end of a run that showed the board shows the Terminate box once"
                               : "a run that never showed the board ends without the Terminate box");
        ++(boardEverShown_ ? reached_.naturalEndsWithBox : reached_.naturalEndsWithoutBox);
    } else {
        // Names the loaded windows, so that a wrong end tells which of them should have kept the
        // program alive.
        std::string loaded;
        for (const platform::Form* form : p.forms())
            if (form->loaded())
                loaded += " " + form->name();
        expect(!p.ended(), broken, "the program ended while these windows were loaded:" + loaded);
        expect(rig_.exit.statuses.empty(), broken, "no immediate end happened");
        expect(terminateBoxes == 0, broken, "no Terminate box while the program runs");
    }
}

void PlayWatch::checkWindows(std::vector<std::string>& broken) const {
    int loaded = 0;
    for (const platform::Form* form : rig_.program.forms()) {
        if (form->loaded()) {
            ++loaded;
            // The pointer is tested first, so a loaded form without a window is reported and not
            // dereferenced.
            expect(widgets::window(*form) && widgets::window(*form)->isVisible(), broken,
                   form->name() + " is loaded and on screen");
        } else {
            expect(!widgets::window(*form), broken, form->name() + " has no window while unloaded");
        }
    }
    // The loop above starts from the forms; this count starts from the screen and so finds windows
    // that belong to no form. Open menus are popups and do not count.
    int visible = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        visible += w->isVisible() && w->windowType() != Qt::Popup;
    expect(visible == loaded, broken,
           "one window on screen per loaded form: " + std::to_string(visible) + " on screen, " +
               std::to_string(loaded) + " loaded");
}

// Compares labels, slots and timers with the values in module1, then the change since before()
// with what the step was. The second half needs the same board before and after, hence the early
// return for a reloaded one.
void PlayWatch::checkBoard(const Step& step, std::vector<std::string>& broken) {
    game::frmprincipale& b = rig_.board;
    const game::Module1& m = rig_.program.module1;
    // Remembered for the rest of the run, so a splash that comes back many steps later is still
    // caught.
    if (before_.splashLoaded && !rig_.program.frmintro.loaded())
        splashGone_ = true;
    if (rig_.program.frmintro.loaded()) {
        expect(!splashGone_, broken, "the splash never comes back");
        expect(!b.loaded() && !rig_.program.frmcont.loaded(), broken,
               "nothing but the splash before the hand-over");
    }
    if (!b.loaded()) {
        for (int16_t i = 0; i < 8; ++i)
            expect(!widgets::widget(b.Picture1(i)), broken, "no slot widget while the board is unloaded");
        return;
    }
    boardEverShown_ = true;
    // A different window pointer means that the board was unloaded and loaded again within one
    // step, which the loaded flags alone would not show.
    const bool reloaded = !before_.boardLoaded || before_.boardWindow != widgets::window(b);

    for (int16_t i = 0; i < 8; ++i) {
        const platform::PictureBox& slot = b.Picture1(i);
        const std::string name = "Picture1(" + std::to_string(i) + ")";
        expect(slot.Visible() == slot.Enabled(), broken, name + " is shown exactly when it is enabled");
        // isVisibleTo asks about the slot relative to the board's client area, so the answer does
        // not depend on whether the window itself is on screen.
        expect(widgets::widget(slot)->isVisibleTo(widgets::clientArea(b)) == slot.Visible() &&
                   widgets::widget(slot)->isEnabled() == slot.Enabled(),
               broken, name + "'s widget shows its Visible and Enabled");
    }

    // Before the first hit punti may still be empty, and the label then shows 0.
    expect(b.Lblpoint.Caption() == shown(m.punti, "0"), broken,
           "Lblpoint \"" + b.Lblpoint.Caption() + "\" shows punti " + m.punti.text());
    expect(b.lblfrobb.Caption() == m.mancanti.text(), broken,
           "lblfrobb \"" + b.lblfrobb.Caption() + "\" shows mancanti " + m.mancanti.text());
    expect(b.Lbllevel.Caption() == std::to_string(m.livello), broken,
           "Lbllevel \"" + b.Lbllevel.Caption() + "\" shows livello " + std::to_string(m.livello));
    // Without a banner the label holds one blank, not an empty text.
    const std::string banner = b.Timer1.Enabled() ? "Livello " + std::to_string(m.livello) : " ";
    expect(b.Lblliv.Caption() == banner, broken,
           "Lblliv \"" + b.Lblliv.Caption() + "\" is the banner exactly while its timer runs");
    // A level-up sets secondi to 60, but the label may keep the old seconds until it is next
    // written. With 37 on the label and 60 in secondi, the flag lets the difference pass until the
    // label changes or the board is reloaded.
    if (reloaded || b.Lblsec.Caption() != before_.lblsec)
        levelUpSinceClockShown_ = false;
    // Comes after the reset above, so a step that changes both labels leaves the flag set.
    if (!reloaded && b.Lbllevel.Caption() != before_.lbllevel)
        levelUpSinceClockShown_ = true;
    expect(b.Lblsec.Caption() == shown(m.secondi, "60") || (levelUpSinceClockShown_ && m.secondi.equals(60)),
           broken,
           "Lblsec \"" + b.Lblsec.Caption() + "\" shows secondi " + m.secondi.text() +
               " (or the seconds from before a level-up)");

    const bool playing = m.avvio == 1;
    expect(b.Tmrsec.Enabled() == playing && b.Tmrgioco.Enabled() == playing &&
               b.Tmrclear.Enabled() == playing,
           broken, "the clock, pop-up and clearing timers run exactly while a game runs");
    expect(b.Tmrgioco.Interval() == 1000 || b.Tmrgioco.Interval() == 2200, broken, "Tmrgioco's interval");
    // The range holds only for a running game; outside one, secondi may be empty or 0.
    if (playing)
        expect(m.secondi.number() >= 1 && m.secondi.number() <= 60, broken,
               "a running clock holds 1 to 60 s");
    expect(m.livello >= 1 && m.mancanti.number() >= 1, broken,
           "the level is at least 1 and the quota never 0");

    // A new board is held to the starting values, since the snapshot belongs to another board or
    // to none.
    if (reloaded) {
        expect(m.livello == 1 && m.mancanti.equals(10), broken, "a load starts at level 1 with 10 to hit");
        if (playing) {
            ++reached_.gamesStarted;
            expect(m.punti.equals(0), broken, "a new game starts at 0 points");
        }
        // The comparisons below would set this board against the old one's score and level.
        return;
    }
    // The score moves only by a hit on a shown creature, and every such hit scores.
    if (step.hitSlot) {
        // The test is whether a slot was given, not its number, so a hit on slot 0 counts too.
        ++reached_.hits;
        expect(m.punti.number() == before_.punti.number() + 10, broken, "a hit scores 10");
        expect(!b.Picture1(*step.hitSlot).Visible(), broken, "the creature hit goes back into its hole");
        // One creature was left, so this hit completes the level. Going from level 1 to 2 sets the
        // quota to 5 * 2 + 5 = 15; level 1's 10 follows the same formula.
        if (before_.mancanti.equals(1)) {
            ++reached_.levelUps;
            expect(m.livello == before_.livello + 1 && m.mancanti.equals(5 * m.livello + 5) &&
                       m.secondi.equals(60),
                   broken, "the hit that meets the quota raises the level, sets the next quota and 60 s");
        } else {
            expect(m.livello == before_.livello && m.mancanti.number() == before_.mancanti.number() - 1,
                   broken, "a hit lowers the creatures left by 1");
        }
    } else {
        expect(m.punti.number() == before_.punti.number() &&
                   m.mancanti.number() == before_.mancanti.number() && m.livello == before_.livello,
               broken, "nothing but a hit on a shown creature changes the score, the quota or the level");
    }
    // Looks for the change to 0, so that a clock which stays at 0 is counted as one time-out only.
    if (!before_.secondi.equals(0) && m.secondi.equals(0)) {
        ++reached_.timeOuts;
        expect(rig_.shownSlots().empty() && !b.Timer1.Enabled(), broken,
               "the time-out hides every creature and stops the banner");
    }
}

void PlayWatch::checkCountdown(std::vector<std::string>& broken) {
    const game::frmcont& c = rig_.program.frmcont;
    const game::Module1& m = rig_.program.module1;
    // Counts a countdown that went away without the board taking over, which tells a closed window
    // from one that ran out.
    if (before_.countdownLoaded && !c.loaded() && !rig_.board.loaded())
        ++reached_.countdownsClosed;
    if (!c.loaded())
        return;
    expect(!rig_.board.loaded(), broken, "the board is unloaded while the countdown runs");
    const double conto = m.conto.number(), scatti = m.scatti.number();
    expect(conto >= 1 && conto <= 5 && scatti >= 0 && scatti <= 8, broken, "conto 1 to 5, scatti 0 to 8");
    // Before its first tick the countdown has its starting values and an empty label, although
    // conto already holds 5.
    const bool fresh = conto == 5 && scatti == 0;
    expect(c.Label2.Caption() == (fresh ? "" : m.conto.text()), broken,
           "Label2 \"" + c.Label2.Caption() + "\" shows conto " + m.conto.text());
    // The first number starts from a smaller size than the others: conto 5 with scatti 2 gives
    // 8.25 + 30 = 38.25, while conto 4 with scatti 2 gives 23 + 30 = 53.
    const double size = (conto == 5 ? 8.25 : 23) + 15 * scatti;
    expect(c.Label2.FontSize() == static_cast<float>(size), broken,
           "Label2's size " + std::to_string(c.Label2.FontSize()) + " grows 15 points a tick");
}

void PlayWatch::checkTimers(std::vector<std::string>& broken) {
    std::size_t running = 0;
    for (const platform::Timer* timer : timers_) {
        // An interval of 0 keeps a timer from running even if it is enabled.
        const bool due = timer->form().loaded() && timer->Enabled() && timer->Interval() > 0;
        expect(timer->running() == due, broken,
               nameOf(*timer) + " runs exactly while enabled on a loaded window");
        running += timer->running();
    }
    // Timers outside the watched list would make the clock's number larger than the sum, so one
    // left behind by an unloaded window is noticed here.
    expect(rig_.clock.activeTimers() == running, broken,
           "the clock holds no timer but the running ones: " + std::to_string(rig_.clock.activeTimers()) +
               " against " + std::to_string(running));
}

} // namespace robustness
