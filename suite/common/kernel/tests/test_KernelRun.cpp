// The kernel's steps on the example's midship section, as the test driver
// runs and prints them.

#include "FIke2.h"
#include "KernelFixtures.h"
#include "KernelRun.h"
#include "ScratchDir.h"

#include <cmath>

namespace {
using KernelRunTest = KernelTest;

std::string exampleDatabase()
{
  return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
}

// A plain substring search. Expected texts that end in a line break also fix the last printed
// digit; those that stop short leave the remaining digits open.
bool holds(const std::string& text, const std::string& line)
{
  return text.find(line) != std::string::npos;
}
} // namespace

TEST_F(KernelRunTest, TheExampleMidshipSectionGivesItsReferenceResults)
{
  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(exampleDatabase(), 1, section, true, quiet);
  // Compartment 1 is used by number further down, so the test must stop here if the section came
  // back empty.
  ASSERT_GT(section.NPanels, 0);
  ASSERT_GT(section.NComp, 0);
  // A new, empty folder, so the run cannot pick up any data file from it.
  ScratchDir folder;
  const RuleRunResults run = KernelRun::Run(bsd, section, folder.path().string());

  const HullGirderResults& h = run.HullGirder;
  EXPECT_NEAR(h.Rule.C, 9.99383401293, 1e-5);
  EXPECT_NEAR(h.WaveSection[1], 2480664.40458, 1.0);
  EXPECT_NEAR(h.WaveSection[2], -2605153.07115, 1.0);
  EXPECT_NEAR(h.WaveShearSection[1], 22919.2352301, 0.02);
  // One record per compartment plus the unused slot 0, which lets records and compartments share
  // the same number.
  ASSERT_EQ(run.Accelerations.size(), static_cast<std::size_t>(section.NComp) + 1);
  ASSERT_EQ(run.Extents.size(), static_cast<std::size_t>(section.NComp) + 1);
  EXPECT_NEAR(h.Motions.Breadth[1], 32.26, 1e-5);
  EXPECT_GT(run.CentreLineDepth, 0.0f);
  for (int j = 1; j <= section.NComp; ++j)
  {
    const CompartmentRecord& c = section.Compartments[static_cast<std::size_t>(j)];
    // The upright vertical acceleration is at least the heave; the
    // inclined one follows the centre's distance from the centre line.
    EXPECT_GE(run.Accelerations[static_cast<std::size_t>(j)].acc(3, 1, 0), h.Motions.Heave) << c.Name;
    EXPECT_NEAR(run.Accelerations[static_cast<std::size_t>(j)].acc(3, 1, 1), h.Motions.RollAcceleration[1] * c.VcoG[6], 1e-4) << c.Name;
    EXPECT_LE(run.Extents[static_cast<std::size_t>(j)].LowY, run.Extents[static_cast<std::size_t>(j)].HighY) << c.Name;
  }

  // The report is built from the same run, so the texts below are the values checked above after
  // rounding.
  const std::string text = KernelRun::Report(bsd, section, run);
  EXPECT_TRUE(holds(text, "  C = 9.99383\n")) << text;
  EXPECT_TRUE(holds(text, "  h_W = 11.413\n")) << text;
  EXPECT_TRUE(holds(text, "  a_B = 0.2213")) << text;
  EXPECT_TRUE(holds(text, "  wave moments at the section = 2480664.")) << text;
  EXPECT_TRUE(holds(text, " / -260515")) << text;
  EXPECT_TRUE(holds(text, "  wave shear forces at the section (+ / -) = 22919.2 / -22919.2\n")) << text;
  EXPECT_TRUE(holds(text, "  9: 1 1.15 1 1 1.02 1.08\n")) << text;
  EXPECT_TRUE(holds(text, "Hull girder loads at X = 108.500 m")) << text;
  const CompartmentRecord& first = section.Compartments[1];
  EXPECT_TRUE(holds(text, "  1 " + first.Name + ": 108.500, 0.000, ")) << text; // the hold on the centre line, unsigned
  // Looks through the whole report, so it also forbids a true small negative such as -0.04. A
  // change of the example or the number format that prints one will fail here.
  EXPECT_FALSE(holds(text, "-0.0")) << text;
  EXPECT_TRUE(holds(text, " / -22919.2")) << text; // a signed value keeps its sign
  EXPECT_TRUE(holds(text, "  1 " + first.Name + ": 108.500, ")) << text;
}
