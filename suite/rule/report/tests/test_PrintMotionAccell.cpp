// The ship motions and accelerations chapter: hand-made records whose every
// value is distinct, so that each printed number shows where it came from,
// and a run of the example's first section as the program makes it.

#include "BsdRecord.h"
#include "CManagerGlo.h"
#include "CManagerGeneral.h"
#include "NearestRounding.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintMotionAccell.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"
#include "RuleRunRecord.h"
#include "RunFixtures.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace PMA = PrintMotionAccell;

namespace {
// Logical units of the target: micrometres.
constexpr double MotionUnits = 10000.0;
// Equals 20 of the target's logical units (0.002 cm at 10000 units per cm), so rounding of a drawn
// point does not fail a check while a text set on the wrong column or line does.
constexpr double MotionTolerance = 2.0e-3; // cm

std::string motionNumber(float value)
{
  // Must stay a named local: it has to live until the return expression has been formatted. A bare
  // temporary would be destroyed at the end of this statement.
  const NearestRounding nearest;
  // A value printing as zero prints without a sign.
  return Vbrt::unsignedZero(Vbrt::format(value, "###0.000"));
}

// Accepts unsigned whole numbers such as "12" and rejects "-11.120" or "(m)". Digits alone do not
// make a row number, since the index of h_1 passes too, so callers also check the column.
bool isMotionRowNumber(const std::string& text)
{
  // The empty check is needed because all_of is true for an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A text drawn: where (cm) and on which page (1 the first).
struct MotionText
{
  std::string text;
  // x is the left edge of the text, so a right-aligned text ends at x plus its width.
  double x = 0.0, y = 0.0;
  int page = 1;
};

// Every non-empty text drawn on the surface, with its page.
std::vector<MotionText> motionTexts(const Draw::RecordingSurface& surface)
{
  // Keeps the order of drawing. Tests rely on it when they take names[0], names[1] and names[2] as
  // the rows of successive tables.
  std::vector<MotionText> out;
  // Counts the page starts met so far. Text recorded before any page start would give 0, which the
  // max below turns into page 1.
  int page = 0;
  for (const Draw::RecordedCall& call : surface.calls()) {
    if (call.call == Draw::Call::StartPage)
      ++page;
    else if (call.call == Draw::Call::Text && !call.text.empty())
      out.push_back({call.text, call.points[0].x / MotionUnits, call.points[0].y / MotionUnits, std::max(page, 1)});
  }
  return out;
}

// A compartment's accelerations: acc(m, k, s) = -(10 c + s + 0.1 k + 0.01 m),
// angle j = 0.1 c + 0.01 j + 0.001, every value distinct.
CompartmentAccelerations motionAccelerationsOf(int c, int condition)
{
  // For c = 2, m = 2, k = 1, s = 3 the value is -(20 + 3 + 0.1 + 0.02), printed as "-23.120". The
  // digits thus name the compartment, the case, the condition and the component.
  CompartmentAccelerations a;
  // Stored as given, even outside 0 to 3, so that a test can pass 7 or -1 as a condition for which
  // no values exist.
  a.Condition = static_cast<std::int16_t>(condition);
  // Fills conditions 0 to 3 and not just the record's own, so a chapter reading the wrong
  // condition prints a different number instead of a blank or a zero.
  for (int s = 0; s < CompartmentAccelerations::Cases; ++s)
    for (int k = 0; k <= 3; ++k)
      for (int m = 0; m <= 3; ++m)
        a.acc(m, k, s) = -(10.0f * c + s + 0.1f * k + 0.01f * m);
  // Indices 0 and 1 are the (+) and (-) lines of case c, 2 and 3 those of case d. Compartment 1
  // gets 0.101, 0.111, 0.121 and 0.131.
  for (std::size_t j = 0; j < 4; ++j)
    a.Angle[j] = 0.1f * c + 0.01f * j + 0.001f;
  return a;
}

// VcoG(j) of compartment c: 100 c + j + 0.25.
CompartmentRecord motionCompartmentOf(int c)
{
  CompartmentRecord r;
  r.Name = "Tank " + std::to_string(c);
  // Slots count from 1 and slot 0 keeps its default. Slot 5 of compartment 2 is 205.25; the values
  // are positive, so they never share a text with the negative accelerations.
  for (std::size_t j = 1; j <= 20; ++j)
    r.VcoG[j] = 100.0f * c + j + 0.25f;
  return r;
}

// Holds the input records, a recording printer and the target drawing on it. A test fills the
// compartments if it needs them, calls printChapter once and then searches the recorded texts by
// content and position. Defaults leave both compartment lists empty.
class MotionChapter : public ::testing::Test
{
protected:
  MotionChapter()
  {
    ensureApplication();
    // The program state is global to the process. Resetting it here keeps settings such as the
    // DebugMode switched on by another test from reaching this one.
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "KespRule2000";
    PrintUtilities::state() = {};
    settings = ReportTestSupport::PageSettings();
    // Sd[6] is the draught printed for condition 1 ("Scantling") and Sd[27] the one for condition
    // 2 ("Ballast"). They differ so that a swap shows.
    bsd.Sd[6] = 14.2f;
    bsd.Sd[27] = 6.51f;
    section.Main.SectX = 108.5f;
    // The upright line prints this value; the two inclined lines print H2Section[1] for scantling
    // and H2Section[2] for ballast.
    results.Global.Motions.RelativeSection = 4.321f;
    results.Global.Motions.H2Section[1] = 7.654f;
    results.Global.Motions.H2Section[2] = 6.543f;
    // Marks the motions as computed. The runs at the end of the file that leave this flag false
    // print "N.C." in place of the three values.
    results.Options.MotionsDone = true;
  }
  ~MotionChapter() override { SuiteProgram::state() = {}; }

  // Compartments 1..n with the loading conditions given.
  void withCompartments(const std::vector<int>& conditions)
  {
    // Both lists count from 1, so slot 0 is a filler. Assigning, not appending, also drops the
    // entries of an earlier call, which lets a loop call this again.
    section.Compartments.assign(1, CompartmentRecord{});
    results.Global.Accelerations.assign(1, CompartmentAccelerations{});
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const int c = static_cast<int>(i) + 1;
      section.Compartments.push_back(motionCompartmentOf(c));
      results.Global.Accelerations.push_back(motionAccelerationsOf(c, conditions[i]));
    }
    // The count leaves out slot 0: for conditions {1, 2} both lists have three entries and NComp
    // is 2.
    section.NComp = static_cast<std::int16_t>(conditions.size());
  }

  // Draws on the fixture's own printer, which the search helpers below read. Tests that print
  // several times make a surface for each pass, so that one() can still expect a single match.
  void printChapter() { PMA::PrintMotions(target, settings, section, bsd, results); }

  std::vector<MotionText> all() const { return motionTexts(printer); }
  // Matches the whole text exactly, trailing blanks included, and returns the hits in drawing
  // order. "Inclined ship condition" therefore does not find "Inclined ship condition (Ballast)".
  std::vector<MotionText> named(const std::string& text) const
  {
    std::vector<MotionText> out;
    for (const MotionText& d : all())
      if (d.text == text)
        out.push_back(d);
    return out;
  }
  // The only text so drawn; fails the test when there is not exactly one.
  MotionText one(const std::string& text) const
  {
    const std::vector<MotionText> found = named(text);
    // A wrong count is recorded without ending the test. With no hit the caller gets a default
    // text at 0, 0 on page 1, so follow-up position failures may be mere consequences of this one.
    EXPECT_EQ(found.size(), 1u) << "\"" << text << "\"";
    return found.empty() ? MotionText{} : found.front();
  }

  double tab(int column) { return PrintUtilities::TabToX(target, column); }
  // Measured in the font the target has at the time of the call, so it fits texts drawn in that
  // font and not the larger bold titles.
  double width(const std::string& text) const { return target.TextWidth(QString::fromStdString(text)); }
  // Measured on an accented capital and a letter with a descender, the same sample the tests with
  // their own target use.
  double lineHeight() const { return target.TextHeight(QStringLiteral("\u00C9g")); }

  // A number cell: its decimal point on the column, on the line at y.
  void expectNumber(float value, int column, double y, const char* where)
  {
    // The lookup goes through one(), so the value's text has to occur once on the whole print.
    // This is why the fixture's values are all distinct.
    const std::string text = motionNumber(value);
    const MotionText d = one(text);
    // For "-11.120" the part before the point is "-11", and its right edge must lie on the column.
    // Numbers of different length thus line up by their decimal points.
    const std::string whole = text.substr(0, text.find('.'));
    EXPECT_NEAR(d.x + width(whole), tab(column), MotionTolerance) << where << " " << text;
    EXPECT_NEAR(d.y, y, MotionTolerance) << where << " " << text;
  }
  void expectRight(const MotionText& d, int column) { EXPECT_NEAR(d.x + width(d.text), tab(column), MotionTolerance) << d.text; }
  void expectCentred(const MotionText& d, int column) { EXPECT_NEAR(d.x + width(d.text) / 2.0, tab(column), MotionTolerance) << d.text; }

  // The row number i of a table starting at or below y (a right cell at
  // column 5, the first column of every compartment table).
  MotionText rowNumber(int i, double fromY)
  {
    // The text alone is ambiguous, as "1" is also the index of h_1. The right edge must be on
    // column 5 too, and the first hit at or below fromY belongs to the table whose title gave that
    // height.
    for (const MotionText& d : all())
      if (d.text == std::to_string(i) && d.y > fromY - MotionTolerance && std::fabs(d.x + width(d.text) - tab(5)) < MotionTolerance)
        return d;
    ADD_FAILURE() << "no row " << i << " below " << fromY;
    return {};
  }

  // Collects the message boxes raised while printing, so that a test can read their text and icon
  // from messages.
  WinPrompts::ScriptedPrompts boxes;
  PrintSettings settings;
  BsdRecord bsd;
  SectionRecord section;
  KespRule::RuleRunResults results;
  // Declared before the target that draws on it: members are built in this order and destroyed in
  // reverse, so the surface outlives the target.
  Draw::RecordingSurface printer{2100, 2970, 254};
  PrintTarget target{printer, "motions"};
};
} // namespace

