// The section preparation that the importer and the fixtures share: its
// steps in order, the messages they send to the sink, the landmarks whose
// absence is only warned about and the failures that are thrown.

#include "SectionSketch.h"

#include "SM_SectionPreparation.h"
#include "SM_Tech_SeaAndAirComp.h"

#include <cfenv>
#include <string>
#include <vector>

namespace
{
using SM_SectionPreparation::Level;
using SM_SectionPreparation::Message;

class SectionPreparationTest : public SectionSketch
{
protected:
  // The starboard half of a double-hull box 20 m wide and 12 m deep, its
  // centre line at Y = axis: hold and double bottom open on the centre line,
  // the side tank closed.
  void halfBox(double axis)
  {
    SM_Tech_Node* keel = node(axis, 0);
    SM_Tech_Node* bilge = node(axis + 10, 0);
    SM_Tech_Node* ibSide = node(axis + 10, 2);
    SM_Tech_Node* shellMid = node(axis + 10, 6);
    SM_Tech_Node* deckEdge = node(axis + 10, 12);
    SM_Tech_Node* ibCentre = node(axis, 2);
    SM_Tech_Node* holdBottom = node(axis + 8, 2);
    SM_Tech_Node* holdTop = node(axis + 8, 12);
    SM_Tech_Node* deckCentre = node(axis, 12);
    plated({keel, bilge, ibSide, shellMid, deckEdge});
    plated({ibCentre, holdBottom, ibSide});
    plated({holdBottom, holdTop});
    plated({deckEdge, holdTop, deckCentre});
    SM_Tech_Compartment* hold = compartment({ibCentre, holdBottom, holdTop, deckCentre}, "Hold");
    hold->myType = 3;
    hold->myMainDest = 4;
    hold->myLoadType = 4;
    for (SM_Tech_Compartment* tank : {compartment({keel, bilge, ibSide, holdBottom, ibCentre}, "Double bottom"),
                                      compartment({ibSide, shellMid, deckEdge, holdTop, holdBottom, ibSide}, "Side tank")}) {
      tank->myMainDest = 1;
      tank->myLoadType = 1;
    }
    section->getProperties().myD_mould = 11.5;
  }

  // Prepares the section, keeping what it reports.
  void prepare()
  {
    SM_SectionPreparation::prepare(*section, [&](const Message& m) { messages.push_back(m); });
  }

  std::vector<std::string> texts(Level level) const
  {
    std::vector<std::string> result;
    for (const Message& m : messages)
      if (m.level == level)
        result.push_back(m.text);
    return result;
  }

  std::pair<double, double> yRange()
  {
    double low = 1e9, high = -1e9;
    for (SM_Tech_Node* n : section->nodeList()) {
      low = std::min(low, n->tie().point().Y());
      high = std::max(high, n->tie().point().Y());
    }
    return {low, high};
  }

  std::vector<Message> messages;
};

TEST_F(SectionPreparationTest, AHalfSectionIsMirroredThenEveryStepRunsInOrder)
{
  halfBox(0.0);
  prepare();
  const std::vector<Message> expected = {
      {Level::Info, "Mirroring section " + std::to_string(section->Id()) + " by Y = 0.000000..."},
      {Level::Info, "Mirror completed"},
      {Level::Info, "Computing EPPs..."},
      {Level::Info, "Computation of EPPs completed"},
      {Level::Info, "Computing transverse spans..."},
      {Level::Info, "Computation of transverse spans completed"},
      {Level::Info, "Computing Sea and Air compartment..."},
      {Level::Info, "Sea and Air compartment found"},
      {Level::Info, "Computing Inner Bottom..."},
      {Level::Info, "Bottom of central hold found between (-10; 2) and (10; 2)"},
      {Level::Info, "Computing central hold sides..."},
      {Level::Info, "Left side of central hold found between (-8; 2) and (-8; 12)"},
      {Level::Info, "Right side of central hold found between (8; 2) and (8; 12)"},
      {Level::Info, "Computing deck highest point(s)..."},
      {Level::Info, "Deck highest point(s) found at Z = 12"},
  };
  EXPECT_EQ(messages, expected);

  // The section is whole and prepared: the open compartments completed in
  // place, the closed tank copied, plate panels on every panel.
  EXPECT_EQ(section->getPanelList().size(), 8u);
  EXPECT_EQ(section->getCompartmentList().size(), 4u);
  const auto [low, high] = yRange();
  EXPECT_DOUBLE_EQ(low, -10.0);
  EXPECT_DOUBLE_EQ(high, 10.0);
  for (const SM_Tech_Panel* p : section->getPanelList())
    EXPECT_FALSE(p->getEppList().empty()) << p->Id();
  EXPECT_FALSE(section->seaAndAirComp()->segmentList().empty());
  EXPECT_POINT(section->innerBottomLeft(), -10, 2, 1e-12);
  EXPECT_POINT(section->rightDoubleSideUp(), 8, 12, 1e-12);
  EXPECT_EQ(section->deckHighestZ(), 12.0);
}

TEST_F(SectionPreparationTest, AWholeSectionIsNotMirrored)
{
  // Symmetry codes 1 (quasi symmetric) and 2 (not symmetric) stand for a
  // section stored whole.
  for (int flag : {1, 2}) {
    SM::clean();
    messages.clear();
    section = SM::createObj(SM_Tech_Section());
    doubleHullBox();
    section->getProperties().myFlag = flag;
    prepare();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().text, "Computing EPPs...") << flag;
    EXPECT_TRUE(texts(Level::Warning).empty()) << flag;
    EXPECT_EQ(section->getPanelList().size(), 5u) << flag;
    EXPECT_EQ(section->getCompartmentList().size(), 4u) << flag;
    EXPECT_POINT(section->innerBottomRight(), 10, 2, 1e-12);
  }
}

