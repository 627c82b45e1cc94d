// The development aids of the ultimate-strength section: the stress-strain
// table of the first stiffener element, the curve dump and its stream form.

#include "ML_Tracklog.h"
#include "ScratchDir.h"
#include "TestHelpers.h"
#include "TrapScope.h"
#include "ULT_Element.h"
#include "ULT_LongStiffener.h"
#include "ULT_Section.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Runs the test with the scratch folder as the current directory.
class ULT_SectionWriters : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ML_Tracklog::ReleaseInstance();
    myOld = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
  }
  void TearDown() override
  {
    std::filesystem::current_path(myOld);
    ML_Tracklog::ReleaseInstance();
  }
  ScratchDir dir;

private:
  std::filesystem::path myOld;
};

std::vector<std::string> split(const std::string& text, const std::string& separator)
{
  std::vector<std::string> parts;
  std::size_t start = 0, at;
  while ((at = text.find(separator, start)) != std::string::npos) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

TEST_F(ULT_SectionWriters, StressTableCoversTensionAndCompression)
{
  TrapScope traps;
  ULT_Section s(KVB_Rules::Section_Net, ULT_Section_Params{});
  s.Test_Calculation();
  ASSERT_EQ(s.Get_Elements().size(), 1u);

  const std::string text = ScratchDir::read(dir / "Test_Ultimate_Strength.txt");
  std::vector<std::string> lines = split(text, "\r\n");
  ASSERT_EQ(lines.back(), ""); // the last line is ended too
  lines.pop_back();
  ASSERT_EQ(lines.size(), 603u);

  const double R = 235.0, E = 206000.0, d = 24000.0 - 12000.0;
  const double dChi = 0.01 * R / E / d;
  double previous = -1.0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> v = split(lines[i], ",");
    ASSERT_EQ(v.size(), 9u) << lines[i];
    double x[9];
    for (int k = 0; k < 9; ++k)
      x[k] = std::strtod(v[k].c_str(), nullptr);
    const double chi = x[0], epsilon = x[2];
    EXPECT_GE(chi, previous) << i;
    previous = chi;
    EXPECT_NEAR(epsilon, chi * d * E / R, 1e-5 * (1.0 + std::fabs(epsilon))) << i;
    if (epsilon >= 0.0) {
      EXPECT_EQ(x[7], 0.0) << lines[i]; // no buckling in tension
      EXPECT_EQ(x[8], x[3]) << lines[i];
    } else {
      EXPECT_LE(x[7], 0.0) << lines[i];
      EXPECT_GE(x[8], x[3]) << lines[i]; // never beyond yield
      EXPECT_LT(x[8], 0.0) << lines[i];
    }
  }
  EXPECT_NEAR(std::strtod(lines.front().c_str(), nullptr), -300.0 * dChi, 1e-5 * 300.0 * dChi);
  EXPECT_NEAR(std::strtod(lines.back().c_str(), nullptr), 300.0 * dChi, 1e-5 * 300.0 * dChi);
  // The curvature 0 three times over, the first one negative.
  EXPECT_EQ(lines[300].substr(0, 3), "-0,");
  EXPECT_EQ(lines[301].substr(0, 2), "0,");
  EXPECT_EQ(lines[302].substr(0, 2), "0,");
  EXPECT_EQ(split(lines[301], ",")[8], "0");
}

// A number in the default stream format (six significant digits), correctly
// rounded whatever the rounding mode of the run.
std::string defaultFormat(double value)
{
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
  return std::string(text, end);
}

