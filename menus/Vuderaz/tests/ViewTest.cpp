#include "../../testing/MenuView.h"
#include "Form1.h"
#include "FormContents.h"
#include "FormReadMe.h"

TEST(VuderazView, EveryScreenRendersWithEveryPicture) {
    tk::qt::ensureTestApplication();
    tk::testing::TestHost host;
    tk::App app(host, "Vuderaz");
    menutest::expectRendersCleanly(app.form<vuderaz::Form1>());
    menutest::expectRendersCleanly(app.form<vuderaz::FormContents>());
    menutest::expectRendersCleanly(app.form<vuderaz::FormReadMe>());
    menutest::expectNoMissingPictures(app, VUDERAZ_ASSETS);
}
