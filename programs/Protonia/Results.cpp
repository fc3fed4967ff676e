#include "Results.h"

#include <cstddef>
#include <string_view>

namespace protonia {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the number that tk::val reads from the text (leading blanks, sign, digits
// with one point, exponent), or 0 when it reads none.
std::size_t numberEnd(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) { ++i; digits = true; }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && isDigit(text[j])) { ++j; digits = true; }
        if (digits) i = j;
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentDigits = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        if (j > exponentDigits) i = j;
    }
    return i;
}

// The text holds a number and nothing more.
bool isCleanNumber(std::string_view text) {
    const std::size_t end = numberEnd(text);
    return end > 0 && end == text.size();
}

}  // namespace

void drawCurve(tk::Form& screen, const Curve& curve) {
    screen.pset(curve.start.x, curve.start.y, curve.paletteColour);
    for (const CurvePoint& p : curve.points) screen.lineTo(p.at.x, p.at.y, curve.paletteColour);
}

void drawMarker(tk::Form& screen, const PhResult& result) {
    screen.circle(result.marker.x, result.marker.y, kMarkerRadius, kMarkerColour);
}

std::string hydrogenIonText(const PhResult& result, const std::string& typed) {
    switch (result.format) {
    case HydrogenIonFormat::AsTyped: return isCleanNumber(typed) ? typed : tk::str(tk::val(typed));
    case HydrogenIonFormat::Fixed: return tk::format(result.hydrogenIon, "0.00");
    case HydrogenIonFormat::Exponent: break;
    }
    return tk::format(result.hydrogenIon, "0.00E-00");
}

void keepInTable(Module1& module, const PhResult& result, const Curve& curve) {
    module.table[0] = result.hydrogenIon;
    for (std::size_t n = 0; n < curve.points.size() && n + 1 < module.table.size(); ++n)
        module.table[n + 1] = curve.points[n].hydrogenIon;
}

void Decorations::line(double x1, double y1, double x2, double y2, tk::Color colour) {
    tk::Line& l = lines_.emplace_back(&screen_, "Line" + std::to_string(nextLine_++));
    l.setPoints(x1, y1, x2, y2);
    l.setBorder(colour);
}

void Decorations::label(double left, double top, double width, const std::string& caption, const tk::Font& font,
                        tk::Color colour, tk::Align align) {
    tk::Label& l = labels_.emplace_back(&screen_, "Label" + std::to_string(nextLabel_++));
    l.design({.left = left, .top = top, .width = width, .height = 255, .caption = caption, .font = font,
              .foreColor = colour, .align = align});
}

}  // namespace protonia
