/*
 * Renders the start screen under a test host and checks that none of its pictures is missing.
 */
#include "../../testing/MenuView.h"
#include "Form1.h"

TEST(AvviaorgView, StartScreenRendersWithEveryPicture) {
    tk::qt::ensureTestApplication();
    tk::testing::TestHost host;
    tk::App app(host, "Avviaorg");
    menutest::expectRendersCleanly(app.form<avviaorg::Form1>());
    menutest::expectNoMissingPictures(app, VUDERAZ_ASSETS);
}
