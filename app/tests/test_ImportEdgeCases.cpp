// Behaviour of the import on variants of the small valid fixture: the
// framework's line counting and block search, and the rules of each block.

#include "ImportTest.h"
#include "KE2_ImportError.h"
#include "KE2_ImportMessage.h"
#include "SmallVariant.h"

#include "SM_Tech_Compartment.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_WeldJoint.h"

#include <algorithm>
#include <fstream>

namespace
{
// Compares whole strings, so a logged text that merely includes the wanted one does not count, and
// an empty log gives false.
bool contains(const std::vector<std::string>& texts, const std::string& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The tests edit copies of the small fixture, write them to files, import those, and then look at
// ship and the SM sets. The import's error comes back as text, so a refusal and a success are
// checked the same way. Edits are addressed by the numbering of the unedited fixture, which stays
// valid along a chain of calls; the positions in the expected messages are those of the written
// variant.
class EdgeCase : public ImportTest
{
protected:
  // Imports item 1 of the variant; the failure text, or "" on success.
  std::string importVariant(const SmallVariant& variant, std::uint32_t id = 1) { return failure(variant.write(myDir), id); }

  // Stays as read: the tests edit copies, so the changes of one case do not reach the next import
  // in the same test.
  SmallVariant small{data("small.ke2")};
  ScratchDir myDir;
};
} // namespace

// The framework.

TEST_F(EdgeCase, LfLineEndsReadAsCrLf)
{
  // An assertion rather than an expectation, because the checks below need a loaded section.
  ASSERT_EQ(importVariant(SmallVariant(small).unixLineEnds()), "");
  // The stored name includes its line feed, so a comparison without it would fail.
  EXPECT_EQ(section().getProperties().myName, "Box section, full\n");
  EXPECT_EQ(section().getPanelList().size(), 8u);
  EXPECT_EQ(SM::LongStiffenerSet().size(), 11u);
  EXPECT_EQ(section().getCompartmentList().size(), 3u);
}

// The accepted header has a tab between its words and blanks at its end. The two refused ones,
// with three closing dashes and with none, are reported at the header's own position.
TEST_F(EdgeCase, HeaderLinesAreReadByTheirWordsAsTheSuiteReadsThem)
{
  // Blanks after the marker or between its words do not matter; other
  // dashes, or none after the name, make it no marker, for the suite too.
  EXPECT_EQ(importVariant(SmallVariant(small).set(91, "------------------  MAIN \t------------------  ")), "");
  for (const char* line : {"------------------ MAIN     ---", "------------------ MAIN"}) {
    // The objects of the previous import stay in the SM sets and in ship, so both are emptied
    // before the next one; otherwise the checks would see a mixture of two imports.
    SM::clean();
    ship = SM_Tech_Ship();
    EXPECT_EQ(importVariant(SmallVariant(small).set(91, line)), "' Line 91 : _e_invalidLineFormat in __filter_MAIN::parseHeader") << line;
  }
}

// Positions count the pieces as read. The inserted comment takes position 15, so what stood there
// moves to 16, where the notations are expected.
TEST_F(EdgeCase, CommentAndLongLinesTakeUpLinePositions)
{
  // The fifth text line moves to the position of the notations.
  EXPECT_EQ(importVariant(SmallVariant(small).insertAfter(14, "* a comment")),
            "' Line 16 : _e_invalidLineFormat in __filter_BSD::parseSdN_1to5");
  // A name of 2,000 characters is two lines: its second piece stands where
  // the dimensions should.
  SM::clean();
  // The name stands at 103 and its second piece counts as 104, so from here the reported positions
  // run one ahead of the lines in the file.
  EXPECT_EQ(importVariant(SmallVariant(small).set(103, std::string(2000, 'N'))),
            "' Line 104 : _e_invalidLineFormat in __filter_MAIN::parseDimensions");
}

// An item's number stands two positions below its header and its kind three below: header 81,
// number 83, kind 84. Changing 264 therefore damages the item whose header is at 262, and the
// messages name the header rather than the damaged line.
TEST_F(EdgeCase, DamagedItemHeadersAreRefusedNamingTheHeaderAsEveryProgramDoes)
{
  // An item number written twice, a number line that is no number and a
  // kind line that is no kind: no item can be told from the next, so none
  // is loaded, whichever is asked for.
  const std::string damaged = "; the file is damaged, and nothing is read from it or saved into it until it is mended";
  // The blanks around the number do not hide the duplicate: " 1 " still counts as 1.
  EXPECT_EQ(importVariant(SmallVariant(small).set(264, " 1 ")),
            "' Line 262 : _e_damagedDatabase: this item is numbered 1, as is the item whose header is at line 81" + damaged);
  SM::clean();
  ship = SM_Tech_Ship();
  EXPECT_EQ(importVariant(SmallVariant(small).set(83, " one ")),
            "' Line 81 : _e_damagedDatabase: this item header is followed by \"one\" where its item number belongs" + damaged);
  SM::clean();
  ship = SM_Tech_Ship();
  // Item 2 is asked for while the damage is in the first item, which shows that one bad header
  // refuses the whole file.
  EXPECT_EQ(importVariant(SmallVariant(small).set(84, "SECTIONS"), 2),
            "' Line 81 : _e_damagedDatabase: this item header is followed by \"SECTIONS\" where its kind (SECTION, BHA or "
            "DARIRIV) belongs" + damaged);
}

TEST_F(EdgeCase, TheItemAskedForCutByTheEndOfTheFileIsRefusedNamingItsHeader)
{
  const std::string path = small.write(myDir);
  // Binary mode writes the carriage returns and line feeds exactly as given. The temporary stream
  // is closed at the end of this statement, so the import below reads the complete file.
  std::ofstream(path, std::ios::binary | std::ios::app) << "------------------ SECTION ------------------\r\n*\r\n 5 \r\n";
  // The added item has a header and a number but no kind. Its header is at 371 because the fixture
  // itself has 370 lines.
  EXPECT_EQ(failure(path, 5), "' Line 371 : _e_damagedDatabase: item 5 is cut: the file ends after its header");
  // The whole items before it still load.
  SM::clean();
  ship = SM_Tech_Ship();
  EXPECT_EQ(failure(path, 1), "");
}

TEST_F(EdgeCase, AnItemEndingAfterItsStrakesWarnsOnceForEachOptionalBlockWithAWarning)
{
  ASSERT_EQ(importVariant(SmallVariant(small).cut(170)), "");
  // Then the preparation's own warnings of a section without compartments.
  const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
  // Guards the range below: begin() + 4 on a shorter list would be undefined behaviour.
  ASSERT_GE(warnings.size(), 4u);
  // The order counts too: the four warnings must come first, in the order in which the blocks are
  // looked for, ahead of those of the preparation.
  EXPECT_EQ(std::vector<std::string>(warnings.begin(), warnings.begin() + 4), (std::vector<std::string>{
                                        "STIFF LOC header not found : The section won't have any longitudinal stiffener",
                                        "STIFF SCANT header not found : The section won't have any longitudinal stiffener",
                                        "COMPLINES header not found : The section won't have any compartment",
                                        "COMPARTMENTS header not found : The section won't have any compartment",
                                    }));
  EXPECT_TRUE(contains(warnings, "Sea and Air compartment cannot be found"));
  // The strakes stand before the cut, so they load in full although the later blocks are gone.
  EXPECT_EQ(SM::StrakeSet().size(), 13u);
  EXPECT_TRUE(SM::LongStiffenerSet().empty());
  EXPECT_TRUE(section().getCompartmentList().empty());
}

TEST_F(EdgeCase, AnUnknownBlockStopsEveryLaterOptionalReaderSilently)
{
  // An old-style transverse block where TRANS 2000 stands.
  ASSERT_EQ(importVariant(SmallVariant(small).set(232, "------------------ TRANS STIFF  ------------------")), "");
  // The special spans and deck loads keep their own valid headers further down, yet they are
  // missing too: the unknown header stops the readers after it, not just the one whose block it
  // replaced.
  EXPECT_TRUE(SM::TransvStiffenerSet().empty());
  EXPECT_TRUE(panel(1)->getSpecialSpanList().empty());
  EXPECT_TRUE(panel(4)->getDeckLoadList().empty());
  // The longitudinals stand before the unknown header and are therefore already read.
  EXPECT_EQ(SM::LongStiffenerSet().size(), 11u);
  // Unlike the longitudinal and compartment blocks, the blocks lost here leave no warning, so a
  // user gets no sign of them in the warning log.
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
}

// Basic ship data.

TEST_F(EdgeCase, HeavyBallastDraughtAndBulbStandard)
{
  // Two separate edits: 7.1 is the heavy ballast draught, and the 6 in the other line is a bulb
  // standard that is not known. The import goes on with bulb_None in the ship data and a warning.
  ASSERT_EQ(importVariant(SmallVariant(small).set(22, "4.2\t7.1\t0\t10\t90\t").set(17, "20\t6\t1\t3\t0\t")), "");
  EXPECT_EQ(ship.getBSD().myT_B_HB, 7.1);
  EXPECT_EQ(ship.getBSD().myBulbStd, SM_Tech::bulb_None);
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "Undefined bulb standard found in BSD"));
  // The profiles still see the standard as read.
  const SM_Tech_LongStiffener* bulb = panel(1)->nthLongStiff(0);
  EXPECT_EQ(bulb->myScantling.bulbStandard(), 6);
}

