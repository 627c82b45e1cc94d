// Every line parser meets a malformed line with its own format failure,
// naming the line's number in the file.

#include "ImportTest.h"
#include "SmallVariant.h"

namespace
{
// Rows are filled by position, so the order of the members is part of the table's format: line,
// replacement text, expected failure.
struct MalformedLine
{
  // Serves twice: it picks the line to replace and it is the number the failure must name. A line
  // added to or removed from small.ke2 shifts the rows for the lines after it.
  int line;
  // Replaces the whole line, so a row repeats the values that stay valid beside the one it breaks.
  // Being a C string, it ends at its first NUL and cannot stand for a line with one inside.
  const char* text;
  // Compared in full, including any detail in brackets.
  const char* failure; // after "' Line <line> : "
};

const MalformedLine malformedLines[] = {
    {91, "------------------ MAIN-----", "_e_invalidLineFormat in __filter_MAIN::parseHeader"},
    {8, "------------------ BSD-", "_e_invalidLineFormat in __filter_BSD::parseHeader"},
    {16, "7\t1\t0\t0\t", "_e_invalidLineFormat in __filter_BSD::parseSdN_1to5"},
    {17, "20\t2\t1\t3\t", "_e_invalidLineFormat in __filter_BSD::parseSdN_6to10"},
    {18, "1\t2\t1\t0\t0\t", "_e_invalidLineFormat in __filter_BSD::parseMaterialIndexes"},
    {19, "100\t10\t6.2\t6\t", "_e_invalidLineFormat in __filter_BSD::parseSd_1to5"},
    {20, "4.5\t2.5\tx", "_e_invalidLineFormat in __filter_BSD::parseSd_6to10"},
    {21, "1", "_e_invalidLineFormat in __filter_BSD::parseSd_11to15"},
    {22, "1 2 3 4", "_e_invalidLineFormat in __filter_BSD::parseSd_16to20"},
    {23, "1 2 3 4", "_e_invalidLineFormat in __filter_BSD::parseSd_21to25"},
    {24, "1 2 3 4", "_e_invalidLineFormat in __filter_BSD::parseSd_26to30"},
    {35, "315 355 235 0 0", "_e_invalidLineFormat in __filter_BSD::parseMatYieldStress"},
    {36, "206000", "_e_invalidLineFormat in __filter_BSD::parseMatYoungModulus"},
    {37, "0.8,0.9,1,0,0,0", "_e_invalidLineFormat in __filter_BSD::parseMatButtWeld"},
    {40, "1\t2", "_e_invalidLineFormat in __filter_BSD::parseMatIndexes"},
    {41, "1", "_e_invalidLineFormat in __filter_BSD::parseShipBehaviours"},
    {43, "500000\t400000", "_e_invalidLineFormat in __filter_BSD::parseBendMomentNavig"},
    {45, "800000", "_e_invalidLineFormat in __filter_BSD::parseVWaveBendMoment"},

    {87, " v2 ", "_e_invalidLineFormat in __filter_VERSION::parseVersionNumber"},
    {104, " 50 \t 6 \t 6 \t 10 \t 1 \t 2 \t 3 \t 1.5 ", "_e_invalidLineFormat in __filter_MAIN::parseDimensions"},
    {104, " 50 \t 6 \t 6 \t 10 \t 1.5 \t 2 \t 3 \t 1.5 \t 1.5", "_e_invalidLineFormat in __filter_MAIN::parseDimensions"},
    {105, "1000", "_e_invalidLineFormat in __filter_MAIN::parseStillWaterBM_1"},
    {106, "900", "_e_invalidLineFormat in __filter_MAIN::parseStillWaterBM_2"},
    {107, "0", "_e_invalidLineFormat in __filter_MAIN::parseStillWaterBM_3"},
    {108, " 2000 ", "_e_invalidLineFormat in __filter_MAIN::parseVerticalWaveBM"},
    {109, " 30 \t 45 \t 3 ", "_e_invalidLineFormat in __filter_MAIN::parseToeAngleEtAl"},
    {110, " 1 ", "_e_invalidLineFormat in __filter_MAIN::parseState"},
    {111, " 100 \t 2.5 ", "_e_invalidLineFormat in __filter_MAIN::parseStoolAndHopper"},
    {112, " 2 \t-1 \t 0 ", "_e_invalidLineFormat in __filter_MAIN::parseFlags"},
    {117, " 1000 \t 2000 \t 3000 \t 4000  1 \t 0 \t 1 ", "_e_invalidLineFormat in __filter_MAIN::parseMomentsFatigue"},
    {122, "Bottom", "_e_invalidLineFormat in __filter_PANELS::parsePanel"},
    {122, "Bottom                                  \t 100 \t 2.4 \t 2.4 \t 0 \t 0 \t 1 \t 0 \t 0 \t 0 ",
     "_e_invalidLineFormat in __filter_PANELS::parsePanel"},
    {122, "Bottom                                  \t 100 \t 2.4 \t 2.4 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 ",
     "_e_invalidField in __filter_PANELS::parsePanel (panel number)"},
    {134, " 1 \t-4.0\t0.0\t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 2 ", "_e_invalidLineFormat in __filter_NODES::parseNode"},
    {157, " 1 \t3.0\t 15 \t 1 \t 0 \t 0 ", "_e_invalidLineFormat in __filter_STRAKES::parseStrake"},
    {173, " 1 \t 1 \t 1 \t 3 \t 0.8 \t 1 \t 1 \t 0 \t 1 ", "_e_invalidLineFormat in __filter_STIFF_LOC::parseStiffLoc"},
    {173, " 1 \t 1 \t 1 \t 3 \t 0.8 \t 1 \t 1 \t x \t 1 \t 1", "_e_invalidLineFormat in __filter_STIFF_LOC::parseStiffLoc"},
    {181, " 1 \t 2 \t 200 \t 10 \t 0 \t 0 \t 0 \t 1 \t-1 \t 0 \t 0 ", "_e_invalidLineFormat in __filter_STIFF_SCANT::parseStiffScant"},
    {181, " 1 \t 2 \t 200 \t 10 \t 0 \t 0 \t 0 \t 1 \t-1 \t 0 \t 1 \t 0.5 \t 1 ", "_e_invalidLineFormat in __filter_STIFF_SCANT::parseStiffScant"},
    {195, " eight ", "_e_invalidLineFormat in __filter_COMPLINES::parseCompLines"},
    {195, "-8", "_e_invalidField in __filter_COMPLINES::parseCompLines (negative value in an unsigned field)"},
    {206, " 6 \t 1 \t 6 ", "_e_invalidLineFormat in __filter_COMPARTMENTS::parsePanelNodes (odd number of values)"},
    {206, " 6,1 \t 6 \t 2 ", "_e_invalidLineFormat in __filter_COMPARTMENTS::parsePanelNodes (digit expected)"},
    {206, " 6 \t-1 ", "_e_invalidLineFormat in __filter_COMPARTMENTS::parsePanelNodes (digit expected)"},
    {206, " 6 \t 99999999999 ", "_e_invalidLineFormat in __filter_COMPARTMENTS::parsePanelNodes (node number)"},
    {206, " 99999999999 \t 1 ", "_e_invalidLineFormat in __filter_COMPARTMENTS::parsePanelNodes (panel id)"},
    {207, " 3 \t 4 \t-1 ", "_e_invalidLineFormat in __filter_COMPARTMENTS::parseTypeAndMainDest"},
    {208, "20.0\t0.0\t10.0", "_e_invalidLineFormat in __filter_COMPARTMENTS::parseGeometry"},
    {209, " four ", "_e_invalidLineFormat in __filter_COMPARTMENTS::parseLoadType"},
    {210, "1 2 3 4 5 6 7 8 9 10 11 12", "_e_invalidLineFormat in __filter_COMPARTMENTS::parseLoadFeatures"},
    {235, " 2 \t 2 \t 2 \t 3 \t 2 \t 0 \t 0 \t 0 \t 0 \t 0.8 \t 1 ", "_e_invalidLineFormat in __filter_TRANS_2000::parseLocation"},
    {236, " 4 \t 300 \t 10 \t 100 ", "_e_invalidLineFormat in __filter_TRANS_2000::parseStiffScant"},
    {237, " 1 \t 300 \t 10 \t 0 \t 0 ", "_e_invalidLineFormat in __filter_TRANS_2000::parseStartBrkScant"},
    {238, "* 1 \t 250 \t 10 \t 0 \t 0 \t 0.3 ", "_e_invalidLineFormat in __filter_TRANS_2000::parseEndBrkScant"},
    {247, " 1 \t 1 \t 1 \t 0 \t 0 \t 0 \t 1 \t 0 \t 2 \t 1.6 ", "_e_invalidLineFormat in __filter_SPECIAL_SPAN::parseSpecialSpan"},
    {252, " 4 \t 1 \t 4 \t 2 \t 4 \t 1 ", "_e_invalidLineFormat in __filter_DECK_LOADS::parseDeckLoads"},
    {257, " 1 \t 1 \t 1 \t 0 \t 5 ", "_e_invalidLineFormat in __filter_FATIGUE::parseFatigue"},
    {257, " 1 \t 1 \t 1 \t 0 \t 5 \t 0 \t 0 \t 1 \t 0 \t 1 \t 0.5 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 ",
     "_e_invalidLineFormat in __filter_FATIGUE::parseFatigue"},
};
} // namespace

// One fixture object serves all the rows, so the loop itself has to undo what a row leaves behind.
// A mismatch does not stop the loop, and the rows after it are still checked.
TEST_F(ImportTest, EveryParserRefusesItsMalformedLine)
{
  // Built once and kept const as the pattern for the rows, each of which edits a copy.
  const SmallVariant small(data("small.ke2"));
  ScratchDir dir;
  for (const MalformedLine& m : malformedLines) {
    SCOPED_TRACE(m.text);
    // The registry lives outside the ship, so both are reset; otherwise objects from a row that
    // imported by mistake would still be there for the next one.
    SM::clean();
    ship = SM_Tech_Ship();
    // The edit goes into a temporary copy. Edits made to one shared variant would pile up, and a
    // row could then fail at the bad line of an earlier row.
    const std::string path = SmallVariant(small).set(m.line, m.text).write(dir);
    EXPECT_EQ(failure(path, 1), "' Line " + std::to_string(m.line) + " : " + m.failure);
  }
}
