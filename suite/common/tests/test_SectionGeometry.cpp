// The geometry of a whole section: panels in the order their references ask,
// node and strake messages, the last strake of a panel, zone limits,
// overlapping plates and materials.

#include "BsdRecord.h"
#include "GeometrySections.h"

#include <array>
#include <cmath>

using namespace MCompute;

using SectionGeometry = SectionGeometryTest;

TEST_F(SectionGeometry, ALastStrakeWithoutWidthIsReportedAndKept)
{
  SectionRecord section = emptySection();
  PanelRecord& bottom = addPanel(section, "Bottom", {{0.0f, 0.0f}, {10.0f, 0.0f}});
  addStrake(bottom, 4.0f);
  addStrake(bottom, 6.0f); // already reaches the panel end
  addStrake(bottom, 3.0f);
  ComputeSectionGeometry(section);
  ComputeSectionGeometry(section);
  const std::string warning = "Warning: width of strake n\u00B0 3 equal to zero in panel \"1 - Bottom\".";
  EXPECT_EQ(boxes(), (std::vector<std::string>{warning, warning}));
  // The strake and its data stay for the engineer to correct.
  ASSERT_EQ(section.Panels[1].NStrake, 3);
  ASSERT_EQ(section.Panels[1].Strakes.size(), 4u);
  EXPECT_FLOAT_EQ(section.Panels[1].Strakes[3].Th, 12.0f);
  EXPECT_FLOAT_EQ(section.Panels[1].Strakes[3].Wid, 0.0f);
  EXPECT_TRUE(messages().empty());
}

TEST_F(SectionGeometry, ANegativeLastStrakeAndStrakeCodesAreReported)
{
  SectionRecord section = emptySection();
  PanelRecord& deck = addPanel(section, "Deck", {{0.0f, 5.0f}, {4.0f, 5.0f}});
  addStrake(deck, 9.0f, 1); // no Y 9 or -9 on the deck
  addStrake(deck, 1.0f);
  PanelRecord& bottom = addPanel(section, "Bottom", {{0.0f, 0.0f}, {10.0f, 0.0f}});
  addStrake(bottom, 4.0f);
  addStrake(bottom, 12.0f); // ends 6 m beyond the panel
  addStrake(bottom, 1.0f);
  ComputeSectionGeometry(section);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Strake n\u00B01 panel 'Deck' : pos. not found",
                                                  "Strake n\u00B04 panel 'Bottom' : y,z not found"}));
  // The last strake starts where the one before it was left: 16 m along.
  EXPECT_FLOAT_EQ(section.Panels[2].Strakes[2].Send, 16.0f);
  EXPECT_FLOAT_EQ(section.Panels[2].Strakes[3].Wid, -6.0f);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Warning: width of strake n\u00B0 3 is negative in panel \"2 - Bottom\"."});
  EXPECT_EQ(section.Panels[2].NStrake, 3);
}

TEST_F(SectionGeometry, PanelsThatNodesReferToAreComputedFirst)
{
  SectionRecord section = emptySection();
  PanelRecord& bottom = addPanel(section, "Bottom", {{0.0f, 0.0f}, {0.0f, 5.0f}});
  bottom.Nodes[2].Inter = 2; // at Z = 5 on the side
  bottom.Nodes[2].Ipan = 2;
  bottom.Nodes[2].Inod = 1;
  PanelRecord& side = addPanel(section, "Side", {{0.0f, 0.0f}, {10.0f, 10.0f}});
  side.Nodes[1].Inter = 3; // stands for the start of the stub, not yet computed
  side.Nodes[1].Ipan = 3;
  side.Nodes[1].Inod = 1;
  addPanel(section, "Stub", {{10.0f, 0.0f}, {12.0f, 0.0f}});
  ComputeSectionGeometry(section);
  EXPECT_TRUE(messages().empty());
  EXPECT_FLOAT_EQ(section.Panels[2].Nodes[1].y, 10.0f);
  // On the side as it stands once computed, not on its first guess (5, 5).
  EXPECT_FLOAT_EQ(section.Panels[1].Nodes[2].y, 10.0f);
  EXPECT_FLOAT_EQ(section.Panels[1].Nodes[2].z, 5.0f);
  EXPECT_FLOAT_EQ(section.Panels[1].Nodes[2].S, std::sqrt(125.0f));
}

