// The board's window definition: its properties and controls with their design-time values, in the
// order of the definition (which decides how they stack), and the menu.
#include "game/frmprincipale.h"

#include "assets/Pictures.h"
#include "game/Program.h"

namespace game {

namespace {

using platform::Alignment;
using platform::FontSpec;
using platform::LabelProps;
using platform::PictureBoxProps;

// Red sits in the low byte: 0x000000FF is pure red, and light yellow is full red and green with
// blue at 0x80.
constexpr platform::BgrColor Red = 0x000000FF;
constexpr platform::BgrColor Black = 0x00000000;
constexpr platform::BgrColor LightYellow = 0x0080FFFF;

// The client area is 11280 by 10050 twips, or 752 by 670 pixels at 15 twips to the pixel. The left
// and top given here do not last, since Form_Load centres the window on each load. The control box
// has to stay, because closing through it is the case that Form_QueryUnload turns into the end of
// the program.
platform::FormDefinition boardDefinition() {
    return {
        .caption = "Gralvinetta",
        .borderStyle = platform::BorderStyle::FixedSingle,
        .controlBox = true,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = true,
        .clientLeft = 45,
        .clientTop = 630,
        .clientWidth = 11280,
        .clientHeight = 10050,
        .backColor = 0x0080FF80,
        .picture = assets::lawnPicture(),
        .icon = assets::hammerIcon(),
    };
}

// The bottom row of the status panel: light yellow Courier on black.
LabelProps statusLabel(double left, double width, const char* caption, float size, Alignment alignment) {
    // Top and height are fixed here so that the six labels of the row line up, ending at 1875
    // within the 2010 of Frame1. A caption and its number overlap slightly: Lblpunti runs to 2475
    // while Lblpoint starts at 2250. The order of the members therefore decides which of the two
    // covers the other.
    return {.rect = {left, 1500, width, 375},
            .caption = caption,
            .font = {"Courier New", size, true},
            .foreColor = LightYellow,
            .backColor = Black,
            .alignment = alignment};
}

// Each pair carries its index because the vector runs backwards: its first element is slot 7. The
// play handlers count on indices 0 to 7 all being there. Slots start both hidden and disabled, and
// those handlers change the two properties together, so a slot that cannot be seen cannot be hit
// either.
std::vector<std::pair<int16_t, PictureBoxProps>> creatureSlots() {
    const platform::Picture creature = assets::creaturePicture();
    // Each place belongs to a hole: its left is 360 more than the hole's, and its top plus the
    // height of 1080 meets the hole's top. Slot 0 at 1200, 3120 thus stands on Image1 at 840,
    // 4200. Move a hole and its slot together.
    const double places[8][2] = {{1200, 3120}, {4800, 3120}, {8400, 3120}, {2880, 5520},
                                 {6720, 5520}, {1200, 7920}, {4800, 7920}, {8400, 7920}};
    std::vector<std::pair<int16_t, PictureBoxProps>> elements;
    // Listed as the definition lists them, 7 down to 0: the order they join the board in.
    for (int16_t index = 7; index >= 0; --index)
        elements.push_back({index,
                            {.rect = {places[index][0], places[index][1], 945, 1080},
                             .picture = creature,
                             .autoSize = true,
                             .visible = false,
                             .enabled = false}});
    return elements;
}

// The holes share one size and differ in place and picture. Picture A goes to the four at the
// outer columns, 840 and 8040, and picture B to the four between them.
platform::ImageProps hole(double left, double top, const platform::Picture& picture) {
    return {.rect = {left, top, 1725, 750}, .picture = picture};
}

} // namespace

// Frame1 and cmd1 must be declared before the members that take their addresses as parent. The
// captions 60, 0 and 1 repeat the starting values of Form_Load, which itself writes just the label
// of missing creatures, so a changed starting value has to be changed here as well. All four
// timers start disabled: Form_Load starts three of them when avvio is 1.
frmprincipale::frmprincipale(Program& program)
    : Form(program, "frmprincipale", boardDefinition()),
      Frame1(*this, "Frame1", {.rect = {105, 105, 11040, 2010}, .backColor = 0x00C0C0C0}),
      Tmrclear(*this, "Tmrclear", {.interval = 2200, .enabled = false}, &Frame1),
      Tmrgioco(*this, "Tmrgioco", {.interval = 1000, .enabled = false}, &Frame1),
      Tmrsec(*this, "Tmrsec", {.interval = 1000, .enabled = false}, &Frame1),
      Label1(*this, "Label1",
             {.rect = {8595, 180, 1935, 255},
              .caption = "TIME REMANING",
              .font = {"MS Sans Serif", 9.75f, true},
              .backColor = Red,
              .alignment = Alignment::Center},
             &Frame1),
      Label2(*this, "Label2",
             {.rect = {420, 210, 7935, 975},
              .caption = "Quendarsk",
              .font = {"Palatino Linotype", 27.75f, true},
              .foreColor = Black,
              .backColor = Red,
              .alignment = Alignment::Center},
             &Frame1),
      Lblsec(*this, "Lblsec",
             {.rect = {8595, 540, 1935, 735},
              .caption = "60",
              .font = {"Arial", 36, true},
              .foreColor = 0x0000FFFF,
              .backColor = Red,
              .alignment = Alignment::Center},
             &Frame1),
      Lblpunti(*this, "Lblpunti", statusLabel(165, 2310, "punteggio |", 15.75f, Alignment::Right), &Frame1),
      Lblpoint(*this, "Lblpoint", statusLabel(2250, 1335, "0", 18, Alignment::Right), &Frame1),
      lblfrobb(*this, "lblfrobb", statusLabel(6810, 1095, "10", 18, Alignment::Right), &Frame1),
      Lblfrobbi(*this, "Lblfrobbi", statusLabel(3780, 3270, "frobbi mancanti|", 15.75f, Alignment::Center),
                &Frame1),
      Lbllevel(*this, "Lbllevel", statusLabel(9765, 1095, "1", 18, Alignment::Right), &Frame1),
      Label4(*this, "Label4", statusLabel(8295, 1485, "livello|", 15.75f, Alignment::Center), &Frame1),
      Timer1(*this, "Timer1", {.interval = 2500, .enabled = false}),
      Picture1(*this, "Picture1", creatureSlots()), Lblliv(*this, "Lblliv",
                                                           {.rect = {5295, 5880, 105, 420},
                                                            .caption = " ",
                                                            .font = {"Palatino Linotype", 15.75f, true},
                                                            .foreColor = 0x00FF0000,
                                                            .backColor = 0x0000C000,
                                                            .alignment = Alignment::Center,
                                                            .autoSize = true}),
      Image8(*this, "Image8", hole(8040, 9000, assets::holePictureA())),
      Image7(*this, "Image7", hole(4440, 4200, assets::holePictureB())),
      Image6(*this, "Image6", hole(8040, 4200, assets::holePictureA())),
      Image5(*this, "Image5", hole(2520, 6600, assets::holePictureB())),
      Image4(*this, "Image4", hole(6360, 6600, assets::holePictureB())),
      Image3(*this, "Image3", hole(840, 9000, assets::holePictureA())),
      Image2(*this, "Image2", hole(4440, 9000, assets::holePictureB())),
      Image1(*this, "Image1", hole(840, 4200, assets::holePictureA())), cmd1(*this, "cmd1", "&File"),
      cmd11(*this, "cmd11", "Nuovo gioco", &cmd1), cmd(*this, "cmd", "-", &cmd1),
      cmd12(*this, "cmd12", "Esci", &cmd1), cmd2(*this, "cmd2", "&Istruzioni"), cmd3(*this, "cmd3", "&About"),
      program_(program) {
    // This command unloads the board and shows frmcont; the counters are not reset here but by the
    // board's next Form_Load.
    cmd11.Click = [this] { cmd11_Click(); };
    cmd12.Click = [this] { cmd12_Click(); };
    cmd2.Click = [this] { cmd2_Click(); };
    cmd3.Click = [this] { cmd3_Click(); };
    // The first pop-up comes after 1000 ms and later ones every 2200 ms, the same period as
    // Tmrclear. Started together, they pop up at about 1.0, 3.2 and 5.4 s and clear at 2.2, 4.4
    // and 6.6 s, so a creature stays for some 1.2 s. Changing one period alone would make the two
    // drift apart.
    Tmrgioco.Tick = [this] { Tmrgioco_Timer(); };
    Tmrclear.Tick = [this] { Tmrclear_Timer(); };
    // At zero this handler stops all four timers and sets avvio to 0, after which Form_Load starts
    // no game until avvio is 1 again.
    Tmrsec.Tick = [this] { Tmrsec_Timer(); };
    // Timer1 works as a one-shot: a new level enables it, and its own handler blanks the banner
    // and disables it again.
    Timer1.Tick = [this] { Timer1_Timer(); };
    // One callback serves the whole array, so Index is what tells the handler which slot to hide.
    Picture1.Click = [this](int16_t Index) { Picture1_Click(Index); };
}

} // namespace game
