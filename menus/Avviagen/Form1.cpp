/*
 * Lays out ten topic buttons in two columns with Exit below them and ties each to its click
 * method. A topic click passes one program name to shell and changes nothing on the form, so the
 * menu can be used again at once. Exit and the close box meet in Command9_Click, which ends this
 * program without starting another.
 */
#include "Form1.h"

namespace avviagen {

namespace {
// Shared by the ten topic buttons, so a change here keeps both columns alike.
const tk::Font kTopicButton{"MS Sans Serif", 9.75, true};
}  // namespace

Form1::Form1(tk::App& app) : tk::Form(app, "Form1") {
    design(tk::FormProps{.caption = "Start",
                         .width = 11805,
                         .height = 8160,
                         .backColor = tk::RGB(255, 224, 192),
                         .fullScreen = true});

    Image1.design({.left = 0, .top = 0, .width = 4920, .height = 8145,
                   .picture = "Form1.Image1",
                   .description = "Incisione alchemica: un vaso allegorico portato da figure"});
    Label1.design({.left = 5640, .top = 360, .width = 4815, .height = 495,
                   .caption = "... per un passo avanti nello studio delle Scienze Chimiche ...",
                   .font = {"MS Sans Serif", 8.25, true},
                   .foreColor = tk::RGB(0, 0, 255),
                   .align = tk::Align::Center});

    // Left column, then right column, top to bottom.
    Command5.design({.left = 5280, .top = 1800, .width = 2775, .height = 615, .caption = "Quadrivel", .font = kTopicButton});
    // Rows stand 840 apart, from 1800 to 5160. A height of 615 leaves 225 between them, and the
    // last row ends at 5775, 345 above Exit. A sixth row would therefore run into Exit.
    Command7.design({.left = 5280, .top = 2640, .width = 2775, .height = 615, .caption = "Zazizerar", .font = kTopicButton});
    Command3.design({.left = 5280, .top = 3480, .width = 2775, .height = 615, .caption = "Vazerevodoruru", .font = kTopicButton});
    Command6.design({.left = 5280, .top = 4320, .width = 2775, .height = 615, .caption = "Rirerode", .font = kTopicButton});
    Command8.design({.left = 5280, .top = 5160, .width = 2775, .height = 615, .caption = "Zirovadi numerici", .font = kTopicButton});
    // The right column repeats the tops of the left one. Its left edge of 8520 clears the left
    // column, which ends at 5280 + 2775 = 8055, by 465.
    Command1.design({.left = 8520, .top = 1800, .width = 2775, .height = 615, .caption = "Fasorama", .font = kTopicButton});
    Command2.design({.left = 8520, .top = 2640, .width = 2775, .height = 615, .caption = "Protonia", .font = kTopicButton});
    Command4.design({.left = 8520, .top = 3480, .width = 2775, .height = 615, .caption = "Dodazirozade", .font = kTopicButton});
    Command10.design({.left = 8520, .top = 4320, .width = 2775, .height = 615, .caption = "Geometria molecolare", .font = kTopicButton});
    Command11.design({.left = 8520, .top = 5160, .width = 2775, .height = 615, .caption = "Note storiografiche", .font = kTopicButton});
    Command9.design({.left = 7920, .top = 6120, .width = 1095, .height = 495, .caption = "Exit"});

    // Each lambda captures this, so the handlers are valid only as long as this form object lives.
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command11.onClick = [this] { Command11_Click(); };
    // The close box must not start anything either, so it shares the method of Exit.
    onCloseBox = [this] { Command9_Click(); };
}

// Every topic program opens beside the menu, which stays open beneath it.
void Form1::Command1_Click() { app().shell("Fasorama.exe"); }
void Form1::Command2_Click() { app().shell("Protonia.exe"); }
void Form1::Command3_Click() { app().shell("Vazerevodoruru.exe"); }
void Form1::Command4_Click() { app().shell("Dodazirozade.exe"); }
void Form1::Command5_Click() { app().shell("Quadrivel.exe"); }
void Form1::Command6_Click() { app().shell("Rirerode.exe"); }
void Form1::Command7_Click() { app().shell("Zazizerar.exe"); }
// From here on the program names differ from the captions: Zirovadi numerici starts Zirovadi.exe,
// Geometria molecolare Geomolix.exe and Note storiografiche Zerava.exe.
void Form1::Command8_Click() { app().shell("Zirovadi.exe"); }
void Form1::Command10_Click() { app().shell("Geomolix.exe"); }
void Form1::Command11_Click() { app().shell("Zerava.exe"); }

// The main menu, which started this one beside itself, is in front again.
void Form1::Command9_Click() { app().end(); }

}  // namespace avviagen
