// The splash's window definition, in the order of the definition (which decides how its controls
// stack), and its two handlers.
#include "game/frmintro.h"

#include "assets/Pictures.h"
#include "game/Program.h"

namespace game {

namespace {

using platform::Alignment;

// Colours here hold blue in the high byte and red in the low one, the reverse of the usual web
// order. So 0x00FF0000 further down is blue, 0x0000FFFF is yellow and 0x000080FF is orange.
constexpr platform::BgrColor Black = 0x00000000;
constexpr platform::BgrColor Grey = 0x00808080;
constexpr platform::BgrColor White = 0x00FFFFFF;

// Sizes are in twips, not pixels: at 15 twips to the pixel the client area of 8385 by 5070 comes
// out as 559 by 338 pixels.
platform::FormDefinition splashDefinition() {
    return {
        .caption = "",
        .borderStyle = platform::BorderStyle::FixedDialog,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = false,
        .keyPreview = true,
        .clientLeft = 4725,
        .clientTop = 4125,
        .clientWidth = 8385,
        .clientHeight = 5070,
    };
}

} // namespace

// Members are built in the order the header declares them, whatever the order written here. Frame1
// has to stay first there, because the other controls receive its address as their parent. Because
// of its offset, a control with top 840 appears 720 twips below the top of the client area, and
// the lowest label, ending at 5115, stops at 4995, still inside the 5070 available.
frmintro::frmintro(Program& program)
    : Form(program, "frmintro", splashDefinition()),
      // Reaches 120 twips above the client area, so the controls' tops are measured from there.
      Frame1(*this, "Frame1", {.rect = {0, -120, 8385, 5235}, .backColor = Black}),
      Timer1(*this, "Timer1", {.interval = 2500, .enabled = true}, &Frame1),
      lblCompanyProduct(*this, "lblCompanyProduct",
                        {.rect = {1260, 1575, 6135, 540},
                         .caption = "ZORMITT",
                         .font = {"Arial", 20.25f, true},
                         .foreColor = 0x00FF0000,
                         .backColor = Grey,
                         .alignment = Alignment::Center,
                         .autoSize = true,
                         .border = true},
                        &Frame1),
      Label2(*this, "Label2",
             {.rect = {1260, 840, 6135, 840},
              .caption = "GRUNDELMOX",
              .font = {"Arial", 36, true},
              .foreColor = 0x0000FFFF,
              .backColor = Grey,
              .alignment = Alignment::Center,
              .autoSize = true},
             &Frame1),
      Shape1(*this, "Shape1",
             {.rect = {1050, 735, 6525, 1485},
              .borderColor = 0x000000FF,
              .borderWidth = 5,
              .filled = true,
              .fillColor = Black},
             &Frame1),
      Image2(*this, "Image2", {.rect = {210, 2625, 3150, 1560}, .picture = assets::logoPicture()}, &Frame1),
      Label1(*this, "Label1",
             {.rect = {2940, 3465, 3015, 495},
              .caption = "!!  attendere  !!",
              .font = {"Palatino Linotype", 15.75f, true},
              .foreColor = 0x000080FF,
              .backColor = Black,
              .alignment = Alignment::Center},
             &Frame1),
      lblWarning(*this, "lblWarning",
                 {.rect = {150, 4800, 8175, 315},
                  .caption =
                      "Warning:when this program is bad running the orbita of pianeta rischia di to be "
                      "deviata.",
                  .font = {"Arial", 8.25f, false},
                  .foreColor = 0x00FFFF80,
                  .backColor = Black,
                  .alignment = Alignment::Center},
                 &Frame1),
      lblVersion(*this, "lblVersion",
                 {.rect = {6240, 3720, 1545, 285},
                  .caption = "Versione 2.00",
                  .font = {"Arial", 12, true},
                  .foreColor = White,
                  .backColor = Black,
                  .alignment = Alignment::Right,
                  .autoSize = true},
                 &Frame1),
      lblPlatform(*this, "lblPlatform",
                  {.rect = {2205, 2280, 4470, 240},
                   .caption = "PIATTAFORMA:Windows nove otto e successivi",
                   .font = {"Arial", 9.75f, true},
                   .foreColor = White,
                   .backColor = Black,
                   .alignment = Alignment::Right,
                   .autoSize = true},
                  &Frame1),
      program_(program) {
    // The handler is attached in the body, when the whole form exists. The lambda holds a bare
    // pointer to the form, which is sound as long as the callback stays in Timer1, a member of
    // that same form.
    Timer1.Tick = [this] { Timer1_Timer(); };
}

// The character itself plays no part, so whichever one is typed has the same effect. The override
// of hasKeyPress in the header belongs to this handler, and the two should be kept or removed
// together.
void frmintro::Form_KeyPress(int16_t& KeyAscii) {
    (void)KeyAscii;
    // The board has not been shown at this point, so no form is left loaded, and that is the
    // condition on which Application::dispatch ends the program.
    Unload();
}

void frmintro::Timer1_Timer() {
    // The board first: a window stays loaded throughout, and the board is active when the splash goes.
    program_.frmprincipale.Show();
    // Unlike the same call in Form_KeyPress, this one leaves the board loaded, so the program goes
    // on.
    Unload();
}

} // namespace game
