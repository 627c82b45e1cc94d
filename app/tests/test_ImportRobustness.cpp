// Bad input that a valid database never holds: values beyond what a ship
// section can hold, numbers beyond a double, runaway lines, NUL bytes, a
// byte-order mark, files that are no regular file, and nodes repeated many
// times. Each is refused with a text naming its line and field, or (repeated
// nodes) imported without the cost growing out of hand; a failed import gives
// the registry back exactly, id counts included.

#include "ImportTest.h"
#include "SmallVariant.h"

#include "FpUnit.h"
#include "KE2_LineScan.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
struct VariantCase
{
  const char* what;
  int line;         // the line of small.ke2 replaced
  std::string text; // its new text
  std::string failure;
};

class Robustness : public ImportTest
{
protected:
  // Imports item `id` of the variant into a fresh project; the failure text,
  // or "" on success.
  std::string importVariant(const SmallVariant& variant, std::uint32_t id = 1)
  {
    SM::clean();
    ship = SM_Tech_Ship();
    return failure(variant.write(myDir), id);
  }

  // Line n of the small database with its first `from` replaced by `to`.
  std::string edited(int n, const std::string& from, const std::string& to) const
  {
    std::string text = small.line(n);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "line " << n << " holds no " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }

  // Each case's variant fails with its text and leaves nothing registered.
  template <std::size_t N>
  void expectEachRefused(const VariantCase (&cases)[N])
  {
    for (const VariantCase& c : cases) {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(importVariant(SmallVariant(small).set(c.line, c.text)), c.failure);
      EXPECT_EQ(registered(), 0u);
      EXPECT_TRUE(ship.getSectionList().empty());
    }
  }

  SmallVariant small{data("small.ke2")};
  ScratchDir myDir;
};

// Each kind's id count (the highest id it has given), in the registry's order.
std::vector<SM_Id> idCounts()
{
  // Asking for the live objects makes every factory.
  EXPECT_GE(registered(), 0u);
  return {SM::myPointFactory->count(),          SM::myLineSegmentFactory->count(),
          SM::myArcSegmentFactory->count(),     SM::myLongStiffenerFactory->count(),
          SM::myLongStiffGroupFactory->count(), SM::myTransvStiffenerFactory->count(),
          SM::myTransvSpanFactory->count(),     SM::myEppFactory->count(),
          SM::myWeldJointFactory->count(),      SM::myStrakeFactory->count(),
          SM::myMaterialFactory->count(),       SM::myNodeFactory->count(),
          SM::myWallFactory->count(),           SM::myPanelFactory->count(),
          SM::myCompartmentFactory->count(),    SM::mySectionFactory->count()};
}

// The outer contour of the section as the corner points of its sea-and-air
// compartment, in order.
std::vector<std::pair<double, double>> seaAndAirContour(SM_Tech_Section& section)
{
  std::vector<std::pair<double, double>> points;
  for (const SM_GeomYZ_Segment* segment : section.seaAndAirComp()->segmentList())
    points.emplace_back(segment->P1().Y(), segment->P1().Z());
  return points;
}

// The shortest of three runs of a successful import.
double secondsToImport(const std::function<std::string()>& import)
{
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(import(), "");
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}
} // namespace

// Values beyond what a section can hold.

