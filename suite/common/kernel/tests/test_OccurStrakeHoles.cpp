// The openings of the torsion program's occurrence lists: the hole a strake
// carries, against the section rule program's strakes without plating.

#include "KernelFixtures.h"
#include "MCompute.h"
#include "Occur.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
using OccurStrakeHolesTest = KernelTest;

struct HoleStrake
{
  float width, thickness, holeAt, holeBreadth;
};

// A flat deck along Y from 0 to 12 m at z = 0 with the strakes given along
// it (the last one takes the rest), geometry computed.
SectionRecord deckWithStrakes(const std::vector<HoleStrake>& strakes)
{
  SectionRecord section;
  PanelRecord& panel = addKernelPanel(section, {{0.0f, 0.0f}, {12.0f, 0.0f}});
  panel.Name = "Deck";
  panel.Nodes[2].Shape.Cur = NodeShape::Straight;
  for (const HoleStrake& s : strakes) {
    StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
    strake.Cot = 4; // along the panel
    strake.Wid = s.width;
    strake.Th = s.thickness;
    strake.HLoc = s.holeAt;
    strake.HBr = s.holeBreadth;
    strake.Material = 1;
  }
  MCompute::ComputeSectionGeometry(section);
  return section;
}

struct OpeningEnd
{
  float s, y;
  int strake, end;
  bool operator==(const OpeningEnd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const OpeningEnd& o)
{
  return out << "{s " << o.s << ", y " << o.y << ", strake " << o.strake << ", end " << o.end << "}";
}

std::vector<OpeningEnd> openingEndsOf(const OccurrenceList& list)
{
  std::vector<OpeningEnd> ends;
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i].Type == OccurOpeningEnd)
      ends.push_back({list[i].S, list[i].Y, list[i].I2, list[i].AbsNu});
  return ends;
}

// Strakes 3, 4, 2 and 3 m wide: the second with a hole 2 m broad 1 m after
// its start (from 4 to 6 m), the third without plating (from 7 to 9 m).
const std::vector<HoleStrake> mixedOpenings = {
    {3.0f, 10.0f, 0.0f, 0.0f}, {4.0f, 10.0f, 1.0f, 2.0f}, {2.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f, 0.0f}};
} // namespace

TEST_F(OccurStrakeHolesTest, TheHolesOfStrakesAreTheOpeningsOfTheTorsionProgram)
{
  const SectionRecord section = deckWithStrakes(mixedOpenings);
  const StrakeRecord& holed = section.Panels[1].Strakes[2];
  ASSERT_FLOAT_EQ(4.0f, holed.YHole1) << "the hole's points are computed with the section";
  ASSERT_FLOAT_EQ(6.0f, holed.YHole2);

  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section, Occur::Openings::StrakeHoles);
  ASSERT_EQ(2u, lists.size());
  // Only the hole opens the plating; the strake without plating does not.
  EXPECT_EQ(openingEndsOf(lists[1]), (std::vector<OpeningEnd>{{4.0f, 4.0f, 2, 0}, {6.0f, 6.0f, 2, 1}}));
  // The hole's ends stand between the junctions of its strake, in order.
  std::vector<float> abscissae;
  for (std::size_t i = 1; i < lists[1].size(); ++i)
    abscissae.push_back(lists[1][i].S);
  EXPECT_TRUE(std::is_sorted(abscissae.begin(), abscissae.end()));
  for (std::size_t i = 1; i < lists[1].size(); ++i) {
    if (lists[1][i].Type == OccurOpeningEnd) {
      EXPECT_EQ(0, lists[1][i].HdlOcc) << "an opening's end is linked to nothing";
    }
  }
}

TEST_F(OccurStrakeHolesTest, TheDefaultStillTakesStrakesWithoutPlatingAndIgnoresHoles)
{
  const SectionRecord section = deckWithStrakes(mixedOpenings);
  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
  EXPECT_EQ(openingEndsOf(lists[1]), (std::vector<OpeningEnd>{{7.0f, 7.0f, 3, 0}, {9.0f, 9.0f, 3, 1}}));
  EXPECT_EQ(lists, Occur::ComputeAllOccurrences(section, Occur::Openings::ZeroThicknessStrakes));
}

TEST_F(OccurStrakeHolesTest, WithoutHolesTheTorsionListsHaveNoOpenings)
{
  // Plated strakes and one without plating, none with a hole: nothing opens.
  const SectionRecord section = deckWithStrakes({{3.0f, 10.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f, 0.0f}});
  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section, Occur::Openings::StrakeHoles);
  EXPECT_TRUE(openingEndsOf(lists[1]).empty());
  EXPECT_EQ(2u, openingEndsOf(Occur::ComputeAllOccurrences(section)[1]).size());
}
