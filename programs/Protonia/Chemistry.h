// Protonia: the pure computations of the acid-base program (no Qt, no UI).
//
// Every function here is deterministic and free of side effects, except
// SolveCubicPositiveRoot, which writes into the hydrogen-ion table it is given.
// Concentrations are in mol/L, volumes in ml, drawing coordinates in twips.
// No function returns inf or NaN for the inputs it accepts; the functions that
// take a typed number return std::nullopt where the screen refuses that number.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace protonia {

// ---------------------------------------------------------------------------
// The code module: ionic product of water, hydrogen-ion table, cubic root finder

inline constexpr double kKw = 1e-14;   // ionic product of water
inline constexpr double kPi = 3.1415927; // the value of pi used by the cubic root finder

using HydrogenIonTable = std::array<double, 2001>; // elements 0 to 2000

struct Module1 {
    double Kw = kKw;
    HydrogenIonTable table{}; // all elements start at 0
};

// Writes into table[index] the first candidate root of x^3 + a*x^2 + b*x + c = 0
// that is strictly greater than 0, candidates in the order: Cardano's real root
// when the discriminant is >= 0; otherwise middle, largest, smallest root of the
// trigonometric form (s clamped to [-1, 1]). With no positive candidate the
// element keeps its value. An index outside 0..2000 writes nothing.
void SolveCubicPositiveRoot(double a, double b, double c, HydrogenIonTable& table, int index);

// ---------------------------------------------------------------------------
// Shared result types

struct TwipPoint {
    double x = 0;
    double y = 0;
};

struct CurvePoint {
    double abscissa = 0;    // concentration (mol/L), or volume of acid added (ml) for a titration
    double hydrogenIon = 0; // [H3O+] in mol/L
    double pH = 0;
    TwipPoint at;           // drawing position on the screen
};

// A plotted curve: set a point at `start`, then draw a line from the last point
// on to each point in turn, all in `paletteColour`.
struct Curve {
    int paletteColour = 0;
    TwipPoint start;
    std::vector<CurvePoint> points;
};

// How a result label shows [H3O+].
enum class HydrogenIonFormat {
    AsTyped,  // the concentration as typed (the number read, where the field holds more)
    Fixed,    // pattern "0.00"
    Exponent, // pattern "0.00E-00"
};

// The result for a typed concentration, with the small circle that marks it.
struct PhResult {
    double hydrogenIon = 0;
    double pH = 0;
    HydrogenIonFormat format = HydrogenIonFormat::Exponent;
    TwipPoint marker; // centre of the circle
};

inline constexpr double kMarkerRadius = 30; // twips
inline constexpr int kMarkerColour = 0;     // palette colour of the circle

// 0 < c <= 1 (and c a finite number): the range of the acids, bases and salts screens.
bool IsConcentrationAccepted(double c);

// ---------------------------------------------------------------------------
// Acids screen

enum class Acid {
    Cloridrico, Nitrico, Perclorico, Cianidrico, Acetico,   // monoprotic
    Solforico, Solfidrico, Carbonico, Ossalico,             // diprotic
    Fosforico,                                              // triprotic
};

inline constexpr std::array<std::string_view, 5> kMonoproticAcidNames = {
    "cloridrico", "nitrico", "perclorico", "cianidrico", "acetico"};
inline constexpr std::array<std::string_view, 4> kDiproticAcidNames = {
    "solforico", "solfidrico", "carbonico", "ossalico"};
inline constexpr std::array<std::string_view, 1> kTriproticAcidNames = {"fosforico"};

std::optional<Acid> AcidFromName(std::string_view name); // exact list names only
std::string_view AcidName(Acid acid);

// [H3O+] and pH at the typed concentration; nullopt unless IsConcentrationAccepted(c).
std::optional<PhResult> AcidPh(Acid acid, double c);
// The acid's pH curve: 1000 points from 1e-8 mol/L by 0.001.
Curve AcidCurve(Acid acid);
// x = 3840 + 4800*c, y = 7080 - 480*pH
TwipPoint AcidPlotPosition(double c, double pH);

// ---------------------------------------------------------------------------
// Bases screen

enum class Base { IdrossidoDiSodio, IdrossidoDiPotassio, Ammoniaca };