TEST_F(Robustness, ValuesBeyondWhatASectionCanHoldAreRefusedWithTheirLineAndField)
{
  const VariantCase cases[] = {
      // A node 7,000 km from the centre line: the ultimate-strength zones
      // would be split without bound.
      {"node", 151, edited(151, "7.0", "7e6"),
       "' Line 151 : _e_invalidField in __filter_NODES::parseNode (z 7e+06 m, allowed -1000 to 1000 m)"},
      {"arc radius", 138, edited(138, " 1 \t 3 \t-1 ", " 1e300 \t 3 \t-1 "),
       "' Line 138 : _e_invalidField in __filter_NODES::parseNode (Sh.R 1e+300 m, allowed -10000 to 10000 m)"},
      // Plates 4,294 km thick, 1e308 mm thick, or not at all.
      {"strake thickness", 157, edited(157, " 15 ", " 4294000000 "),
       "' Line 157 : _e_invalidField in __filter_STRAKES::parseStrake (Th 4.294e+09 mm, allowed above 0 up to 500 mm)"},
      {"huge strake thickness", 157, edited(157, " 15 ", " 1e308 "),
       "' Line 157 : _e_invalidField in __filter_STRAKES::parseStrake (Th 1e+308 mm, allowed above 0 up to 500 mm)"},
      {"strake of no thickness", 157, edited(157, " 15 ", " 0 "),
       "' Line 157 : _e_invalidField in __filter_STRAKES::parseStrake (Th 0 mm, allowed above 0 up to 500 mm)"},
      // Just beyond a bound: the value is written with the digits that
      // show it beyond, not as the bound itself.
      {"strake just too thick", 157, edited(157, " 15 ", " 500.0001 "),
       "' Line 157 : _e_invalidField in __filter_STRAKES::parseStrake (Th 500.0001 mm, allowed above 0 up to 500 mm)"},
      {"hole just before its panel", 165, edited(165, " 0.5 ", " -0.0000004 "),
       "' Line 165 : _e_invalidField in __filter_STRAKES::parseStrake (HLoc -4e-07 m, allowed 0 to 10000 m)"},
      {"hole", 165, edited(165, " 0.5 ", " -0.5 "),
       "' Line 165 : _e_invalidField in __filter_STRAKES::parseStrake (HLoc -0.5 m, allowed 0 to 10000 m)"},
      {"flange", 182, edited(182, " 90 \t 12 ", " 90 \t 1e308 "),
       "' Line 182 : _e_invalidField in __filter_STIFF_SCANT::parseStiffScant (flange thickness 1e+308 mm, allowed 0 to 500 mm)"},
      {"bracket web", 183, edited(183, " 4 \t 200 ", " 4 \t 2e5 "),
       "' Line 183 : _e_invalidField in __filter_STIFF_SCANT::parseStiffScant (bracket web height 200000 mm, allowed 0 to 5000 mm)"},
      {"frame flange", 236, edited(236, " 12 ", " 1e308 "),
       "' Line 236 : _e_invalidField in __filter_TRANS_2000::parseStiffScant (flange thickness 1e+308 mm, allowed 0 to 500 mm)"},
      {"bracket length", 237, edited(237, " 0.4 ", " 400 "),
       "' Line 237 : _e_invalidField in __filter_TRANS_2000::parseStartBrkScant (BrackLen 400 m, allowed 0 to 100 m)"},
      {"bracket length just too long", 237, edited(237, " 0.4 ", " 100.0000004 "),
       "' Line 237 : _e_invalidField in __filter_TRANS_2000::parseStartBrkScant (BrackLen 100.0000004 m, allowed 0 to 100 m)"},
      {"stiffener count", 174, edited(174, " 2 \t 2.4 ", " 4294967295 \t 2.4 "),
       "' Line 174 : _e_invalidField in __filter_STIFF_LOC::parseStiffLoc (Nstiff 4.29497e+09, allowed 0 to 10000)"},
      {"span", 123, edited(123, " 2.4 ", " 2400 "),
       "' Line 123 : _e_invalidField in __filter_PANELS::parsePanel (SpanS 2400 m, allowed 0 to 100 m)"},
      {"special span", 247, edited(247, " 1.6 ", " -1.6 "),
       "' Line 247 : _e_invalidField in __filter_SPECIAL_SPAN::parseSpecialSpan (SpanS -1.6 m, allowed 0 to 100 m)"},
      // Loads, densities, moments.
      {"deck load", 252, edited(252, " 1.5 ", " 1e6 "),
       "' Line 252 : _e_invalidField in __filter_DECK_LOADS::parseDeckLoads (Load 1e+06 t/m2, allowed 0 to 1000 t/m2)"},
      {"bulk density", 210, edited(210, "\t1.2\t", "\t1200\t"),
       "' Line 210 : _e_invalidField in __filter_COMPARTMENTS::parseLoadFeatures (bulk density 1200 t/m3, allowed 0 to 30 t/m3)"},
      {"compartment centre", 217, edited(217, "-2.5", "-2500"),
       "' Line 217 : _e_invalidField in __filter_COMPARTMENTS::parseGeometry (y of the centre of gravity -2500 m, allowed -1000 to 1000 "
       "m)"},
      {"section moment", 105, edited(105, "1000", "1e12"),
       "' Line 105 : _e_invalidField in __filter_MAIN::parseStillWaterBM_1 (BS(1,1) 1e+12 kN.m, allowed -1e+09 to 1e+09 kN.m)"},
      {"section place", 104, edited(104, " 50 ", " 5e4 "),
       "' Line 104 : _e_invalidField in __filter_MAIN::parseDimensions (SectX 50000 m, allowed -1000 to 1000 m)"},
      {"fatigue km", 258, edited(258, " 1.2 ", " 1e200 "),
       "' Line 258 : _e_invalidField in __filter_FATIGUE::parseFatigue (Km 1e+200, allowed 0 to 100)"},
      // The ship's data.
      {"length", 19, edited(19, "100", "100000"),
       "' Line 19 : _e_invalidField in __filter_BSD::parseSd_1to5 (L 100000 m, allowed 0 to 1000 m)"},
      {"block coefficient", 20, edited(20, "0.8", "1.8"),
       "' Line 20 : _e_invalidField in __filter_BSD::parseSd_6to10 (CB 1.8, allowed 0 to 1)"},
      {"Young's modulus", 36, edited(36, "206000", "2.06e11"),
       "' Line 36 : _e_invalidField in __filter_BSD::parseMatYoungModulus (Young's modulus of material 3 2.06e+11 N/mm2, allowed 0 to "
       "1e+06 N/mm2)"},
  };
  expectEachRefused(cases);
}

