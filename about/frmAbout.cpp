// The About window's definition and its "OK" button.
#include "about/frmAbout.h"

#include "platform/Application.h"

namespace about {

namespace {

using platform::Alignment;
using platform::LineProps;

// Evaluated as an argument to the Form base constructor, before any member of frmAbout exists, so
// it is a free function that takes nothing from the window. The designated fields must stay in the
// order FormDefinition declares them, or the initialiser does not compile.
platform::FormDefinition aboutDefinition() {
    // Positions and sizes count 15 units to a pixel, as the offsets in etchedRule show, so the
    // client area of 5730 by 3555 is 382 by 237 pixels.
    return {
        .caption = "About frobbi",
        .borderStyle = platform::BorderStyle::FixedDialog,
        .controlBox = true,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = false,
        .clientLeft = 6705,
        .clientTop = 6300,
        .clientWidth = 5730,
        .clientHeight = 3555,
    };
}

// The etched rule above the buttons: a grey line of one pixel, a white one of two pixels a pixel
// lower and to the right.
std::vector<std::pair<int16_t, LineProps>> etchedRule() {
    // The first number of each pair is the element's index in Line1: the grey line is Line1(1),
    // the white one Line1(0), and the constructor's define call asks for both. The offset between
    // them is 15 units each way, 90 to 105 and 2445 to 2460.
    return {
        {1, {.x1 = 90, .y1 = 2445, .x2 = 5654, .y2 = 2445, .borderColor = 0x00808080, .borderWidth = 1}},
        {0, {.x1 = 105, .y1 = 2460, .x2 = 5654, .y2 = 2460, .borderColor = 0x00FFFFFF, .borderWidth = 2}},
    };
}

// The label reads UTF-8: the e with grave accent is written as its two UTF-8 bytes.
constexpr const char* DescriptionText = "Questo gioco \xC3\xA8 stato concepito per i celebrolesi quindi non "
                                        "stupitevi se dopo poco vi stancherete "
                                        "di giocarci: \xC3\xA8 normalissimo!";

// Plain ASCII, with an apostrophe standing for the accent, so it needs no UTF-8 escapes. The two
// literals join into one, and the space that ends the first keeps the words apart.
constexpr const char* DisclaimerText =
    "Warning: SE IL PROGRAMMA NON VIENE CORRETTAMENTE INSALLATO LA VOSTRA VERSIONE DI WINDOWS IMPAZZIRA' "
    "INCOMINCIANDO A SPACCIARE MARJUWANA.";

} // namespace

frmAbout::frmAbout(platform::Application& app, platform::registry::Registry& registry)
    : Form(app, "frmAbout", aboutDefinition()), cmdOK(*this, "cmdOK",
                                                      {.rect = {4245, 2640, 1260, 345},
                                                       .caption = "OK",
                                                       .isDefault = true,
                                                       .isCancel = true,
                                                       .tabIndex = 0}),
      cmdSysInfo(*this, "cmdSysInfo",
                 {.rect = {4260, 3075, 1245, 345}, .caption = "&System Info...", .tabIndex = 1}),
      Line1(*this, "Line1", etchedRule()), lblDescription(*this, "lblDescription",
                                                          {.rect = {960, 1125, 3885, 1170},
                                                           .caption = DescriptionText,
                                                           .font = {"MS Sans Serif", 9.75f, false},
                                                           .foreColor = 0x00FF0000,
                                                           .alignment = Alignment::Center}),
      lblTitle(*this, "lblTitle",
               {.rect = {960, 120, 3885, 480},
                .caption = "GRUNDELMOX",
                .font = {"MS Sans Serif", 13.5f, true},
                .foreColor = 0x00000000,
                .backColor = 0x00C0FFC0,
                .alignment = Alignment::Center}),
      lblVersion(*this, "lblVersion",
                 {.rect = {3945, 780, 990, 240},
                  .caption = "Version 2.0",
                  .font = {"MS Sans Serif", 9.75f, false},
                  .backColor = 0x00C0C0FF,
                  .alignment = Alignment::Right,
                  .autoSize = true}),
      lblDisclaimer(*this, "lblDisclaimer",
                    {.rect = {255, 2625, 3870, 825}, .caption = DisclaimerText, .foreColor = 0x000000FF}),
      registry_(registry) {
    // The two lines of the rule stand apart in the definition: the labels between them lie in front of
    // the white one.
    stateDefinitionOrder(
        {&cmdOK, &cmdSysInfo, &Line1(1), &lblDescription, &lblTitle, &Line1(0), &lblVersion, &lblDisclaimer});
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

// Runs inside cmdOK's own Click handler.
void frmAbout::cmdOK_Click() {
    Unload();
}

} // namespace about