TEST_F(EdgeCase, TheNumberOfMaterialsMustFitTheSixColumns)
{
  // The two counts lie just outside the range at either end: 7 is one more than the six columns,
  // -1 is below zero. Both are reported at 80, the last position before the first item header,
  // because the materials are created once the block has been read.
  for (const char* count : {"7", "-1"}) {
    SM::clean();
    ship = SM_Tech_Ship();
    EXPECT_EQ(importVariant(SmallVariant(small).set(17, std::string("20\t2\t1\t") + count + "\t0\t")),
              "' Line 80 : _e_invalidField in __filter_BSD::createMaterials (number of materials)");
  }
}

// Section data.

TEST_F(EdgeCase, AMissingMouldedDepthComesFromTheBasicShipDataAndDrivesTheZones)
{
  // The section's own depth is set to 0, so the 6.2 of the basic ship data takes its place. The
  // neutral zone then ends 1.5 below it, at 6.2 - 1.5 = 4.7.
  ASSERT_EQ(importVariant(SmallVariant(small).change(104, " 50 \t 6 ", " 50 \t 0 ")), "");
  const SM_Tech_SectionProperties& p = section().getProperties();
  EXPECT_EQ(p.myD_mould, 6.2);
  EXPECT_NEAR(p.myNeutralZtop, 4.7, 1e-12);
  // Compares the complete list. The second warning comes from the fixture's own special span
  // lines, not from the depth, so it appears in other imports of this fixture as well.
  EXPECT_EQ(logged(ML_MSG_WARNING), (std::vector<std::string>{"D moulded found <= 0: Assuming data from BSD",
                                                              "Unspecified Special Span Start: assuming end of previous"}));
  // The side strake from Z 2 to 4 stays in the neutral zone.
  EXPECT_EQ(panel(2)->getStrakeList()[1]->material()->Id(), 1u);
  // The strake above takes material 2, so the two checks together fix the change of material
  // between these neighbours.
  EXPECT_EQ(panel(2)->getStrakeList()[2]->material()->Id(), 2u);
}