TEST_F(Robustness, TheBoundsThemselvesAndTheSuitesZerosAreAccepted)
{
  // A strake of no width is discarded: the suite writes the strake it gives
  // a panel that has none with width and thickness 0.
  EXPECT_EQ(importVariant(SmallVariant(small).insertAfter(169, " 8 \t0.0\t 0 \t 1 \t 0 \t 0 \t 0 ")), "");
  EXPECT_EQ(importVariant(SmallVariant(small)
                              .set(157, edited(157, " 15 ", " 500 "))
                              .set(184, " 1 \t 1 \t 5000 \t 500 \t 0 \t 0 \t 0 \t 2 \t 101 \t 100 ")
                              .set(210, edited(210, "0.0\t0.0\t900.0\t32.0\t1.2\t", "30\t100\t1e6\t90\t30\t"))
                              .set(252, edited(252, " 1.5 ", " 1000 "))),
            "");
  EXPECT_EQ(panel(1)->getStrakeList().front()->myt_Gross, 500.0);
  EXPECT_EQ(panel(4)->getDeckLoadList().front().myCargoLoad, 10000.0);
}

// Numbers a double cannot carry safely.

TEST_F(Robustness, DenormalAndHugeNumbersAreRefusedWithTheirValueNotATrap)
{
  const VariantCase cases[] = {
      {"denormal", 20, edited(20, "2.5", "1e-310"),
       "' Line 20 : _e_invalidField in __filter_BSD::parseSd_6to10 (value 2 \"1e-310\" is too close to zero)"},
      {"tiny", 20, edited(20, "2.5", "-2.5e-200"),
       "' Line 20 : _e_invalidField in __filter_BSD::parseSd_6to10 (value 2 \"-2.5e-200\" is too close to zero)"},
      {"underflow", 20, edited(20, "2.5", "1e-400"),
       "' Line 20 : _e_invalidField in __filter_BSD::parseSd_6to10 (value 2 \"1e-400\" is too close to zero)"},
      {"overflow", 157, edited(157, " 15 ", " 1e400 "),
       "' Line 157 : _e_invalidField in __filter_STRAKES::parseStrake (value 3 \"1e400\" is too large)"},
      {"long digits", 134, edited(134, "-4.0", "-" + std::string(400, '4') + ".0"),
       "' Line 134 : _e_invalidField in __filter_NODES::parseNode (value 2 \"-444444444444444444444444444444444444444...\" is too large)"},
  };
  expectEachRefused(cases);
}