TEST_F(MotionChapter, TitlesInTheirOrderOnOnePage)
{
  withCompartments({1, 2});
  printChapter();
  // The third title ends in a blank. The search is exact, so the blank must stay.
  const std::vector<std::string> titles = {"Motions and Accelerations",
                                           "Ship relative motion at X = 108.500",
                                           "Coordinates of center of gravity ",
                                           "Acceleration",
                                           "Total Acceleration",
                                           "Highest points in the direction of total acceleration"};
  // Below any position on the page, so the first title passes even at height 0. From then on each
  // title must stand strictly lower than the one before.
  double previous = -1.0;
  for (const std::string& title : titles) {
    const MotionText d = one(title);
    EXPECT_GT(d.y, previous) << title;
    EXPECT_EQ(d.page, 1) << title;
    previous = d.y;
  }
  const Draw::RecordedCall first = printer.callsOf(Draw::Call::Text).front();
  EXPECT_EQ(first.text, "Motions and Accelerations");
  EXPECT_TRUE(first.font.bold);
  // The chapter's title is centred on the page; the relative motion's at
  // the left margin, the three acceleration tables' centred on their width.
  const MotionText chapter = one("Motions and Accelerations");
  EXPECT_GT(chapter.x, 1.0);
  EXPECT_NEAR(one("Ship relative motion at X = 108.500").x, 0.0, MotionTolerance);
  EXPECT_NEAR(one("Coordinates of center of gravity ").x, 0.0, MotionTolerance);
}