TEST_F(EdgeCase, MainBlockCorrections)
{
  // Several independent corrections in one import, none of which may end it. A comment standing in
  // the place of the section ID is accepted as well.
  ASSERT_EQ(importVariant(SmallVariant(small)
                              .change(104, " 1.5 \t 1.5 ", " 1.5 \t-0.5 ")
                              .set(105, "1000\t0")
                              .set(109, " 30 \t 45 \t 0 \t 1 ")
                              .set(112, " 1 \t 0 \t-1 \t 5000 ")
                              .set(113, "* the section ID line, a comment here")),
            "");
  const SM_Tech_SectionProperties& p = section().getProperties();
  // The -0.5 given as the top of the bottom zone is raised to zero.
  EXPECT_EQ(p.myBottomZtop, 0.0);
  // The weld type was written as 0 and is replaced in the section's properties. The fatigue data
  // checked at the end keep the raw 0, so the two differ after the same import.
  EXPECT_EQ(p.myJointWeldType, SM_Tech::T_PARA);
  EXPECT_EQ(p.myFlag, 1);
  const SM_Tech_SectionCalcParams& c = section().getCalcParams();
  EXPECT_EQ(c.myM_SW_H_F, 0.0);
  EXPECT_FALSE(c.myBsdStillWaterBM);
  EXPECT_TRUE(c.myRuleWaveBM);
  EXPECT_EQ(c.myOption, 0.0);
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "Top of bottom zone found < 0: Assuming zero."));
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "Joint Weld Type has not been set: Assuming fillet."));
  // A fatigue line's weld type 0 takes the block's value as read: 0.
  EXPECT_EQ(panel(1)->nthLongStiff(0)->fatigueData().myJointWeldType, SM_Tech::DEFAULT);
}