TEST(KE2_LineScanRange, NumbersNearZeroOrBeyondADoubleThrowAndLeaveTheTrapsAsTheyWere)
{
  double value = 0.0;
  const auto scan = [&](const char* text) { return KE2_LineScan::scan("__filter_TEST", "parseTest", text, "%lf", {&value}); };
  EXPECT_EQ(scan("1e-30"), 1);
  EXPECT_EQ(value, 1e-30);
  EXPECT_EQ(scan("-0.0"), 1);
  EXPECT_EQ(scan("1.7976931348623157e308"), 1);
  const char* refused[][2] = {
      {"9e-31", "(value 1 \"9e-31\" is too close to zero)"},
      {"4.9e-324", "(value 1 \"4.9e-324\" is too close to zero)"},
      {"0.0000000000000000000000000000000001", "(value 1 \"0.0000000000000000000000000000000001\" is too close to zero)"},
      {"1e309", "(value 1 \"1e309\" is too large)"},
      {"-1e99999999999999", "(value 1 \"-1e99999999999999\" is too large)"},
      {"1e-99999999999999", "(value 1 \"1e-99999999999999\" is too close to zero)"},
  };
  AsyncExceptionEnabler traps;
  const unsigned int masks = FpUnit::maskedExceptions();
  const unsigned int flags = FpUnit::status();
  for (const auto& [text, detail] : refused) {
    SCOPED_TRACE(text);
    try {
      scan(text);
      ADD_FAILURE() << "no failure";
    } catch (const TextException& e) {
      EXPECT_EQ(std::string(e.what()), std::string("_e_invalidField in __filter_TEST::parseTest ") + detail);
    }
    EXPECT_EQ(FpUnit::maskedExceptions(), masks);
    EXPECT_EQ(FpUnit::status(), flags);
  }
}

// Lines that run on.

TEST_F(Robustness, ALineWithMoreValuesThanItsBlockWritesIsRefused)
{
  // A line of a megabyte: read in pieces of 1,023 characters, it would give
  // the next lines of the block and push the real ones out of it.
  std::string megabyte = "100\t10\t6.2\t6\t6.1\t";
  while (megabyte.size() < 1000000)
    megabyte += "0\t";
  const VariantCase cases[] = {
      {"megabyte", 19, megabyte, "' Line 19 : _e_invalidLineFormat in __filter_BSD::parseSd_1to5 (more than 5 values)"},
      {"dimensions", 104, small.line(104) + " 1.5 ",
       "' Line 104 : _e_invalidLineFormat in __filter_MAIN::parseDimensions (more than 9 values)"},
      {"panel", 122, small.line(122) + "\t 0 ", "' Line 122 : _e_invalidLineFormat in __filter_PANELS::parsePanel (more than 10 values)"},
      {"node", 134, small.line(134) + "\t 0 \t 0 \t 0 \t 0 \t 0 \t 0 \t 0 ",
       "' Line 134 : _e_invalidLineFormat in __filter_NODES::parseNode (more than 19 values)"},
      {"strake", 157, small.line(157) + " 0 ", "' Line 157 : _e_invalidLineFormat in __filter_STRAKES::parseStrake (more than 7 values)"},
      {"stiffener", 182, small.line(182) + " 0 ",
       "' Line 182 : _e_invalidLineFormat in __filter_STIFF_SCANT::parseStiffScant (more than 18 values)"},
      {"alternate loading", 212, small.line(212) + " 1 ",
       "' Line 212 : _e_invalidLineFormat in __filter_COMPARTMENTS::parseAlternateLoad (more than 6 values)"},
      {"frame", 236, small.line(236) + " 9 ",
       "' Line 236 : _e_invalidLineFormat in __filter_TRANS_2000::parseStiffScant (more than 5 values)"},
      {"deck load", 252, small.line(252) + "\t 0 ",
       "' Line 252 : _e_invalidLineFormat in __filter_DECK_LOADS::parseDeckLoads (more than 16 values)"},
  };
  expectEachRefused(cases);
}

// Bytes that are no part of a text database.

