// The instructions window: one picture of instructions for the whole suite.
#pragma once

#include "Toolkit.h"

namespace vuderaz {

class FormReadMe : public tk::Form {
public:
    explicit FormReadMe(tk::App& app);

    tk::Image Image1{this, "Image1"};
};

}  // namespace vuderaz
