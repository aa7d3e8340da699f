// The instructions window's definition and its one handler.
#include "game/Frmistr.h"

#include "game/Program.h"

namespace game {

namespace {

platform::FormDefinition instructionsDefinition() {
    return {
        .caption = "Istruzioni per l'uso",
        .borderStyle = platform::BorderStyle::Sizable,
        .controlBox = true,
        .minButton = true,
        .maxButton = true,
        .showInTaskbar = true,
        .clientLeft = 3300,
        .clientTop = 4890,
        .clientWidth = 11445,
        .clientHeight = 3975,
    };
}

// One paragraph, its double blanks and its missing blanks after the full stops as they stand. The
// label reads UTF-8, so the e with grave accent is written as its two UTF-8 bytes, whatever the
// compiler's character set.
constexpr const char* InstructionsText =
    "Lo scopo del gioco \xC3\xA8 essenzialmente tentare di passare un po' di tempo facendo finta di "
    "salvare il pianeta Terra dall'invasione dei Frobbi Satanici.Per ogni livello di gioco bisogna "
    "respingere nel sottosuolo un certo numero di frobbi [ livello1 = 10 frobbi ,  livello2 = 15  "
    "frobbi , livello3 = 20 frobbi ...]per poter accedere al livello successivo.Il tutto deve essere "
    "fatto in meno di 60 secondi.BUON DIVERTIMENTO!";

} // namespace

Frmistr::Frmistr(Program& program)
    : Form(program, "Frmistr", instructionsDefinition()),
      Label1(*this, "Label1",
             {.rect = {120, 120, 7695, 855},
              .caption = "Attenzione: accertarsi che il cervello sia acceso prima di cominciare una nuova "
                         "partita!",
              .font = {"MS Sans Serif", 13.5f, false},
              .foreColor = 0x0080FFFF,
              .backColor = 0x000000FF}),
      Label2(*this, "Label2",
             {.rect = {120, 1080, 4185, 555},
              .caption = "Istruzioni per l'uso",
              .font = {"MS Sans Serif", 24, true},
              .backColor = 0x00C0FFFF,
              .autoSize = true}),
      Label3(*this, "Label3",
             {.rect = {120, 1800, 11295, 1935},
              .caption = InstructionsText,
              .font = {"MS Sans Serif", 13.5f, false},
              .backColor = 0x00FFFFFF}),
      Command1(*this, "Command1", {.rect = {8400, 480, 2415, 855}, .caption = "&RITORNA", .tabIndex = 0}) {
    Command1.Click = [this] { Command1_Click(); };
}

void Frmistr::Command1_Click() {
    Unload();
}

} // namespace game