TEST_F(Robustness, ANulByteInALineIsRefusedWithItsLine)
{
  // Read up to the NUL, the name would lose its end and the strake line its
  // last values; a line that begins with one would pass for a blank line.
  const VariantCase cases[] = {
      {"name", 103, std::string("Box\0 section, full", 18),
       "' Line 103 : _e_invalidLineFormat in __filter_MAIN::parseBody (NUL character in the line)"},
      {"panel name", 126, std::string("Centre\0girder", 13) + small.line(126).substr(13),
       "' Line 126 : _e_invalidLineFormat in __filter_PANELS::parseBody (NUL character in the line)"},
      {"compartment name", 214, std::string("DB tank\0(P)", 11),
       "' Line 214 : _e_invalidLineFormat in __filter_COMPARTMENTS::parseBody (NUL character in the line)"},
      {"values", 157, edited(157, " 0 \t 0 \t 0 ", std::string(" 0 \t 0 ") + '\0' + "\t 0 "),
       "' Line 157 : _e_invalidLineFormat in __filter_STRAKES::parseBody (NUL character in the line)"},
      {"leading", 153, std::string("\0", 1) + small.line(153),
       "' Line 153 : _e_invalidLineFormat in __filter_NODES::parseBody (NUL character in the line)"},
      {"frame profile", 237, edited(237, " 0.4 ", std::string(" 0") + '\0' + ".4 "),
       "' Line 237 : _e_invalidLineFormat in __filter_TRANS_2000::parseTrans2000 (NUL character in the line)"},
  };
  expectEachRefused(cases);
  // Outside the lines the readers take, a NUL byte is passed over like the
  // rest of the comments.
  EXPECT_EQ(importVariant(SmallVariant(small).set(4, std::string("* Software\0version", 18))), "");
}

TEST_F(Robustness, AByteOrderMarkIsRefusedWithItsOwnTextOnTheFirstLine)
{
  EXPECT_EQ(importVariant(SmallVariant(small).set(1, "\xEF\xBB\xBF" + small.line(1))),
            "' Line 1 : _e_invalidLineFormat in __filter_KESPWIN::parseHeader (UTF-8 byte-order mark: the database must be saved as "
            "Windows-1252 text)");
  EXPECT_EQ(importVariant(SmallVariant(small).set(1, "\xFF\xFE" + small.line(1))),
            "' Line 1 : _e_invalidLineFormat in __filter_KESPWIN::parseHeader (UTF-16 byte-order mark: the database must be saved as "
            "Windows-1252 text)");
  EXPECT_EQ(registered(), 0u);
}

// Files that are no regular file.

TEST_F(Robustness, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
  const std::string pipe = (myDir / "pipe.ke2").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::future<std::string> refused = std::async(std::launch::async, [&] {
    SM_Tech_Ship other;
    Filter_KE2 filter(pipe, &other);
    try {
      filter.Load(1);
    } catch (const TextException& e) {
      return std::string(e.what());
    }
    return std::string();
  });
  if (refused.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Blocked in the open: a writer lets it go, so that the test can end.
    const int writer = ::open(pipe.c_str(), O_WRONLY);
    ::close(writer);
    FAIL() << "the import waited for a writer on the pipe";
  }
  EXPECT_EQ(refused.get(), "Cannot open file in Filter_KE2::Load");
}

TEST_F(Robustness, DevicesAndFoldersAreRefused)
{
  EXPECT_EQ(failure("/dev/zero", 1), "Cannot open file in Filter_KE2::Load");
  EXPECT_EQ(failure(myDir.path().string(), 1), "Cannot open file in Filter_KE2::Load");
  EXPECT_EQ(failure((myDir / "missing.ke2").string(), 1), "Cannot open file in Filter_KE2::Load");
  // A link to a database is as good as the database.
  const std::string link = (myDir / "link.ke2").string();
  ASSERT_EQ(::symlink(data("small.ke2").c_str(), link.c_str()), 0);
  EXPECT_EQ(failure(link, 1), "");
}

// The registry after a failed import.

