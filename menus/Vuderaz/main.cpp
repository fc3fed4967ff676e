#include "Form1.h"
#include "QtHost.h"

int main(int argc, char** argv) { return tk::qt::run<vuderaz::Form1>(argc, argv, {"Vuderaz", 1024, 768}); }