TEST_F(EdgeCase, TheFatigueMomentLineAndItsFlag)
{
  struct Case
  {
    const char* line;
    bool flag;
  };
  // The line holds four moments and four hogging or sagging numbers, then an optional ninth value
  // as the flag. Missing or -1 gives true, 0 gives false.
  for (const Case& c : {Case{" 1000 \t 2000 \t 3000 \t 4000  1 \t 0 \t 1 \t 2 ", true}, Case{" 1000 \t 2000 \t 3000 \t 4000  1 \t 0 \t 1 \t 2 -1 ", true},
                        Case{" 1000 \t 2000 \t 3000 \t 4000  1 \t 0 \t 1 \t 2  0 ", false}}) {
    SM::clean();
    ship = SM_Tech_Ship();
    ASSERT_EQ(importVariant(SmallVariant(small).set(117, c.line)), "");
    EXPECT_EQ(section().getCalcParams().myRuleFatigueBM, c.flag) << c.line;
  }
  // Without the line: no moments, the rule values.
  SM::clean();
  ship = SM_Tech_Ship();
  ASSERT_EQ(importVariant(SmallVariant(small).remove(117)), "");
  EXPECT_TRUE(section().getCalcParams().myRuleFatigueBM);
  // A missing line still leaves four entries in each list, all zero, so the lists keep their
  // length.
  EXPECT_EQ(section().getCalcParams().my_usr_M_S_Fatigue, std::vector<double>(4, 0.0));
  EXPECT_EQ(section().getCalcParams().my_usr_HogSag_Fatigue, std::vector<int>(4, 0));
}

// Panels and nodes.

TEST_F(EdgeCase, ACommentEndsThePanelListAndNodesOfLaterPanelsAreRefused)
{
  // The shortened panel list is accepted by itself. The import fails later, in the nodes block, at
  // the first node line that names a panel beyond the comment.
  EXPECT_EQ(importVariant(SmallVariant(small).insertAfter(124, "*")),
            "' Line 144 : _e_invalidField in __filter_NODES::parseNode (panel 4 does not exist)");
}

TEST_F(EdgeCase, ACircleOfPanelsIsBrokenOnceWithFreePoints)
{
  // The port side ends on the deck, which starts on the port side.
  ASSERT_EQ(importVariant(SmallVariant(small).set(142, " 3 \t-5.0\t6.0\t 0 \t 3 \t 4 \t 1 \t 1 \t 0 \t 0 \t 0 \t 4 \t 0 ")), "");
  const auto warnings = logged(ML_MSG_WARNING);
  // Counted rather than just looked for: freeing one panel must be enough to build the whole
  // circle, so a second relaxing would be an error.
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Circular reference among panels found in __filter_NODES::createNodes : Relaxing ties"), 1);
  // The port side, first of the circle in panel order, got free points; the
  // deck was built on it.
  EXPECT_NE(panel(3)->lastNode()->tie().tiedPoint(), nullptr);
  // Compares pointers: the deck must hang on the very node of the port side, not on another one at
  // the same place.
  EXPECT_EQ(panel(4)->firstNode()->tie().tiedNode(), panel(3)->lastNode());
  EXPECT_FALSE(section().getPanelList().empty());
}

TEST_F(EdgeCase, NodePositionsNearTheirTiesAreWarnedAbout)
{
  // The node is written 0.0004 above the deck it is tied to. The tie wins over the written
  // position, and the import goes on with a warning.
  ASSERT_EQ(importVariant(SmallVariant(small).set(150, " 7 \t3.0\t6.0004\t 0 \t 1 \t 4 \t 0 \t 0 \t 0 \t 0 \t 0 \t 22 \t 0 ")), "");
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING),
                       "Position approximation found in KE2 file operated on node at (3.000000, 6.000400) : must refine to (3.000000, 6.000000)"));
}

