#include "Form5.h"

#include "Form1.h"
#include "Form3.h"

namespace protonia {

namespace {

const tk::Font kBold{"MS Sans Serif", 8.25, true};

const tk::Image& hydrolysisPicture(const Form3& store, Salt salt) {
    switch (salt) {
    case Salt::CianuroDiPotassio: return store.Image14;
    case Salt::AcetatoDiSodio: return store.Image13;
    case Salt::CloruroDiAmmonio: return store.Image16;
    case Salt::SolfatoDiSodio: return store.Image15;
    }
    return store.Image20;
}

}  // namespace

Form5::Form5(tk::App& app) : tk::Form(app, "Form5") {
    design(tk::FormProps{.caption = "Idrolisi", .width = 11880, .height = 8490, .fullScreen = true, .icon = "Form5.Icon"});

    Label1.design({.left = 3600, .top = 480, .width = 1455, .height = 255, .caption = "Scegli il sale:",
                   .font = {"MS Sans Serif", 9.75, true}, .backColor = tk::RGB(255, 192, 192), .opaque = true});
    Combo1.design({.left = 5160, .top = 480, .width = 2175, .height = 360});
    for (std::string_view name : kSaltNames) Combo1.addItem(std::string(name));
    Label5.design({.left = 2640, .top = 960, .width = 3615, .height = 255,
                   .caption = "Concentrazione molare (0 < c <=1):", .font = kBold});
    Text1.design({.left = 6240, .top = 960, .width = 975, .height = 285, .caption = "0.1", .font = kBold,
                  .backColor = tk::RGB(255, 255, 192), .opaque = true, .align = tk::Align::Center});
    Image3.design({.left = 2640, .top = 1320, .width = 9630, .height = 270, .picture = "Form5.Image3",
                   .description = "[H3O+] ="});
    Label4.design({.left = 3600, .top = 1320, .width = 975, .height = 375, .font = kBold,
                   .backColor = tk::RGB(255, 255, 255), .opaque = true, .border = true, .align = tk::Align::Center});
    Label28.design({.left = 4920, .top = 1320, .width = 495, .height = 255, .caption = "pH = ", .font = kBold});
    Label8.design({.left = 5520, .top = 1320, .width = 615, .height = 375, .font = kBold,
                   .backColor = tk::RGB(255, 255, 255), .opaque = true, .border = true, .align = tk::Align::Center});
    Image1.design({.left = 3600, .top = 1800, .width = 4095, .height = 375});
    Command1.design({.left = 8640, .top = 2520, .width = 1695, .height = 495, .caption = "Calcolo pH", .font = kBold});
    Command3.design({.left = 8880, .top = 3480, .width = 1335, .height = 495, .caption = "Cancella"});
    Command2.design({.left = 8760, .top = 4320, .width = 1695, .height = 495, .caption = "Ritorno al menu"});

    // Axes: pH 0 on the concentration axis, pH 7 at y 4800, pH 14 at y 3120; 1 mol/L at x 8400.
    Line1.setPoints(3600, 2880, 3600, 6480);
    Label6.design({.left = 3480, .top = 2520, .width = 375, .height = 255, .caption = "pH"});
    Line2.setPoints(3600, 6480, 8640, 6480);
    Label16.design({.left = 8760, .top = 6360, .width = 855, .height = 255, .caption = "moli/litro"});
    for (int y = 6240; y >= 3120; y -= 240) axes_.line(y == 4800 ? 3120 : 3480, y, 3600, y);
    for (int x = 3840; x <= 8400; x += 240) axes_.line(x, 6480, x, 6600);
    const struct { int top; const char* caption; } pHs[] = {{6480, "0"},    {5880, "2.0"},  {5400, "4.0"},
                                                            {4920, "6.0"},  {4680, "7.0"},  {4440, "8.0"},
                                                            {3960, "10.0"}, {3480, "12.0"}, {3000, "14.0"}};
    for (const auto& l : pHs)
        axes_.label(2760, l.top, 345, l.caption, {}, l.top == 4680 ? tk::RGB(0, 128, 0) : tk::Color(0),
                    tk::Align::Right);
    const char* cs[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    for (int k = 0; k < 10; ++k) axes_.label(3960 + 480 * k, 6600, 375, cs[k]);

    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    onCloseBox = [this] { Command2_Click(); };
}

void Form5::Combo1_Click() {
    copyPicture(app().form<Form3>().Image20, Image1);
    Label4.setCaption("");
    Label8.setCaption("");
}

void Form5::Command1_Click() {
    const double c = tk::val(Text1.text());
    if (!IsConcentrationAccepted(c)) {
        app().beep();
        Text1.setText("");
        Label4.setCaption("");
        Label8.setCaption("");
        return;
    }
    // A text typed into the box counts only when it is one of the four names.
    const std::optional<Salt> salt = SaltFromName(Combo1.text());
    if (!salt) return;
    const std::optional<PhResult> result = SaltPh(*salt, c);
    if (!result) return;

    copyPicture(hydrolysisPicture(app().form<Form3>(), *salt), Image1);
    Label4.setCaption(hydrogenIonText(*result, Text1.text()));
    Label8.setCaption(tk::format(result->pH, "#0.00"));
    const Curve curve = SaltCurve(*salt);
    keepInTable(app().module<Module1>(), *result, curve);
    drawCurve(*this, curve);
    drawMarker(*this, *result);
}

void Form5::Command3_Click() { cls(); }

void Form5::Command2_Click() { app().form<Form1>().returnFrom(*this); }

}  // namespace protonia
