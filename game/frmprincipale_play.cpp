// The game on the board: creatures popping up and going away, hits and levels, the banner, and the
// clock that ends the game.
#include "game/Program.h"
#include "game/frmprincipale.h"

namespace game {

using platform::Variant;

void frmprincipale::Tmrgioco_Timer() {
    // Restarts the period: the next pop-up comes 2200 ms from now.
    Tmrgioco.setInterval(2200);
    Module1& m = program_.module1;
    for (int draw = 0; draw < 3; ++draw) {
        const float r = program_.random().next();
        m.casuale = Variant::ofSingle(r * 7.0f);
        const int16_t i = m.casuale.toIndex();
        Picture1(i).setVisible(true);
        Picture1(i).setEnabled(true);
    }
}

void frmprincipale::hideShownSlots() {
    for (int16_t i = 0; i <= 7; ++i) {
        if (Picture1(i).Visible()) {
            Picture1(i).setVisible(false);
            Picture1(i).setEnabled(false);
        }
    }
}

void frmprincipale::Tmrclear_Timer() {
    hideShownSlots();
}

void frmprincipale::Picture1_Click(int16_t Index) {
    Module1& m = program_.module1;
    m.punti = m.punti.plus(10);
    m.mancanti = m.mancanti.minus(1);
    if (m.mancanti.equals(0)) {
        // The clock label and timer stay as they are: the next tick shows 59.
        m.secondi = Variant::ofInteger(60);
        m.livello = platform::add16(m.livello, 1);
        Lblliv.setCaption("Livello " + std::to_string(m.livello));
        Lbllevel.setCaption(std::to_string(m.livello));
        Timer1.setEnabled(true);
        m.mancanti = Variant::ofInteger(platform::add16(platform::mul16(m.livello, 5), 5));
    }
    lblfrobb.setCaption(m.mancanti.text());
    Lblpoint.setCaption(m.punti.text());
    Picture1(Index).setVisible(false);
    Picture1(Index).setEnabled(false);
}

void frmprincipale::Timer1_Timer() {
    Lblliv.setCaption(" ");
    Timer1.setEnabled(false);
}

void frmprincipale::Tmrsec_Timer() {
    Module1& m = program_.module1;
    m.secondi = m.secondi.minus(1);
    Lblsec.setCaption(m.secondi.text());
    if (!m.secondi.equals(0))
        return;
    Tmrsec.setEnabled(false);
    Tmrgioco.setEnabled(false);
    Tmrclear.setEnabled(false);
    Timer1.setEnabled(false);
    hideShownSlots();
    m.avvio = 0;
}

} // namespace game
