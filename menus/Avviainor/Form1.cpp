/*
 * Builds a menu of four topic buttons and a clickable label. The topic buttons call handOver, and
 * Exit and the close box share Command3_Click. Label5 takes another way: it calls shell, so the
 * menu remains, and then reveals Label2. The visibility of Label2 is thus state that outlasts a
 * click.
 */
#include "Form1.h"

namespace avviainor {

namespace {
const tk::Font kTopicButton{"MS Sans Serif", 9.75, true};
constexpr tk::Color kBracketGrey = tk::RGB(128, 128, 128);
}  // namespace

Form1::Form1(tk::App& app) : tk::Form(app, "Form1") {
    design(tk::FormProps{.caption = "Vuderaz indedediru",
                         .width = 11880,
                         .height = 8490,
                         .backColor = tk::RGB(255, 224, 192),
                         .fullScreen = true});

    Image1.design({.left = 240, .top = 120, .width = 4440, .height = 6990,
                   .picture = "Form1.Image1",
                   .description = "Frontespizio di un libro del Cinquecento sui metalli e sull'arte del fuoco"});
    Label1.design({.left = 5280, .top = 960, .width = 5775, .height = 615,
                   .caption = "... anche grazie agli studi degli Antichi, si sono fatti passi in avanti nello "
                              "studio della Vuderaz indedediru, ...",
                   .font = {"MS Sans Serif", 8.25, true},
                   .foreColor = tk::RGB(0, 0, 255),
                   .align = tk::Align::Center});

    // A bracket open to the left, pointing at the two buttons whose programs open the viewer.
    Line1.setPoints(7800, 3240, 7800, 4080);
    Line1.setBorder(kBracketGrey, 2);
    // The arms start at 7680, 105 to the right of the buttons, which end at 5040 + 2535 = 7575.
    // Their heights of 3240 and 4080 fall within Command1 (2880 to 3615) and Command5 (3840 to
    // 4575), so moving either button means moving the bracket too.
    Line2.setPoints(7680, 3240, 7800, 3240);
    Line2.setBorder(kBracketGrey, 2);
    Line3.setPoints(7680, 4080, 7800, 4080);
    Line3.setBorder(kBracketGrey, 2);

    // The run of spaces after the B leaves room for Label3, which is laid over it at a fixed
    // place. Changing the text, font or width can shift the gap away from the 12.
    Label5.design({.left = 7920, .top = 3120, .width = 3855, .height = 1095,
                   .caption = "    Nelle  due  opzioni,  viene  richiamato  il programma RasMol, che permette "
                              "diverse visualizzazioni delle molecole.  Clicca qui per un esempio "
                              "(unità  B     nel boro ).",
                   .font = {"MS Sans Serif", 9.75},
                   .foreColor = tk::RGB(0, 0, 0),
                   .backColor = tk::RGB(255, 255, 128),
                   .opaque = true,
                   .border = true});
    // Transparent over Label5's own RGB 255, 255, 128: the same look, and with today's font
    // metrics it does not cover the right edge of the B that it follows.
    Label3.design({.left = 10080, .top = 3960, .width = 255, .height = 255,
                   .caption = "12",
                   .backColor = tk::RGB(255, 255, 128)});
    // Hidden until Label5_Click shows it. It starts 105 below Label5, which ends at 3120 + 1095 =
    // 4215.
    Label2.design({.left = 8760, .top = 4320, .width = 2295, .height = 615,
                   .caption = "Muovendo poi il mouse, si fa  ruotare la molecola.",
                   .font = {"MS Sans Serif", 9.75},
                   .foreColor = tk::RGB(0, 0, 0),
                   .backColor = tk::RGB(255, 255, 192),
                   .opaque = true,
                   .visible = false,
                   .border = true});

    // This button is 615 high and the other topics 735, so the first step down is 840 and the
    // later ones 960; the gap stays 225.
    Command4.design({.left = 5040, .top = 2040, .width = 2535, .height = 615,
                     .caption = "Rivizid", .font = kTopicButton});
    Command1.design({.left = 5040, .top = 2880, .width = 2535, .height = 735,
                     .caption = "Composti di coordinazione", .font = kTopicButton});
    Command5.design({.left = 5040, .top = 3840, .width = 2535, .height = 735,
                     .caption = "Composti polinucleari di elementi tipici", .font = kTopicButton});
    Command2.design({.left = 5040, .top = 4800, .width = 2535, .height = 735,
                     .caption = "Vuderaz indedediru in Vidovuzurud", .font = kTopicButton});
    Command3.design({.left = 5640, .top = 5880, .width = 1215, .height = 495,
                     .caption = "Exit", .font = {"MS Sans Serif", 9.75}});

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Label5.onClick = [this] { Label5_Click(); };
    onCloseBox = [this] { Command3_Click(); };
}

void Form1::Command1_Click() { app().handOver("Zudizidadadiv.exe", this); }
// The one topic here that passes no form to handOver; its row in the launch tests has false in the
// fourth field to match.
void Form1::Command2_Click() { app().handOver("Vidovuzurud.exe"); }
void Form1::Command4_Click() { app().handOver("Rivizid.exe", this); }
void Form1::Command5_Click() { app().handOver("Rozezorerevi.exe", this); }

// Back to a fresh main menu; the menu ends even when that start failed.
void Form1::Command3_Click() { app().endStarting("Vuderaz.exe"); }

// The viewer shows the boron unit; the hint on turning the molecule stays from now on.
void Form1::Label5_Click() {
    // This is a whole command line, not just a program name. The viewer test expects it to arrive
    // as the program rasmol with the arguments -script and boro.spt.
    app().shell("RASWIN.exe -script boro.spt");
    // Done without looking at how the start went. A second click sets the same value again.
    Label2.setVisible(true);
}

}  // namespace avviainor
