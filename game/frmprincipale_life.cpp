// The board's life: what every load does, what closing it does, the message at the end of the
// program, and the menu commands that leave the board.
#include "game/Program.h"
#include "game/frmprincipale.h"

#include "platform/MessageBoxes.h"

namespace game {

void frmprincipale::Form_Load() {
    // Centred in single precision, unclamped: an odd difference gives a .5 position, a board
    // larger than the screen a negative one.
    const float screenWidth = static_cast<float>(program_.screenWidthTwips());
    const float width = static_cast<float>(Width());
    const float screenHeight = static_cast<float>(program_.screenHeightTwips());
    const float height = static_cast<float>(Height());
    Move((screenWidth - width) / 2.0f, (screenHeight - height) / 2.0f);

    Module1& m = program_.module1;
    m.mancanti = platform::Variant::ofInteger(10);
    m.livello = 1;
    if (m.avvio != 1)
        return;
    lblfrobb.setCaption(m.mancanti.text());
    Tmrsec.setEnabled(true);
    Tmrgioco.setEnabled(true);
    Tmrclear.setEnabled(true);
    m.secondi = platform::Variant::ofInteger(60);
    m.punti = platform::Variant::ofInteger(0);
}

void frmprincipale::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
    (void)Cancel;
    // Closing the board from its control box ends the program; "Nuovo gioco" (mode 1) and the
    // system's unloads let it go.
    if (UnloadMode == platform::FromControlMenu)
        program_.End();
}

void frmprincipale::Form_Terminate() {
    program_.MsgBox("stai per uscire dal programma.continuare?", platform::MbInformation, "Uscita");
}

void frmprincipale::cmd12_Click() {
    program_.End();
}

void frmprincipale::cmd11_Click() {
    Unload();
    program_.frmcont.Show();
}

void frmprincipale::cmd2_Click() {
    program_.Frmistr.Show();
}

void frmprincipale::cmd3_Click() {
    program_.frmAbout.Show();
}

} // namespace game