TEST_F(MotionChapter, RelativeMotionLinesEndOnTheirColumns)
{
  // No compartments are set, so the acceleration tables print no headings and "Upright ship
  // condition" occurs once. With a compartment it would occur twice and one() would fail.
  printChapter();
  const std::vector<std::pair<std::string, float>> lines = {
      {"Upright ship condition", 4.321f}, {"Inclined ship condition (Scantling)", 7.654f}, {"Inclined ship condition (Ballast)", 6.543f}};
  const double top = one("Upright ship condition").y;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const MotionText label = one(lines[i].first);
    EXPECT_NEAR(label.x, 0.0, MotionTolerance);
    EXPECT_NEAR(label.y, top + double(i) * lineHeight(), MotionTolerance) << lines[i].first;
    const MotionText value = one(motionNumber(lines[i].second));
    // The whole text ends on column 75, unlike the table cells, whose decimal point is on the
    // column.
    expectRight(value, 75);
    EXPECT_NEAR(value.y, label.y, MotionTolerance);
  }
  // "(h_1)" and "(h_2)": the index lowered, the symbol ending at column 60.
  std::vector<MotionText> closing = named(")");
  // Fatal, because the loop indexes the first three hits. The closing bracket is found as a text
  // of its own since the lowered index splits the symbol into several draws.
  ASSERT_GE(closing.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    expectRight(closing[i], 60);
  EXPECT_EQ(named("1").size(), 1u); // h_1 (no compartment rows here)
  // Two hits because both inclined lines, scantling and ballast, carry h_2, while h_1 belongs to
  // the upright line.
  EXPECT_EQ(named("2").size(), 2u);
  // The unit at column 76, leader dots between label and value.
  const std::vector<MotionText> units = named("m");
  ASSERT_EQ(units.size(), 3u);
  for (const MotionText& u : units)
    EXPECT_NEAR(u.x, tab(76), MotionTolerance);
  // A lower bound over the three lines together; the exact number of dots depends on the widths of
  // the labels and values.
  EXPECT_GT(named(" .").size(), 30u);
}

TEST_F(MotionChapter, CentreOfGravityRows)
{
  withCompartments({1, 2});
  printChapter();
  const MotionText title = one("Coordinates of center of gravity ");
  for (int i = 1; i <= 2; ++i) {
    // The row's height is taken from its number, then the three coordinates must share it. For
    // compartment 2 they are 205.250, 206.250 and 207.250, with their points on columns 19, 29 and
    // 39.
    const MotionText row = rowNumber(i, title.y);
    const CompartmentRecord& c = section.Compartments[std::size_t(i)];
    expectNumber(c.VcoG[5], 19, row.y, "X_G");
    expectNumber(c.VcoG[6], 29, row.y, "Y_G");
    expectNumber(c.VcoG[7], 39, row.y, "Z_G");
  }
  // Headings centred on columns 5, 20, 30 and 40.
  const std::vector<MotionText> comp = named("Comp");
  ASSERT_EQ(comp.size(), 4u); // one per table
  expectCentred(comp[0], 5);
  // Other tables print "(m)" as well. The loop keeps those exactly one line below the first
  // "Comp", which leaves this table's three units.
  const std::vector<MotionText> metres = named("(m)");
  std::vector<MotionText> cogUnits;
  for (const MotionText& m : metres)
    if (std::fabs(m.y - comp[0].y - lineHeight()) < MotionTolerance)
      cogUnits.push_back(m);
  ASSERT_EQ(cogUnits.size(), 3u);
  expectCentred(cogUnits[0], 20);
  expectCentred(cogUnits[1], 30);
  expectCentred(cogUnits[2], 40);
}

