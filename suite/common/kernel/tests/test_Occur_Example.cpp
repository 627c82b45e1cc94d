// The occurrence lists of the example's midship section (a bulk carrier,
// full section: bottom, side shells, decks, hatch coamings, inner bottom,
// hoppers, topside tanks and the double-bottom girders), checked against
// its drawing: counts, order, stiffeners, compartments beside known
// plates, and the debugging list of one panel.

#include "FIke2.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "Occur.h"
#include "ScratchDir.h"
#include "TemporaryFolderScope.h"
#include "Vbrt.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace {
class OccurExampleTest : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    BsdRecord bsd = exampleBulkCarrier();
    bool quiet = true;
    FIke2::ReadSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 1, mySection, true, quiet);
    MCompute::ComputeSection(mySection, bsd);
    myLists = Occur::ComputeAllOccurrences(mySection);
  }

  SectionRecord mySection;
  std::vector<OccurrenceList> myLists;
};

// The numbers of the example's panels and compartments.
enum ExamplePanel { Bottom = 1, SideS = 2, DeckS = 4, CoamingS = 6, InnerBottom = 8, HopperS = 9, HopperP = 10, TopsideS = 11, CentreGirder = 13,
                    SideGirderS = 14, HopperGirderP = 17 };
enum ExampleCompartment { Sea = 0, Hold = 1, DoubleBottomS = 2, DoubleBottomP = 3, HopperTankS = 4, HopperTankP = 5, TopsideTankS = 6 };
} // namespace

TEST_F(OccurExampleTest, EveryPanelHasItsPointsInOrder)
{
  ASSERT_EQ(mySection.NPanels, 17);
  ASSERT_EQ(myLists.size(), 18u);
  // Nodes lying on the panel (copies of another panel's node are that
  // node), strake junctions and stiffeners, read off the drawing: the
  // bottom has 9 nodes, 4 junctions and 32 longitudinals; the starboard
  // side its bilge node from the bottom and 5 of its own, 4 junctions and 15
  // longitudinals; the deck 2 nodes, 1 junction, 9 longitudinals; the
  // coaming 2 nodes and its stiffener; the inner bottom 5 nodes, 2
  // junctions and 24 longitudinals; a hopper its 2 end nodes and 9
  // longitudinals; the girders their two ends.
  const std::vector<std::pair<int, std::size_t>> counts = {{Bottom, 45}, {SideS, 25}, {DeckS, 12}, {CoamingS, 3},  {InnerBottom, 31},
                                                           {HopperS, 11}, {HopperP, 11}, {TopsideS, 12}, {CentreGirder, 2}};
  for (const auto& [panel, count] : counts)
    EXPECT_EQ(myLists[std::size_t(panel)].size(), count + 1) << mySection.Panels[std::size_t(panel)].Name;
  for (int p = 1; p <= mySection.NPanels; ++p) {
    const OccurrenceList& list = myLists[std::size_t(p)];
    ASSERT_GE(list.size(), 3u) << p;
    EXPECT_EQ(list[1].Type, OccurNode) << p;
    EXPECT_EQ(list.back().Type, OccurNode) << p;
    EXPECT_FLOAT_EQ(list.back().S, mySection.Panels[std::size_t(p)].Nodes.back().S) << p;
    for (std::size_t i = 2; i < list.size(); ++i)
      EXPECT_LE(list[i - 1].S, list[i].S + 0.001f) << p << " at " << i;
  }
}