inline constexpr std::array<std::string_view, 3> kBaseNames = {
    "idrossido di sodio", "idrossido di potassio", "ammoniaca"};

std::optional<Base> BaseFromName(std::string_view name);
std::string_view BaseName(Base base);

std::optional<PhResult> BasePh(Base base, double c);
Curve BaseCurve(Base base);
// x = 3240 + 4800*c, y = 6840 - 480*(pH - 7)
TwipPoint BasePlotPosition(double c, double pH);

// ---------------------------------------------------------------------------
// Salt hydrolysis screen

enum class Salt { CianuroDiPotassio, AcetatoDiSodio, CloruroDiAmmonio, SolfatoDiSodio };

inline constexpr std::array<std::string_view, 4> kSaltNames = {
    "cianuro di potassio", "acetato di sodio", "cloruro di ammonio", "solfato di sodio"};

std::optional<Salt> SaltFromName(std::string_view name);
std::string_view SaltName(Salt salt);

std::optional<PhResult> SaltPh(Salt salt, double c);
Curve SaltCurve(Salt salt);
// x = 3600 + 4800*c, y = 6480 - 240*pH
TwipPoint SaltPlotPosition(double c, double pH);

// ---------------------------------------------------------------------------
// Buffer screen

enum class Buffer {
    AcidoAcetico, // acetic acid / sodium acetate
    Ammoniaca,    // ammonia / ammonium chloride
    Fosfati,      // sodium dihydrogen phosphate / disodium hydrogen phosphate
};

enum class BufferReagent { AcidoCloridrico, IdrossidoDiSodio }; // 0.1 N each

bool IsBufferConcentrationAccepted(double c);   // 0.1 <= c <= 1, each field on its own
bool IsBufferVolumeAccepted(double volumeMl);   // 0.1 <= V <= 10

struct BufferPhResult {
    double pH = 0;
    double shownPh = 0; // pH rounded to two decimals: keep it for the buffer test
};

// pH of the buffer from the two typed concentrations (first component, salt);
// nullopt unless both are accepted.
std::optional<BufferPhResult> BufferPh(Buffer buffer, double first, double second);

struct BufferTestResult {
    double newPh = 0;
    double change = 0; // newPh - shownPh
};

// The buffer test: adds volumeMl of the reagent to 25 ml of the buffer whose
// fields now read `first` and `second`, against the kept shownPh of the last
// "Calcolo pH". nullopt when the volume is refused, or when any amount (read
// from a field or left after the reagent) is zero or less, or gives no pH.
std::optional<BufferTestResult> BufferTest(Buffer buffer, BufferReagent reagent, double volumeMl,
                                           double first, double second, double shownPh);

// ---------------------------------------------------------------------------
// Titration screen

enum class TitrationSolution {
    IdrossidoDiSodioConAcidoCloridrico = 1, // solution 1
    IdrossidoDiSodioConAcidoAcetico = 2,    // solution 2
    AmmoniacaConAcidoCloridrico = 3,        // solution 3
};

enum class Indicator { ArancioMetile, RossoMetile, Tornasole, BluDiBromotimolo, RossoCresolo, Fenolftaleina };

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct IndicatorInfo {
    std::string_view caption; // the option button's caption, blanks included
    Rgb startColour;          // start beaker
    Rgb equivalenceColour;    // equivalence beaker
    Rgb endColour;            // end beaker
};

const IndicatorInfo& IndicatorData(Indicator indicator);
bool IsIndicatorUnsuited(Indicator indicator, TitrationSolution solution);
inline constexpr std::string_view kIndicatorUnsuited = "indicatore non adatto";
// kIndicatorUnsuited when unsuited, else the empty text.
std::string_view IndicatorJudgement(Indicator indicator, TitrationSolution solution);

struct Titration {
    Curve curve;
    double startPh = 0;       // label "pH=" + "##.0" under the start beaker
    double equivalencePh = 0; // under the equivalence beaker
    double endPh = 0;         // under the end beaker
};

// The titration of 25 ml of 0.1 N base with 0.1 N acid, 0 to 50 ml.
Titration Titrate(TitrationSolution solution);
// x = 3020 + 120*V, y = 6720 - 240*pH
TwipPoint TitrationPlotPosition(double volumeMl, double pH);

} // namespace protonia
