#include "Form1.h"

#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "Form7.h"

namespace protonia {

namespace {
const tk::Font kPartButton{"MS Sans Serif", 12, true};
}  // namespace

Form1::Form1(tk::App& app) : tk::Form(app, "Form1") {
    design(tk::FormProps{.caption = "Start", .width = 11880, .height = 8490,
                         .backColor = tk::RGB(192, 255, 192), .fullScreen = true});

    Label1.design({.left = 3120, .top = 600, .width = 6255, .height = 375,
                   .caption = "Calcolo del pH di soluzioni acquose ideali",
                   .font = {"MS Sans Serif", 13.5, true}, .foreColor = tk::RGB(255, 0, 0),
                   .align = tk::Align::Center});
    // The black rectangle round the title, the photograph and the buttons.
    Line1.setPoints(480, 360, 11520, 360);
    Line2.setPoints(11520, 360, 11520, 5880);
    Line3.setPoints(11520, 5880, 480, 5880);
    Line4.setPoints(480, 5880, 480, 360);
    Image1.design({.left = 1080, .top = 1320, .width = 4380, .height = 4005, .picture = "Form1.Image1",
                   .description = "Tre matracci tarati con soluzioni gialla, bruno-porpora e viola"});
    Command1.design({.left = 6360, .top = 1680, .width = 2055, .height = 495, .caption = "Acidi ", .font = kPartButton});
    Command2.design({.left = 8880, .top = 1680, .width = 2055, .height = 495, .caption = "Basi", .font = kPartButton});
    Command3.design({.left = 6360, .top = 2640, .width = 2055, .height = 495, .caption = "Idrolisi", .font = kPartButton});
    Command4.design({.left = 8880, .top = 2640, .width = 2055, .height = 495, .caption = "Tamponi", .font = kPartButton});
    Command6.design({.left = 7200, .top = 3600, .width = 3015, .height = 495, .caption = "Curve di titolazione",
                     .font = kPartButton});
    Command5.design({.left = 7800, .top = 4680, .width = 1095, .height = 495, .caption = "Exit",
                     .font = {"MS Sans Serif", 12}});
    Command7.design({.left = 9360, .top = 4680, .width = 375, .height = 495, .caption = "?",
                     .font = {"MS Sans Serif", 12}});
    Label3.design({.left = 4200, .top = 6120, .width = 1935, .height = 255, .caption = "© Vuderaz",
                   .font = {"MS Sans Serif", 8.25, true}, .foreColor = tk::RGB(0, 0, 255), .visible = false,
                   .align = tk::Align::Center});
    Label2.design({.left = 240, .top = 6360, .width = 11295, .height = 255,
                   .caption = "Non chiudere mai le videate a schermo pieno con comandi Windows, ma solo con i "
                              "comandi del programma.",
                   .font = {"MS Sans Serif", 9.75, true}, .foreColor = tk::RGB(255, 0, 0),
                   .backColor = tk::RGB(255, 255, 255), .opaque = true, .align = tk::Align::Center});
    Label4.design({.left = 600, .top = 6480, .width = 10935, .height = 735,
                   .caption = "Il programma illustra le variazioni di pH con la concentrazione di acidi e basi, "
                              "nonché di alcune soluzioni, assumendo un comportamento ideale. Nel caso delle "
                              "titolazioni, non viene simulata l'esperienza vera e propria, ma viene segnalata  "
                              "l'eventuale scelta errata  dell'indicatore per trovare il punto di equivalenza.",
                   .font = {"MS Sans Serif", 9.75, true}, .foreColor = tk::RGB(0, 0, 255), .visible = false});

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    onCloseBox = [this] { Command5_Click(); };
}

void Form1::returnFrom(tk::Form& screen) {
    screen.hide();
    show();
    Label2.setVisible(true);
    Label3.setVisible(false);
    Label4.setVisible(false);
}

// The acids screen always opens with no type chosen, no list shown and nothing to compute.
void Form1::Command1_Click() {
    Form2& acids = app().form<Form2>();
    Form3& store = app().form<Form3>();
    hide();
    acids.show();
    for (tk::OptionButton* o : {&acids.Option1, &acids.Option2, &acids.Option3}) o->setValue(false);
    for (tk::ComboBox* c : {&acids.Combo1, &acids.Combo2, &acids.Combo3}) {
        c->setText("");
        c->setVisible(false);
    }
    acids.Label2.setVisible(false);
    acids.Label4.setCaption("");
    acids.Label26.setCaption("");
    acids.Label27.setCaption("");
    copyPicture(store.Image20, acids.Image1);
    copyPicture(store.Image20, acids.Image2);
    acids.Command1.setEnabled(false);
    acids.Command3.setEnabled(false);
}

// The bases screen comes back as it was left.
void Form1::Command2_Click() {
    Form4& bases = app().form<Form4>();
    hide();
    bases.show();
}

void Form1::Command3_Click() {
    Form5& salts = app().form<Form5>();
    hide();
    salts.show();
    salts.Combo1.setText("");
    salts.Text1.setText("0.10");
    salts.Label4.setCaption("");
    salts.Label8.setCaption("");
}

void Form1::Command4_Click() {
    Form6& buffers = app().form<Form6>();
    hide();
    buffers.show();
    buffers.Text1.setText("0.5");
    buffers.Text2.setText("0.5");
    buffers.emptyPh();
    buffers.Text4.setText("1.00");
    buffers.Label15.setCaption("");
    buffers.Frame1.setVisible(false);
}

void Form1::Command6_Click() {
    Form7& titration = app().form<Form7>();
    hide();
    titration.show();
    for (tk::OptionButton* o : titration.solutionsAndIndicators()) o->setValue(false);
    for (tk::Label* l : {&titration.Label1, &titration.Label3, &titration.Label4, &titration.Label5})
        l->setCaption("");
    for (tk::Image* i : {&titration.Image1, &titration.Image2, &titration.Image3}) i->setVisible(false);
    titration.setStageLabelsVisible(false);
}

void Form1::Command5_Click() { app().end(); }

void Form1::Command7_Click() {
    Label3.setVisible(true);
    Label4.setVisible(true);
    Label2.setVisible(false);
}

}  // namespace protonia