TEST_F(MotionChapter, AccelerationRowsFollowEachCompartmentsCondition)
{
  withCompartments({1, 2});
  printChapter();
  const MotionText title = one("Acceleration");
  const double h = lineHeight();
  struct Expected
  {
    int condition;
    float draught;
    const char* name;
  };
  // Condition 1 must select the first draught and name, condition 2 the second. Using one
  // compartment of each shows that the choice is made per row.
  const Expected expected[] = {{1, 14.2f, "Scantling"}, {2, 6.51f, "Ballast"}};
  for (int i = 1; i <= 2; ++i) {
    const Expected& e = expected[i - 1];
    const CompartmentAccelerations& a = results.Global.Accelerations[std::size_t(i)];
    const int k = e.condition;

    // The acceleration table.
    const MotionText row = rowNumber(i, title.y);
    const std::vector<MotionText> names = named(e.name);
    // The hits come in drawing order: index 0 is the acceleration table, 1 the total accelerations
    // and 2 the highest points. The same holds for the draughts below.
    ASSERT_EQ(names.size(), 3u) << e.name; // one row in each of the three tables
    EXPECT_NEAR(names[0].x, tab(16), MotionTolerance);
    EXPECT_NEAR(names[0].y, row.y, MotionTolerance);
    const std::vector<MotionText> draughts = named(motionNumber(e.draught));
    ASSERT_EQ(draughts.size(), 3u);
    // The draught stands in three tables, so expectNumber, which needs a single hit, cannot be
    // used. The check of the decimal point is repeated here for each hit.
    for (const MotionText& d : draughts)
      EXPECT_NEAR(d.x + width(motionNumber(e.draught).substr(0, motionNumber(e.draught).find('.'))), tab(11), MotionTolerance);
    EXPECT_NEAR(draughts[0].y, row.y, MotionTolerance);
    for (int m = 1; m <= 3; ++m) {
      // Case 0 fills columns 34, 44 and 54, case 1 columns 69, 79 and 89. For compartment 1,
      // component 2 of the inclined case is -11.120 on column 79.
      expectNumber(a.acc(m, k, 0), 34 + 10 * (m - 1), row.y, "upright");
      expectNumber(a.acc(m, k, 1), 69 + 10 * (m - 1), row.y, "inclined");
    }

    // The total accelerations: (+) then (-).
    const MotionText totalRow = rowNumber(i, one("Total Acceleration").y);
    EXPECT_NEAR(draughts[1].y, totalRow.y, MotionTolerance);
    EXPECT_NEAR(names[1].y, totalRow.y, MotionTolerance);
    // Sign 0 is the (+) line with cases 2 and 4, sign 1 the (-) line below it with cases 3 and 5.
    // The angles pair up likewise: 0 and 2, then 1 and 3.
    for (std::size_t sign = 0; sign < 2; ++sign) {
      const double y = totalRow.y + double(sign) * h;
      expectNumber(a.acc(2, k, 2 + int(sign)), 34, y, "c Y");
      expectNumber(a.acc(3, k, 2 + int(sign)), 44, y, "c Z");
      expectNumber(a.Angle[sign], 54, y, "c angle");
      expectNumber(a.acc(2, k, 4 + int(sign)), 69, y, "d Y");
      expectNumber(a.acc(3, k, 4 + int(sign)), 79, y, "d Z");
      expectNumber(a.Angle[2 + sign], 89, y, "d angle");
    }

    // The highest points, from the section's compartment.
    const MotionText highRow = rowNumber(i, one("Highest points in the direction of total acceleration").y);
    EXPECT_NEAR(draughts[2].y, highRow.y, MotionTolerance);
    EXPECT_NEAR(names[2].y, highRow.y, MotionTolerance);
    // Slots 11 to 18 hold Y and Z pairs in the order c+, c-, d+, d-. The table prints c+ and d+ on
    // the first line, so that line reads slots 11, 12, 15 and 16, and the second 13, 14, 17 and
    // 18.
    const CompartmentRecord& c = section.Compartments[std::size_t(i)];
    expectNumber(c.VcoG[11], 39, highRow.y, "c+ Y_H");
    expectNumber(c.VcoG[12], 49, highRow.y, "c+ Z_H");
    expectNumber(c.VcoG[15], 65, highRow.y, "d+ Y_H");
    expectNumber(c.VcoG[16], 74, highRow.y, "d+ Z_H");
    expectNumber(c.VcoG[13], 39, highRow.y + h, "c- Y_H");
    expectNumber(c.VcoG[14], 49, highRow.y + h, "c- Z_H");
    expectNumber(c.VcoG[17], 65, highRow.y + h, "d- Y_H");
    expectNumber(c.VcoG[18], 74, highRow.y + h, "d- Z_H");
  }
  // "(+)" and "(-)" centred at column 28, two compartments in two tables.
  for (const char* sign : {"(+)", "(-)"}) {
    const std::vector<MotionText> marks = named(sign);
    ASSERT_EQ(marks.size(), 4u) << sign;
    for (const MotionText& d : marks)
      expectCentred(d, 28);
  }
}

