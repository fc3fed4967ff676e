/*
 * Renders the start screen under a test host and checks that none of its pictures is missing.
 */
#include "../../testing/MenuView.h"
#include "Form1.h"

TEST(AvviagenView, StartScreenRendersWithEveryPicture) {
    tk::qt::ensureTestApplication();
    tk::testing::TestHost host;
    tk::App app(host, "Avviagen");
    menutest::expectRendersCleanly(app.form<avviagen::Form1>());
    menutest::expectNoMissingPictures(app, VUDERAZ_ASSETS);
}