TEST_F(SectionGeometry, PanelsReferringToEachOtherDoNotLoop)
{
  SectionRecord section = emptySection();
  PanelRecord& bottom = addPanel(section, "Bottom", {{0.0f, 0.0f}, {4.0f, 9.0f}});
  bottom.Nodes[2].Inter = 1; // at Y = 4 on the girder
  bottom.Nodes[2].Ipan = 2;
  bottom.Nodes[2].Inod = 1;
  PanelRecord& girder = addPanel(section, "Girder", {{9.0f, 9.0f}, {4.0f, 3.0f}});
  girder.Nodes[1].Inter = 3; // the bottom's first node
  girder.Nodes[1].Ipan = 1;
  girder.Nodes[1].Inod = 1;
  ComputeSectionGeometry(section);
  EXPECT_FLOAT_EQ(section.Panels[2].Nodes[1].y, 0.0f);
  EXPECT_FLOAT_EQ(section.Panels[2].Nodes[2].z, 3.0f);
  EXPECT_FLOAT_EQ(section.Panels[1].Nodes[2].z, 3.0f); // the girder's end
}

TEST_F(SectionGeometry, NodeErrorsNameTheNodeAndPanel)
{
  SectionRecord section = emptySection();
  PanelRecord& bottom = addPanel(section, "Bottom", {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 0.0f}});
  bottom.Nodes[3].Shape.Cur = NodeShape::Arc;
  bottom.Nodes[3].Shape.R = 1.0f; // from a point to itself: no arc
  PanelRecord& girder = addPanel(section, "Girder", {{20.0f, 1.0f}, {20.0f, 5.0f}});
  girder.Nodes[1].Inter = 1; // Y = 20 is nowhere on the bottom
  girder.Nodes[1].Ipan = 1;
  girder.Nodes[1].Inod = 1;
  ComputeSectionGeometry(section);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Node 3, panel 1 : bad shape", "Node 4, panel 2 : intersection not found"}));
}

TEST_F(SectionGeometry, ZonesWhoseEndComesBeforeTheirStart)
{
  SectionRecord section = emptySection();
  PanelRecord& bottom = addPanel(section, "Bottom", {{0.0f, 0.0f}, {5.0f, 0.0f}, {10.0f, 0.0f}});
  addGroup(bottom, 3);
  TransStiffRecord& reversed = SuiteList::append(bottom.NTrans, bottom.Trans);
  reversed.Ipan1 = 1, reversed.Inod1 = 3, reversed.Ipan2 = 1, reversed.Inod2 = 2;
  TransStiffRecord& byStiffeners = SuiteList::append(bottom.NTrans, bottom.Trans);
  byStiffeners.Ipan1 = 1, byStiffeners.Inod1 = 1; // replaced by stiffener 3 (2.5 m)
  byStiffeners.Igrp1 = 1, byStiffeners.Istf1 = 3;
  byStiffeners.Ipan2 = 1, byStiffeners.Inod2 = 2; // 5 m
  SpecialSpanRecord& missingGroup = SuiteList::append(bottom.NSpan, bottom.Spans);
  missingGroup.Ipan1 = 1, missingGroup.Inod1 = 2;
  missingGroup.Igrp1 = 4, missingGroup.Istf1 = 1; // no group 4: reset, the node stays the limit
  missingGroup.Ipan2 = 1, missingGroup.Inod2 = 1;
  missingGroup.Igrp2 = 1, missingGroup.Istf2 = 9; // no stiffener 9 in group 1
  DeckLoadRecord& load = SuiteList::append(bottom.NDeckL, bottom.DeckLoads);
  load.Ipan1 = 1, load.Inod1 = 2, load.Ipan2 = 1, load.Inod2 = 1;
  ComputeSectionGeometry(section);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Panel 1, Transverse stiffening n\u00B01 : bad direction",
                                                  "Panel 1, Special span zones n\u00B01 : bad direction",
                                                  "Panel 1, Deck load n\u00B01 : bad direction"}));
  const SpecialSpanRecord& span = section.Panels[1].Spans[1];
  EXPECT_EQ((std::array{span.Igrp1, span.Istf1, span.Igrp2, span.Istf2}), (std::array<std::int16_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(section.Panels[1].Trans[2].Istf1, 3); // a sound limit is kept
}

TEST_F(SectionGeometry, PlatesDrawnTwiceAreReportedFromEachSide)
{
  SectionRecord section = emptySection();
  addPanel(section, "Deck", {{0.0f, 0.0f}, {10.0f, 0.0f}});
  addPanel(section, "Deck again", {{0.0f, 0.0f}, {10.0f, 0.0f}});
  addPanel(section, "Girder", {{5.0f, 0.0f}, {5.0f, 3.0f}});
  ComputeSectionGeometry(section);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Panel 1, plate 1 overlaps with panel 2, plate 1",
                                                  "Panel 2, plate 1 overlaps with panel 1, plate 1"}));
}