TEST_F(EdgeCase, SharedNodesAndWallShapes)
{
  // Node 0 and node 1 of a shared-node line both mean the panel's first node.
  ASSERT_EQ(importVariant(SmallVariant(small).change(140, " 3 \t 1 \t 1 ", " 3 \t 1 \t 0 ")), "");
  EXPECT_EQ(panel(3)->firstNode()->tie().tiedNode(), panel(1)->firstNode());
  SM::clean();
  ship = SM_Tech_Ship();
  // The curve shape here and the node number below are checked when walls and nodes are created,
  // after the block has been read. Both are therefore reported at 153, while parseNode refuses a
  // line at its own position.
  EXPECT_EQ(importVariant(SmallVariant(small).change(138, " 0 \t 3 \t 0 \t 0 \t 1 ", " 0 \t 2 \t 0 \t 0 \t 1 ")),
            "' Line 153 : _e_invalidField in __filter_NODES::createWall (curve shape)");
  SM::clean();
  ship = SM_Tech_Ship();
  EXPECT_EQ(importVariant(SmallVariant(small).change(140, " 3 \t 1 \t 1 ", " 3 \t 1 \t 4 ")),
            "' Line 153 : Invalid intersected node in __filter_NODES::createNode");
}

// Strakes.

TEST_F(EdgeCase, ADiscardedStrakeIsNotTheLastOfItsPanel)
{
  // The added line with offset 0 follows the last real strake of panel 2. It is dropped with a
  // warning and must not count among the panel's strakes.
  ASSERT_EQ(importVariant(SmallVariant(small).set(162, " 2 \t1.5\t 13.5 \t 2 \t 0 \t 0 \t 0 ").insertAfter(162, " 2 \t0.0\t 13 \t 2 \t 0 \t 0 \t 0 ")), "");
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "Strake 6 on panel 2 has Offset equal to 0.: it will be discarded"));
  const auto& side = panel(2)->getStrakeList();
  ASSERT_EQ(side.size(), 3u);
  // The third strake starts at Z 4 and ends at 4 + 1.5 = 5.5, by its own offset.
  EXPECT_NEAR(side[2]->WJ2()->tie().point().Z(), 5.5, 1e-9);
}

TEST_F(EdgeCase, HolesBeyondTheirStrakeAreReported)
{
  ASSERT_EQ(importVariant(SmallVariant(small).set(168, " 7 \t1.0\t 10 \t 2 \t 0.4 \t 0.8 \t 2 ")), "");
  // The message names the strake by its Id, so the Id is taken from the imported strake instead of
  // being written into the expected text.
  const SM_Id coaming = panel(7)->getStrakeList().front()->Id();
  EXPECT_EQ(logged(ML_MSG_ERROR),
            std::vector<std::string>{"Hole on strake " + std::to_string(coaming) + " exceeds strake boundaries: Calculation will probably raise errors"});
}

TEST_F(EdgeCase, StrakeRulesThatEndTheImport)
{
  EXPECT_EQ(importVariant(SmallVariant(small).change(157, "3.0\t 15 \t 1 ", "3.0\t 15 \t 3 ")),
            "' Line 169 : Invalid coordinate type found in __filter_STRAKES::createStrakes");
  // The lines of a panel come together: a strake would start on another panel.
  SM::clean();
  ship = SM_Tech_Ship();
  // The line is moved, not changed, so its order alone is at fault. One line goes and one comes,
  // which leaves the block's end at 169 as in the case above.
  EXPECT_EQ(importVariant(SmallVariant(small).remove(157).insertAfter(160, small.line(157))),
            "' Line 169 : _e_invalidField in __filter_STRAKES::createStrakes (strake lines of panel 1 are not consecutive)");
}

// Longitudinals.

TEST_F(EdgeCase, StiffenerLocationRules)
{
  struct Case
  {
    int line;
    const char* from;
    const char* to;
    const char* failure;
  };
  // Each row breaks one rule in one line. The edited lines differ, but the failures are all
  // reported at 177, because the stiffeners are created after the whole block has been read.
  const Case cases[] = {
      {173, " 1 \t 1 \t 1 \t 3 ", " 1 \t 1 \t 0 \t 3 ", "' Line 177 : Invalid start object found in __filter_STIFF_LOC::createLongStiffeners"},
      {174, " 1 \t 0 \t 0 \t 2 \t 2.4 \t 4 ", " 1 \t 1 \t 0 \t 2 \t 2.4 \t 3 ", "' Line 177 : Invalid intersected node in __filter_STIFF_LOC::findStartNode"},
      {173, " 0.8 \t 1 ", " 0.8 \t 5 ", "' Line 177 : _e_invalidField in __filter_STIFF_LOC::setStiffenerTie (location type)"},
      {176, " 2 \t 1 \t 2 \t 1 ", " 2 \t 3 \t 2 \t 1 ", "' Line 177 : Invalid stiffener direction found in __filter_STIFF_LOC::createLongStiffeners"},
  };
  for (const Case& c : cases) {
    SM::clean();
    ship = SM_Tech_Ship();
    EXPECT_EQ(importVariant(SmallVariant(small).change(c.line, c.from, c.to)), c.failure);
  }
}