TEST_F(OccurExampleTest, EveryStiffenerOfTheSectionStandsOnceInItsPanelsList)
{
  std::set<std::tuple<int, int, int>> expected, found;
  for (int p = 1; p <= mySection.NPanels; ++p) {
    const PanelRecord& panel = mySection.Panels[std::size_t(p)];
    for (int g = 1; g <= panel.Nstigr; ++g)
      for (int k = 1; k <= panel.Groups[std::size_t(g)].Nstiff; ++k)
        expected.insert({p, g, k});
    for (std::size_t i = 1; i < myLists[std::size_t(p)].size(); ++i) {
      const OccurrenceRecord& o = myLists[std::size_t(p)][i];
      if (o.Type != OccurStiffener)
        continue;
      EXPECT_TRUE(found.insert({p, o.I1, o.I2}).second) << "twice: panel " << p << " group " << o.I1 << " stiffener " << o.I2;
      const StiffenerRecord& stiffener = panel.Groups[std::size_t(o.I1)].Stiffeners[std::size_t(o.I2)];
      EXPECT_FLOAT_EQ(o.S, stiffener.Calc.S);
      EXPECT_EQ(o.AbsNu, stiffener.AbsNo);
    }
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(expected.size(), 144u);
}

TEST_F(OccurExampleTest, ThePlatesHaveTheCompartmentsOfTheDrawingOnTheirSides)
{
  // Left is the side on the left of the panel's running direction.
  struct Case
  {
    const char* plate;
    int panel;
    float s; // an abscissa inside the stretch
    int left, right;
  };
  const std::vector<Case> cases = {
      {"bottom under the port hopper, running to starboard", Bottom, 2.0f, HopperTankP, Sea},
      {"bottom under the port double bottom", Bottom, 10.0f, DoubleBottomP, Sea},
      {"bottom under the starboard double bottom", Bottom, 17.0f, DoubleBottomS, Sea},
      {"bottom under the starboard hopper", Bottom, 27.0f, HopperTankS, Sea},
      {"starboard bilge, running up", SideS, 2.0f, HopperTankS, Sea},
      {"starboard side in the hold", SideS, 12.0f, Hold, Sea},
      {"starboard side in the topside tank", SideS, 18.0f, TopsideTankS, Sea},
      {"starboard deck, running inboard", DeckS, 5.0f, TopsideTankS, Sea},
      {"hatch coaming, running up", CoamingS, 1.3f, Hold, Sea},
      {"inner bottom, port half", InnerBottom, 5.0f, Hold, DoubleBottomP},
      {"inner bottom, starboard half", InnerBottom, 15.0f, Hold, DoubleBottomS},
      {"starboard hopper plating, running up and out", HopperS, 4.0f, Hold, HopperTankS},
      {"port hopper plating, running up and out", HopperP, 4.0f, HopperTankP, Hold},
      {"starboard topside plating, running up and in", TopsideS, 5.0f, Hold, TopsideTankS},
      {"centre girder, running up", CentreGirder, 1.0f, DoubleBottomP, DoubleBottomS},
      {"starboard side girder, inside its tank", SideGirderS, 1.0f, DoubleBottomS, DoubleBottomS},
      {"port hopper girder", HopperGirderP, 1.0f, HopperTankP, DoubleBottomP},
  };
  for (const Case& test : cases) {
    const OccurrenceList& list = myLists[std::size_t(test.panel)];
    // The occurrence ending the stretch that holds s.
    std::size_t i = 2;
    while (i + 1 < list.size() && list[i].S < test.s)
      ++i;
    EXPECT_EQ(list[i].LeftComp, test.left) << test.plate;
    EXPECT_EQ(list[i].RightComp, test.right) << test.plate;
  }
}

TEST_F(OccurExampleTest, JunctionsLinkToTheNodesAndGirderFeetAreJunctions)
{
  const OccurrenceList& side = myLists[SideS];
  // Strake 1 of the side ends at the bilge's upper node (3.142): the
  // junction comes first and stands for the node.
  std::size_t junction = 0;
  for (std::size_t i = 1; i < side.size(); ++i)
    if (side[i].Type == OccurStrakeJunction && side[i].I2 == 1)
      junction = i;
  ASSERT_GT(junction, 0u);
  EXPECT_NEAR(side[junction].S, 3.1416f, 1e-3);
  ASSERT_EQ(side[junction + 1].Type, OccurNode);
  EXPECT_EQ(side[junction].HdlOcc, static_cast<std::int16_t>(junction + 1));
  EXPECT_EQ(Occur::LastOfChain(side, static_cast<int>(junction)), static_cast<int>(junction + 1));
  // Where a girder or a side stands on the bottom, the bottom's node is a
  // junction of the thin-walled section; its nodes at y = -0.9 and 0.9
  // only end strakes.
  for (const OccurrenceRecord& o : myLists[Bottom]) {
    if (o.Type == OccurNode) {
      EXPECT_EQ(o.Inter, std::fabs(std::fabs(o.Y) - 0.9f) > 0.01f) << o.Y;
    }
  }
  EXPECT_FALSE(myLists[CoamingS].back().Inter) << "the coaming's free top";
  EXPECT_TRUE(myLists[CoamingS][1].Inter) << "the deck's node at its foot";
}

TEST_F(OccurExampleTest, TheDebuggingListOfAPanelHoldsItsOccurrencesInColumns)
{
  ScratchDir folder;
  const TemporaryFolderScope temporary(folder.path());
  EXPECT_EQ(Occur::WriteOccurrenceReport(mySection, myLists, 0), "");
  EXPECT_TRUE(myBoxes.messages.empty());
  const std::string path = Occur::WriteOccurrenceReport(mySection, myLists, CoamingS);
  // In the user's own folder of the temporary folder.
  ASSERT_EQ(path, (folder.path() / ("VandrelHull-" + std::to_string(::geteuid())) / "occur.txt").string());
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The coaming: the deck's node at its foot, its stiffener 1 m up, its top;
  // strake 1 of 20 mm; the hold on its left. Absolute numbers: the deck's
  // inner node is the section's node 20, the coaming's top node 22 (the
  // nodes that copy another are not counted); the stiffener, numbered
  // within its panel, 1.
  const std::string mat = Vbrt::printForm(std::int32_t(MCompute::GetStrakeMaterial(mySection, CoamingS, 1)));
  std::string expected = "For panel : 6 \tHatch coaming (S)\r\n";
  expected += "#\tType\ti1\ti2\tAbsNu\ts\tRealS\tHdl.Nd\tY\tZ\tMat.\tThick.\tLeft\tRight\tInter\tHdlOcc\r\n";
  expected += " 1 \tnode\t 4 \t 2 \t 20 \t0.000\t0.000\t 1 \t7.730\t20.000\t" + mat + "\t20.000\t 1 \t 0 \tTrue\t 0 \r\n";
  expected += " 2 \tstiff\t 1 \t 1 \t 1 \t1.000\t1.000\t 2 \t7.730\t21.000\t" + mat + "\t20.000\t 1 \t 0 \t\t 0 \r\n";
  expected += " 3 \tnode\t 6 \t 2 \t 22 \t1.600\t1.600\t 2 \t7.730\t21.600\t" + mat + "\t20.000\t 1 \t 0 \t\t 0 \r\n";
  EXPECT_EQ(text, expected);
  EXPECT_TRUE(myBoxes.messages.empty());
  // A file that cannot be put in place (a folder stands under its name): a
  // warning, and no path.
  {
    ScratchDir blocked;
    std::filesystem::create_directories(blocked.path() / ("VandrelHull-" + std::to_string(::geteuid())) / "occur.txt");
    const TemporaryFolderScope elsewhere(blocked.path());
    EXPECT_EQ(Occur::WriteOccurrenceReport(mySection, myLists, CoamingS), "");
    ASSERT_EQ(myBoxes.messages.size(), 1u);
    myBoxes.messages.clear();
  }
  // A panel without occurrences: the warning, and nothing written.
  std::vector<OccurrenceList> none(myLists.size());
  EXPECT_EQ(Occur::WriteOccurrenceReport(mySection, none, CoamingS), "");
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "No occurence");
}

TEST_F(KernelTest, TheHalfSectionOfTheExampleHasNothingBeyondItsCentreLine)
{
  // Item 2: the same hold as a half section, its tanks open at the centre
  // line. The centre girder runs up from the keel: the double bottom on its
  // right (starboard), nothing modelled on its left.
  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 2, section, true, quiet);
  MCompute::ComputeSection(section, bsd);
  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
  ASSERT_EQ(section.NPanels, 8);
  const OccurrenceList& girder = lists[7];
  ASSERT_EQ(girder.size(), 3u);
  EXPECT_EQ(girder[2].LeftComp, 0);
  EXPECT_EQ(girder[2].RightComp, 2) << section.Compartments[2].Name;
  // The shell from the keel round the bilge to the deck: the double bottom,
  // hopper, hold and topside tank inside, the sea outside.
  std::vector<int> inside;
  for (std::size_t i = 2; i < lists[1].size(); ++i) {
    EXPECT_EQ(lists[1][i].RightComp, 0);
    if (inside.empty() || inside.back() != lists[1][i].LeftComp)
      inside.push_back(lists[1][i].LeftComp);
  }
  EXPECT_EQ(inside, (std::vector<int>{2, 3, 1, 4}));
}
