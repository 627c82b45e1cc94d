// The partial safety factors: the built-in table and the factors PSF.dat
// replaces, and the files that are refused.

#include "CRuleKernel.h"
#include "DatabaseError.h"
#include "KernelFixtures.h"
#include "ScratchDir.h"

#include <fstream>

namespace {
using SafetyFactorsTest = KernelTest;

// Binary mode keeps the line ends as the test wrote them, both CR LF and LF. The stream closes on
// return, so the file is complete before it is read.
void writePsf(const ScratchDir& dir, const std::string& text)
{
  std::ofstream out(dir.path() / "PSF.dat", std::ios::binary);
  out << text;
}

// The directory holds no PSF.dat, so the loader falls back on its own table for the given kind.
// Other tests use this as their expected value.
PartialSafetyFactors builtIn(std::int32_t kind)
{
  ScratchDir empty;
  PartialSafetyFactors factors;
  CRuleKernel::LoadPartialSafetyFactors(kind, factors, empty.path().string());
  return factors;
}
} // namespace

TEST_F(SafetyFactorsTest, WithoutAFileTheBuiltInTableHolds)
{
  const PartialSafetyFactors longShip = builtIn(1);
  const float row1[] = {1.0f, 1.15f, 1.0f, 1.2f, 1.02f, 1.2f};
  const float row7[] = {1.0f, 1.3f, 1.0f, 1.4f, 1.02f, 1.02f};
  const float row9[] = {1.0f, 1.15f, 1.0f, 1.0f, 1.02f, 1.08f};
  // The table counts groups and factors from 1 while the arrays count from 0, hence f - 1.
  for (int f = 1; f <= 6; ++f)
  {
    EXPECT_EQ(longShip.factor(1, f), row1[f - 1]) << f;
    EXPECT_EQ(longShip.factor(7, f), row7[f - 1]) << f;
    EXPECT_EQ(longShip.factor(9, f), row9[f - 1]) << f;
  }
  EXPECT_EQ(longShip.factor(8, 5), 0.0f);
  EXPECT_EQ(longShip.factor(3, 3), 0.0f);
  EXPECT_EQ(longShip.factor(2, 6), 1.05f);

  // A short ship takes 1.0 for the wave factor of groups 1 and 2 only.
  PartialSafetyFactors shortShip = builtIn(2);
  EXPECT_EQ(shortShip.factor(1, 2), 1.0f);
  EXPECT_EQ(shortShip.factor(2, 2), 1.0f);
  EXPECT_EQ(shortShip.factor(3, 2), 1.15f);
  EXPECT_EQ(shortShip.factor(7, 2), 1.3f);
  // Once the two wave factors are put back, the tables must be equal as a whole, which proves that
  // nothing else differs between the kinds.
  shortShip.factor(1, 2) = 1.15f;
  shortShip.factor(2, 2) = 1.15f;
  EXPECT_EQ(shortShip, longShip);
}

