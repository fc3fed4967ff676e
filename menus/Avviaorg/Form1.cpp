/*
 * Builds a start screen around one framed picture, with a topic button and Exit to its right. The
 * two buttons differ in what becomes of the menu: Command1 goes through shell and leaves it in
 * place, while Command2 ends it and asks for the main menu. The close box runs Command2_Click as
 * well.
 */
#include "Form1.h"

namespace avviaorg {

Form1::Form1(tk::App& app) : tk::Form(app, "Form1") {
    design(tk::FormProps{.caption = "Start",
                         .width = 15240,
                         .height = 11010,
                         .backColor = tk::RGB(255, 255, 192),
                         .fullScreen = true});

    Image1.design({.left = 960, .top = 1680, .width = 8580, .height = 4755,
                   .picture = "Form1.Image1",
                   .description = "Laboratorio chimico dell'Ottocento con studenti ai banchi"});
    // A frame for Image1: it has the same left and top and is 75 wider and 60 taller. Without a
    // fill the picture shows through, and the two must be moved or resized together.
    Shape1.design({.left = 960, .top = 1680, .width = 8655, .height = 4815});
    Shape1.setBorder(tk::RGB(255, 0, 0), 5);
    Shape1.setFill(false);
    Label1.design({.left = 1320, .top = 720, .width = 9495, .height = 255,
                   .caption = "\"Noi definiamo chimica dedediru la chimica dei composti del carbonio.\"",
                   .font = {"MS Sans Serif", 8.25, true},
                   .foreColor = tk::RGB(0, 0, 255),
                   .align = tk::Align::Center});
    Label2.design({.left = 3240, .top = 6720, .width = 4215, .height = 255,
                   .caption = "Il laboratorio universitario di chimica, 1840 circa",
                   .font = {"MS Sans Serif", 8.25, true},
                   .foreColor = tk::RGB(0, 0, 0)});

    Command1.design({.left = 10320, .top = 3000, .width = 2655, .height = 735,
                     .caption = "Gruppi funzionali", .font = {"MS Sans Serif", 12, true}});
    Command2.design({.left = 11040, .top = 4560, .width = 1215, .height = 495,
                     .caption = "Exit", .font = {"MS Sans Serif", 9.75}});

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    // Keeps closing the window from skipping the start of the main menu.
    onCloseBox = [this] { Command2_Click(); };
}

// The organic chemistry program opens beside the menu, which stays open beneath it.
void Form1::Command1_Click() { app().shell("Dedediru.exe"); }

// Back to a fresh main menu; the menu ends even when that start failed.
void Form1::Command2_Click() { app().endStarting("Vuderaz.exe"); }

}  // namespace avviaorg
