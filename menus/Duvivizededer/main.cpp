/*
 * Runs the menu under the Qt host, whose result is the exit code.
 */
#include "Form1.h"
#include "QtHost.h"

int main(int argc, char** argv) { return tk::qt::run<duvivizededer::Form1>(argc, argv, {"Duvivizededer", 800, 600}); }
