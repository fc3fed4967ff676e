// The picture store: a screen that is never shown and holds the reaction pictures that the
// calculation screens copy into their own images. Image20 holds no picture and empties one.
#pragma once

#include "Toolkit.h"

namespace protonia {

class Form3 : public tk::Form {
public:
    explicit Form3(tk::App& app);

    tk::Image Image1{this, "Image1"};
    tk::Image Image2{this, "Image2"};
    tk::Image Image3{this, "Image3"};
    tk::Image Image4{this, "Image4"};
    tk::Image Image5{this, "Image5"};
    tk::Image Image6{this, "Image6"};
    tk::Image Image7{this, "Image7"};
    tk::Image Image8{this, "Image8"};
    tk::Image Image9{this, "Image9"};
    tk::Image Image10{this, "Image10"};
    tk::Image Image11{this, "Image11"};
    tk::Image Image12{this, "Image12"};
    tk::Image Image13{this, "Image13"};
    tk::Image Image14{this, "Image14"};
    tk::Image Image15{this, "Image15"};
    tk::Image Image16{this, "Image16"};
    tk::Image Image17{this, "Image17"};
    tk::Image Image18{this, "Image18"};
    tk::Image Image19{this, "Image19"};
    tk::Image Image20{this, "Image20"};
};

// Shows a store entry's picture, with its description, in an image of another screen.
void copyPicture(const tk::Image& entry, tk::Image& target);

}  // namespace protonia