TEST_F(SectionGeometry, NothingForASectionWithoutPanelsOrAPanelOfOneNode)
{
  SectionRecord section = emptySection();
  ComputeSectionGeometry(section);
  EXPECT_TRUE(MHyperShared::mainWindow().Status.empty());
  PanelRecord& dot = addPanel(section, "Dot", {{1.0f, 1.0f}});
  addStrake(dot, 1.0f).Send = 7.0f;
  ComputeSectionGeometry(section);
  EXPECT_FLOAT_EQ(section.Panels[1].Strakes[1].Send, 7.0f); // its strakes are not computed
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(MHyperShared::mainWindow().Status.empty()); // the status line is cleared at the end
}

TEST_F(SectionGeometry, MaterialsBeyondTheBasicShipData)
{
  SectionRecord section = emptySection();
  section.Main.Mat = {0, 1, 3, 2};
  PanelRecord& bottom = addPanel(section, "Bottom", {{0.0f, 0.0f}, {10.0f, 0.0f}});
  addStrake(bottom, 10.0f).Material = 5;
  addGroup(bottom, 1).Stiffeners[1].Mater = 4;
  BsdRecord bsd;
  bsd.SdN[9] = 2;
  bsd.SdN[1] = 1;
  ComputeSection(section, bsd);
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_EQ(messages()[0].rfind("Material 3 does not exist in BSD for Zone ", 0), 0u) << messages()[0];
  EXPECT_EQ(messages()[1], "Material 5 does not exist in BSD for strake 1. Default set");
  EXPECT_EQ(messages()[2], "Material 4 does not exist in BSD for stiff 1. Default set  in panel  1");
  EXPECT_EQ(section.Main.Mat[2], 1);
  EXPECT_EQ(section.Panels[1].Strakes[1].Material, 0);
  EXPECT_EQ(section.Panels[1].Groups[1].Stiffeners[1].Mater, 0);

  // The section input program keeps what the record holds, and the same
  // lines tell which strakes and stiffeners have an unknown material, at
  // every computation.
  section.Panels[1].Strakes[1].Material = 5;
  section.Panels[1].Groups[1].Stiffeners[1].Mater = 4;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    MHyperShared::TraceMessage(0);
    ComputeSection(section, bsd, UnknownMaterials::Keep);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Material 5 does not exist in BSD for strake 1. Default set",
                                                    "Material 4 does not exist in BSD for stiff 1. Default set  in panel  1"}));
    EXPECT_EQ(section.Panels[1].Strakes[1].Material, 5);
    EXPECT_EQ(section.Panels[1].Groups[1].Stiffeners[1].Mater, 4);
  }
}

TEST_F(SectionGeometry, BasicShipDataWithoutMaterialsIsReportedOncePerRun)
{
  ResetMaterialWarning();
  SectionRecord section = emptySection();
  addPanel(section, "Bottom", {{0.0f, 0.0f}, {10.0f, 0.0f}});
  section.Main.Mat = {0, 7, 7, 7};
  const BsdRecord bsd;
  ComputeSection(section, bsd);
  ComputeSection(section, bsd);
  EXPECT_EQ(boxes(), std::vector<std::string>{"No material specified in Basic Ship Data"});
  EXPECT_EQ(messages(), std::vector<std::string>{"No material specified in Basic Ship Data"});
  EXPECT_EQ(section.Main.Mat[1], 7);
  ResetMaterialWarning();
}

TEST_F(SectionGeometry, DrawingUnit)
{
  SectionRecord section = emptySection();
  section.DrawWidth = 33.0f;
  EXPECT_FLOAT_EQ(DefWebLoc(section), 0.55f);
}