TEST_F(EdgeCase, WebAngleOfEachSide)
{
  // Vertical webs on the deck: the other side turns them by pi.
  ASSERT_EQ(importVariant(SmallVariant(small).change(176, " 1 \t 2 \t 1 ", " 1 \t 1 \t 1 ")), "");
  EXPECT_NEAR(panel(4)->nthLongStiff(0)->myAngleFromZ, SM_GeomYZ::Pi / 2, 1e-9);
  // The side is stored apart from the web angle, so a change to one must keep the other in step.
  EXPECT_TRUE(panel(4)->nthLongStiff(0)->myIsOnLeftSide);
}

TEST_F(EdgeCase, EveryLongitudinalNeedsItsScantlingLine)
{
  // The missing scantling is noticed at the end of the block. That end is at 191 in the fixture,
  // and at 190 with one line gone.
  EXPECT_EQ(importVariant(SmallVariant(small).remove(185)),
            "' Line 190 : _e_invalidField in __filter_STIFF_SCANT::setScantlings (no scantling line for stiffener 5 of panel 1)");
  // Scantlings without locations.
  SM::clean();
  ship = SM_Tech_Ship();
  SmallVariant withoutLocations(small);
  // Takes out the whole block of locations. Counting up works because a removal does not renumber
  // the lines after it. With eight lines gone, the end of the scantlings moves from 191 to 183,
  // the position in the message.
  for (int n = 171; n <= 178; ++n)
    withoutLocations.remove(n);
  EXPECT_EQ(importVariant(withoutLocations), "' Line 183 : Invalid stiffener number found in SM_Tech_Panel::nthLongStiff");
}

// Compartments.

TEST_F(EdgeCase, CompartmentNodeLists)
{
  // The values are pairs of panel and node: (1,1), (1,2), (0,5), (5,2), (6,1). There is no panel
  // 0, so the third pair is skipped.
  ASSERT_EQ(importVariant(SmallVariant(small).set(215, " 1 \t 1 \t 1 \t 2 \t 0 \t 5 \t 5 \t 2 \t 6 \t 1 ")), "");
  EXPECT_EQ(logged(ML_MSG_WARNING).front(), "Illegal Node Definition for Compartment found in KE2 file: Node skipped");
  // Index 2 now holds the pair (5,2), at (0, 1): the skipped pair leaves no gap in the list.
  EXPECT_TRUE(section().getCompartmentList()[1]->getNodeList()[2]->tie().point().isCoincident(SM_GeomYZ_Point(0, 1)));
}

TEST_F(EdgeCase, TheLinesPerCompartment)
{
  // Five lines: the load features and the alternate line are not read.
  ASSERT_EQ(importVariant(SmallVariant(small).set(195, " 5 ")
                              .remove(210).remove(211).remove(212).remove(219).remove(220).remove(221).remove(228).remove(229).remove(230)),
            "");
  const SM_Tech_Compartment& hold = *section().getCompartmentList()[0];
  EXPECT_EQ(hold.myLoadType, 4);
  // The values of the lines that are not read stay at zero or false, while the load type, which
  // stands in the first five lines, is still read.
  EXPECT_EQ(hold.myLoadInHold_H, 0.0);
  EXPECT_FALSE(hold.myIsLoadedInAlternate);
  // Twelve lines read as eight.
  SM::clean();
  ship = SM_Tech_Ship();
  // The records still have eight lines each. Taking 12 literally would run into the next
  // compartment, so finding three compartments shows that the count is limited.
  ASSERT_EQ(importVariant(SmallVariant(small).set(195, " 12 ")), "");
  EXPECT_EQ(section().getCompartmentList().size(), 3u);
  // No COMPLINES block: a record reads nothing.
  SM::clean();
  ship = SM_Tech_Ship();
  // The missing header alone is just a warning. The failure follows because the compartment
  // records are still there and, with no line count, their node lists stay empty.
  EXPECT_EQ(importVariant(SmallVariant(small).remove(193).remove(194).remove(195).remove(196)),
            "' Line 200 : Empty node list found in __filter_COMPARTMENTS::createCompartment");
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "COMPLINES header not found : The section won't have any compartment"));
}