TEST_F(MotionChapter, HeadingsStandOnTheirColumnsAndMidpoints)
{
  withCompartments({1});
  printChapter();
  // "Draught" on c2|c3 (27 / 2 to the even 14) in the three acceleration tables.
  const std::vector<MotionText> draught = named("Draught");
  ASSERT_EQ(draught.size(), 3u);
  for (const MotionText& d : draught)
    expectCentred(d, 14);
  const std::vector<MotionText> caseC = named("Case c"), caseD = named("Case d");
  // The first hit belongs to the total accelerations and the second to the highest points. The two
  // tables have different columns, hence 44 and 79 against 45 and 72.
  ASSERT_EQ(caseC.size(), 2u);
  ASSERT_EQ(caseD.size(), 2u);
  expectCentred(caseC[0], 44);
  expectCentred(caseD[0], 79);
  expectCentred(caseC[1], 45);
  expectCentred(caseD[1], 72);
  // The relative motion's first label shares its text with the heading.
  const std::vector<MotionText> upright = named("Upright ship condition");
  ASSERT_EQ(upright.size(), 2u);
  EXPECT_NEAR(upright[0].x, 0.0, MotionTolerance);
  expectCentred(upright[1], 44);
  const std::vector<MotionText> inclined = named("Inclined ship condition");
  // A single hit, as the relative motion labels add "(Scantling)" or "(Ballast)" to this text.
  ASSERT_EQ(inclined.size(), 1u);
  expectCentred(inclined[0], 79);
  // The Greek phi of the total accelerations' angle columns.
  const QString phi = PrintUtilities::SymbolText(QStringLiteral("F"));
  EXPECT_EQ(named(phi.toStdString()).size(), 2u);
  // Rules end at each table's last column.
  std::map<int, int> rulesByEnd;
  // Counts horizontal lines by their right end in hundredths of a centimetre. Whole numbers serve
  // as keys because computed positions seldom match exactly as doubles; the expected columns are
  // rounded the same way.
  for (const Draw::RecordedCall& line : printer.callsOf(Draw::Call::Line))
    if (line.points[0].y == line.points[1].y)
      ++rulesByEnd[int(std::lround(line.points[1].x / MotionUnits * 100.0))];
  for (int column : {78, 45, 95, 80}) {
    const int end = int(std::lround(tab(column) * 100.0));
    // Indexing the map adds a zero for an end that was not found, so a missing rule shows as a
    // failed check.
    EXPECT_GT(rulesByEnd[end], 0) << column;
  }
  EXPECT_EQ(rulesByEnd[int(std::lround(tab(95) * 100.0))], 4); // accelerations and total accelerations, 2 each
}

TEST_F(MotionChapter, WithoutCompartmentsOrAccelerations)
{
  // A section without compartments, and a run that computed no
  // accelerations; with and without the "/d" switch.
  for (bool debug : {false, true}) {
    // A fresh surface for each pass, so that the counts below cover one print. Neither list is
    // filled here, not even with slot 0.
    Draw::RecordingSurface surface{2100, 2970, 254};
    std::vector<MotionText> texts;
    {
      PrintTarget t{surface, "empty"};
      SuiteProgram::state().DebugMode = debug;
      // Drops the message of an earlier pass, otherwise the count of one could not be checked.
      boxes.messages.clear();
      PMA::PrintMotions(t, settings, section, bsd, results);
      texts = motionTexts(surface);
    }
    const auto count = [&](const std::string& s) {
      return std::count_if(texts.begin(), texts.end(), [&](const MotionText& d) { return d.text == s; });
    };
    EXPECT_EQ(count("Ship relative motion at X = 108.500"), 1);
    EXPECT_EQ(count("4.321"), 1);
    EXPECT_EQ(count("Coordinates of center of gravity "), 1);
    EXPECT_EQ(count("Comp"), 1) << "the centre-of-gravity headings only";
    EXPECT_EQ(count("Acceleration"), 1);
    EXPECT_EQ(count("No Compartment Acceleration"), 1);
    EXPECT_EQ(count("Draught"), 0);
    EXPECT_EQ(count("Total Acceleration"), 0);
    EXPECT_EQ(count("Highest points in the direction of total acceleration"), 0);
    const auto none = std::find_if(texts.begin(), texts.end(), [](const MotionText& d) { return d.text == "No Compartment Acceleration"; });
    ASSERT_NE(none, texts.end());
    EXPECT_NEAR(none->x, 0.0, MotionTolerance);
    // Compares positions in the list: the notice must be the last text drawn, which rules out
    // further tables and closing text.
    EXPECT_EQ(none, texts.end() - 1) << "nothing after it";
    if (debug) {
      ASSERT_EQ(boxes.messages.size(), 1u);
      EXPECT_EQ(boxes.messages[0].text, "PrintAcc : CpA() not dim");
      EXPECT_EQ(boxes.messages[0].icon, WinPrompts::Icon::Exclamation);
    } else {
      EXPECT_TRUE(boxes.messages.empty());
    }
  }
}

