// Words for the section's coded values, the fatigue and weld tables, the
// drawing extent, compartment texts and the conversion report.

#include "BsdRecord.h"
#include "FIke2.h"
#include "FIke2_Extent.h"
#include "MCompute.h"
#include "SuiteProgram.h"

#include <gtest/gtest.h>

using namespace MCompute;

// Pins the texts and factors looked up from a section's codes by comparing them with literal
// values, then checks the drawing extent and the conversion report. Most checks call a free
// function with a code and a default, or with a section filled in by hand. Two things outlive a
// test, the program state and the report page, so a test that changes either puts it back before
// it ends. Unknown codes are expected to give an empty text, a stated fallback text or 0.
TEST(SectionLabels, WeldClassesFallBackOnTheSectionsDefaults)
{
  SectionRecord section;
  section.Main.OptFull = 4;
  section.Main.OptGrind = 1;
  // The expected angles are entries 1 and 2: class 0 resolves to class 4 and gives 30, class 6
  // gives 45.
  section.Main.ToeAngle = {0.0f, 30.0f, 45.0f};
  // A stiffener with class 0 and grinding 0 takes the section's class 4 and grinding.
  EXPECT_EQ(JointTypeText(0, section.Main.OptFull), "Butt joints");
  EXPECT_EQ(StressDirectionText(0, 4), "Stresses perpendicular to weld axis");
  EXPECT_EQ(PenetrationText(0, 4), "partial penetration");
  EXPECT_FLOAT_EQ(WeldClassFactor(0, 0, section.Main.OptFull, section.Main.OptGrind), 3.95f);
  EXPECT_FLOAT_EQ(WeldToeAngle(0, section), 30.0f);
  EXPECT_EQ(GrindText(0, 1), "Grind welds");
  // Its own grinding option wins over the default.
  EXPECT_FLOAT_EQ(WeldClassFactor(0, 2, 4, 1), 4.5f);
  EXPECT_EQ(GrindText(2, 1), "Other cases (no grind welds)");
  // Its own class wins over the default.
  EXPECT_FLOAT_EQ(WeldClassFactor(6, 1, 4, 2), 1.9f);
  EXPECT_FLOAT_EQ(WeldToeAngle(6, section), 45.0f);
  EXPECT_EQ(JointTypeText(9, 4), "Cruciform joints");
  // Class 8 has no direction text of its own, and default 4 must not fill the gap with its
  // perpendicular one.
  EXPECT_EQ(StressDirectionText(8, 4), "");
  EXPECT_EQ(PenetrationText(5, 4), "fillet weld and partial penetration");
  // Outside the table.
  EXPECT_EQ(JointTypeText(10, 4), "");
  // With the class and its default both 0 there is nothing to fall back on, so the factor is 0.
  EXPECT_EQ(WeldClassFactor(0, 1, 0, 1), 0.0f);
  EXPECT_EQ(WeldToeAngle(12, section), 0.0f);
  EXPECT_EQ(GrindText(0, 3), "");
}