TEST_F(EdgeCase, TheAlternateLoadingLine)
{
  struct Case
  {
    const char* line;
    bool loaded;
  };
  // The sixth value alone decides: 1 means loaded, -1 does not, and a line of three values counts
  // as not loaded. The third case shows that -1 in the first five places has no influence.
  for (const Case& c : {Case{" 0 \t 0 \t 0 \t 0 \t 0 \t 1 ", true}, Case{" 0 \t 0 \t 0 \t 0 \t 0 \t-1 ", false}, Case{" -1 \t-1 \t-1 \t-1 \t-1 \t 1 ", true},
                        Case{" 0 \t 0 \t 0 ", false}}) {
    SM::clean();
    ship = SM_Tech_Ship();
    ASSERT_EQ(importVariant(SmallVariant(small).set(212, c.line)), "") << c.line;
    const SM_Tech_Compartment& hold = *section().getCompartmentList()[0];
    EXPECT_EQ(hold.myIsLoadedInAlternate, c.loaded) << c.line;
    // The 1500 is not in the edited line. It comes from elsewhere in the fixture and is applied
    // when the flag is set; otherwise the load is 0.
    EXPECT_EQ(hold.myLoadInHold_A, c.loaded ? 1500.0 : 0.0) << c.line;
  }
}

TEST_F(EdgeCase, NamesKeepTheirLeadingBlanks)
{
  ASSERT_EQ(importVariant(SmallVariant(small).set(205, "  HOLD 3")), "");
  // Both the leading blanks and the line feed belong to the name, so code that compares names must
  // allow for them.
  EXPECT_EQ(section().getCompartmentList()[0]->getName(), "  HOLD 3\n");
}

// Transverse stiffeners, special spans, deck loads, fatigue.

TEST_F(EdgeCase, TransverseStiffenersWithoutEndsAreSkipped)
{
  // The two lines are dropped by different routes, one logged as a warning and one as an error,
  // and neither ends the import.
  ASSERT_EQ(importVariant(SmallVariant(small)
                              .set(235, " 2 \t 0 \t 0 \t 3 \t 2 \t 0 \t 0 \t 0 \t 0 \t 0.8 \t 1 \t 0 ")
                              .set(240, " 1 \t 0 \t 0 \t 0 \t 0 \t 1 \t 1 \t 5 \t 3 \t 2.4 \t 2 \t 1 \t 0 ")),
            "");
  EXPECT_TRUE(SM::TransvStiffenerSet().empty());
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "Unspecified transverse stiffener start: : skipped"));
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{"Illegal transverse stiffener definition on panel 1: skipped"});
}

TEST_F(EdgeCase, SpecialSpansWithoutEnds)
{
  // A start on a missing longitudinal is skipped; a span with neither end
  // covers its panel.
  ASSERT_EQ(importVariant(SmallVariant(small)
                              .set(247, " 1 \t 0 \t 0 \t 0 \t 0 \t 1 \t 1 \t 9 \t 2 \t 1.6 \t 1.6 ")
                              .set(248, " 1 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 2 \t 2 ")),
            "");
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{"Illegal Special Span definition on panel 1: skipped"});
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "Unspecified Special Span Start: assuming start of panel"));
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "Unspecified Special Span End: assuming end of panel"));
  const auto& spans = panel(1)->getSpecialSpanList();
  // Guards the access to spans[0]; one span is left because the other line was skipped.
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_NEAR(spans[0].myStart, 0.0, 1e-9);
  // Panel 1 is 8 long, so a span with neither end given runs from 0 to 8.
  EXPECT_NEAR(spans[0].myEnd, 8.0, 1e-9);
}

TEST_F(EdgeCase, DeckLoadsWithoutAStartAreSkipped)
{
  ASSERT_EQ(importVariant(SmallVariant(small).change(252, " 4 \t 1 \t 4 ", " 4 \t 1 \t 0 ")), "");
  EXPECT_TRUE(panel(4)->getDeckLoadList().empty());
  // This message is logged before the definition is checked, so its presence does not mean that a
  // load was created.
  EXPECT_TRUE(contains(logged(ML_MSG_INFO), "Creating deck loads on panel 4"));
  EXPECT_TRUE(contains(logged(ML_MSG_WARNING), "An inconsistent definition of deck load has been detected -- Creation skipped"));
}