TEST_F(MotionChapter, ConditionsWithoutADraught)
{
  // 0 and 3 have values but no draught; other indices have no values at all.
  struct Case
  {
    int condition;
    bool values;
  };
  for (const Case& c : {Case{0, true}, Case{3, true}, Case{7, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.condition);
    Draw::RecordingSurface surface{2100, 2970, 254};
    std::vector<MotionText> texts;
    // The same record withCompartments builds for compartment 1, kept here to supply the expected
    // numbers.
    const CompartmentAccelerations a = motionAccelerationsOf(1, c.condition);
    {
      PrintTarget t{surface, "condition"};
      withCompartments({c.condition});
      PMA::PrintMotions(t, settings, section, bsd, results);
      texts = motionTexts(surface);
    }
    const auto has = [&](const std::string& s) {
      return std::any_of(texts.begin(), texts.end(), [&](const MotionText& d) { return d.text == s; });
    };
    EXPECT_FALSE(has("Scantling"));
    EXPECT_FALSE(has("Ballast"));
    EXPECT_FALSE(has(motionNumber(14.2f)));
    EXPECT_FALSE(has(motionNumber(6.51f)));
    // Also guards the lookups: the expected values exist for conditions 0 to 3, and 7 or -1 would
    // index outside them.
    if (c.values) {
      for (int m = 1; m <= 3; ++m) {
        EXPECT_TRUE(has(motionNumber(a.acc(m, c.condition, 0)))) << m;
        EXPECT_TRUE(has(motionNumber(a.acc(m, c.condition, 1)))) << m;
      }
      EXPECT_TRUE(has(motionNumber(a.acc(3, c.condition, 5))));
    }
    // The angles are not stored per condition and the record holds them in all four cases, yet
    // they must disappear together with the accelerations when the condition is 7 or -1.
    for (std::size_t j = 0; j < 4; ++j)
      EXPECT_EQ(has(motionNumber(a.Angle[j])), c.values) << j;
    // The rows stand: the number in all four tables, both signs, and the
    // highest points, which are the compartment's own.
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(),
                      [&](const MotionText& d) { return d.text == "1" && std::fabs(d.x + width(d.text) - tab(5)) < MotionTolerance; }),
        4);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const MotionText& d) { return d.text == "(-)"; }), 2);
    // VcoG[18] of compartment 1 is 118.250. It comes from the section and does not depend on the
    // condition, so it is printed in all four cases.
    EXPECT_TRUE(has(motionNumber(section.Compartments[1].VcoG[18])));
  }
}

TEST_F(MotionChapter, HighestPointsOfListsThatDoNotMatch)
{
  // More compartments than acceleration records, and fewer.
  for (int extra : {1, -1}) {
    SCOPED_TRACE(extra);
    Draw::RecordingSurface surface{2100, 2970, 254};
    std::vector<MotionText> texts;
    {
      PrintTarget t{surface, "lists"};
      // Both lists start with four entries including slot 0. The next step makes the compartments
      // five or three while the acceleration records stay at four.
      withCompartments({1, 2, 1});
      if (extra > 0)
        section.Compartments.push_back(motionCompartmentOf(4));
      else
        section.Compartments.pop_back();
      PMA::PrintMotions(t, settings, section, bsd, results);
      texts = motionTexts(surface);
    }
    const auto count = [&](const std::string& s) {
      return std::count_if(texts.begin(), texts.end(), [&](const MotionText& d) { return d.text == s; });
    };
    EXPECT_EQ(count("Highest points in the direction of total acceleration"), 1);
    EXPECT_EQ(count("Case c"), 2) << "the highest points' headings stand";
    EXPECT_EQ(count(motionNumber(section.Compartments[1].VcoG[11])), 0) << "no highest-point rows";
    // One for each of the three acceleration records. Highest-point rows would add more.
    EXPECT_EQ(count("(+)"), 3) << "the total accelerations' rows only";
    // The other tables keep all their rows.
    EXPECT_EQ(count(motionNumber(section.Compartments.back().VcoG[5])), 1);
    // The third record's inclined value, -31.130, is printed even when the section has just two
    // compartments: the acceleration tables follow their own list, the centres of gravity the
    // section's.
    EXPECT_EQ(count(motionNumber(motionAccelerationsOf(3, 1).acc(3, 1, 1))), 1);
  }
}

TEST_F(MotionChapter, PageBreakRepeatsTheHeadingBlockNotTheTitle)
{
  // Each table alone, long enough for three pages.
  struct Case
  {
    const char* title;
    const char* heading;
    int linesPerRow;
    std::function<void(PrintTarget&)> print;
  };
  const int n = 150;
  // One condition for all 150 rows keeps the tables uniform; here order and page matter, not the
  // values.
  withCompartments(std::vector<int>(std::size_t(n), 1));
  const std::vector<Case> cases = {
      {"Coordinates of center of gravity ", "Comp", 1,
       [&](PrintTarget& t) { PMA::PrintCentresOfGravity(t, settings, section.Compartments); }},
      {"Acceleration", "Upright ship condition", 1,
       [&](PrintTarget& t) { PMA::PrintAccelerations(t, bsd, results.Global.Accelerations, settings); }},
      {"Total Acceleration", "Case c", 2,
       [&](PrintTarget& t) { PMA::PrintTotalAccelerations(t, bsd, results.Global.Accelerations, settings); }},
      {"Highest points in the direction of total acceleration", "Case c", 2,
       [&](PrintTarget& t) { PMA::PrintHighestPoints(t, section.Compartments, bsd, results.Global.Accelerations, settings); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Draw::RecordingSurface surface{2100, 2970, 254};
    PrintTarget t{surface, "pages"};
    c.print(t);
    const std::vector<MotionText> texts = motionTexts(surface);
    const double h = t.TextHeight(QStringLiteral("\u00C9g"));
    const double column5 = PrintUtilities::TabToX(t, 5);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const MotionText& d) { return d.text == c.title; }), 1);
    const int pages = texts.back().page;
    ASSERT_GE(pages, 3);
    // One heading block on every page, above the page's first row.
    std::vector<int> rowPage(std::size_t(n) + 1, 0);
    std::vector<double> rowY(std::size_t(n) + 1, 0.0);
    int lastRow = 0;
    for (const MotionText& d : texts) {
      if (!isMotionRowNumber(d.text))
        continue;
      if (std::fabs(d.x + t.TextWidth(QString::fromStdString(d.text)) - column5) > MotionTolerance)
        continue; // a power or an index, not a row number
      const int i = std::stoi(d.text);
      // Checked in drawing order: a skipped, repeated or swapped row breaks the sequence at once,
      // and the final count catches rows missing at the end.
      ASSERT_EQ(i, lastRow + 1) << "rows in order, none lost";
      lastRow = i;
      rowPage[std::size_t(i)] = d.page;
      rowY[std::size_t(i)] = d.y;
    }
    EXPECT_EQ(lastRow, n);
    for (int page = 1; page <= pages; ++page) {
      std::vector<double> headings;
      for (const MotionText& d : texts)
        if (d.page == page && d.text == c.heading)
          headings.push_back(d.y);
      ASSERT_EQ(headings.size(), 1u) << "page " << page;
      // The search starts at slot 1 and rows are in order, so the hit is the page's first row. A
      // page with a heading block but no row fails here.
      const auto first = std::find(rowPage.begin() + 1, rowPage.end(), page);
      ASSERT_NE(first, rowPage.end()) << "page " << page;
      EXPECT_LT(headings[0], rowY[std::size_t(first - rowPage.begin())]);
    }
    // A row's lines are never split by a page break.
    if (c.linesPerRow == 2) {
      for (const MotionText& d : texts)
        if (d.text == "(-)") {
          // Looks for a "(+)" exactly one line above on the same page. If a break fell between the
          // two lines, the "(-)" would have no partner there.
          const auto plus = std::find_if(texts.begin(), texts.end(), [&](const MotionText& e) {
            return e.text == "(+)" && e.page == d.page && std::fabs(e.y + h - d.y) < MotionTolerance;
          });
          EXPECT_NE(plus, texts.end()) << "(-) at " << d.y << " on page " << d.page;
        }
    }
  }
}

