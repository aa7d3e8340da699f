/*
 * Counts down on 100 ms timer ticks and then opens the board. Form_Load resets the count in
 * module1, and each tick advances it there and redraws Label2, until the last one unloads this
 * window and shows frmprincipale.
 */
#include "game/frmcont.h"

#include "game/Program.h"

namespace game {

namespace {

constexpr platform::BgrColor LightOrange = 0x0080C0FF;

platform::FormDefinition countdownDefinition() {
    return {
        .caption = "",
        .borderStyle = platform::BorderStyle::FixedDialog,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = false,
        .clientLeft = 6525,
        .clientTop = 5550,
        .clientWidth = 4800,
        .clientHeight = 3930,
        .backColor = LightOrange,
    };
}

} // namespace

frmcont::frmcont(Program& program)
    : Form(program, "frmcont", countdownDefinition()),
      Timer1(*this, "Timer1", {.interval = 100, .enabled = true}),
      Label2(*this, "Label2",
             {.rect = {353, 960, 4095, 2895},
              .caption = "",
              .font = {"Courier New", 8.25f, true},
              .foreColor = 0x000000FF,
              .backColor = LightOrange,
              .alignment = platform::Alignment::Center}),
      Label1(*this, "Label1",
             {.rect = {1418, 240, 1965, 660},
              .caption = "READY?",
              .font = {"Palatino Linotype", 24, true},
              .foreColor = 0x00FF0000,
              .backColor = 0x000080FF,
              .alignment = platform::Alignment::Center,
              .autoSize = true}),
      program_(program) {
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmcont::Form_Load() {
    // Both values live in module1, which outlasts the window, so each load must reset them for the
    // countdown to begin at 5 again.
    program_.module1.conto = platform::Variant::ofInteger(5);
    program_.module1.scatti = platform::Variant::ofInteger(0);
}

void frmcont::Timer1_Timer() {
    Module1& m = program_.module1;
    m.scatti = m.scatti.plus(1);
    // Nine ticks make one step, so the five steps take 45 ticks, nominally 4.5 s.
    if (m.scatti.equals(9)) {
        m.scatti = platform::Variant::ofInteger(0);
        Label2.setFontSize(8);
        m.conto = m.conto.minus(1);
        if (m.conto.equals(0)) {
            Unload();
            m.avvio = 1; // before Show: the board's Load reads it
            program_.frmprincipale.Show();
            // Leaves before the redraw below, so 0 is never shown.
            return;
        }
    }
    // Runs on the resetting tick too, so a new number first appears at 8 + 15 = 23 points.
    Label2.setFontSize(Label2.FontSize() + 15);
    Label2.setCaption(m.conto.text());
}

} // namespace game
