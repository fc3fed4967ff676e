#include "FormContents.h"

namespace vuderaz {

FormContents::FormContents(tk::App& app) : tk::Form(app, "FormContents") {
    design(tk::FormProps{.caption = "Programmi",
                         .width = 7710,
                         .height = 4920,
                         .backColor = tk::RGB(255, 255, 255)});

    // Larger than the window and shifted up and to the left: only the block of text shows.
    OLE1.design({.left = -600, .top = -960, .width = 8655, .height = 5895,
                 .picture = "FormContents.OLE1",
                 .description = "Indice dei programmi, area per area"});
}

}  // namespace vuderaz
