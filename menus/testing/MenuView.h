// The start menus' render checks: each screen in the real Qt view, and its pictures.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "QtHost.h"
#include "TestHost.h"

namespace menutest {

// Shows a screen and renders it in the Qt view; a picture that cannot be loaded fails.
inline void expectRendersCleanly(tk::Form& form) {
    form.show();
    tk::qt::RenderResult r = tk::qt::renderForm(form);
    EXPECT_FALSE(r.image.isNull()) << form.name() << " rendered nothing";
    for (const std::string& p : r.problems) ADD_FAILURE() << form.name() << ": " << p;
}

// Every picture that the screens created so far name has its file in the asset folder.
inline void expectNoMissingPictures(const tk::App& app, const std::string& assetFolder) {
    for (const std::string& m : tk::testing::missingPictures(app, assetFolder)) ADD_FAILURE() << "missing picture: " << m;
}

}  // namespace menutest