TEST_F(Robustness, AFailedImportGivesEveryKindItsIdCountBack)
{
  // Failures in the nodes (segments made), the compartments (strakes,
  // stiffeners made) and the item search (materials made).
  const char* fixtures[] = {"inconsistent_node.ke2", "compartment_record_short.ke2", "extra_stiffener_line.ke2",
                            "negative_item_number.ke2"};
  for (const char* fixture : fixtures) {
    SCOPED_TRACE(fixture);
    // Into a fresh project: nothing counted, so the next import numbers its
    // objects as the first one would.
    SM::clean();
    ship = SM_Tech_Ship();
    const std::vector<SM_Id> fresh = idCounts();
    EXPECT_NE(failure(data(fixture), 1), "");
    EXPECT_EQ(idCounts(), fresh);
    ASSERT_EQ(failure(data("small.ke2"), 1), "");
    const std::vector<SM_Id> afterFailure = idCounts();
    SM::clean();
    ship = SM_Tech_Ship();
    ASSERT_EQ(failure(data("small.ke2"), 1), "");
    EXPECT_EQ(afterFailure, idCounts());

    // Into a loaded project, whose preparation gave ids it later destroyed:
    // the counts stay above the highest live ids, as they were.
    SM::clean();
    ship = SM_Tech_Ship();
    ASSERT_EQ(failure(data("small.ke2"), 2), "");
    const std::vector<SM_Id> loaded = idCounts();
    EXPECT_NE(failure(data(fixture), 1), "");
    EXPECT_EQ(idCounts(), loaded);
  }
}

TEST_F(Robustness, CountsAboveTheHighestLiveIdSurviveAFailedImport)
{
  ASSERT_EQ(failure(data("small.ke2"), 2), "");
  // Objects given ids and destroyed before the import: their ids stay used.
  SM::destroyObj(SM::createObj(SM_Tech_Node()));
  SM_GeomYZ_Point from(0.0, 0.0), to(1.0, 0.0);
  SM::destroyObj(SM::createObj(SM_GeomYZ_ArcSegment(&from, &to, 1.0, true)));
  const SM_Id node = SM::myNodeFactory->count();
  const SM_Id arc = SM::myArcSegmentFactory->count();
  EXPECT_NE(failure(data("inconsistent_node.ke2"), 1), "");
  EXPECT_EQ(SM::createObj(SM_Tech_Node())->Id(), node + 1);
  EXPECT_EQ(SM::createObj(SM_GeomYZ_ArcSegment(&from, &to, 1.0, true))->Id(), arc + 1);
}

// Repeated nodes.

TEST_F(Robustness, ManyCopiesOfANodeLineCostLittleAndChangeNoContour)
{
  const auto withCopies = [&](int copies) {
    SmallVariant variant(small);
    for (int k = 0; k < copies; ++k)
      variant.insertAfter(151, small.line(151)); // the coaming's top node
    return variant;
  };
  ASSERT_EQ(importVariant(small), "");
  const std::vector<std::pair<double, double>> plain = seaAndAirContour(section());
  ASSERT_EQ(importVariant(withCopies(240)), "");
  EXPECT_EQ(panel(7)->getWallList().size(), 241u);
  EXPECT_EQ(seaAndAirContour(section()), plain);

  // The search for the outer contour asked every wall at a repeated node
  // for its neighbours among all nodes: cubic in the copies, 140 times the
  // plain import for 240 of them. Now a few times.
  const SmallVariant many = withCopies(240);
  const double once = secondsToImport([&] { return importVariant(small); });
  const double repeated = secondsToImport([&] { return importVariant(many); });
  EXPECT_LT(repeated, 30.0 * once) << repeated << " s against " << once << " s";
}

// The kind word read as the suite's programs and the item list read it: a
// blank after it or another case still names a section; an arrangement is no
// section, and a word of no kind is refused.
TEST_F(Robustness, TheKindWordIsReadAsTheSuiteReadsIt)
{
  for (const char* kind : {"SECTION ", "Section", "\tSECTION"}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(importVariant(SmallVariant(small).set(84, kind)), "");
    EXPECT_EQ(ship.getSectionList().size(), 1u);
  }
  EXPECT_NE(importVariant(SmallVariant(small).set(84, "BHA ")), "");
  EXPECT_TRUE(ship.getSectionList().empty());
  // A word of no kind: the file is damaged, and refused at that item's header.
  const std::string damaged = importVariant(SmallVariant(small).set(84, "SECTIONS"));
  EXPECT_NE(damaged.find("Line 81"), std::string::npos) << damaged;
  EXPECT_NE(damaged.find("\"SECTIONS\""), std::string::npos) << damaged;
  EXPECT_TRUE(ship.getSectionList().empty());
}
