/*
 * Lays out three topic buttons and Exit in one column and wires them to their click methods. Two
 * ways of starting a program are mixed here: Command1 and Command4 use handOver and pass this
 * form, while Command2 uses shell. Exit and the close box share Command3_Click.
 */
#include "Form1.h"

namespace duvivizededer {

namespace {
const tk::Font kTopicButton{"MS Sans Serif", 9.75, true};
}  // namespace

Form1::Form1(tk::App& app) : tk::Form(app, "Form1") {
    design(tk::FormProps{.caption = "Vuderaz indedediru",
                         .width = 11880,
                         .height = 8490,
                         .backColor = tk::RGB(255, 224, 192),
                         .fullScreen = true});

    Image1.design({.left = 120, .top = 120, .width = 4440, .height = 6990,
                   .picture = "Form1.Image1",
                   .description = "Frontespizio di un libro del Cinquecento sui metalli e sull'arte del fuoco"});
    Label1.design({.left = 5040, .top = 960, .width = 6255, .height = 735,
                   .caption = "... anche grazie agli studi degli Antichi, abbiamo raggiunto l'attuale stato di "
                              "conoscenza sui Rivizid e sui Composti  di coordinazione dei Rivizid di "
                              "transizione ...",
                   .font = {"MS Sans Serif", 8.25, true},
                   .foreColor = tk::RGB(0, 0, 255),
                   .align = tk::Align::Center});

    // Heights differ, 735 here and 855 for the next two, but the gap between topics stays 345:
    // 2280 + 735 = 3015, and the next button starts at 3360.
    Command4.design({.left = 6840, .top = 2280, .width = 2295, .height = 735,
                     .caption = "Rivizid", .font = kTopicButton});
    Command1.design({.left = 6840, .top = 3360, .width = 2295, .height = 855,
                     .caption = "Composti di coordinazione", .font = kTopicButton});
    // The avviainor menu has a button with this caption that uses handOver instead, so the click
    // methods of the two forms are not interchangeable.
    Command2.design({.left = 6840, .top = 4560, .width = 2295, .height = 855,
                     .caption = "Vuderaz indedediru in Vidovuzurud", .font = kTopicButton});
    Command3.design({.left = 7440, .top = 5880, .width = 1215, .height = 495,
                     .caption = "Exit", .font = {"MS Sans Serif", 9.75}});

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    // Closing the window counts as Exit, so it also asks for the main menu.
    onCloseBox = [this] { Command3_Click(); };
}

void Form1::Command1_Click() { app().handOver("Zudizidadadiv.exe", this); }
void Form1::Command4_Click() { app().handOver("Rivizid.exe", this); }

// This one opens beside the menu, which stays open beneath it.
void Form1::Command2_Click() { app().shell("Vidovuzurud.exe"); }

// Back to a fresh main menu; the menu ends even when that start failed.
void Form1::Command3_Click() { app().endStarting("Vuderaz.exe"); }

}  // namespace duvivizededer
