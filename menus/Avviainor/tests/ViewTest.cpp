/*
 * Renders the start screen under a test host and checks that none of its pictures is missing.
 */
#include "../../testing/MenuView.h"
#include "Form1.h"

TEST(AvviainorView, StartScreenRendersWithEveryPicture) {
    tk::qt::ensureTestApplication();
    tk::testing::TestHost host;
    tk::App app(host, "Avviainor");
    menutest::expectRendersCleanly(app.form<avviainor::Form1>());
    menutest::expectNoMissingPictures(app, VUDERAZ_ASSETS);
}