TEST_F(MotionChapter, TablesStartOnANewPageWhenTooFewLinesRemain)
{
  withCompartments({1, 2});
  struct Case
  {
    const char* title;
    int lines;
    std::function<void(PrintTarget&)> print;
  };
  const std::vector<Case> cases = {
      {"Coordinates of center of gravity ", 6, [&](PrintTarget& t) { PMA::PrintCentresOfGravity(t, settings, section.Compartments); }},
      {"Acceleration", 7, [&](PrintTarget& t) { PMA::PrintAccelerations(t, bsd, results.Global.Accelerations, settings); }},
      {"Total Acceleration", 7, [&](PrintTarget& t) { PMA::PrintTotalAccelerations(t, bsd, results.Global.Accelerations, settings); }},
      {"Highest points in the direction of total acceleration", 7,
       [&](PrintTarget& t) { PMA::PrintHighestPoints(t, section.Compartments, bsd, results.Global.Accelerations, settings); }},
  };
  for (const Case& c : cases)
    for (double remaining : {c.lines - 0.5, c.lines + 0.5}) {
      SCOPED_TRACE(std::string(c.title) + " " + std::to_string(remaining));
      Draw::RecordingSurface surface{2100, 2970, 254};
      std::vector<MotionText> texts;
      {
        PrintTarget t{surface, "threshold"};
        const double h = t.TextHeight(QStringLiteral("\u00C9g"));
        // Places the pen so that the given number of lines is left above the bottom margin.
        t.CurrentY = t.ScaleHeight() - settings.BottomMargin - remaining * h;
        c.print(t);
        texts = motionTexts(surface);
      }
      const auto title = std::find_if(texts.begin(), texts.end(), [&](const MotionText& d) { return d.text == c.title; });
      ASSERT_NE(title, texts.end());
      EXPECT_EQ(title->page, remaining < c.lines ? 2 : 1);
    }
}

// ---------------------------------------------------------------------------

namespace {
// Prints from a real calculation. A test chooses the steps, runs them, and then hands the filled
// globals to the chapter, so expected numbers are read from the run record and not written out
// here.
class MotionChapterRun : public RuleRunTest
{
protected:
  void SetUp() override
  {
    ensureApplication();
    RuleRunTest::SetUp();
    PrintUtilities::state() = {};
    load(1);
    settings = ReportTestSupport::PageSettings();
  }

  PrintSettings settings;
};
} // namespace

