// What the calculation screens share: drawing a pH curve and the circle that marks the
// typed concentration, the text of a hydrogen-ion result label, keeping the results in
// the module's hydrogen-ion table, and the design controls of the plot axes.
#pragma once

#include <deque>
#include <string>

#include "Chemistry.h"
#include "Toolkit.h"

namespace protonia {

// A point set at the curve's start, then a line on to each point, in the curve's colour.
void drawCurve(tk::Form& screen, const Curve& curve);

// The small black circle at the typed concentration.
void drawMarker(tk::Form& screen, const PhResult& result);

// [H3O+] as its result label shows it. `typed` is the text of the concentration field: a
// strong acid shows it as typed when it is a clean number, else the number read from it.
std::string hydrogenIonText(const PhResult& result, const std::string& typed);

// The typed concentration's result into element 0, the curve's into elements 1 to 1000.
void keepInTable(Module1& module, const PhResult& result, const Curve& curve);

// Design controls that no handler touches (axes, tick marks, tick labels), created in the
// screen's constructor and numbered on from the given names (Line3, Line4, ..., Label29, ...).
class Decorations {
public:
    Decorations(tk::Form& screen, int firstLine, int firstLabel)
        : screen_(screen), nextLine_(firstLine), nextLabel_(firstLabel) {}

    void line(double x1, double y1, double x2, double y2, tk::Color colour = 0);
    void label(double left, double top, double width, const std::string& caption,
               const tk::Font& font = {}, tk::Color colour = 0, tk::Align align = tk::Align::Left);

private:
    tk::Form& screen_;
    int nextLine_;
    int nextLabel_;
    std::deque<tk::Line> lines_;
    std::deque<tk::Label> labels_;
};

}  // namespace protonia
