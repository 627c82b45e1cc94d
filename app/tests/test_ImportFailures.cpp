// Bad input: each fixture of tests/data breaks one thing of the small valid
// database. The import fails with one text that names the line (the failing
// line, or for a create step the block's last data line), and leaves the
// registry, the ship and the file as they were.

#include "ImportTest.h"

#include "KE2_ImportError.h"
#include "ScratchDir.h"
#include "SM_Tech_Node.h"

#include <filesystem>

namespace
{
struct FailureCase
{
  const char* fixture;
  std::uint32_t section;
  const char* text;
};

const FailureCase failureCases[] = {
    // Not a database: named as such, as every program names it, before any
    // block is looked for.
    {"not_a_database.ke2", 1,
     "' Line 1 : _e_damagedDatabase: this is no database: its first line is \"This is a text file,\" where \"------------------ "
     "KESPWIN ------------------\" belongs"},
    {"empty.ke2", 1, "' Line 1 : _e_damagedDatabase: the file holds no database (it has no line \"------------------ KESPWIN ------------------\")"},
    {"wrong_first_block.ke2", 1,
     "' Line 1 : _e_damagedDatabase: this is no database: its first line is \"------------------ BSD -----------------...\" where "
     "\"------------------ KESPWIN ------------------\" belongs"},
    // Not all of one.
    {"truncated_bsd.ke2", 1, "' Line 40 : _e_fileRead in __filter_BSD::parseBody"},
    {"truncated_nodes.ke2", 1, "' Line 145 : _e_fileRead in __filter_NODES::parseBody"},
    // A last item cut inside a block is named as cut, as every program names it.
    {"truncated_trans_record.ke2", 1,
     "' Line 242 : _e_damagedDatabase: item 1 is cut: the file ends inside its TRANS 2000 block, where its last transverse stiffening "
     "has 3 of its 4 lines (as a crash or a full disk leaves a file); it is not read as less than it holds, and nothing is saved into "
     "the file until it is mended (the cut item's lines removed, or the backup restored)"},
    // No such section: the last line of the file is named.
    {"small.ke2", 7, "' Line 370 : _e_itemNotFound in __filter_SECTION::parseBody"},
    {"small.ke2", 3, "' Line 370 : _e_itemNotFound in __filter_SECTION::parseBody"}, // item 3 is a bulkhead arrangement
    {"small.ke2", 0, "' Line 370 : _e_itemNotFound in __filter_SECTION::parseBody"},
    // Negative values where whole numbers of objects or percentages are read.
    // An item header followed by no item number: no item of the file can be
    // told from the next, and its header is named, as every program names it.
    {"negative_item_number.ke2", 1,
     "' Line 81 : _e_damagedDatabase: this item header is followed by \"-1\" where its item number belongs; the file is "
     "damaged, and nothing is read from it or saved into it until it is mended"},
    {"negative_bending.ke2", 1, "' Line 123 : _e_invalidField in __filter_PANELS::parsePanel (bending efficiency)"},
    {"negative_stiffener_count.ke2", 1, "' Line 173 : _e_invalidField in __filter_STIFF_LOC::parseStiffLoc (negative value in an unsigned field)"},
    {"negative_stiffener_efficiency.ke2", 1, "' Line 182 : _e_invalidField in __filter_STIFF_SCANT::parseStiffScant (bending efficiency)"},
    // References between blocks to what does not exist.
    {"undefined_zone_material.ke2", 1, "' Line 118 : Object not found in SM_Factory::findObjById (class SM_Tech_Material, id = 7)"},
    {"duplicate_panel_number.ke2", 1, "' Line 129 : Duplicated ID found in SM_Factory::createObj"},
    {"node_of_undefined_panel.ke2", 1, "' Line 153 : _e_invalidField in __filter_NODES::parseNode (panel 9 does not exist)"},
    {"intersection_type.ke2", 1, "' Line 153 : _e_invalidField in __filter_NODES::canCreateNodesOnPanel (intersection type)"},
    // A list line naming a panel the section does not have, at its own line.
    {"strake_of_undefined_panel.ke2", 1, "' Line 166 : _e_invalidField in __filter_STRAKES::parseStrake (panel 9 does not exist)"},
    {"extra_stiffener_line.ke2", 1, "' Line 192 : Invalid stiffener number found in SM_Tech_Panel::nthLongStiff"},
    {"compartment_node_beyond_panel.ke2", 1, "' Line 213 : Invalid node number found in SM_Tech_Panel::nthNode (out of bounds)"},
    // Lines the model cannot take.
    {"corrugated_node.ke2", 1, "' Line 153 : __filter_NODES::parseNode not yet implemented for corrugated bulkheads"},
    {"inconsistent_node.ke2", 1,
     "' Line 153 : Inconsistent Node Position found on node at (3.000000, 6.000000) : should be at (3.000000, 6.500000)"},
    // Faults that would otherwise pass in silence.
    {"stiffener_lines_out_of_order.ke2", 1, "' Line 189 : _e_invalidField in __filter_STIFF_SCANT::setScantlings (no scantling line for stiffener 2 of panel 1)"},
    {"zero_moulded_depth.ke2", 1, "' Line 118 : _e_invalidField in __filter_MAIN::createMainSectionData (moulded depth)"},
    {"compartment_flag_line.ke2", 1, "' Line 212 : _e_invalidLineFormat in __filter_COMPARTMENTS::parseAlternateLoad"},
    {"compartment_record_short.ke2", 1, "' Line 230 : _e_invalidLineFormat in __filter_COMPARTMENTS::parseAlternateLoad"},
};
} // namespace

TEST_F(ImportTest, EachBadFileFailsWithItsLineAndLeavesNothingBehind)
{
  for (const FailureCase& c : failureCases) {
    SCOPED_TRACE(c.fixture);
    SM::clean();
    ship = SM_Tech_Ship();
    const std::string path = data(c.fixture);
    const std::string before = ScratchDir::read(path);
    const auto modified = std::filesystem::last_write_time(path);
    EXPECT_EQ(failure(path, c.section), c.text);
    EXPECT_EQ(registered(), 0u);
    EXPECT_TRUE(ship.getSectionList().empty());
    EXPECT_EQ(ship.getBSD().myShipName, "");
    EXPECT_EQ(ship.getBSD().myL, 0.0);
    EXPECT_EQ(ScratchDir::read(path), before);
    EXPECT_EQ(std::filesystem::last_write_time(path), modified);
  }
}

TEST_F(ImportTest, TheFailureCarriesTheFileAndLine)
{
  try {
    import(data("negative_bending.ke2"), 1);
    FAIL() << "no failure";
  } catch (const KE2_ImportError& e) {
    EXPECT_EQ(e.fileName(), data("negative_bending.ke2"));
    EXPECT_EQ(e.line(), 123u);
  }
}

TEST_F(ImportTest, AFailedImportGivesBackTheShipAndTheNextFreeIds)
{
  // A project that already holds a section and basic ship data.
  import(data("small.ke2"), 2);
  const std::size_t before = registered();
  const SM_Tech_Section* kept = ship.getSectionList().front();
  const SM_Id nextNode = SM::createObj(SM_Tech_Node())->Id();

  EXPECT_NE(failure(data("inconsistent_node.ke2"), 1), "");
  EXPECT_EQ(registered(), before + 1);
  ASSERT_EQ(ship.getSectionList().size(), 1u);
  EXPECT_EQ(ship.getSectionList().front(), kept);
  EXPECT_EQ(ship.getBSD().myL, 100.0);
  EXPECT_EQ(SM::createObj(SM_Tech_Node())->Id(), nextNode + 1);
}
