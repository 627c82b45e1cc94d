// Calculation options: defaults, the text form, reading back by position and
// the warning on a malformed text.

#include "KVB_CalcOptions.h"

#include "ML_Tracklog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace
{
using Options = KVB_CalcOptions;

struct Switch
{
  const char* name;
  bool Options::*member;
};

// All seventeen switches in the order of the text; the selection matrices
// stand between the eleventh and the twelfth.
const Switch switches[] = {
    {"mybCalcGeomPropGross", &Options::mybCalcGeomPropGross},
    {"mybCalcHullGirderLoads", &Options::mybCalcHullGirderLoads},
    {"mybCalcGeomCheckGross", &Options::mybCalcGeomCheckGross},
    {"mybCalcYieldCheckGross", &Options::mybCalcYieldCheckGross},
    {"mybCalcShearCheckGross", &Options::mybCalcShearCheckGross},
    {"mybCalcUltimateStrengthCheckGross", &Options::mybCalcUltimateStrengthCheckGross},
    {"mybCalcGeomPropNet", &Options::mybCalcGeomPropNet},
    {"mybCalcGeomCheckNet", &Options::mybCalcGeomCheckNet},
    {"mybCalcYieldCheckNet", &Options::mybCalcYieldCheckNet},
    {"mybCalcShearCheckNet", &Options::mybCalcShearCheckNet},
    {"mybCalcUltimateStrengthCheckNet", &Options::mybCalcUltimateStrengthCheckNet},
    {"myb_Use_TankTestingPressure", &Options::myb_Use_TankTestingPressure},
    {"myb_CalcPlating", &Options::myb_CalcPlating},
    {"myb_CalcLongStiffeners", &Options::myb_CalcLongStiffeners},
    {"myb_CalcTransStiffeners", &Options::myb_CalcTransStiffeners},
    {"myb_CalcFatigue", &Options::myb_CalcFatigue},
    {"myb_CalcMinThickness", &Options::myb_CalcMinThickness},
};

const std::string allOnes48 = [] {
  std::string s;
  for (int i = 0; i < 48; ++i)
    s += "1;";
  return s;
}();

const std::string defaultText =
    "mybCalcGeomPropGross=1;mybCalcHullGirderLoads=1;mybCalcGeomCheckGross=1;mybCalcYieldCheckGross=1;"
    "mybCalcShearCheckGross=1;mybCalcUltimateStrengthCheckGross=1;mybCalcGeomPropNet=1;mybCalcGeomCheckNet=1;"
    "mybCalcYieldCheckNet=1;mybCalcShearCheckNet=1;mybCalcUltimateStrengthCheckNet=1;"
    "myb_Use_LCA_LCO_I_vct_vct=" +
    allOnes48 + "myb_Use_LCA_LCO_F_vct_vct=" + allOnes48 +
    "myb_Use_TankTestingPressure=1;myb_CalcPlating=1;myb_CalcLongStiffeners=1;myb_CalcTransStiffeners=1;"
    "myb_CalcFatigue=1;myb_CalcMinThickness=1;";

void expectEqual(const Options& a, const Options& b)
{
  for (const Switch& s : switches)
    EXPECT_EQ(a.*s.member, b.*s.member) << s.name;
  EXPECT_EQ(a.myb_Use_LCA_LCO_I_vct_vct, b.myb_Use_LCA_LCO_I_vct_vct);
  EXPECT_EQ(a.myb_Use_LCA_LCO_F_vct_vct, b.myb_Use_LCA_LCO_F_vct_vct);
}

void expectShape(const Options::Selection& cells)
{
  ASSERT_EQ(cells.size(), 4u);
  for (const auto& row : cells)
    EXPECT_EQ(row.size(), 12u);
}

// Options with a fixed irregular pattern of switches and cells.
Options mixedOptions()
{
  Options o;
  int k = 0;
  for (const Switch& s : switches)
    o.*s.member = (k++ % 3) != 1;
  for (unsigned lco = 0; lco < 4; ++lco)
    for (unsigned lca = 0; lca < 12; ++lca) {
      o.myb_Use_LCA_LCO_I_vct_vct[lco][lca] = (lco * 12 + lca) % 5 != 2;
      o.myb_Use_LCA_LCO_F_vct_vct[lco][lca] = (lco * 7 + lca) % 4 == 0;
    }
  return o;
}

// The values of a matrix in the text: what follows "name=", 48 items.
std::vector<std::string> matrixValues(const std::string& text, const std::string& name)
{
  std::vector<std::string> values;
  std::size_t pos = text.find(name + "=");
  EXPECT_NE(pos, std::string::npos);
  pos += name.size() + 1;
  for (int i = 0; i < 48; ++i) {
    const std::size_t end = text.find(';', pos);
    values.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return values;
}

class CalcOptions : public ::testing::Test
{
protected:
  void SetUp() override { ML_Tracklog::ReleaseInstance(); }
  void TearDown() override { ML_Tracklog::ReleaseInstance(); }

  static std::vector<ML_Message> logged() { return ML_Tracklog::GetInstance()->History(); }

  // Exactly one warning naming the field was logged.
  static void expectWarningNaming(const std::string& field)
  {
    const std::vector<ML_Message> messages = logged();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, ML_MSG_WARNING);
    EXPECT_EQ(messages[0].text, "Invalid value for " + field +
                                    " in KVB_CalcOptions::fromString; it and the options after it keep their "
                                    "fallback values");
  }
};

TEST_F(CalcOptions, DefaultsAreAllOn)
{
  const Options o;
  for (const Switch& s : switches)
    EXPECT_TRUE(o.*s.member) << s.name;
  for (const auto* cells : {&o.myb_Use_LCA_LCO_I_vct_vct, &o.myb_Use_LCA_LCO_F_vct_vct}) {
    expectShape(*cells);
    for (const auto& row : *cells)
      for (bool cell : row)
        EXPECT_TRUE(cell);
  }
}

TEST_F(CalcOptions, DefaultText)
{
  const std::string text = Options().toString();
  EXPECT_EQ(text, defaultText);
  EXPECT_EQ(text.size(), 665u);
}

TEST_F(CalcOptions, EverySwitchWritesAndReadsBack)
{
  for (const Switch& s : switches) {
    Options o;
    o.*s.member = false;
    const std::string text = o.toString();
    EXPECT_EQ(text.size(), 665u);
    std::string expected = defaultText;
    const std::string on = std::string(s.name) + "=1;";
    expected.replace(expected.find(on), on.size(), std::string(s.name) + "=0;");
    EXPECT_EQ(text, expected) << s.name;
    expectEqual(Options::fromString(text), o);
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(CalcOptions, EveryMatrixCellWritesAndReadsBack)
{
  for (bool flooding : {false, true}) {
    const char* name = flooding ? "myb_Use_LCA_LCO_F_vct_vct" : "myb_Use_LCA_LCO_I_vct_vct";
    for (unsigned lco = 0; lco < 4; ++lco)
      for (unsigned lca = 0; lca < 12; ++lca) {
        Options o;
        (flooding ? o.myb_Use_LCA_LCO_F_vct_vct : o.myb_Use_LCA_LCO_I_vct_vct)[lco][lca] = false;
        const std::string text = o.toString();
        const std::vector<std::string> values = matrixValues(text, name);
        for (unsigned k = 0; k < 48; ++k)
          EXPECT_EQ(values[k], k == lco * 12 + lca ? "0" : "1") << name << " " << lco << "," << lca;
        expectEqual(Options::fromString(text), o);
      }
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(CalcOptions, NormalBallastR1PortWeatherIsThe29thIntactValue)
{
  Options o;
  o.myb_Use_LCA_LCO_I_vct_vct[2][4] = false;
  const std::vector<std::string> values = matrixValues(o.toString(), "myb_Use_LCA_LCO_I_vct_vct");
  EXPECT_EQ(values[28], "0");
  EXPECT_EQ(values[24], "1"); // row 2 begins at the 25th value
}

TEST_F(CalcOptions, ExactRoundTrip)
{
  const std::string first = mixedOptions().toString();
  EXPECT_EQ(first.size(), 665u);
  const Options read = Options::fromString(first);
  expectEqual(read, mixedOptions());
  EXPECT_EQ(read.toString(), first);
  EXPECT_EQ(Options::fromString(defaultText).toString(), defaultText);
  EXPECT_TRUE(logged().empty());
}

TEST_F(CalcOptions, KeysAreSkippedNotCompared)
{
  const std::string text = mixedOptions().toString();
  // Every key replaced by another word; the values stay in place.
  std::string misspelled;
  for (std::size_t pos = 0; pos < text.size();) {
    if (std::isalpha(static_cast<unsigned char>(text[pos]))) {
      misspelled += "mybCalcSomethingElse=";
      pos = text.find('=', pos) + 1;
    } else {
      misspelled += text[pos++];
    }
  }
  ASSERT_NE(misspelled, text);
  expectEqual(Options::fromString(misspelled), mixedOptions());
  // Blanks before a value, a sign, leading zeros and trailing text are accepted.
  std::string loose = text;
  loose.replace(loose.find("mybCalcGeomPropGross=1"), 22, "mybCalcGeomPropGross= \t+01");
  expectEqual(Options::fromString(loose + "trailing=2;"), mixedOptions());
  EXPECT_TRUE(logged().empty());
}

TEST_F(CalcOptions, BadSingleSwitchKeepsItAndLaterSwitchesOn)
{
  Options allOff;
  for (const Switch& s : switches)
    allOff.*s.member = false;
  for (auto& row : allOff.myb_Use_LCA_LCO_I_vct_vct)
    row.assign(12, false);
  std::string text = allOff.toString();
  text.replace(text.find("mybCalcGeomCheckNet=0"), 21, "mybCalcGeomCheckNet=2");

  const Options o = Options::fromString(text);
  for (int k = 0; k < 17; ++k)
    EXPECT_EQ(o.*switches[k].member, k >= 7) << switches[k].name;
  // No matrix value was read: the cells keep their default.
  for (const auto& row : o.myb_Use_LCA_LCO_I_vct_vct)
    for (bool cell : row)
      EXPECT_TRUE(cell);
  expectShape(o.myb_Use_LCA_LCO_I_vct_vct);
  expectWarningNaming("mybCalcGeomCheckNet");
}

TEST_F(CalcOptions, BadMatrixCellSpreadsTheLastValueRead)
{
  Options allOff;
  for (const Switch& s : switches)
    allOff.*s.member = false;
  for (auto* cells : {&allOff.myb_Use_LCA_LCO_I_vct_vct, &allOff.myb_Use_LCA_LCO_F_vct_vct})
    for (auto& row : *cells)
      row.assign(12, false);
  allOff.myb_Use_LCA_LCO_F_vct_vct[1][2] = true; // the last value read before the bad one
  std::string text = allOff.toString();
  const std::size_t flooding = text.find("myb_Use_LCA_LCO_F_vct_vct=") + 26;
  const std::size_t cell13 = flooding + 15 * 2; // loading condition 1, load case 3
  text.replace(cell13, 1, "yes");

  const Options o = Options::fromString(text);
  for (int k = 0; k < 11; ++k)
    EXPECT_FALSE(o.*switches[k].member) << switches[k].name;
  for (int k = 11; k < 17; ++k)
    EXPECT_TRUE(o.*switches[k].member) << switches[k].name;
  for (const auto& row : o.myb_Use_LCA_LCO_I_vct_vct)
    for (bool cell : row)
      EXPECT_FALSE(cell);
  for (unsigned lco = 0; lco < 4; ++lco)
    for (unsigned lca = 0; lca < 12; ++lca)
      EXPECT_EQ(o.myb_Use_LCA_LCO_F_vct_vct[lco][lca], lco * 12 + lca >= 14) << lco << "," << lca;
  expectWarningNaming("myb_Use_LCA_LCO_F_vct_vct[1][3]");
}

TEST_F(CalcOptions, MalformedTextsFallBackAndNameTheField)
{
  const std::string text = mixedOptions().toString();
  const std::string intact = "myb_Use_LCA_LCO_I_vct_vct=";
  struct Case
  {
    std::string text;
    std::string field;
  } cases[] = {
      {"", "mybCalcGeomPropGross"},
      {"mybCalcGeomPropGross=;" + text.substr(23), "mybCalcGeomPropGross"},
      {text.substr(0, text.find(intact) + intact.size()), "myb_Use_LCA_LCO_I_vct_vct[0][0]"},
      {text.substr(0, text.find("myb_CalcFatigue=") + 16), "myb_CalcFatigue"},
      {"mybCalcGeomPropGross=-1;", "mybCalcGeomPropGross"},
      // A key longer than the 256 characters skipped to find its "=".
      {std::string(300, 'k') + "=1;", "mybCalcGeomPropGross"},
  };
  for (const Case& c : cases) {
    ML_Tracklog::GetInstance()->ClearHistory();
    Options::fromString(c.text);
    SCOPED_TRACE(c.field);
    expectWarningNaming(c.field);
  }
  // The empty text gives the default options.
  expectEqual(Options::fromString(""), Options());
  // A truncated text keeps what it held.
  const Options cut = Options::fromString(text.substr(0, text.find("myb_CalcFatigue=") + 16));
  EXPECT_EQ(cut.myb_CalcTransStiffeners, mixedOptions().myb_CalcTransStiffeners);
  EXPECT_EQ(cut.myb_Use_LCA_LCO_F_vct_vct, mixedOptions().myb_Use_LCA_LCO_F_vct_vct);
  EXPECT_TRUE(cut.myb_CalcFatigue);
  EXPECT_TRUE(cut.myb_CalcMinThickness);
}

TEST_F(CalcOptions, CopiesAreDeep)
{
  Options a = mixedOptions();
  Options b(a);
  Options c;
  c = a;
  a.myb_Use_LCA_LCO_I_vct_vct[0][0] = !a.myb_Use_LCA_LCO_I_vct_vct[0][0];
  a.myb_CalcPlating = !a.myb_CalcPlating;
  expectEqual(b, mixedOptions());
  expectEqual(c, mixedOptions());
  Options& self = c;
  c = self;
  expectEqual(c, mixedOptions());
  expectShape(c.myb_Use_LCA_LCO_F_vct_vct);
}
} // namespace