TEST_F(SafetyFactorsTest, TheFileReplacesFactorSixOfSevenGroups)
{
  struct Case
  {
    const char* name;
    std::string text;
    std::array<float, 7> sixth; // factor 6 of groups 1 to 7 after reading
  };
  // These are the built-in values of factor 6, expected wherever the file supplies no block that
  // counts.
  const std::array<float, 7> standard = {1.2f, 1.05f, 1.1f, 1.02f, 1.02f, 1.1f, 1.02f};
  // A block is the marker line followed by seven factors, one to a line. Lines starting with an
  // asterisk are skipped even inside a block, and words after a number are ignored. A marker must
  // match exactly: with a trailing blank or in lower case it neither opens a block nor ends the
  // reading.
  const Case cases[] = {
      {"only STANDARD", "STANDARD\r\n", standard},
      {"one block with comments between its lines",
       "* factors of the yard\r\nNOT STANDARD\r\n1.3\r\n* comment\r\n1.1\r\n1.2\r\n1.03\r\n1.04\r\n1.15\r\n1.05\r\nSTANDARD\r\n",
       {1.3f, 1.1f, 1.2f, 1.03f, 1.04f, 1.15f, 1.05f}},
      {"leading blanks and trailing words",
       "NOT STANDARD\n1.25 to be checked\n   1.25\n1.1\n1.1\n1.1\n1.1\n1.1\n",
       {1.25f, 1.25f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f}},
      {"the last block read wins, without STANDARD",
       "NOT STANDARD\n2\n2\n2\n2\n2\n2\n2\nNOT STANDARD\n3\n3\n3\n3\n3\n3\n3\n",
       {3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f}},
      {"STANDARD ends the reading", "STANDARD\nNOT STANDARD\n2\n2\n2\n2\n2\n2\n2\n", standard},
      {"lower case and blanks around the markers are other lines",
       "standard\nNOT STANDARD \n STANDARD\nNOT STANDARD\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\nSTANDARD\n",
       {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    writePsf(dir, c.text);
    PartialSafetyFactors factors;
    CRuleKernel::LoadPartialSafetyFactors(1, factors, dir.path().string());
    // Expected values start from the built-in table and change factor 6 of groups 1 to 7. The
    // comparison thus also checks that groups 8 and 9 and the other factors are left alone.
    PartialSafetyFactors expected = builtIn(1);
    for (int g = 1; g <= 7; ++g)
      expected.factor(g, 6) = c.sixth[static_cast<std::size_t>(g - 1)];
    EXPECT_EQ(factors, expected);
  }
}

TEST_F(SafetyFactorsTest, AMalformedFileIsRefusedWithItsLineAndNoneOfItIsUsed)
{
  struct Case
  {
    const char* name;
    std::string text;
    std::size_t line;
  };
  const Case cases[] = {
      {"a word where a factor stands", "NOT STANDARD\n1.3\nabc\n1\n1\n1\n1\n1\n", 3},
      {"an empty factor line", "* yard\nNOT STANDARD\n1.3\n\n1\n1\n1\n1\n1\n", 4},
      {"a block cut short", "NOT STANDARD\n1.3\n1.3\n1.3\n1.3\n1.3\n1.3\n", 8},
      {"a number in a second, bad block", "NOT STANDARD\n2\n2\n2\n2\n2\n2\n2\nNOT STANDARD\nnan\n", 10},
      {"a sign alone", "NOT STANDARD\n-\n", 2},
      // A double, but no single: it would be an infinite factor.
      {"a factor beyond a single's range", "NOT STANDARD\n1.3\n1.3\n1e39\n1\n1\n1\n1\n", 4},
      {"a negative one", "NOT STANDARD\n-3.5e38\n", 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    writePsf(dir, c.text);
    PartialSafetyFactors factors;
    // This value is in neither the file nor the table. It must be gone after the failure, so the
    // loader has to restore the built-in values even when it throws.
    factors.factor(4, 6) = 99.0f;
    try
    {
      CRuleKernel::LoadPartialSafetyFactors(1, factors, dir.path().string());
      // A recorded failure does not throw, so the comparison after the catch still runs.
      ADD_FAILURE() << "the file was accepted";
    }
    catch (const DatabaseError& e)
    {
      const std::string expected = "File \"" + (dir.path() / "PSF.dat").string() + "\", line " + std::to_string(c.line) + ": ";
      // Searching backwards from position 0 can match just at the start, so this tests the prefix
      // and leaves the wording after it free.
      EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
    }
    EXPECT_EQ(factors, builtIn(1)) << "the built-in values stand, nothing of the file";
  }
}

TEST_F(SafetyFactorsTest, AFileRemovedBetweenRunsBringsBackTheBuiltInValues)
{
  ScratchDir dir;
  writePsf(dir, "NOT STANDARD\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n");
  PartialSafetyFactors factors;
  CRuleKernel::LoadPartialSafetyFactors(1, factors, dir.path().string());
  EXPECT_EQ(factors.factor(1, 6), 1.5f);
  std::filesystem::remove(dir.path() / "PSF.dat");
  // The same object is loaded again, so factors of the earlier file must not survive in it.
  CRuleKernel::LoadPartialSafetyFactors(1, factors, dir.path().string());
  EXPECT_EQ(factors, builtIn(1));
}
