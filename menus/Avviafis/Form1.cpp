/*
 * Lays out a column of five topic buttons with Exit below and ties each button to its click method
 * through a lambda. The five topic methods go the same way: each passes one program name and this
 * form to handOver. Exit and the close box both run Command3_Click, which asks for the main menu
 * program through endStarting. The constructor must do the wiring, since a button has no action
 * here until its onClick is set.
 */
#include "Form1.h"

namespace avviafis {

namespace {
// The five topic buttons share this font; Exit has the same face and size but leaves out the third
// argument.
const tk::Font kTopicButton{"MS Sans Serif", 9.75, true};
const tk::Font kMotto{"MS Sans Serif", 12, true};
}  // namespace

Form1::Form1(tk::App& app) : tk::Form(app, "Form1") {
    design(tk::FormProps{.caption = "Vuderaz-Fisica",
                         .width = 11880,
                         .height = 8490,
                         .backColor = tk::RGB(255, 224, 192),
                         .fullScreen = true});

    Image1.design({.left = 240, .top = 600, .width = 4575, .height = 7125,
                   .picture = "Form1.Image1",
                   .description = "Frontespizio di un libro latino del Seicento: due putti reggono una sfera armillare"});
    Label1.design({.left = 5520, .top = 840, .width = 5655, .height = 375,
                   .caption = "Fisica e Vuderaz,  un binomio indissolubile ...",
                   .font = kMotto,
                   .foreColor = tk::RGB(0, 0, 255)});
    Label2.design({.left = 6000, .top = 1200, .width = 3855, .height = 375,
                   .caption = "... illuminato dalla Vuzirazudu.",
                   .font = kMotto,
                   .foreColor = tk::RGB(0, 0, 255)});

    // Tops step by 1080 from 1800 to 6120. With a height of 735 that leaves 345 between buttons,
    // so a taller button needs new tops for those below it. The control numbers run 1, 5, 2, 4, 6
    // down the screen.
    Command1.design({.left = 6360, .top = 1800, .width = 2895, .height = 735,
                     .caption = "Zuduzorediror", .font = kTopicButton});
    Command5.design({.left = 6360, .top = 2880, .width = 2895, .height = 735,
                     .caption = "Vizurivi", .font = kTopicButton});
    Command2.design({.left = 6360, .top = 3960, .width = 2895, .height = 735,
                     .caption = "Interazioni radiazione-materia", .font = kTopicButton});
    Command4.design({.left = 6360, .top = 5040, .width = 2895, .height = 735,
                     .caption = "Momenti di dipolo", .font = kTopicButton});
    Command6.design({.left = 6360, .top = 6120, .width = 2895, .height = 735,
                     .caption = "Funzioni matematiche", .font = kTopicButton});
    Command3.design({.left = 7200, .top = 7200, .width = 1095, .height = 495,
                     .caption = "Exit", .font = {"MS Sans Serif", 9.75}});

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    // Closing the window takes the same way as Exit; without this line the main menu would not be
    // started from here on closing.
    onCloseBox = [this] { Command3_Click(); };
}

void Form1::Command1_Click() { app().handOver("Zuduzorediror.exe", this); }
// Caption and program name differ here: the button reads Interazioni radiazione-materia.
void Form1::Command2_Click() { app().handOver("Duvarozarevuze.exe", this); }
void Form1::Command4_Click() { app().handOver("Voviro.exe", this); }
void Form1::Command5_Click() { app().handOver("Vizurivi.exe", this); }
void Form1::Command6_Click() { app().handOver("Vuzirazudu.exe", this); }

// Back to a fresh main menu; the menu ends even when that start failed.
void Form1::Command3_Click() { app().endStarting("Vuderaz.exe"); }

}  // namespace avviafis