TEST_F(MotionChapterRun, PrintsTheRunRecordsValues)
{
  // The choice has to come before Run, which fills the results the rest of the test reads.
  choose({1, 6});
  KespRule::CManagerGeneral::Run(globals);
  const KespRule::GlobalResults& global = globals.Run.Global;
  const std::vector<CompartmentAccelerations>& acc = global.Accelerations;
  ASSERT_GE(globals.Section.NComp, 1);
  // A precondition for the checks below: when the two lists differ in length the highest-point
  // rows are left out.
  ASSERT_EQ(acc.size(), globals.Section.Compartments.size());
  ASSERT_NE(global.Motions.RelativeSection, 0.0f);

  Draw::RecordingSurface page{2100, 2970, 254};
  std::vector<MotionText> texts;
  {
    PrintTarget target{page, "motions"};
    PrintUtilities::InitPage(target, settings);
    PrintMotionAccell::PrintMotions(target, settings, globals.Section, globals.Bsd, globals.Run);
    texts = motionTexts(page);
  }
  // Computed values may coincide, so this test checks presence and counts and leaves positions to
  // the hand-made records.
  std::multiset<std::string> printed;
  for (const MotionText& d : texts)
    printed.insert(d.text);
  const auto has = [&](const std::string& s) { return printed.count(s) > 0; };
  EXPECT_TRUE(has("Motions and Accelerations"));
  EXPECT_TRUE(has("Ship relative motion at X = " + motionNumber(globals.Section.Main.SectX)));
  EXPECT_TRUE(has(motionNumber(global.Motions.RelativeSection)));
  EXPECT_TRUE(has(motionNumber(global.Motions.H2Section[1])));
  EXPECT_TRUE(has(motionNumber(global.Motions.H2Section[2])));
  EXPECT_FALSE(has("No Compartment Acceleration"));
  std::size_t scantling = 0, ballast = 0;
  for (int i = 1; i < int(acc.size()); ++i) {
    SCOPED_TRACE(i);
    const CompartmentRecord& c = globals.Section.Compartments[std::size_t(i)];
    const CompartmentAccelerations& a = acc[std::size_t(i)];
    const int k = a.Condition;
    // Other conditions print no draught or name, which would spoil the counts of three per
    // compartment below.
    ASSERT_TRUE(k == 1 || k == 2);
    (k == 1 ? scantling : ballast) += 1;
    // Slots 5 to 7 are the centre of gravity and 11 to 18 the highest points; the slots between
    // them are not expected on paper.
    for (std::size_t j : {5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18})
      EXPECT_TRUE(has(motionNumber(c.VcoG[j]))) << j;
    for (int m = 1; m <= 3; ++m) {
      EXPECT_TRUE(has(motionNumber(a.acc(m, k, 0)))) << m;
      EXPECT_TRUE(has(motionNumber(a.acc(m, k, 1)))) << m;
    }
    for (int s = 2; s <= 5; ++s) {
      EXPECT_TRUE(has(motionNumber(a.acc(2, k, s)))) << s;
      EXPECT_TRUE(has(motionNumber(a.acc(3, k, s)))) << s;
    }
    for (float angle : a.Angle)
      EXPECT_TRUE(has(motionNumber(angle)));
  }
  // Each compartment's draught by its own condition, in three tables.
  EXPECT_EQ(printed.count("Scantling"), 3 * scantling);
  EXPECT_EQ(printed.count("Ballast"), 3 * ballast);
  // At least, not exactly: another value may happen to print as the same text as the draught.
  EXPECT_GE(printed.count(motionNumber(globals.Bsd.Sd[6])), 3 * scantling);
  EXPECT_GE(printed.count(motionNumber(globals.Bsd.Sd[27])), 3 * ballast);
}

// Runs that work out no motions (yielding, ultimate strength, shear flow):
// the relative motions read "N.C." with the cause, not "0.000 m".
TEST_F(MotionChapterRun, MotionsNotComputedSaySoAndWhy)
{
  for (const std::initializer_list<int> flags : {std::initializer_list<int>{1, 2, 3}, {1, 4}, {1, 2, 9}}) {
    choose(flags);
    KespRule::CManagerGeneral::Run(globals);
    ASSERT_TRUE(globals.Run.Options.GrossGeometryDone);
    // Confirms that the chosen steps really leave the motions out, without which the "N.C." checks
    // would prove nothing.
    ASSERT_FALSE(globals.Run.Options.MotionsDone);
    Draw::RecordingSurface page{2100, 2970, 254};
    std::vector<MotionText> texts;
    {
      PrintTarget target{page, "motions"};
      PrintUtilities::InitPage(target, settings);
      PrintMotionAccell::PrintMotions(target, settings, globals.Section, globals.Bsd, globals.Run);
      texts = motionTexts(page);
    }
    std::string all;
    std::size_t notComputed = 0;
    for (const MotionText& d : texts) {
      // Joined with blanks because the note may be drawn as several texts. Runs of blanks are
      // collapsed before the search.
      all += d.text + " ";
      notComputed += d.text.find("N.C.") != std::string::npos ? 1 : 0;
    }
    // h1 and both h2, then the note.
    EXPECT_EQ(notComputed, 4u);
    all = QString::fromStdString(all).simplified().toStdString(); // a wrapped note reads whole
    // The cause is taken from the same function for the same run, so the test follows its wording
    // for each set of steps.
    EXPECT_NE(all.find("N.C.: the ship motions and accelerations not computed: " + KespRule::CManagerGlo::MotionsNotComputed(globals.Run) +
                       "."),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("No Compartment Acceleration"), std::string::npos);
  }
}

TEST_F(MotionChapterRun, OnAPdfPage)
{
  choose({1, 6});
  KespRule::CManagerGeneral::Run(globals);
  // Makes sure the run produced accelerations, so that the file holds the full tables and not just
  // the notice.
  ASSERT_FALSE(globals.Run.Global.Accelerations.empty());
  const std::filesystem::path path = ReportTestSupport::PrintPdf("motions_chapter.pdf", settings, [&](PrintTarget& target) {
    PrintMotionAccell::PrintMotions(target, settings, globals.Section, globals.Bsd, globals.Run);
  });
  ASSERT_TRUE(std::filesystem::exists(path));
  // A rough lower bound against a file that is empty or nearly so; the content is checked on the
  // recorded pages above.
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
}