TEST_F(EdgeCase, FatigueLinesByTheirNumberOfValues)
{
  // The lines have 4, 16 and 8 values. The last one names a stiffener that panel 4 does not have.
  ASSERT_EQ(importVariant(SmallVariant(small)
                              .set(257, " 1 \t 1 \t 1 \t 0 ")
                              .set(259, " 2 \t 1 \t 1 \t 0 \t 9 \t 0 \t 2 \t 1.1 \t 0 \t 1 \t 0.5 \t 0 \t 0 \t 0 \t 0 \t 0 ")
                              .set(260, " 4 \t 0 \t 4 \t 15 \t 3 \t 8 \t 0 \t 1.3 ")),
            "");
  // Four values: ignored. Sixteen: the older layout, no watertight flag.
  EXPECT_EQ(panel(1)->nthLongStiff(0)->fatigueData().myOwner, nullptr);
  EXPECT_FALSE(panel(2)->nthLongStiff(0)->fatigueData().myIsWatertight);
  EXPECT_EQ(panel(2)->nthLongStiff(0)->fatigueData().myXf, 0.0);
  // As the list is compared whole, it also shows that the line of four values is passed over
  // without an error.
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{"Illegal stiffener definition on panel 4 for fatigue data: skipped"});
}

// A material number the ship data do not hold (the section input keeps one
// on save) is refused on the strake's or stiffener's own line, not on the
// last line of its block, saying what holds and what to do; nothing of the
// import stays.
TEST_F(EdgeCase, AnUndefinedMaterialIsRefusedOnItsOwnLine)
{
  ASSERT_EQ(importVariant(small), "");
  // Read while the valid import is still registered, since the loop below empties the sets before
  // each case.
  const std::size_t materials = SM::MaterialSet().size();
  ASSERT_GT(materials, 1u);
  const std::string hold = " is not defined: the ship data hold " + std::to_string(materials) + " materials. Set the ";
  const struct
  {
    int line;
    std::string from, to;
    std::string failure;
  } cases[] = {
      {163, "\t 0 \t 1 ", "\t 0 \t 7 ",
       "' Line 163 : _e_undefinedMaterial in __filter_STRAKES::createStrakes (material 7 of the strake on panel 3" + hold +
           "strake's material in the section, or add the material to the ship data)"},
      {185, "\t 0 \t 3 \t 2", "\t 0 \t 9 \t 2",
       "' Line 185 : _e_undefinedMaterial in __filter_STIFF_SCANT::setScantlings (material 9 of longitudinal 5 on panel 1" + hold +
           "longitudinal's material in the section, or add the material to the ship data)"},
      {235, "\t 1 \t 0 \t 0 ", "\t 1 \t 8 \t 0 ",
       "' Line 235 : _e_undefinedMaterial in __filter_TRANS_2000::createTransvStiffeners (material 8 of the transverse stiffener on "
       "panel 2" + hold + "transverse stiffener's material in the section, or add the material to the ship data)"},
  };
  for (const auto& c : cases) {
    SM::clean();
    ship = SM_Tech_Ship();
    const std::string path = SmallVariant(small).change(c.line, c.from, c.to).write(myDir);
    // Calls import directly, because the exception itself is needed for its position and for the
    // message shown to the user.
    try {
      import(path, 1);
      // Reached when the import accepts the undefined material, which must count as a failure.
      ADD_FAILURE() << c.line << " imported";
    } catch (const KE2_ImportError& e) {
      EXPECT_EQ(std::string(e.what()), c.failure);
      EXPECT_EQ(e.line(), static_cast<std::uint32_t>(c.line));
      const std::string message = KE2_ImportMessage::describe(e, path, 1);
      // Compares the part before ": material". If that text were missing, find would give npos,
      // substr would return the whole message, and the comparison would fail.
      EXPECT_EQ(message.substr(0, message.find(": material")), "Cannot load section 1 of '" + path + "', line " + std::to_string(c.line))
          << message;
    }
    // Checked before the next clean-up, so it is the failed import itself that must have removed
    // the panels and nodes it had already created.
    EXPECT_EQ(registered(), 0u) << c.line;
  }
}
