#include "Form4.h"

#include "Form1.h"
#include "Form3.h"

namespace protonia {

namespace {

const tk::Font kBold{"MS Sans Serif", 8.25, true};

const tk::Image& equilibriumPicture(const Form3& store, Base base) {
    switch (base) {
    case Base::IdrossidoDiSodio: return store.Image11;
    case Base::IdrossidoDiPotassio: return store.Image12;
    case Base::Ammoniaca: return store.Image10;
    }
    return store.Image20;
}

}  // namespace

Form4::Form4(tk::App& app) : tk::Form(app, "Form4") {
    design(tk::FormProps{.caption = "Basi", .width = 11880, .height = 8490, .fullScreen = true});

    Label1.design({.left = 3840, .top = 480, .width = 1575, .height = 255, .caption = "Scegli la base:", .font = kBold,
                   .backColor = tk::RGB(255, 192, 192), .opaque = true});
    Combo1.design({.left = 5520, .top = 480, .width = 2295, .height = 360});
    for (std::string_view name : kBaseNames) Combo1.addItem(std::string(name));
    Label5.design({.left = 3120, .top = 1320, .width = 3615, .height = 255,
                   .caption = "Concentrazione molare (0 < c <=1):", .font = kBold});
    Text1.design({.left = 6840, .top = 1320, .width = 975, .height = 285, .caption = "0.1", .font = kBold,
                  .backColor = tk::RGB(255, 255, 192), .opaque = true, .align = tk::Align::Center});
    Command1.design({.left = 8880, .top = 1320, .width = 1695, .height = 495, .caption = "Calcolo pH", .font = kBold});
    Image3.design({.left = 3480, .top = 1800, .width = 9630, .height = 270, .picture = "Form4.Image3",
                   .description = "[H3O+] ="});
    Label3.design({.left = 4440, .top = 1800, .width = 975, .height = 375, .font = kBold,
                   .backColor = tk::RGB(255, 255, 255), .opaque = true, .border = true, .align = tk::Align::Center});
    Label28.design({.left = 5880, .top = 1800, .width = 495, .height = 255, .caption = "pH = ", .font = kBold});
    Label4.design({.left = 6480, .top = 1800, .width = 735, .height = 375, .font = kBold,
                   .backColor = tk::RGB(255, 255, 255), .opaque = true, .border = true, .align = tk::Align::Center});
    Image1.design({.left = 4200, .top = 2280, .width = 4095, .height = 375});
    Command3.design({.left = 8880, .top = 2280, .width = 1695, .height = 495, .caption = "Cancella"});
    Command2.design({.left = 8880, .top = 3240, .width = 1695, .height = 495, .caption = "Ritorno al menu"});

    // Axes: pH 7 on the concentration axis, pH 14 at y 3480; 1 mol/L at x 8040.
    axes_.line(3240, 3240, 3240, 6840);
    axes_.line(3240, 6840, 8280, 6840);
    for (int y = 6600; y >= 3480; y -= 240) axes_.line(3120, y, 3240, y);
    for (int x = 3480; x <= 8040; x += 240) axes_.line(x, 6840, x, 6960);
    axes_.label(3120, 2880, 375, "pH");
    axes_.label(2880, 6720, 255, "7.0", {}, tk::RGB(0, 128, 0));
    axes_.label(2880, 6240, 255, "8.0");
    axes_.label(2880, 5760, 255, "9.0");
    const char* pHs[] = {"10.0", "11.0", "12.0", "13.0", "14.0"};
    for (int k = 0; k < 5; ++k) axes_.label(2760, 5280 - 480 * k, 375, pHs[k]);
    axes_.label(3120, 6960, 255, "0");
    const char* cs[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    for (int k = 0; k < 10; ++k) axes_.label(3600 + 480 * k, 6960, 375, cs[k]);
    axes_.label(8400, 6720, 855, "moli/litro", kBold);

    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    onCloseBox = [this] { Command2_Click(); };
}

void Form4::Combo1_Click() {
    copyPicture(app().form<Form3>().Image20, Image1);
    Label3.setCaption("");
    Label4.setCaption("");
}

void Form4::Command1_Click() {
    const double c = tk::val(Text1.text());
    if (!IsConcentrationAccepted(c)) {
        app().beep();
        Text1.setText("");
        Label3.setCaption("");
        Label4.setCaption("");
        return;
    }
    // A name typed into the box that is not in the list is ignored, as is an empty box.
    const std::optional<Base> base = BaseFromName(Combo1.text());
    if (!base) return;
    const std::optional<PhResult> result = BasePh(*base, c);
    if (!result) return;

    copyPicture(equilibriumPicture(app().form<Form3>(), *base), Image1);
    const Curve curve = BaseCurve(*base);
    keepInTable(app().module<Module1>(), *result, curve);
    drawCurve(*this, curve);
    drawMarker(*this, *result);
    Label3.setCaption(hydrogenIonText(*result, Text1.text()));
    Label4.setCaption(tk::format(result->pH, "#0.00"));
}

void Form4::Command3_Click() { cls(); }

void Form4::Command2_Click() { app().form<Form1>().returnFrom(*this); }

}  // namespace protonia