TEST(SectionLabels, StressConcentrationFactors)
{
  // Types 1 and 11 appear with both flag values because only the last factor depends on it: 1.65
  // becomes 1.5 for type 1, and 1.1 becomes 1.05 for type 11.
  const struct
  {
    int type;
    bool watertight;
    float kh, kl, kh21, kl21;
  } cases[] = {
      {1, false, 1.3f, 1.65f, 1.1f, 1.65f}, {1, true, 1.3f, 1.65f, 1.1f, 1.5f},   {8, false, 1.25f, 1.5f, 1.1f, 1.5f},
      {11, false, 1.1f, 1.1f, 1.05f, 1.1f}, {11, true, 1.1f, 1.1f, 1.05f, 1.05f}, {13, true, 1.05f, 1.05f, 1.05f, 1.05f},
      {16, true, 0.0f, 0.0f, 1.05f, 1.6f},  {21, false, 0.0f, 0.0f, 1.05f, 1.7f}, {22, false, 0.0f, 0.0f, 0.0f, 0.0f},
      {0, true, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    // Starting from -1 makes the rows expecting 0 prove that DetailStressFactors writes its
    // results, even for a type without factors.
    float kh = -1, kl = -1;
    DetailStressFactors(c.type, kh, kl);
    EXPECT_FLOAT_EQ(kh, c.kh) << c.type;
    EXPECT_FLOAT_EQ(kl, c.kl) << c.type;
    DetailStressFactors21(c.type, kh, kl, c.watertight);
    EXPECT_FLOAT_EQ(kh, c.kh21) << c.type;
    EXPECT_FLOAT_EQ(kl, c.kl21) << c.type << " " << c.watertight;
  }
}

TEST(SectionLabels, DeckLoadTypesInBothModes)
{
  SuiteProgram::State& program = SuiteProgram::state();
  // The mode is shared program state, so it is saved here and restored at the end; EXPECT checks
  // carry on after a failure and still reach that line.
  const bool military = program.MilitaryMode;
  program.MilitaryMode = false;
  EXPECT_EQ(DeckLoadTypeText(0), "Undefined");
  EXPECT_EQ(DeckLoadTypeText(3), "Accommodation deck : large rooms with fixed furniture or cabins");
  EXPECT_EQ(DeckLoadTypeText(5), "Wheel load");
  EXPECT_EQ(DeckLoadTypeText(7), "Unknown");
  program.MilitaryMode = true;
  // The two modes number their loads differently: code 0 loses its own text, and the wheel load
  // moves from 5 to 7.
  EXPECT_EQ(DeckLoadTypeText(0), "Unknown");
  EXPECT_EQ(DeckLoadTypeText(1), "Cargo Deck");
  EXPECT_EQ(DeckLoadTypeText(5), "Galley and other storages");
  EXPECT_EQ(DeckLoadTypeText(6), "Ammunition storages");
  EXPECT_EQ(DeckLoadTypeText(7), "Wheel load");
  EXPECT_EQ(DeckLoadTypeText(-1), "Unknown");
  program.MilitaryMode = military;
}

TEST(SectionLabels, CodeTexts)
{
  // This text holds only while BulkheadCalculation is off; when it is on, code 0 reads
  // differently.
  EXPECT_EQ(SoftToeName(0), "No Soft toe");
  EXPECT_EQ(SoftToeName(1), "Soft toe");
  EXPECT_EQ(SoftToeName(2), "");
  EXPECT_EQ(TyreDirectionText(2), "Both tyre direction");
  EXPECT_EQ(AxleCaseText(1), "Double axle case");
  EXPECT_EQ(WheelConfigText(2), "Triple wheel");
  EXPECT_EQ(WheelConfigText(-1), "");
  EXPECT_EQ(DirectionText(1), "// Y");
  EXPECT_EQ(DirectionText(3), "");
  EXPECT_EQ(SideText(2), "right");
  EXPECT_EQ(SideText(0), "");
  EXPECT_EQ(FlangeText(-1), "<");
  EXPECT_EQ(FlangeText(0), "");
  EXPECT_EQ(AxisText(3), "S");
  EXPECT_EQ(AxisText(4), "S");
  EXPECT_EQ(AxisText(5), "");
}

TEST(SectionExtent, TheSectionShrinksTheShipsExtentNeverEnlargesIt)
{
  BsdRecord bsd;
  bsd.Sd[2] = 32.0f;                             // breadth
  bsd.Sd[3] = 20.0f, bsd.Sd[4] = 25.0f, bsd.Sd[5] = 22.0f; // depths
  SectionRecord section;
  // The height is the smallest of the depths and the section's values, here 8 against 20; the
  // width stays at 32 because 40 is larger.
  section.Main.SdX = {0.0f, 8.0f, 19.0f, 40.0f};
  FIke2::ComputeSectionExtent(bsd, section);
  EXPECT_FLOAT_EQ(section.DrawHeight, 8.0f);
  EXPECT_FLOAT_EQ(section.DrawWidth, 32.0f);
  // Now 21 and 20.5 both exceed the smallest depth, so the height stays at 20, while 30 narrows
  // the width of 32.
  section.Main.SdX = {0.0f, 21.0f, 20.5f, 30.0f};
  FIke2::ComputeSectionExtent(bsd, section);
  EXPECT_FLOAT_EQ(section.DrawHeight, 20.0f);
  EXPECT_FLOAT_EQ(section.DrawWidth, 30.0f);
}

TEST(SectionExtent, CompartmentAndDestinationTexts)
{
  EXPECT_EQ(FIke2::CompartmentTypeText(1), "Tank");
  EXPECT_EQ(FIke2::CompartmentTypeText(8), "Hopper well 2");
  EXPECT_EQ(FIke2::CompartmentTypeText(0), "Unknown compartment type");
  EXPECT_EQ(FIke2::CompartmentTypeText(9), "Unknown compartment type");
  EXPECT_EQ(FIke2::MainDestinationText(2), "Cargo oil / Fuel oil");
  EXPECT_EQ(FIke2::MainDestinationText(7), "Other destination");
  EXPECT_EQ(FIke2::MainDestinationText(0), "Unknown");
  EXPECT_EQ(FIke2::MainDestinationText(8), "Unknown");
}

TEST(ConversionReport, ShownForOldSectionsOpenedAloud)
{
  int shown = 0;
  std::vector<FIke2::ReportLine> report;
  // The callback captures locals by reference, so it must not stay registered after this test
  // returns.
  FIke2::SetConversionReportPage([&](const std::vector<FIke2::ReportLine>& lines) {
    ++shown;
    report = lines;
  });
  const struct
  {
    float version;
    bool quiet;
    int shown;
  } cases[] = {{1.9971f, false, 1}, {1.9972f, false, 0}, {1.9971f, true, 0}, {1.5f, false, 1}};
  // The first two rows fix the version limit between 1.9971 and 1.9972. The last row is shown too,
  // so the lines checked below come from version 1.5.
  for (const auto& c : cases) {
    shown = 0;
    SectionRecord section;
    bool quiet = c.quiet;
    FIke2::UpgradeSection(section, c.version, quiet);
    EXPECT_EQ(shown, c.shown) << c.version << " " << c.quiet;
  }
  // Cleared before the ASSERT, which would leave the test at once on failure and keep a callback
  // to dead locals.
  FIke2::SetConversionReportPage(nullptr);
  ASSERT_EQ(report.size(), 11u);
  EXPECT_EQ(report[0].pieces[0].text, "WARNING");
  EXPECT_TRUE(report[0].centred);
  EXPECT_EQ(report[3].pieces[1].text, "Main Destination");
  EXPECT_TRUE(report[3].pieces[1].bold);
  EXPECT_TRUE(report[3].bullet);
  EXPECT_EQ(report[3].column, 7);
  EXPECT_FLOAT_EQ(report[9].spaceBefore, 3.0f);
  // Without a page (the shell) nothing is shown and nothing fails.
  SectionRecord section;
  bool quiet = false;
  FIke2::UpgradeSection(section, 1.0f, quiet);
}

TEST(SectionLabels, BulkheadCalculationSaysWithoutSoftToe)
{
  SuiteProgram::State& program = SuiteProgram::state();
  const bool saved = program.BulkheadCalculation;
  program.BulkheadCalculation = true;
  // All three texts are fetched while the flag is set, and the flag is restored before they are
  // compared; only code 0 changes its wording.
  const std::string names[] = {SoftToeName(0), SoftToeName(1), SoftToeName(2)};
  program.BulkheadCalculation = saved;
  EXPECT_EQ(names[0], "Without Soft toe");
  EXPECT_EQ(names[1], "Soft toe");
  EXPECT_EQ(names[2], "");
}