TEST_F(ULT_SectionWriters, StressTableHoldsTheElementsValuesAsAStreamWritesThem)
{
  // Computed under the application's upward rounding, written as a default
  // stream writes them: 0.4 stays "0.4", not "0.400001".
  TrapScope traps;
  ULT_Section s(KVB_Rules::Section_Net, ULT_Section_Params{});
  s.Test_Calculation();
  const auto* e = dynamic_cast<const ULT_LongStiffener*>(s.Get_Elements().front());
  ASSERT_NE(e, nullptr);
  const double d = e->Get_z() - 12000.0;
  const double dChi = 0.01 * e->Calc_R_eH() / e->Calc_E() / d;
  std::deque<double> curvatures;
  curvatures.push_back(0.0);
  for (int i = 0; i <= 300; ++i) {
    curvatures.push_back(i * dChi);
    curvatures.push_front(-(i * dChi));
  }

  std::vector<std::string> lines = split(ScratchDir::read(dir / "Test_Ultimate_Strength.txt"), "\r\n");
  lines.pop_back();
  ASSERT_EQ(lines.size(), curvatures.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double chi = curvatures[i], strain = chi * d, epsilon = e->Calc_epsilon(strain);
    const double values[9] = {chi,
                              strain,
                              epsilon,
                              e->Calc_sigma_ElastoPlastic(epsilon),
                              e->Calc_sigma_CR1(epsilon),
                              e->Calc_sigma_CR2(epsilon),
                              e->Calc_sigma_Local_Web(epsilon),
                              epsilon < 0.0 ? e->Calc_sigma_Crit_Buck(epsilon) : 0.0,
                              e->Calc_sigma_Critical(epsilon)};
    std::string expected;
    for (int k = 0; k < 9; ++k)
      expected += (k == 0 ? "" : ",") + defaultFormat(values[k]);
    EXPECT_EQ(lines[i], expected) << i;
  }
  EXPECT_EQ(split(lines[342], ",")[2], "0.4");
  EXPECT_EQ(split(lines[342], ",")[3], "94");
}

TEST_F(ULT_SectionWriters, StressTableAlwaysTabulatesTheFirstElement)
{
  TrapScope traps;
  ULT_Section s(KVB_Rules::Section_Net, ULT_Section_Params{});
  s.Test_Calculation();
  const std::string first = ScratchDir::read(dir / "Test_Ultimate_Strength.txt");
  s.Test_Calculation();
  EXPECT_EQ(s.Get_Elements().size(), 2u);
  EXPECT_EQ(ScratchDir::read(dir / "Test_Ultimate_Strength.txt"), first);
}

TEST_F(ULT_SectionWriters, NoTableWithoutAStiffenerFirst)
{
  ULT_Section s(KVB_Rules::Section_Net, ULT_Section_Params{});
  s.Add_ULT_HardCorner(100.0, 10.0, 100.0, 235.0, 206000.0, nullptr, 1.0);
  EXPECT_EQ(thrownText([&] { s.Test_Calculation(); }), "First element is not a stiffener element in ULT_Section::Test_Calculation");
  EXPECT_EQ(dir.entries(), 0u);
}

TEST_F(ULT_SectionWriters, StreamWritesCurvaturesThenTheFirstStiffenersCurve)
{
  TrapScope traps;
  ULT_Section_Params p;
  p.D_mould = 400.0;
  ULT_Section s(KVB_Rules::Section_Net, p);
  std::ostringstream before;
  before << s;
  EXPECT_EQ(before.str(), "\n\n");

  s.Create_Section_Model_Test();
  s.Calc_Ultimate_Strength();
  // Curvatures computed under upward rounding, written as a default stream
  // writes them.
  std::ostringstream expected;
  for (const auto& [chi, step] : s.Get_Results().myCurvatureMap)
    expected << ' ' << defaultFormat(chi) << '\n';
  expected << "\n\n";
  for (const auto& [chi, step] : s.Get_Elements().front()->Get_Results())
    expected << ' ' << defaultFormat(chi) << '\n';
  std::ostringstream out;
  out << s;
  EXPECT_EQ(out.str(), expected.str());

  // The dump is the same text with CR LF line ends.
  s.Dump("curves.txt");
  std::string crlf;
  for (char c : expected.str())
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ScratchDir::read(dir / "curves.txt"), crlf);
  // A file that cannot be written is passed over.
  EXPECT_NO_THROW(s.Dump((dir.path() / "missing" / "curves.txt").c_str()));
  EXPECT_NO_THROW(s.Dump(nullptr));
}
} // namespace
