/*
 * Builds the main menu and sends its clicks three ways. Command1 opens an area menu through shell,
 * while Command2, Command4 and Command6 give way to theirs through handOver; those three menus
 * start Vuderaz.exe again when they are left. Command5 and Label3 stay inside this program and
 * swap FormContents and FormReadMe, hiding one before showing the other. Command3 and the close
 * box end the program.
 */
#include "Form1.h"

#include "FormContents.h"
#include "FormReadMe.h"

namespace vuderaz {

namespace {
const tk::Font kAreaButton{"Times New Roman", 15.75, true};
// Shared by both click methods that open a window, so one appears where the other was.
constexpr double kWindowLeft = 2000, kWindowTop = 800;
}  // namespace

Form1::Form1(tk::App& app) : tk::Form(app, "Form1") {
    design(tk::FormProps{.caption = "Vuderaz",
                         .width = 15240,
                         .height = 11010,
                         .backColor = tk::RGB(192, 255, 255),
                         .fullScreen = true});

    Image1.design({.left = 1800, .top = 1560, .width = 5595, .height = 4455,
                   .picture = "Form1.Image1",
                   .description = "Titolo della raccolta di programmi di chimica, con gli autori"});
    Image2.design({.left = 8400, .top = 1440, .width = 4245, .height = 4890,
                   .picture = "Form1.Image2",
                   .description = "Pappagallo rosso, giallo e blu posato su un ramo"});
    // Lies wholly within Image2, which spans 8400 to 12645 across and 1440 to 6330 down, so it has
    // to be drawn in front of the picture.
    Label2.design({.left = 10320, .top = 1560, .width = 2175, .height = 495,
                   .caption = "... quello?! Non sa niente, ma tutti lo chiamano Professore.",
                   .foreColor = tk::RGB(255, 0, 0),
                   .backColor = tk::RGB(192, 255, 192),
                   .opaque = true});
    Label1.design({.left = 840, .top = 7680, .width = 12015, .height = 495,
                   .caption = "Il programma non intende trattare completamente gli argomenti presentati, ma essere "
                              "solo uno strumento didattico a disposizione dello studente (triennio, C.d.L. in "
                              "Vuderaz), atto anche a stimolare la discussione con il docente. ",
                   .font = {"MS Sans Serif", 9.75},
                   .foreColor = tk::RGB(0, 0, 0),
                   .backColor = tk::RGB(255, 255, 192),
                   .opaque = true});
    // Frames Label3 with a margin of 120 on all four sides: across, 2280 to 6135 around 2400 to
    // 6015. Move the two together.
    Shape1.design({.left = 2280, .top = 8520, .width = 3855, .height = 495});
    Shape1.setBorder(tk::RGB(255, 0, 0));
    Shape1.setFill(false);
    Label3.design({.left = 2400, .top = 8640, .width = 3615, .height = 255,
                   .caption = "Clicca qui per alcune spiegazioni",
                   .font = {"MS Sans Serif", 9.75, true},
                   .foreColor = tk::RGB(255, 0, 0),
                   .backColor = tk::RGB(255, 255, 255),
                   .opaque = true});

    // The four area buttons differ in width but keep a gap of 585: 840 + 2535 = 3375, and the next
    // one starts at 3960.
    Command1.design({.left = 840, .top = 6720, .width = 2535, .height = 735,
                     .caption = "Vuderaz generale", .font = kAreaButton});
    Command2.design({.left = 3960, .top = 6720, .width = 2895, .height = 735,
                     .caption = "Vuderaz indedediru", .font = kAreaButton});
    Command4.design({.left = 7440, .top = 6720, .width = 2415, .height = 735,
                     .caption = "Vuderaz fisica", .font = kAreaButton});
    Command6.design({.left = 10440, .top = 6720, .width = 2655, .height = 735,
                     .caption = "Vuderaz dedediru", .font = kAreaButton});
    Command3.design({.left = 7560, .top = 8520, .width = 855, .height = 495,
                     .caption = "Fine", .font = {"Times New Roman", 12, true}});
    Command5.design({.left = 10440, .top = 8520, .width = 495, .height = 495,
                     .caption = "?", .font = {"MS Sans Serif", 9.75, true}});

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    // The label acts as a button; the frame around it has no handler.
    Label3.onClick = [this] { Label3_Click(); };
    onCloseBox = [this] { Command3_Click(); };
}

// The general area menu opens beside the main menu, which stays open beneath it.
void Form1::Command1_Click() { app().shell("Avviagen.exe"); }

// The area menu replaces this one, so its Exit has to start the main menu anew.
void Form1::Command2_Click() { app().handOver("Avviainor.exe"); }

void Form1::Command4_Click() { app().handOver("Avviafis.exe"); }

void Form1::Command6_Click() { app().handOver("Avviaorg.exe"); }

// Nothing is started in its place, unlike Exit in the area menus that go back to Vuderaz.exe.
void Form1::Command3_Click() { app().end(); }

void Form1::Command5_Click() {
    // On a first click this hides a form that no method here has shown yet.
    app().form<FormReadMe>().hide();
    FormContents& contents = app().form<FormContents>();
    contents.show();
    // The position is set after show, on every click, so a window that was moved away returns to
    // 2000, 800.
    contents.move(kWindowLeft, kWindowTop);
}

// The mirror image of Command5_Click: the same steps in the same order with the two forms
// exchanged. A change to one method belongs in the other too, or both windows could end up open at
// the same spot.
void Form1::Label3_Click() {
    app().form<FormContents>().hide();
    FormReadMe& readMe = app().form<FormReadMe>();
    readMe.show();
    readMe.move(kWindowLeft, kWindowTop);
}

}  // namespace vuderaz
