// KVB-Rules' calculation without windows (KvbRulesRun): its arguments, the
// figures it prints for the example, the ore carrier and the converted old
// section, whose ultimate strength once stopped the whole run, a hold without
// hoppers, and its output under another locale.

#include "CompleteRun.h"
#include "ImportTest.h"
#include "KvbRulesRunner.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_SectionResults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::string oreCarrier() { return std::string(VH_TEST_DATA_DIR) + "/ore-carrier-300.ke2"; }
std::string convertedOldSection() { return std::string(VH_SUITE_TEST_DATA_DIR) + "/converted_old_bulk_carrier.ke2"; }
std::string exampleDatabase() { return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2"; }

struct Printed
{
  int status;
  std::string text;
  std::string error;
};

Printed runOn(const std::vector<std::string>& args)
{
  KvbRulesRunner::Arguments arguments;
  Printed printed{-1, "", ""};
  if (!KvbRulesRunner::Parse(args, arguments, printed.error))
    return printed;
  std::ostringstream out;
  printed.status = KvbRulesRunner::Run(arguments, out, printed.error);
  printed.text = out.str();
  return printed;
}

std::vector<std::string> linesOf(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The lines between a heading line and the next heading (a line that does
// not start with a blank).
std::vector<std::string> under(const std::string& text, const std::string& heading)
{
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : linesOf(text)) {
    if (!line.empty() && line[0] != ' ')
      inside = line == heading;
    else if (inside)
      lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> startingWith(const std::vector<std::string>& lines, const std::string& prefix)
{
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0)
      found.push_back(line);
  return found;
}

// Both ultimate moments are figures: hogging positive, sagging negative.
void expectBothMoments(const std::string& text)
{
  const std::vector<std::string> ultimate = under(text, "Hull girder ultimate strength");
  ASSERT_GE(ultimate.size(), 2u) << text;
  EXPECT_TRUE(std::regex_match(ultimate[0], std::regex("  hogging = [0-9]+\\.[0-9]{2} kN\\.m"))) << ultimate[0];
  EXPECT_TRUE(std::regex_match(ultimate[1], std::regex("  sagging = -[0-9]+\\.[0-9]{2} kN\\.m"))) << ultimate[1];
}

// The run with the ultimate strength, less its ultimate figures and the
// warning naming its stand-ins, is the run without it: every other check's
// figures are there, as they are without it.
void expectEveryOtherFigureAsWithoutIt(const std::string& with, const std::string& without)
{
  const auto keep = [](const std::string& text) {
    std::vector<std::string> kept;
    bool ultimate = false;
    for (const std::string& line : linesOf(text)) {
      if (!line.empty() && line[0] != ' ')
        ultimate = line == "Hull girder ultimate strength";
      if (ultimate || line.rfind("Steps: ", 0) == 0 || line.rfind("  warning: Ultimate strength:", 0) == 0)
        continue;
      kept.push_back(line);
    }
    return kept;
  };
  EXPECT_EQ(keep(with), keep(without));
  for (const std::string& line : keep(with))
    EXPECT_EQ(line.find("not computed"), std::string::npos) << line;
}
} // namespace

TEST(KvbRulesRunArguments, StepsAreTheBoxesOfTheOptionsDialog)
{
  KvbRulesRunner::Arguments a;
  std::string error;
  ASSERT_TRUE(KvbRulesRunner::Parse({"ship.ke2", "3"}, a, error)) << error;
  EXPECT_EQ(a.Database, "ship.ke2");
  EXPECT_EQ(a.Item, 3u);
  // As the dialog opens: every box ticked but the ultimate strength.
  KVB_CalcOptions opening;
  opening.mybCalcUltimateStrengthCheckNet = false;
  EXPECT_EQ(a.Options.toString(), opening.toString());

  ASSERT_TRUE(KvbRulesRunner::Parse({"--ultimate", "ship.ke2", "1", "--off", "plating,transverse"}, a, error)) << error;
  EXPECT_TRUE(a.Options.mybCalcUltimateStrengthCheckNet);
  EXPECT_FALSE(a.Options.myb_CalcPlating);
  EXPECT_FALSE(a.Options.myb_CalcTransStiffeners);
  EXPECT_TRUE(a.Options.myb_CalcLongStiffeners);

  ASSERT_TRUE(KvbRulesRunner::Parse({"ship.ke2", "1", "--only", "loads,net-props", "--ultimate"}, a, error)) << error;
  // The gross ultimate-strength switch is no box: it keeps its value.
  KVB_CalcOptions only = onlySteps(
      {&KVB_CalcOptions::mybCalcHullGirderLoads, &KVB_CalcOptions::mybCalcGeomPropNet, &KVB_CalcOptions::mybCalcUltimateStrengthCheckNet});
  only.mybCalcUltimateStrengthCheckGross = true;
  EXPECT_EQ(a.Options.toString(), only.toString());

  const struct
  {
    std::vector<std::string> args;
    const char* error;
  } refused[] = {
      {{"ship.ke2"}, "a database and an item number are needed"},
      {{"ship.ke2", "1", "2"}, "a database and an item number are needed"},
      {{"ship.ke2", "0"}, "the item '0' is no item number"},
      {{"ship.ke2", "-1"}, "the item '-1' is no item number"},
      {{"ship.ke2", "12abc"}, "the item '12abc' is no item number"},
      {{"ship.ke2", "1", "--off"}, "--off needs a list of steps"},
      {{"ship.ke2", "1", "--only", "loads,ultimat"}, "unknown step 'ultimat'"},
      {{"ship.ke2", "1", "--ult"}, "unknown option '--ult'"},
  };
  for (const auto& r : refused) {
    EXPECT_FALSE(KvbRulesRunner::Parse(r.args, a, error));
    EXPECT_EQ(error, r.error);
  }
  // Every step the usage names is one the arguments take.
  const std::string usage = KvbRulesRunner::Usage;
  for (const char* step : {"gross-props", "loads", "gross-modulus", "gross-tensile", "gross-shear", "net-props", "net-modulus", "net-tensile",
                           "net-shear", "ultimate", "plating", "longitudinals", "fatigue", "transverse", "min-thickness"}) {
    EXPECT_NE(usage.find(std::string("    ") + step + " "), std::string::npos) << step;
    EXPECT_TRUE(KvbRulesRunner::Parse({"ship.ke2", "1", "--off", step}, a, error)) << step;
  }
}

TEST(KvbRulesRunArguments, ADatabaseThatCannotBeReadIsSaidSo)
{
  const Printed printed = runOn({"/nonexistent/ship.ke2", "1"});
  EXPECT_EQ(printed.status, 1);
  EXPECT_NE(printed.error.find("/nonexistent/ship.ke2"), std::string::npos) << printed.error;
  EXPECT_TRUE(printed.text.empty());
}

// The example's figures where they are stable: moduli with the heights they
// are taken at (the deck's at the hatch coaming's fictitious point), the
// rules' ones, and both ultimate moments.
TEST(KvbRulesRunOnExample, PrintsTheModuliWithTheirHeightsAndBothUltimateMoments)
{
  const Printed printed = runOn({exampleDatabase(), "1", "--ultimate"});
  ASSERT_EQ(printed.status, 0) << printed.error << printed.text;
  const std::vector<std::string> moduli = under(printed.text, "Section moduli");
  for (const char* line : {"  deck, point of the section at z = 20.000 m", "  deck, actual gross = 17.863 m3, taken at z = 20.911 m",
                           "  deck, actual net = 16.012 m3, taken at z = 20.912 m", "  deck, rules = 15.347 m3",
                           "  bottom, actual gross = 26.721 m3, taken at z = 0.000 m", "  bottom, actual net = 23.873 m3, taken at z = 0.000 m",
                           "  bottom, rules = 16.626 m3", "  top of continuous members, actual net = 17.271 m3, taken at z = 20.000 m",
                           "  moment of inertia, actual gross = 223.878 m4", "  moment of inertia, rules = 138.760 m4"})
    EXPECT_NE(std::find(moduli.begin(), moduli.end(), line), moduli.end()) << line << "\n" << printed.text;
  EXPECT_EQ(under(printed.text, "Hull girder ultimate strength"),
            (std::vector<std::string>{"  hogging = 6765783.98 kN.m", "  sagging = -5364355.86 kN.m", "  rules hogging = 4759477.01 kN.m",
                                      "  rules sagging = -4736802.05 kN.m"}));
  // No stand-in on the example.
  EXPECT_EQ(printed.text.find("Ultimate strength:"), std::string::npos);

  const Printed without = runOn({exampleDatabase(), "1"});
  ASSERT_EQ(without.status, 0);
  EXPECT_EQ(under(without.text, "Hull girder ultimate strength"),
            (std::vector<std::string>{"  hogging = not computed: not asked for (--ultimate)", "  sagging = not computed: not asked for (--ultimate)",
                                      "  rules hogging = not computed: not asked for (--ultimate)",
                                      "  rules sagging = not computed: not asked for (--ultimate)"}));
  expectEveryOtherFigureAsWithoutIt(printed.text, without.text);
}

TEST(KvbRulesRunOnExample, AFigureOfAStepNotTickedSaysWhy)
{
  const Printed printed = runOn({exampleDatabase(), "1", "--only", "net-props,ultimate"});
  ASSERT_EQ(printed.status, 0) << printed.text;
  const std::string text = printed.text;
  EXPECT_NE(text.find("  area, gross = not computed: not asked for (gross-props)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  area, net = 2.999 m2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  design vertical shear force = not computed: not asked for (loads)\n"), std::string::npos) << text;
  // The capacity rests on the net section alone; the requirement on loads
  // this run did not compute.
  expectBothMoments(text);
  EXPECT_NE(text.find("  rules hogging = not computed: the hull-girder loads were not computed in this run\n"), std::string::npos) << text;
}

namespace {
class KvbRulesRunUltimate : public ImportTest
{
};
} // namespace

// The example's moments through the program's own import and calculation
// (both under its floating-point setting), to the last bit: elements whose
// curves the rules give are computed as before.
TEST_F(KvbRulesRunUltimate, TheExamplesMomentsAreUnchangedToTheLastDigit)
{
  const struct
  {
    std::uint32_t item;
    double hogging, sagging;
  } items[] = {{1, 0x1.9cf35fed43306p+22, -0x1.476a0f73b5531p+22}, {2, 0x1.9490d85c50d96p+22, -0x1.46fb8a0197029p+22}};
  for (const auto& item : items) {
    SM::clean();
    SM_Tech_Ship fresh;
    {
      TrapScope computing;
      Filter_KE2 filter(example(), &fresh);
      filter.Load(item.item);
    }
    KVB_CalcOptions options;
    runCalculation(fresh, options);
    const SM_Tech_SectionUltResults& u = fresh.getSectionList().front()->results()->myUltimate;
    EXPECT_EQ(u.myM_UH, item.hogging) << "item " << item.item;
    EXPECT_EQ(u.myM_US, item.sagging) << "item " << item.item;
    SM::clean();
  }
}

// The ore carrier's unstiffened 2.8 m double-bottom girders between floors
// 2.55 m apart once stopped the whole run ("Alarm: tensile stress in
// Calc_sigma_CR5"): both moments now, one warning naming the girders'
// plating and what was assumed, and every other figure as without it.
TEST(KvbRulesRunOnOreCarrier, CompletesItsUltimateStrengthNamingTheGirdersOnce)
{
  const Printed printed = runOn({oreCarrier(), "1", "--ultimate"});
  ASSERT_EQ(printed.status, 0) << printed.error << printed.text;
  expectBothMoments(printed.text);
  const std::vector<std::string> warnings = startingWith(under(printed.text, "Warnings and errors of the run"), "  warning: Ultimate strength:");
  ASSERT_EQ(warnings.size(), 1u) << printed.text;
  EXPECT_EQ(warnings[0],
            "  warning: Ultimate strength: the collapse curve of 171 elements cannot be evaluated; each is computed with the curve that "
            "applies to it, the other elements and checks as usual. Framed plating of panels 6, 7, 8, 9, 10, 17, 18, 19 and 20 (on each "
            "s = 0.500 to 2.300 m, z = 0.547 to 2.253 m, 19 pieces): the collapse formula of transversely framed plating turns tensile at "
            "small strains for s / l = 2550 / 2800 = 0.911 (it holds for s / l below 0.689); each taken as a plate element without "
            "stiffener, 2800 mm broad between its longitudinal supports.");
  EXPECT_EQ(startingWith(under(printed.text, "Warnings and errors of the run"), "  error:"), std::vector<std::string>{});

  const Printed without = runOn({oreCarrier(), "1"});
  ASSERT_EQ(without.status, 0) << without.text;
  expectEveryOtherFigureAsWithoutIt(printed.text, without.text);
}

// The converted old section stopped the same way on its hopper plating; its
// transverse frames have no material and its hold no length, so the local
// checks are left out as the engineer would.
TEST(KvbRulesRunOnConvertedOldSection, CompletesItsUltimateStrengthNamingTheHopperPlatingOnce)
{
  const std::vector<std::string> hullGirder = {convertedOldSection(), "1", "--off", "plating,longitudinals,fatigue,transverse"};
  std::vector<std::string> withUltimate = hullGirder;
  withUltimate.push_back("--ultimate");
  const Printed printed = runOn(withUltimate);
  ASSERT_EQ(printed.status, 0) << printed.error << printed.text;
  expectBothMoments(printed.text);
  const std::vector<std::string> warnings = startingWith(under(printed.text, "Warnings and errors of the run"), "  warning: Ultimate strength:");
  ASSERT_EQ(warnings.size(), 1u) << printed.text;
  EXPECT_NE(warnings[0].find("Framed plating of panels 1 and 8 (on each s = 14.630 to 16.458 m, z = 0.388 to 1.612 m, 19 pieces): the "
                             "collapse formula of transversely framed plating turns tensile at small strains for s / l = 2520 / 2828 = "
                             "0.891 (it holds for s / l below 0.689); each taken as a plate element without stiffener, 2828 mm broad "
                             "between its longitudinal supports."),
            std::string::npos)
      << warnings[0];
  const Printed without = runOn(hullGirder);
  ASSERT_EQ(without.status, 0) << without.text;
  expectEveryOtherFigureAsWithoutIt(printed.text, without.text);

  // With the local checks its hold, partly filled and without hoppers,
  // stands on its inner bottom, but has no length: the run stops there,
  // saying where the length is entered.
  const Printed local = runOn({convertedOldSection(), "1", "--off", "transverse", "--ultimate"});
  EXPECT_EQ(local.status, 2) << local.text;
  EXPECT_NE(local.text.find("The run stopped: Hold 'Compartment 1' is partly filled, but has no length (0.000 m): enter its length in "
                            "KespIn2000, the compartment's Dimensions (\"Compartment Dimensions (m)\")\n"),
            std::string::npos)
      << local.text;
}

namespace {
// A copy of the ore carrier with its hold data (stool volume, hopper breadth
// and height) and its ore hold's load line as given; "" keeps the file's.
std::string oreCarrierWith(const std::filesystem::path& folder, const std::string& holdData, const std::string& loadLine)
{
  std::ifstream in(oreCarrier(), std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  std::string text = whole.str();
  const auto replaceFirst = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
      text.replace(at, from.size(), to);
  };
  if (!holdData.empty())
    replaceFirst(" 0 \t 0 \t 2.8 \r\n", holdData + "\r\n");
  if (!loadLine.empty())
    replaceFirst("0.0\t0.0\t0.0\t0.0\t38000.0\t3.0\t35.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t", loadLine);
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "ore.ke2";
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// The ore hold partly filled: 38 000 t of ore at 3.0 t/m3, angle of repose
// 35 degrees, in the places a line of 20 values keeps them.
const std::string oreInTheHold = "0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t38000.0\t35.0\t3.0\t0.0\t0.0\t0.0\t";

class KvbRulesRunHold : public ImportTest
{
protected:
  void TearDown() override
  {
    ImportTest::TearDown();
    std::filesystem::remove_all(myFolder);
  }
  // The cargo level of the ore hold in homogeneous loading after a run of
  // the pressures.
  double cargoLevel(const std::string& database)
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    myWarnings.clear();
    ML_Tracklog::GetInstance()->SetOutputFn([this](ML_MsgType type, const char* text) {
      if (type == ML_MSG_WARNING)
        myWarnings.emplace_back(text);
    });
    SM_Tech_Ship fresh;
    {
      TrapScope computing;
      Filter_KE2 filter(database, &fresh);
      filter.Load(1);
    }
    KVB_CalcOptions options = onlySteps({&KVB_CalcOptions::mybCalcHullGirderLoads, &KVB_CalcOptions::myb_CalcPlating});
    runCalculation(fresh, options);
    for (SM_Tech_Compartment* c : fresh.getSectionList().front()->getCompartmentList())
      if (c->getName().rfind("Centre ore hold", 0) == 0)
        return c->results()->z_PS_0_vect(SM_Tech::lco_FL_H);
    ADD_FAILURE() << "no ore hold";
    return 0.0;
  }
  std::filesystem::path myFolder = std::filesystem::temp_directory_path() / ("kvbrulesrun-hold-" + std::to_string(::getpid()));
  std::vector<std::string> myWarnings; // of the latest cargoLevel
};
} // namespace

// A hold without hoppers (hold data 0, 0, 0): its cargo level rests on its
// inner bottom, said once, and is the level of the same hold with the inner
// bottom's height typed as the hopper height, and the hand figure of a box
// hold: M / (l_H rho B_H) - 0.1875 B_H tan(psi / 2) + h_DB.
TEST_F(KvbRulesRunHold, AHoldWithoutHoppersTakesItsInnerBottom)
{
  const std::string noHoppers = oreCarrierWith(myFolder / "none", " 0 \t 0 \t 0 ", oreInTheHold);
  const std::string typed = oreCarrierWith(myFolder / "typed", "", oreInTheHold);
  const double level = cargoLevel(noHoppers);
  EXPECT_EQ(std::count(myWarnings.begin(), myWarnings.end(),
                       "Hold 'Centre ore hold' is partly filled and the section has no hopper tanks (Hold Data: hopper breadth and height "
                       "0): the hopper tanks' top is taken at its inner bottom, 2.800 m above base line, and its cargo level is that of a "
                       "hold without hoppers"),
            1);
  const double hand = 38000.0 / (37.4 * 3.0 * 20.0) - 0.1875 * 20.0 * std::tan(17.5 * std::numbers::pi / 180.0) + 2.8;
  EXPECT_NEAR(level, hand, 1e-9);
  EXPECT_EQ(level, cargoLevel(typed));
  for (const std::string& w : myWarnings)
    EXPECT_EQ(w.find("Hold 'Centre ore hold' is partly filled and the section has no hopper tanks"), std::string::npos) << w;
}

// A hopper breadth without its height is refused, naming the hold, where the
// height is entered and what a hold without hoppers takes.
TEST_F(KvbRulesRunHold, AHopperWithoutItsHeightIsRefusedSayingWhereToEnterIt)
{
  const Printed printed = runOn({oreCarrierWith(myFolder, " 0 \t 3.0 \t 0 ", oreInTheHold), "1"});
  EXPECT_EQ(printed.status, 2) << printed.text;
  EXPECT_NE(printed.text.find("The run stopped: Hold 'Centre ore hold' is partly filled, but the section gives no height of its hopper "
                              "tanks' top above base line (0.000 m): enter it in KespIn2000, Main data > Hold Data, \"Hopper heigth / BL\"; "
                              "for a hold without hoppers enter a hopper breadth and height of 0 there, and the hold's inner bottom is "
                              "taken\n"),
            std::string::npos)
      << printed.text;
  // The figures of the steps before it are printed all the same.
  EXPECT_NE(printed.text.find("  area, gross = 7.041 m2\n"), std::string::npos) << printed.text;
}

namespace {
std::string shellQuoted(const std::string& s)
{
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// What a command writes on its standard output.
std::string outputOf(const std::string& command)
{
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}
} // namespace

// The runner started as the shell starts it, in the C locale and in a German
// one (whose decimal comma a printf would take): the same bytes.
TEST(KvbRulesRunProcess, PrintsTheSameBytesUnderTheCAndAGermanLocale)
{
  const std::string run = shellQuoted(VH_KVBRULESRUN) + " " + shellQuoted(exampleDatabase()) + " 1 --ultimate";
  const std::string c = outputOf("LC_ALL=C LANG=C " + run);
  ASSERT_NE(c.find("  hogging = 6765783.98 kN.m\n"), std::string::npos) << c;

  // A German locale of the system's, or one made for the test.
  std::string german = "LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ";
  const std::string probe = "/usr/bin/printf '%.1f' 1.5";
  if (outputOf(german + probe) != "1,5") {
    const std::filesystem::path locales = std::filesystem::temp_directory_path() / ("kvbrulesrun-locale-" + std::to_string(::getuid()));
    std::filesystem::create_directories(locales);
    if (!std::filesystem::exists(locales / "de_DE.UTF-8" / "LC_NUMERIC"))
      outputOf("localedef -i de_DE -f UTF-8 " + shellQuoted((locales / "de_DE.UTF-8").string()) + " > /dev/null 2>&1");
    german = "LOCPATH=" + shellQuoted(locales.string()) + " " + german;
  }
  if (outputOf(german + probe) != "1,5")
    GTEST_SKIP() << "no German locale on this machine";
  EXPECT_EQ(outputOf(german + run), c);
}
