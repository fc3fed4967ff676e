// The contents window: the suite's contents page, framed so that the page's margins lie
// outside the window.
#pragma once

#include "Toolkit.h"

namespace vuderaz {

class FormContents : public tk::Form {
public:
    explicit FormContents(tk::App& app);

    tk::Document OLE1{this, "OLE1"};
};

}  // namespace vuderaz