TEST_F(SectionPreparationTest, TheMirrorIsAboutTheSmallestYWrittenToNearestUnderUpwardRounding)
{
  // The rule application runs rounding upwards, where "%lf" would write 0.1
  // as 0.100001.
  halfBox(0.1);
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  prepare();
  std::fesetround(saved);
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Mirroring section " + std::to_string(section->Id()) + " by Y = 0.100000...");
  const auto [low, high] = yRange();
  EXPECT_NEAR(low, -9.9, 1e-12);
  EXPECT_NEAR(high, 10.1, 1e-12);
}

TEST_F(SectionPreparationTest, MissingLandmarksAreWarnedAndThePreparationGoesOn)
{
  // One deck panel and no compartment: no sea and air, no central hold; the
  // deck height falls back to the moulded depth.
  SM_Tech_Panel* deck = plated({node(-10, 12), node(10, 12)});
  section->getProperties().myFlag = 2;
  section->getProperties().myD_mould = 11.5;
  prepare();
  EXPECT_EQ(texts(Level::Warning), (std::vector<std::string>{"Sea and Air compartment cannot be found",
                                                             "The inner bottom cannot be found (cannot find central hold)",
                                                             "The double sides cannot be found (cannot find central hold)"}));
  EXPECT_EQ(texts(Level::Info), (std::vector<std::string>{
                                    "Computing EPPs...",
                                    "Computation of EPPs completed",
                                    "Computing transverse spans...",
                                    "Computation of transverse spans completed",
                                    "Computing Sea and Air compartment...",
                                    "Computing Inner Bottom...",
                                    "Computing central hold sides...",
                                    "Computing deck highest point(s)...",
                                    "Deck highest point(s) found at Z = 11.5",
                                }));
  // Each warning stands where its step stands.
  ASSERT_EQ(messages.size(), 12u);
  EXPECT_EQ(messages[5].level, Level::Warning);
  EXPECT_EQ(messages[7].text, "The inner bottom cannot be found (cannot find central hold)");
  EXPECT_EQ(messages[9].text, "The double sides cannot be found (cannot find central hold)");
  EXPECT_EQ(deck->getEppList().size(), 1u);
  EXPECT_EQ(section->deckHighestZ(), 11.5);
}

TEST_F(SectionPreparationTest, AFailureBeforeTheLandmarksIsThrownToTheCaller)
{
  // A half section without a node cannot be mirrored; nothing after runs.
  EXPECT_TEXT(prepare(), "Empty node list found in SM_Tech_Section::nodeList");
  EXPECT_TRUE(messages.empty());
  // A half section prepared twice would be mirrored twice.
  SM::clean();
  section = SM::createObj(SM_Tech_Section());
  halfBox(0.0);
  prepare();
  messages.clear();
  EXPECT_TEXT(prepare(), "Mirror not allowed (Sea and air compartment already computed)");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.rfind("Mirroring section ", 0), 0u);
}

} // namespace
