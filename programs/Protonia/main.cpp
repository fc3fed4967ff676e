#include "Form1.h"
#include "QtHost.h"

int main(int argc, char** argv) { return tk::qt::run<protonia::Form1>(argc, argv, {"Protonia", 800, 600}); }
