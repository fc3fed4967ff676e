#include "Form2.h"

#include "Form1.h"
#include "Form3.h"

namespace protonia {

namespace {

const tk::Font kBold{"MS Sans Serif", 8.25, true};
const tk::Color kPink = tk::RGB(255, 192, 192);
const tk::Color kYellow = tk::RGB(255, 255, 0);

template <std::size_t N>
void fill(tk::ComboBox& list, const std::array<std::string_view, N>& names) {
    for (std::string_view name : names) list.addItem(std::string(name));
    list.setDropDownList(true);
}

// The store entry of the acid's equilibrium, and of its note on the saturated solution.
const tk::Image& equilibriumPicture(const Form3& store, Acid acid) {
    switch (acid) {
    case Acid::Cloridrico: return store.Image1;
    case Acid::Nitrico: return store.Image3;
    case Acid::Perclorico: return store.Image2;
    case Acid::Cianidrico: return store.Image4;
    case Acid::Acetico: return store.Image5;
    case Acid::Solforico: return store.Image6;
    case Acid::Solfidrico: return store.Image7;
    case Acid::Carbonico: return store.Image8;
    case Acid::Ossalico: return store.Image9;
    case Acid::Fosforico: return store.Image17;
    }
    return store.Image20;
}

const tk::Image* saturationNote(const Form3& store, Acid acid) {
    if (acid == Acid::Solfidrico) return &store.Image18;
    if (acid == Acid::Carbonico) return &store.Image19;
    return nullptr;
}

}  // namespace

Form2::Form2(tk::App& app) : tk::Form(app, "Form2") {
    design(tk::FormProps{.caption = "Acidi", .width = 11880, .height = 8490, .fullScreen = true});

    Label1.design({.left = 360, .top = 360, .width = 2295, .height = 255, .caption = "Scegli il tipo di acido",
                   .font = kBold, .backColor = kPink, .opaque = true});
    Option1.design({.left = 600, .top = 720, .width = 1815, .height = 375, .caption = "monoprotico", .font = kBold,
                    .backColor = kYellow, .opaque = true});
    Option2.design({.left = 600, .top = 1080, .width = 1815, .height = 375, .caption = "diprotico", .font = kBold,
                    .backColor = kYellow, .opaque = true});
    Option3.design({.left = 600, .top = 1440, .width = 1815, .height = 375, .caption = "triprotico", .font = kBold,
                    .backColor = kYellow, .opaque = true});
    Label2.design({.left = 720, .top = 2280, .width = 1455, .height = 255, .caption = "scegli l'acido", .font = kBold,
                   .backColor = kPink, .opaque = true, .visible = false});
    for (tk::ComboBox* list : {&Combo1, &Combo2, &Combo3})
        list->design({.left = 720, .top = 2640, .width = 1455, .height = 360, .visible = false});
    fill(Combo1, kMonoproticAcidNames);
    fill(Combo2, kDiproticAcidNames);
    fill(Combo3, kTriproticAcidNames);
    Command2.design({.left = 600, .top = 3840, .width = 1695, .height = 495, .caption = "Ritorno al menu"});
    Label3.design({.left = 5040, .top = 240, .width = 615, .height = 255, .caption = "Acido", .font = kBold,
                   .foreColor = tk::RGB(255, 0, 0)});
    Label4.design({.left = 5760, .top = 240, .width = 1575, .height = 255, .font = kBold,
                   .foreColor = tk::RGB(255, 0, 0)});
    Label5.design({.left = 3480, .top = 720, .width = 3615, .height = 255,
                   .caption = "Concentrazione molare (0 < c <=1):", .font = kBold});
    Text1.design({.left = 7080, .top = 720, .width = 975, .height = 285, .caption = "0.1", .font = kBold,
                  .backColor = tk::RGB(255, 255, 192), .opaque = true, .align = tk::Align::Center});
    Command1.design({.left = 8520, .top = 600, .width = 1695, .height = 615, .caption = "Calcolo pH", .font = kBold,
                     .enabled = false});
    Image3.design({.left = 3600, .top = 1200, .width = 9630, .height = 270, .picture = "Form2.Image3",
                   .description = "[H3O+] ="});
    Label26.design({.left = 4560, .top = 1200, .width = 975, .height = 375, .font = kBold,
                    .backColor = tk::RGB(255, 255, 255), .opaque = true, .border = true, .align = tk::Align::Center});
    Label28.design({.left = 5760, .top = 1200, .width = 495, .height = 255, .caption = "pH = ", .font = kBold});
    Label27.design({.left = 6360, .top = 1200, .width = 735, .height = 375, .font = kBold,
                    .backColor = tk::RGB(255, 255, 255), .opaque = true, .border = true, .align = tk::Align::Center});
    Image1.design({.left = 4440, .top = 1680, .width = 4815, .height = 735});
    Image2.design({.left = 3840, .top = 2400, .width = 2895, .height = 375});
    Command3.design({.left = 8880, .top = 2880, .width = 1215, .height = 495, .caption = "Cancella", .enabled = false});

    // Axes: pH 0 on the concentration axis, pH 7 at y 3720; 1 mol/L at x 8640.
    axes_.line(3840, 3480, 3840, 7080);
    axes_.line(3840, 7080, 8880, 7080);
    for (int y = 6840; y >= 3720; y -= 240) axes_.line(3720, y, 3840, y);
    for (int x = 4080; x <= 8640; x += 240) axes_.line(x, 7080, x, 7200);
    axes_.label(3720, 3120, 375, "pH");
    axes_.label(3600, 7080, 255, "0");
    const char* pHs[] = {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0"};
    for (int k = 0; k < 6; ++k) axes_.label(3480, 6480 - 480 * k, 255, pHs[k]);
    axes_.label(3480, 3600, 255, "7.0", {}, tk::RGB(0, 128, 0));
    const char* cs[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    for (int k = 0; k < 10; ++k) axes_.label(4200 + 480 * k, 7200, 375, cs[k]);
    axes_.label(9000, 6960, 855, "moli/litro", kBold);

    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Option3.onClick = [this] { Option3_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo3.onClick = [this] { Combo3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    onCloseBox = [this] { Command2_Click(); };
}

// A type shows its own list and hides the other two.
void Form2::chooseType(tk::ComboBox& list) {
    for (tk::ComboBox* c : {&Combo1, &Combo2, &Combo3}) c->setVisible(c == &list);
    Label2.setVisible(true);
    Label4.setCaption("");
    Command1.setEnabled(true);
    const Form3& store = app().form<Form3>();
    copyPicture(store.Image20, Image1);
    copyPicture(store.Image20, Image2);
}

void Form2::Option1_Click() { chooseType(Combo1); }
void Form2::Option2_Click() { chooseType(Combo2); }
void Form2::Option3_Click() { chooseType(Combo3); }

void Form2::Combo1_Click() {
    Label4.setCaption(Combo1.text());
    copyPicture(app().form<Form3>().Image20, Image1);
}

void Form2::Combo2_Click() {
    Label4.setCaption(Combo2.text());
    const Form3& store = app().form<Form3>();
    copyPicture(store.Image20, Image1);
    copyPicture(store.Image20, Image2);
}

void Form2::Combo3_Click() {
    Label4.setCaption(Combo3.text());
    copyPicture(app().form<Form3>().Image20, Image1);
}

void Form2::Command1_Click() {
    // Only the list of the chosen type keeps its name.
    tk::ComboBox& list = Option1.value() ? Combo1 : Option2.value() ? Combo2 : Combo3;
    Label4.setCaption(list.text());
    for (tk::ComboBox* c : {&Combo1, &Combo2, &Combo3})
        if (c != &list) c->setText("");
    Command3.setEnabled(true);
    Label26.setCaption("");
    Label27.setCaption("");

    const double c = tk::val(Text1.text());
    if (!IsConcentrationAccepted(c)) {
        app().beep();
        return;
    }
    const std::optional<Acid> acid = AcidFromName(list.text());
    if (!acid) return;
    const std::optional<PhResult> result = AcidPh(*acid, c);
    if (!result) return;

    const Form3& store = app().form<Form3>();
    copyPicture(equilibriumPicture(store, *acid), Image1);
    if (const tk::Image* note = saturationNote(store, *acid)) {
        copyPicture(*note, Image2);
        Image2.setVisible(true);
    } else {
        Image2.setVisible(false);
    }

    const Curve curve = AcidCurve(*acid);
    keepInTable(app().module<Module1>(), *result, curve);
    drawCurve(*this, curve);
    drawMarker(*this, *result);
    Label26.setCaption(hydrogenIonText(*result, Text1.text()));
    Label27.setCaption(tk::format(result->pH, "#0.00"));
}

void Form2::Command3_Click() { cls(); }

void Form2::Command2_Click() {
    app().form<Form1>().returnFrom(*this);
    Label4.setCaption("");
}

}  // namespace protonia
