#pragma once
// The board: the lawn with its eight holes, the status panel, the level banner, four timers and
// the menu. Its handlers are the game: pop-ups, clearing, hits and levels, the clock.

#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Picture.h"
#include "platform/Shapes.h"
#include "platform/Timer.h"

namespace game {

class Program;

class frmprincipale : public platform::Form {
public:
    explicit frmprincipale(Program& program);

    platform::Frame Frame1;
    platform::Timer Tmrclear;
    platform::Timer Tmrgioco;
    platform::Timer Tmrsec;
    platform::Label Label1;
    platform::Label Label2;
    platform::Label Lblsec;
    platform::Label Lblpunti;
    platform::Label Lblpoint;
    platform::Label lblfrobb;
    platform::Label Lblfrobbi;
    platform::Label Lbllevel;
    platform::Label Label4;
    platform::Timer Timer1;
    platform::ControlArray<platform::PictureBox> Picture1;
    platform::Label Lblliv;
    platform::Image Image8, Image7, Image6, Image5, Image4, Image3, Image2, Image1;

    platform::Menu cmd1;  // "&File"
    platform::Menu cmd11; // "Nuovo gioco"
    platform::Menu cmd;   // separator
    platform::Menu cmd12; // "Esci"
    platform::Menu cmd2;  // "&Istruzioni"
    platform::Menu cmd3;  // "&About"

protected:
    void Form_Load() override;
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
    void Form_Terminate() override;

private:
    void cmd11_Click();
    void cmd12_Click();
    void cmd2_Click();
    void cmd3_Click();
    void Tmrgioco_Timer();
    void Tmrclear_Timer();
    void Picture1_Click(int16_t Index);
    void Timer1_Timer();
    void Tmrsec_Timer();

    // Hides and disables every shown slot; hidden ones get no write.
    void hideShownSlots();

    Program& program_;
};

} // namespace game
