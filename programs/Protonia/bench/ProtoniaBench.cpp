// The long handlers of the acid-base program in the test host: each runs 15 times and its
// median time is printed, name padded to 40 columns, in milliseconds with two decimals.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Form1.h"
#include "Form2.h"
#include "Form4.h"
#include "Form5.h"
#include "Form7.h"
#include "TestHost.h"

namespace {

using namespace protonia;
using tk::testing::click;

constexpr int kRuns = 15;

// Times `handler` kRuns times; `prepare` runs untimed before each run (clearing the drawing).
void bench(const std::string& name, const std::function<void()>& prepare, const std::function<void()>& handler) {
    std::vector<double> ms;
    for (int k = 0; k < kRuns; ++k) {
        prepare();
        const auto t0 = std::chrono::steady_clock::now();
        handler();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s %12.2f\n", name.c_str(), ms[kRuns / 2]);
}

}  // namespace

int main() {
    tk::testing::Harness<Form1> h("Protonia");

    click(h.start().Command1);
    Form2& acids = h.form<Form2>();
    const struct { tk::OptionButton* type; tk::ComboBox* list; const char* acid; } acidRuns[] = {
        {&acids.Option1, &acids.Combo1, "cloridrico"}, {&acids.Option1, &acids.Combo1, "acetico"},
        {&acids.Option2, &acids.Combo2, "solforico"},  {&acids.Option2, &acids.Combo2, "ossalico"},
        {&acids.Option3, &acids.Combo3, "fosforico"}};
    for (const auto& run : acidRuns) {
        click(*run.type);
        tk::testing::choose(*run.list, run.acid);
        bench(std::string("Acidi: Calcolo pH, ") + run.acid, [&] { acids.cls(); },
              [&] { click(acids.Command1); });
    }
    click(acids.Command2);

    click(h.start().Command2);
    Form4& bases = h.form<Form4>();
    for (const char* base : {"idrossido di sodio", "ammoniaca"}) {
        tk::testing::choose(bases.Combo1, base);
        bench(std::string("Basi: Calcolo pH, ") + base, [&] { click(bases.Command3); },
              [&] { click(bases.Command1); });
    }
    click(bases.Command2);

    click(h.start().Command3);
    Form5& salts = h.form<Form5>();
    for (const char* salt : {"acetato di sodio", "cloruro di ammonio"}) {
        tk::testing::choose(salts.Combo1, salt);
        bench(std::string("Idrolisi: Calcolo pH, ") + salt, [&] { click(salts.Command3); },
              [&] { click(salts.Command1); });
    }
    click(salts.Command2);

    click(h.start().Command6);
    Form7& titration = h.form<Form7>();
    click(titration.Option9);
    tk::OptionButton* solutions[] = {&titration.Option1, &titration.Option2, &titration.Option3};
    for (int k = 0; k < 3; ++k) {
        click(*solutions[k]);
        bench("Titolazione: Titola, soluzione " + std::to_string(k + 1), [&] { click(titration.Command3); },
              [&] { click(titration.Command2); });
    }
    return 0;
}
