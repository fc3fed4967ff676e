#include "FormReadMe.h"

namespace vuderaz {

FormReadMe::FormReadMe(tk::App& app) : tk::Form(app, "FormReadMe") {
    design(tk::FormProps{.caption = "Istruzioni",
                         .width = 7905,
                         .height = 5730,
                         .backColor = tk::RGB(192, 255, 255)});

    Image1.design({.left = 120, .top = 120, .width = 7635, .height = 5490,
                   .picture = "FormReadMe.Image1",
                   .description = "Istruzioni per l'uso dei programmi"});
}

}  // namespace vuderaz
