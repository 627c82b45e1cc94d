// The shear check on the example's midship section: the occurrences the
// occurrence module finds, the thin-walled section built from them and the
// unit shear stresses Hvr32 gives, against the section's own gross area and
// a hand estimate of the shear stress in the side shell.

#include "CIniDataforHvr.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "Hvr32Section.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
class ShearExample : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    bool quiet = true;
    FIke2::ReadSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 1, section, true, quiet);
    MCompute::ComputeSection(section, bsd);
    FIBulbData::LoadBulbData(bulbs, bsd, std::string(VH_BULB_TABLE_DIR) + "/");
    lists = Occur::ComputeAllOccurrences(section);
  }

  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  BulbTable bulbs;
  std::vector<OccurrenceList> lists;
};

// The first moment about height zc of what lies above it.
double firstMomentAbove(const Hvr32::TY_ThinWallSection& record, double zc)
{
  double S = 0.0;
  for (const Hvr32::TY_ThinWallNode& n : record.Nodes)
    if (n.Z > zc)
      S += n.Area * (n.Z - zc);
  for (const Hvr32::TY_ThinWallElement& e : record.Elements) {
    const Hvr32::TY_ThinWallNode& a = record.Nodes[static_cast<std::size_t>(e.Node1 - 1)];
    const Hvr32::TY_ThinWallNode& b = record.Nodes[static_cast<std::size_t>(e.Node2 - 1)];
    const double length = std::hypot(double(b.Y) - a.Y, double(b.Z) - a.Z);
    const double lo = std::min(a.Z, b.Z), hi = std::max(a.Z, b.Z);
    if (hi <= zc)
      continue;
    if (hi - lo < 1e-9) { // horizontal, wholly above
      S += e.Thickness * length * (hi - zc);
      continue;
    }
    const double from = std::max(lo, zc);
    const double part = (hi - from) / (hi - lo); // share of the wall above zc
    S += e.Thickness * length * part * ((hi + from) / 2.0 - zc);
  }
  return S;
}
} // namespace

TEST_F(ShearExample, MidshipSectionGivesPlausibleUnitShearStresses)
{
  TrapScope traps;
  ASSERT_EQ(static_cast<std::size_t>(section.NPanels) + 1, lists.size());
  ASSERT_EQ(1, section.Main.SymFlag); // both sides described

  Hvr32::TY_ThinWallSection record;
  record.FullSection = 1;
  ShearElementMap map;
  ASSERT_TRUE(CIniDataforHvr::BuildShearInput(false, bsd, section, lists, bulbs, record, map));
  ASSERT_GT(record.ElementCount, 50);
  Hvr32::SectionAnalysis analysis;
  analysis.geometry = Hvr32::geometryOfRecord(record);
  ASSERT_EQ(0, Hvr32::GSTRSZ(analysis));
  const Hvr32::SectionConstants& c = analysis.constants;
  // The rules application's gross values of the same section. The bilge
  // arcs are chords between their occurrences here, which takes off a
  // little area; the longitudinals count at the plating they stand on
  // instead of at their own centroids, which moves the inertia more.
  EXPECT_NEAR(3.37662, c.A, 0.01 * 3.37662);
  EXPECT_NEAR(8.3782, c.zc, 0.05);
  EXPECT_NEAR(223.878, c.Izz, 0.02 * 223.878);

  ASSERT_TRUE(CIniDataforHvr::ComputeUnitShear(false, bsd, section, lists, bulbs));
  EXPECT_TRUE(myBoxes.messages.empty());

  // Jourawski: tau = S / (I * sum t) at the neutral axis, for a unit force,
  // over every wall the neutral axis cuts (both side shells, 17 mm). The
  // side shell's element that crosses the neutral axis runs some way from
  // it, so its two ends lie a little below the peak.
  double cutThickness = 0.0;
  int sideElement = 0;
  double sideY = 0.0;
  for (int e = 1; e <= record.ElementCount; ++e) {
    const Hvr32::TY_ThinWallElement& el = record.Elements[static_cast<std::size_t>(e - 1)];
    const Hvr32::TY_ThinWallNode& a = record.Nodes[static_cast<std::size_t>(el.Node1 - 1)];
    const Hvr32::TY_ThinWallNode& b = record.Nodes[static_cast<std::size_t>(el.Node2 - 1)];
    if ((a.Z - c.zc) * (b.Z - c.zc) > 0.0)
      continue;
    cutThickness += el.Thickness;
    if (a.Y > sideY) { // the starboard side shell is the outermost wall
      sideY = a.Y;
      sideElement = e;
    }
  }
  ASSERT_GT(sideElement, 0);
  EXPECT_GT(sideY, 15.0);
  const double estimate = firstMomentAbove(record, c.zc) / (c.Izz * cutThickness);

  const ShearElementEnds& ends = map[static_cast<std::size_t>(sideElement)];
  const OccurrenceList& list = lists[static_cast<std::size_t>(ends.Panel)];
  const float atStart = list[static_cast<std::size_t>(ends.FirstOccurrence)].GrossShear.at(2, 2);
  const float atEnd = list[static_cast<std::size_t>(ends.SecondOccurrence)].GrossShear.at(1, 2);
  const double stress = (std::fabs(atStart) + std::fabs(atEnd)) / 2.0;
  EXPECT_NEAR(estimate, stress, 0.2 * estimate) << "Jourawski " << estimate << ", Hvr32 " << atStart << " / " << atEnd;
}
