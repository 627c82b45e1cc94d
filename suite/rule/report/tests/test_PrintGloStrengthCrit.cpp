// The global strength chapter on a recorded printer page: a hand-made run
// record whose every value is told apart by its text, then runs of the
// example's first section as the program makes them (merchant and naval
// rules), and the chapter as a PDF file.

#include "BsdRecord.h"
#include "CManagerGeneral.h"
#include "CManagerGlo.h"
#include "CRuleKernel.h"
#include "CStresses.h"
#include "NearestRounding.h"
#include "OffscreenApplication.h"
#include "Outils.h"
#include "PainterSurface.h"
#include "PrintGloStrengthCrit.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"
#include "RuleRunRecord.h"
#include "RunFixtures.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "Vbrt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
// Logical units of the recorded page per centimetre (micrometres).
constexpr double GloUnits = 10000.0;
// Half a logical unit of rounding either way, in cm.
constexpr double GloTolerance = 2.0 / GloUnits;

// Expected texts use the same pattern and rounding object as a printed value, so a difference
// points to the wrong value or pattern and not to rounding.
std::string gloFormat(float value, const char* pattern)
{
  // Must stay alive until the text has been formed, which is why it has a name although nothing
  // reads it.
  const NearestRounding nearest;
  return Vbrt::format(value, pattern);
}

// For numbers inside labels, which are written without a pattern: 108.5 stays "108.5" and no
// thousands are separated.
std::string gloPlain(float value)
{
  const NearestRounding nearest;
  return Vbrt::generalNumber(value);
}

// A printed chapter: its recorded calls and the target it was printed on,
// kept to measure texts and columns in the chapter's font.
class GloPrinted
{
public:
  // The target is built on the page member, which the order of the declarations below guarantees
  // to exist by then.
  GloPrinted() : page(2100, 2970, 254), target(page, "global") {}

  std::vector<Draw::RecordedCall> texts() const { return page.callsOf(Draw::Call::Text); }
  // The other queries build on this one. It returns each printing of exactly this text, in drawing
  // order, because the chapter repeats numbers and headings in several tables.
  std::vector<Draw::RecordedCall> all(const std::string& text) const
  {
    std::vector<Draw::RecordedCall> found;
    for (const Draw::RecordedCall& c : texts())
      if (c.text == text)
        found.push_back(c);
    return found;
  }
  bool has(const std::string& text) const { return !all(text).empty(); }
  std::size_t count(const std::string& text) const { return all(text).size(); }
  // Returns an empty call if the text wasn't printed. left() and top() turn that into -1, so a
  // test with a missing text fails on its comparison and doesn't read a point that isn't there.
  Draw::RecordedCall first(const std::string& text) const
  {
    const std::vector<Draw::RecordedCall> found = all(text);
    return found.empty() ? Draw::RecordedCall{} : found.front();
  }
  double column(int c) { return PrintUtilities::TabToX(target, c); }
  double left(const Draw::RecordedCall& c) const { return c.points.empty() ? -1.0 : c.points[0].x / GloUnits; }
  double top(const Draw::RecordedCall& c) const { return c.points.empty() ? -1.0 : c.points[0].y / GloUnits; }
  // The recording holds only the starting point, so the end is calculated from the width of the
  // text in the font the target has now, after the chapter is done.
  double right(const Draw::RecordedCall& c) const { return left(c) + target.TextWidth(QString::fromStdString(c.text)); }
  // Whether the text (some printing of it) ends on, starts on or is
  // centred on the column.
  bool endsOn(const std::string& text, int c)
  {
    // Any printing on the column is enough: a rule modulus such as "38.1235" stands in two tables,
    // and the column belongs to one of them.
    const double x = column(c);
    const std::vector<Draw::RecordedCall> found = all(text);
    return std::any_of(found.begin(), found.end(),
                       [&](const Draw::RecordedCall& call) { return std::fabs(right(call) - x) < GloTolerance; });
  }
  bool startsOn(const std::string& text, int c)
  {
    const double x = column(c);
    const std::vector<Draw::RecordedCall> found = all(text);
    return std::any_of(found.begin(), found.end(),
                       [&](const Draw::RecordedCall& call) { return std::fabs(left(call) - x) < GloTolerance; });
  }
  bool centredOn(const std::string& text, int c)
  {
    const double x = column(c);
    const std::vector<Draw::RecordedCall> found = all(text);
    // The centre is the mean of both ends, so an error in the measured width counts half here.
    return std::any_of(found.begin(), found.end(),
                       [&](const Draw::RecordedCall& call) { return std::fabs((left(call) + right(call)) / 2.0 - x) < GloTolerance; });
  }
  // Whether the two texts stand on the same line.
  bool sameLine(const std::string& a, const std::string& b) const { return std::fabs(top(first(a)) - top(first(b))) < GloTolerance; }
  // The horizontal rules drawn, as (start, end) in cm.
  std::vector<std::pair<double, double>> rules() const
  {
    std::vector<std::pair<double, double>> out;
    // Two points at the same height make a horizontal rule; vertical marks are skipped.
    for (const Draw::RecordedCall& c : page.callsOf(Draw::Call::Line))
      if (c.points.size() == 2 && c.points[0].y == c.points[1].y)
        out.emplace_back(c.points[0].x / GloUnits, c.points[1].x / GloUnits);
    return out;
  }
  bool hasRule(double from, double to) const
  {
    const auto r = rules();
    return std::any_of(r.begin(), r.end(),
                       [&](const auto& p) { return std::fabs(p.first - from) < GloTolerance && std::fabs(p.second - to) < GloTolerance; });
  }
  // The page (1 the first) on which the text is printed first.
  int pageOf(const std::string& text) const
  {
    // The first page has a StartPage call of its own, which raises the number to 2 before its
    // texts come; hence the 1 taken off on return. After a second StartPage the result is 2. A
    // text that isn't found gives 0.
    int pageNumber = 1;
    for (const Draw::RecordedCall& c : page.calls()) {
      if (c.call == Draw::Call::StartPage)
        ++pageNumber;
      if (c.call == Draw::Call::Text && c.text == text)
        return pageNumber - 1;
    }
    return 0;
  }

  // Must be declared before the target: members are built in this order and destroyed in reverse,
  // so the target goes while its page still exists.
  Draw::RecordingSurface page;
  PrintTarget target;
};

// Sets up a midship section whose loads, requirements and moduli are all present and comply, so
// the plain chapter has no star and no "N.C.". Tests then spoil or switch one thing at a time.
class GloChapter : public KernelTest
{
protected:
  void SetUp() override
  {
    // Before the base set-up and before any target, since measuring text needs the Qt application.
    ensureApplication();
    KernelTest::SetUp();
    // The printing state is kept outside the fixture and would otherwise carry over from an
    // earlier test.
    PrintUtilities::state() = {};
    settings = ReportTestSupport::PageSettings();

    bsd = exampleBulkCarrier(); // L 217 m, Cb 0.86
    // The rule parameters are calculated from the ship and not written by hand. A test that
    // changes the ship and depends on them has to call this again.
    CRuleKernel::ComputeRuleParameters(bsd, run.Global.RulePar);
    run.Options.RunKind = 1;
    run.Options.UseDesignShear = true;

    SectionMainData& main = section.Main;
    // Half of the length of 217 m. Several rows appear at midship only, so this position shows the
    // fullest chapter.
    main.SectX = 108.5f; // midship
    // 0 means that the builder's moments at the section are used; 1 switches to the preliminary
    // values of the rules.
    main.UseCalcMoments = 0;
    // First index 1 is hogging and 2 is sagging. The builder's sagging moment is positive here,
    // unlike the rule values, and is printed with the sign it has.
    main.BS[1][1] = 1300000.0f;
    main.BS[2][1] = 1100000.0f;
    main.ShearStrength[1] = 25000.0f;

    ::HullGirderResults& loads = run.Global.Loads;
    // In these arrays entry 0 is unused, 1 is hogging or positive and 2 is sagging or negative.
    // The digits differ between arrays, so a value from the wrong one is noticed.
    loads.RuleSwbmMid = {0.0f, 1411111.0f, -1222222.0f};
    loads.RuleSwbmSection = {0.0f, 1401234.0f, -1212345.0f};
    loads.WaveSection = {0.0f, 2480000.0f, -2600000.0f};
    loads.DesignSwbm = {0.0f, 1350500.0f, -1150500.0f};
    loads.WaveUsed = {0.0f, 2470000.0f, -2590000.0f};
    loads.HorizontalUsed = 1765432.0f;
    loads.WaveShearSection = {0.0f, 34567.0f, -32109.0f};
    // Here 1 is the total force, 2 the positive and 3 the negative still water force.
    loads.AdmissibleShear = {0.0f, 98765.0f, 45678.0f, -43210.0f};
    run.Options.RunFlags[1] = run.Options.RunFlags[2] = run.Options.RunFlags[3] = true;
    run.Options.GrossGeometryDone = run.Options.HullGirderLoadsDone = true;
    run.Options.UseDesignShear = true;
    run.Options.AdmissibleShearDone = true;

    KespRule::HullGirderCheck& c = run.Global.Check;
    // Groups 1, 2 and 3 are deck, bottom and top. Within a group the entries are the modulus from
    // the hogging moment, from the sagging moment and the minimum.
    c.ReqGroup[1] = {0.0f, 38.1234f, 36.5678f, 30.1111f};
    c.ReqGroup[2] = {0.0f, 40.2222f, 39.3333f, 31.4444f};
    c.ReqGroup[3] = {0.0f, 41.5f, 42.5f, 43.5f};
    // Differs in the last decimal from the largest value of its group, 38.1234. A chapter that
    // took the maximum itself instead of reading the required modulus would print the wrong digit;
    // bottom and top are set the same way.
    c.ReqModulusDeck = 38.1235f;
    c.ReqModulusBottom = 40.2223f;
    c.ReqModulusTop = 43.5001f;
    c.ReqInertia = 250.5f;
    // Below 1, so nothing is marked unless a test raises a ratio.
    c.RatioDeck = c.RatioBottom = c.RatioTop = c.RatioInertia = 0.9f;
    // Close to net over gross but not always equal to it: 41 / 44 would print as 93.2 %, while
    // ReductionTop gives 93.1. The expected percentages therefore show that the stored reduction
    // is printed and not worked out again.
    c.ReductionDeck = 0.9381f;
    c.ReductionBottom = 0.9282f;
    c.ReductionTop = 0.9313f;

    KespRule::HullGirderResults& gross = run.Global.GrossProperties;
    gross.ModulusDeck = 40.5f;
    gross.DeckHeight = 20.0f;
    gross.ModulusBottom = 45.25f;
    gross.BottomHeight = 0.0f;
    gross.ModulusTop = 44.0f;
    gross.TopHeight = 21.5f;
    gross.InertiaY = 300.125f;
    KespRule::HullGirderResults& net = run.Global.NetProperties;
    // No heights are given for the net section; the positions in the comparison are expected from
    // the gross section or the as-built values.
    net.ModulusDeck = 38.0f;
    net.ModulusBottom = 42.0f;
    net.ModulusTop = 41.0f;
    run.Options.NetGeometryDone = true;
  }

  // Returned by pointer because the object contains a target tied to its own page and has to stay
  // where it was built.
  std::unique_ptr<GloPrinted> print()
  {
    auto printed = std::make_unique<GloPrinted>();
    PrintGloStrengthCrit::PrintGlobalStrength(printed->target, settings, section, bsd, run);
    return printed;
  }

  PrintSettings settings;
  BsdRecord bsd;
  SectionRecord section;
  KespRule::RuleRunResults run;
};

// The chapter's texts in the order printed, one blank between them: a note
// wrapped over several lines reads as one text.
std::string gloText(const GloPrinted& printed)
{
  std::string all;
  for (const Draw::RecordedCall& call : printed.texts()) {
    const std::string trimmed = Outils::Trim(call.text);
    // Texts of blanks alone are skipped, so that exactly one blank stands between words and a
    // wrapped sentence can be searched as a whole.
    if (!trimmed.empty())
      all += (all.empty() ? "" : " ") + trimmed;
  }
  return all;
}

// The columns of the chapter's tables. Headings are centred on C6, C8 and C10, and their values
// end four columns further on C7, C9 and C11.
constexpr int GloC1 = 1, GloC2 = 30, GloC5 = 53, GloC6 = 63, GloC7 = 67, GloC8 = 79, GloC9 = 83, GloC10 = 95, GloC11 = 99;
} // namespace

TEST_F(GloChapter, LoadsStandOnTheirColumnsInTheMomentFormat)
{
  auto p = print();
  EXPECT_TRUE(p->has("Hull Girder Loads"));
  EXPECT_TRUE(p->has("Vertical Bending Moment"));
  EXPECT_TRUE(p->has("Design Hull Girder Loads at X = 108.5 m"));
  EXPECT_TRUE(p->centredOn("Hogging", GloC6));
  EXPECT_TRUE(p->centredOn("Sagging", GloC8));
  EXPECT_TRUE(p->centredOn("(kNm)", GloC8));
  // The rule under the headings spans the two value columns only, not the labels.
  EXPECT_TRUE(p->hasRule(p->column(58), p->column(GloC9)));

  // Hogging ends on c7 (dotted), sagging on c9; moments "# ### ##0.".
  struct Row
  {
    const char* label;
    float hog, sag;
  };
  // The first row's values belong to the example ship and the others to the fixture's section and
  // loads. Mixed-up sources show at once, since 1 350 000 and 1 350 500 are different texts.
  const Row rows[] = {{"S.W.B.M. Builder's proposal in Basic Ship Data", 1350000.0f, 1180000.0f},
                      {"S.W.B.M. Builder's proposal at X = 108.5 m", 1300000.0f, 1100000.0f},
                      {"Rule Vertical Wave Bending Moment at X = 108.5 m", 2480000.0f, -2600000.0f},
                      {"S.W.B.M.", 1350500.0f, -1150500.0f},
                      {"Wave bending moment (rule)", 2470000.0f, -2590000.0f},
                      {"Vertical wave shear force", 34567.0f, -32109.0f}};
  for (const Row& r : rows) {
    // The pattern groups thousands with blanks and ends in a point, so 34567 becomes "34 567.".
    const std::string hog = gloFormat(r.hog, "# ### ##0."), sag = gloFormat(r.sag, "# ### ##0.");
    EXPECT_TRUE(p->startsOn(r.label, GloC1)) << r.label;
    EXPECT_TRUE(p->endsOn(hog, GloC7)) << r.label << " " << hog;
    EXPECT_TRUE(p->endsOn(sag, GloC9)) << r.label << " " << sag;
    EXPECT_TRUE(p->sameLine(r.label, hog)) << r.label;
    EXPECT_TRUE(p->sameLine(r.label, sag)) << r.label;
  }
  // Spelled out once, because comparing with gloFormat alone would not notice a change in the
  // formatting itself.
  EXPECT_TRUE(p->has("1 350 000."));
  EXPECT_TRUE(p->has("-2 600 000."));
  // There is one horizontal moment and no sagging counterpart, so it stands in the first value
  // column.
  EXPECT_TRUE(p->endsOn("1 765 432.", GloC7));
  EXPECT_TRUE(p->sameLine("Horizontal wave bending moment", "1 765 432."));
  EXPECT_TRUE(p->centredOn("Positive", GloC6));
  EXPECT_TRUE(p->centredOn("Negative", GloC8));

  // The admissible forces: "(KN)" dotted to column 65, the value to 83.
  EXPECT_TRUE(p->has("Admissible Vertical Shear Forces"));
  EXPECT_TRUE(p->hasRule(0.0, p->column(83)));
  // The exact number also catches a unit that is printed on a row where it doesn't belong.
  EXPECT_EQ(p->count("(KN)"), 2u + 3u); // the shear heading's two, one per admissible row
  EXPECT_TRUE(p->endsOn("(KN)", 65));
  for (const auto& [label, value] : {std::pair{"Total Admissible Vert. Shear Force", "98 765."},
                                     std::pair{"Positive Admissible Vert. Still Water Shear Force", "45 678."},
                                     std::pair{"Negative Admissible Vert. Still Water Shear Force", "-43 210."}}) {
    // This table has one value column, whose right edge is the same column 83 as the second one
    // above.
    EXPECT_TRUE(p->endsOn(value, 83)) << value;
    EXPECT_TRUE(p->sameLine(label, value)) << label;
  }
}

TEST_F(GloChapter, StillWaterOptionChoosesTheRowsThatCarryValues)
{
  // Option false: the builder gave the moments at the section; true: the
  // rules' preliminary values stand in for them. The rows are there either way.
  for (const std::int16_t option : {std::int16_t(0), std::int16_t(1)}) {
    // Only the option changes between the two prints; both sets of moments are in the record each
    // time, so the chapter has to choose.
    section.Main.UseCalcMoments = option;
    auto p = print();
    const bool preliminary = option != 0;
    for (const char* label : {"S.W.B.M. Builder's proposal at X = 108.5 m", "S.W.B.M. preliminary value at midship",
                              "S.W.B.M. preliminary value at X = 108.5 m"})
      EXPECT_TRUE(p->has(label)) << label;
    // The labels stay while the values leave: a row that doesn't apply is printed without numbers.
    EXPECT_EQ(p->has("1 300 000."), !preliminary) << option;
    EXPECT_EQ(p->has("1 100 000."), !preliminary) << option;
    for (const char* value : {"1 411 111.", "-1 222 222.", "1 401 234.", "-1 212 345."})
      EXPECT_EQ(p->has(value), preliminary) << option << " " << value;
    if (preliminary) {
      EXPECT_TRUE(p->sameLine("S.W.B.M. preliminary value at midship", "1 411 111."));
      EXPECT_TRUE(p->sameLine("S.W.B.M. preliminary value at X = 108.5 m", "-1 212 345."));
    }
  }
}

TEST_F(GloChapter, DesignShearStandsInTheColumnOfItsSign)
{
  struct Case
  {
    float shear;
    const char* text;
    int column;
  };
  // Zero counts as positive and goes to the first column with the text "0.".
  for (const Case& c : {Case{25000.0f, "25 000.", GloC7}, Case{-25000.0f, "-25 000.", GloC9}, Case{0.0f, "0.", GloC7}}) {
    section.Main.ShearStrength[1] = c.shear;
    auto p = print();
    EXPECT_TRUE(p->endsOn(c.text, c.column)) << c.shear;
    EXPECT_TRUE(p->sameLine("Vertical still water shear force", c.text)) << c.shear;
    // Dotted: leaders run from the label up to the value.
    const Draw::RecordedCall label = p->first("Vertical still water shear force");
    std::size_t dots = 0;
    // Counts the leader dots that stand on the label's line and to its right. More than ten shows
    // a dotted line without fixing the number, which depends on the font; for a negative force the
    // dots have to reach the second column as well.
    for (const Draw::RecordedCall& call : p->all(" ."))
      if (std::fabs(p->top(call) - p->top(label)) < GloTolerance && p->left(call) > p->left(label))
        ++dots;
    EXPECT_GT(dots, 10u) << c.shear;
  }
}

// Without the design shear force the yielding step computes no shear flow
// and so no admissible force: the rows say "not computed" and why, where
// they printed 0 and the wave shear forces as still water values.
TEST_F(GloChapter, AdmissibleShearForcesNotComputedSaySoAndWhy)
{
  run.Options.UseDesignShear = false;
  run.Options.AdmissibleShearDone = false;
  // Left at zero as such a run leaves them, so a chapter that ignored AdmissibleShearDone would
  // print "0." in three rows.
  run.Global.Loads.AdmissibleShear = {};
  auto p = print();
  // One for each of the total, positive and negative force.
  EXPECT_EQ(p->count("not computed"), 3u);
  EXPECT_TRUE(p->endsOn("not computed", 83));
  EXPECT_TRUE(p->sameLine("Total Admissible Vert. Shear Force", "not computed"));
  for (const char* label : {"Positive Admissible Vert. Still Water Shear Force", "Negative Admissible Vert. Still Water Shear Force"})
    EXPECT_TRUE(p->has(label)) << label;
  // The reason is given once below the table and starts with a star at the left edge.
  const std::string why = "* Not computed: the design still water shear force was not taken into account, so no shear flow was computed.";
  EXPECT_TRUE(p->has(why));
  EXPECT_TRUE(p->startsOn(why, GloC1));
  // The force has its own row among the design loads, so one printing is right; a second would
  // mean it was used in the admissible table.
  EXPECT_FALSE(p->has("34 567.") && p->count("34 567.") > 1) << "the wave shear force is not repeated as a still water value";
}

TEST_F(GloChapter, ShearNoteAndTorqueTableFollowTheRunsOptions)
{
  KespRule::HullGirderCheck& c = run.Global.Check;
  namespace CS = KespRule::CStresses;
  for (int lc = 1; lc <= 3; ++lc) {
    const std::size_t i = std::size_t(lc);
    // Each kind has its own order of magnitude and each load case its own factor. For case 2 the
    // stored values are 2001, 400000, 60000 and 8000000, so neither rows nor columns can be
    // swapped unnoticed.
    c.DaririvValues[2][i] = 1000.0f * lc + 1.0f;
    c.DaririvValues[CS::SaintVenantKind][i] = 200000.0f * lc;
    c.DaririvValues[CS::WarpingKind][i] = 30000.0f * lc;
    c.DaririvValues[CS::BimomentKind][i] = 4000000.0f * lc;
  }
  const std::string note = "* Shear forces are not taking into account";
  struct Case
  {
    bool shear, torque;
  };
  // The two options are switched against each other, so each print shows one of the two parts and
  // lacks the other.
  for (const Case& k : {Case{true, false}, Case{false, true}}) {
    run.Options.UseDesignShear = k.shear;
    run.Options.UseDaririvResults = k.torque;
    auto p = print();
    EXPECT_EQ(p->has(note), !k.shear);
    if (!k.shear) {
      EXPECT_TRUE(p->startsOn(note, GloC1));
    }
    EXPECT_EQ(p->has("Loads induced by torque"), k.torque);
    // Without the torque results there is no table to measure, so the column checks are passed
    // over.
    if (!k.torque) {
      EXPECT_FALSE(p->has("Containers"));
      continue;
    }
    EXPECT_TRUE(p->centredOn("Wave 60\u00B0", GloC6));
    EXPECT_TRUE(p->centredOn("Wave 120\u00B0", GloC8));
    EXPECT_TRUE(p->centredOn("Containers", GloC10));
    EXPECT_TRUE(p->endsOn("(KN.m)", 41));
    // Torque results in "# ### ### ##0", each ending on columns 67, 83, 99.
    const int columns[3] = {67, 83, 99};
    for (int lc = 1; lc <= 3; ++lc) {
      const std::size_t i = std::size_t(lc);
      const int col = columns[lc - 1];
      // Read through the same functions that name the kinds, so the test doesn't depend on where
      // the torques are stored.
      const float sv = CS::SaintVenantTorque(c, lc), w = CS::WarpingTorque(c, lc);
      // The fourth value is the total, the sum of the Saint-Venant and warping torques, which the
      // record doesn't hold as such.
      for (const float value : {c.DaririvValues[2][i], sv, w, sv + w, CS::Bimoment(c, lc)})
        EXPECT_TRUE(p->endsOn(gloFormat(value, "# ### ### ##0"), col)) << lc << " " << value;
    }
    EXPECT_TRUE(p->sameLine("Total Torque", gloFormat(CS::SaintVenantTorque(c, 3) + CS::WarpingTorque(c, 3), "# ### ### ##0")));
    EXPECT_TRUE(p->sameLine("Horizontal shear force", "1 001"));
    // The rule across the table's width and the one over the total.
    EXPECT_TRUE(p->hasRule(0.0, p->column(100)));
    EXPECT_TRUE(p->hasRule(p->column(GloC5), p->column(GloC11)));
    // "(KN.m^2)": the 2 raised after the unit's text.
    const Draw::RecordedCall unit = p->first("(KN.m");
    const Draw::RecordedCall two = p->first("2");
    // The y axis points down, so a raised character has the smaller top.
    EXPECT_LT(p->top(two), p->top(unit));
  }
}

TEST_F(GloChapter, WaveMomentsNoteNamesTheBlockCoefficientTheRunUsed)
{
  // The rules raise a small block coefficient to 0.6 for merchant ships and
  // to 0.4 under naval rules; the note names the one the run used.
  struct Case
  {
    bool military;
    float cb;
    const char* note; // empty: the coefficient was used as given
  };
  const std::string lead = "The hereabove wave bending moments have been calculated with Cb = ";
  // Two cases lie below their limit and two above it. 0.55 is raised for a merchant ship but not
  // under naval rules, so the limit has to follow the kind of rules.
  for (const Case& c : {Case{false, 0.55f, "0.6"}, Case{true, 0.35f, "0.4"}, Case{true, 0.55f, ""}, Case{false, 0.86f, ""}}) {
    setMilitary(c.military);
    bsd.Sd[9] = c.cb;
    // The note compares the ship's coefficient with the one in RulePar; without a new calculation
    // the latter would still belong to the previous case.
    CRuleKernel::ComputeRuleParameters(bsd, run.Global.RulePar);
    const std::string expected = *c.note ? lead + c.note : std::string();
    EXPECT_EQ(PrintGloStrengthCrit::WaveMomentsNote(bsd, run).toStdString(), expected) << c.military << " " << c.cb;
    auto p = print();
    // When no note is due, `expected` is empty and this checks that no empty text is drawn in its
    // place.
    EXPECT_EQ(p->has(expected), !expected.empty()) << c.military << " " << c.cb;
    if (!expected.empty()) {
      EXPECT_TRUE(p->startsOn(expected, GloC1));
      // After an empty line under the wave moments' row.
      const double rowTop = p->top(p->first("Rule Vertical Wave Bending Moment at X = 108.5 m"));
      const double line = p->target.TextHeight(QStringLiteral("\u00C9g"));
      // One line down for the row left empty and one more for the note itself.
      EXPECT_NEAR(p->top(p->first(expected)) - rowTop, 2.0 * line, GloTolerance);
    }
    const std::vector<Draw::RecordedCall> texts = p->texts();
    // Searches inside the texts and not for a whole one, so a fixed "0.6" in any wording is found
    // in the cases where another coefficient, or none, should be named.
    const auto fixed = std::count_if(texts.begin(), texts.end(),
                                     [](const Draw::RecordedCall& call) { return call.text.find("Cb = 0.6") != std::string::npos; });
    EXPECT_EQ(fixed, std::string(c.note) == "0.6" ? 1 : 0) << c.military << " " << c.cb;
  }
}

TEST_F(GloChapter, SectionModuliBeginOnANewPage)
{
  auto p = print();
  // The loads fill the first page, and the moduli start the second although there may be room
  // left.
  EXPECT_EQ(p->pageOf("Hull Girder Loads"), 1);
  EXPECT_EQ(p->pageOf("Section moduli and Inertia"), 2);
  EXPECT_EQ(p->pageOf("Check of Net/Gross Moduli"), 2);
  EXPECT_FALSE(p->has("Section moduli and Inertia - Corroded scantling"));
  // The titles one point larger and centred between 0 and column 100.
  const Draw::RecordedCall title = p->first("Section moduli and Inertia");
  EXPECT_TRUE(title.font.bold);
  EXPECT_FALSE(p->first("X section").font.bold);
  // Compared by absolute value, so the test holds whichever sign the font height is recorded with.
  EXPECT_GT(std::abs(title.font.height), std::abs(p->first("X section").font.height));
  EXPECT_GT(p->left(title), p->column(20));

  // The abscissae: "##0.000" dotted to c10, "(m)" at column 96.
  for (const auto& [label, value] :
       {std::pair{"X section", 108.5f}, std::pair{"X mid - 0.2 L", 0.3f * 217.0f}, std::pair{"X mid + 0.2 L", 0.7f * 217.0f}}) {
    // The zone limits are 0.5 L minus and plus 0.2 L, which is 0.3 × 217 = 65.1 and 0.7 × 217 =
    // 151.9.
    const std::string text = gloFormat(value, "##0.000");
    EXPECT_TRUE(p->endsOn(text, GloC10)) << label << " " << text;
    EXPECT_TRUE(p->sameLine(label, text)) << label;
  }
  EXPECT_TRUE(p->has("65.100"));
  EXPECT_TRUE(p->has("151.900"));
  // One unit for each of the three abscissae and no other text that is just "(m)".
  EXPECT_EQ(p->count("(m)"), 3u);
  EXPECT_TRUE(p->startsOn("(m)", 96));
}

TEST_F(GloChapter, RuleModuliAndTheirCheck)
{
  // Leaves the top out, so the tables have two value columns; the third is covered by a test of
  // its own.
  run.Global.Check.ThirdFibre = false;
  auto p = print();
  const ::RuleParameters& rp = run.Global.RulePar;
  // "n_1": the 1 lowered between the label's two runs.
  const std::vector<std::string> texts = p->page.texts();
  // The label is drawn in three pieces because of the lowered 1. They follow each other in the
  // recording, so the pieces are checked by position after the first.
  const auto minimum = std::find(texts.begin(), texts.end(), "Minimum section modulus (k=1, n");
  // At least two texts have to follow the one found, since both are read next.
  ASSERT_TRUE(minimum != texts.end() && texts.end() - minimum > 2);
  EXPECT_EQ(*(minimum + 1), "1");
  EXPECT_EQ(*(minimum + 2), "=" + gloPlain(rp.n1) + ")");
  // A lowered character has the larger top, the y axis pointing down.
  EXPECT_GT(p->top(p->first("1")), p->top(p->first(*minimum)));
  // Calculated by the rule kernel from the same ship and parameters, as the value isn't stored in
  // the run record.
  const std::string zMin = gloFormat(static_cast<float>(CRuleKernel::SaggingMomentTerm(bsd, rp)), "#0.0000");
  EXPECT_TRUE(p->endsOn(zMin, GloC10)) << zMin;
  EXPECT_TRUE(p->startsOn("(m", 96));

  // Deck dotted to c7, bottom on c9; the labels carry the design moments.
  struct Row
  {
    std::string label, deck, bottom;
  };
  // The third entry of each group belongs in the first row, so the order on paper is minimum,
  // hogging, sagging and then the required modulus. The design moments in the labels are written
  // plainly, without blanks between the thousands.
  const std::vector<Row> rows = {{"Minimum section modulus", "30.1111", "31.4444"},
                                 {"Modulus based on design SWBM, Hog (" + gloPlain(1350500.0f) + " kNm)", "38.1234", "40.2222"},
                                 {"Modulus based on design SWBM, Sag (" + gloPlain(-1150500.0f) + " kNm)", "36.5678", "39.3333"},
                                 {"Rule Modulus", "38.1235", "40.2223"}};
  for (const Row& r : rows) {
    EXPECT_TRUE(p->startsOn(r.label, GloC1)) << r.label;
    EXPECT_TRUE(p->endsOn(r.deck, GloC7)) << r.label;
    EXPECT_TRUE(p->endsOn(r.bottom, GloC9)) << r.label;
    EXPECT_TRUE(p->sameLine(r.label, r.bottom)) << r.label;
  }
  EXPECT_TRUE(p->centredOn("Deck", GloC6));
  EXPECT_TRUE(p->centredOn("Bottom", GloC8));

  // The check: positions "( ###0.000 m)" ending on c5, rule on c7, actual on c9.
  EXPECT_TRUE(p->has("Check of section moduli and inertia"));
  EXPECT_TRUE(p->centredOn("Rule", GloC6));
  EXPECT_TRUE(p->centredOn("Actual", GloC8));
  // Height in brackets before the numbers, taken from the gross section that is being checked.
  EXPECT_TRUE(p->endsOn("( 20.000 m)", GloC5));
  EXPECT_TRUE(p->endsOn("( 0.000 m)", GloC5));
  // The required modulus is printed again as the rule value, next to the actual one on C9.
  EXPECT_TRUE(p->endsOn("38.1235", GloC7));
  EXPECT_TRUE(p->endsOn("40.5000", GloC9));
  EXPECT_TRUE(p->endsOn("45.2500", GloC9));
  EXPECT_TRUE(p->endsOn("250.5000", GloC7));
  EXPECT_TRUE(p->endsOn("300.1250", GloC9));
  EXPECT_TRUE(p->sameLine("Inertia", "300.1250"));
  EXPECT_TRUE(p->startsOn("Inertia", GloC2));
  EXPECT_TRUE(p->hasRule(p->column(GloC2), p->column(GloC9)));
  // All ratios are 0.9 here, so no star may appear.
  EXPECT_FALSE(p->has("*"));
}

TEST_F(GloChapter, MinimumModulusRowWhereTheRulesAskForIt)
{
  // Over the middle zone (0.3 L to 0.7 L) for full ships (Cb above 0.8),
  // at midship only for the others.
  struct Case
  {
    float x, cb;
    bool shown;
  };
  // With L = 217 m the zone runs from 65.1 to 151.9 m: 80 lies inside and 50 outside. A
  // coefficient of exactly 0.8 doesn't count as full, so the row is there at 108.5 but not at 80.
  for (const Case& c : {Case{108.5f, 0.86f, true}, Case{80.0f, 0.86f, true}, Case{50.0f, 0.86f, false}, Case{108.5f, 0.8f, true},
                        Case{80.0f, 0.8f, false}, Case{160.0f, 0.7f, false}}) {
    section.Main.SectX = c.x;
    // RulePar is not recalculated, so the row has to follow the ship's own coefficient.
    bsd.Sd[9] = c.cb;
    auto p = print();
    EXPECT_EQ(p->has("Minimum section modulus"), c.shown) << c.x << " " << c.cb;
    EXPECT_EQ(p->has("30.1111"), c.shown) << c.x << " " << c.cb;
  }
}

TEST_F(GloChapter, TopModulusAddsItsColumnAndRows)
{
  for (const bool top : {false, true}) {
    run.Global.Check.ThirdFibre = top;
    // Printed anew for each setting, with the values for the top in the record both times; the
    // flag alone decides.
    auto p = print();
    // The heading of the rule moduli, the check's row and the comparison's.
    EXPECT_EQ(p->count("Top"), top ? 3u : 0u);
    EXPECT_EQ(p->has("43.5001"), top); // rule modulus at top
    EXPECT_EQ(p->has("44.0000"), top); // actual
    EXPECT_EQ(p->has("( 21.500 m)"), top);
    EXPECT_EQ(p->has("41.0000"), top); // net
    if (top) {
      EXPECT_TRUE(p->centredOn("Top", GloC10));
      EXPECT_TRUE(p->endsOn("43.5001", GloC11));
      // The requirement from the sagging moment, second entry of group 3, in the column that only
      // exists with a top.
      EXPECT_TRUE(p->endsOn("42.5000", GloC11));
      EXPECT_TRUE(p->endsOn("44.0000", GloC9));
    }
    // The rules of the moduli tables run from column 59 to c11, or c9 without a top.
    EXPECT_TRUE(p->hasRule(p->column(59), p->column(top ? GloC11 : GloC9))) << top;
    // The opposite check matters, because an extra rule of the wrong length would otherwise go
    // unnoticed.
    EXPECT_FALSE(p->hasRule(p->column(59), p->column(top ? GloC9 : GloC11))) << top;
  }
}

TEST_F(GloChapter, RatiosAboveOneAreMarked)
{
  // A ratio of exactly 1 complies; the inertia is checked at midship only.
  struct Case
  {
    float deck, inertia, x;
    bool deckStar, inertiaStar;
  };
  const std::string note = "* Actual section modulus or inertia does not comply with rule value";
  // The deck ratio is marked wherever it exceeds 1. The inertia ratio of 1.5 is marked at 108.5 m
  // but not at 90 m, where only the position has changed.
  for (const Case& c : {Case{1.0f, 1.0f, 108.5f, false, false}, Case{1.02f, 0.9f, 108.5f, true, false},
                        Case{0.9f, 1.5f, 108.5f, false, true}, Case{0.9f, 1.5f, 90.0f, false, false}}) {
    run.Global.Check.RatioDeck = c.deck;
    run.Global.Check.RatioInertia = c.inertia;
    section.Main.SectX = c.x;
    auto p = print();
    // Each bool adds 0 or 1, which gives the number of stars; the note is due as soon as there is
    // one.
    const std::size_t stars = std::size_t(c.deckStar) + std::size_t(c.inertiaStar);
    EXPECT_EQ(p->count("*"), stars) << c.deck << " " << c.inertia << " " << c.x;
    EXPECT_EQ(p->has(note), stars > 0) << c.deck << " " << c.inertia << " " << c.x;
    if (c.deckStar) {
      EXPECT_TRUE(p->sameLine("*", "40.5000"));
    }
    if (c.inertiaStar) {
      EXPECT_TRUE(p->sameLine("*", "300.1250"));
    }
    if (stars > 0) {
      // The star stands right behind the actual value, which ends on C9.
      EXPECT_TRUE(p->startsOn("*", GloC9 + 1));
      EXPECT_TRUE(p->startsOn(note, GloC1));
    }
  }
}

TEST_F(GloChapter, WarningWhenAContinuousMemberStandsAboveTheDeck)
{
  const std::string first = "Vandrel Hull has detected that it may be needed to check modulus at top of continuous member";
  // Both states are set explicitly, so the test doesn't rely on the default of the flag.
  run.Global.Check.StressAtTop = false;
  EXPECT_FALSE(print()->has("Warning:"));
  run.Global.Check.StressAtTop = true;
  auto p = print();
  EXPECT_TRUE(p->startsOn("Warning:", GloC1));
  EXPECT_TRUE(p->startsOn(first, 13));
  EXPECT_TRUE(p->sameLine("Warning:", first));
  // The sentence is broken by hand into three texts that start on the same column, so the lines
  // stand below each other beside "Warning:".
  EXPECT_TRUE(p->startsOn("above strength deck. Please, check your input \"Depth at top of continuous member\" in", 13));
  EXPECT_TRUE(p->startsOn("Main Section Data.", 13));
}

TEST_F(GloChapter, NetAgainstGrossOrCorrodedAgainstAsBuilt)
{
  run.Global.Check.ThirdFibre = true;
  // Modulus and height in turn for deck, bottom and top. The heights equal those of the gross
  // section while the moduli are 1 m³ or more higher, so only the moduli show which reference was
  // used.
  run.Global.Check.AsBuiltModuli = {41.5f, 20.0f, 46.25f, 0.0f, 45.125f, 21.5f, 0.0f, 0.0f, 0.0f};
  struct Case
  {
    std::int32_t kind;
    const char *title, *moduli, *first, *second;
    std::array<const char*, 3> reference;
  };
  for (const Case& c :
       {Case{1, "Check of Net/Gross Moduli", "Section moduli and Inertia", "Actual Gross", "Actual Net", {"40.5000", "45.2500", "44.0000"}},
        Case{2,
             "Ratio Corroded/As Built",
             "Section moduli and Inertia - Corroded scantling",
             "As Built",
             "Corroded",
             {"41.5000", "46.2500", "45.1250"}}}) {
    // The run kind alone selects titles, headings and reference; the second column and the
    // percentages come from the same fields for both kinds.
    run.Options.RunKind = c.kind;
    auto p = print();
    EXPECT_TRUE(p->has(c.title)) << c.kind;
    EXPECT_TRUE(p->has(c.moduli)) << c.kind;
    EXPECT_TRUE(p->centredOn(c.first, GloC6)) << c.kind;
    EXPECT_TRUE(p->centredOn(c.second, GloC8)) << c.kind;
    EXPECT_TRUE(p->centredOn("%", GloC10)) << c.kind;
    EXPECT_TRUE(p->hasRule(0.0, p->column(GloC11)));
    const std::array<const char*, 3> net = {"38.0000", "42.0000", "41.0000"};
    // The stored reductions 0.9381, 0.9282 and 0.9313 times 100, with one decimal.
    const std::array<const char*, 3> percent = {"93.8", "92.8", "93.1"};
    const std::array<const char*, 3> points = {"( 20.000 m)", "( 0.000 m)", "( 21.500 m)"};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(p->endsOn(c.reference[i], GloC7)) << c.kind << " " << c.reference[i];
      EXPECT_TRUE(p->endsOn(net[i], GloC9)) << c.kind << " " << net[i];
      EXPECT_TRUE(p->centredOn(percent[i], GloC10)) << c.kind << " " << percent[i];
      // In this table the heights stand directly after the labels and end on C2, whereas the check
      // above puts them on C5.
      EXPECT_TRUE(p->endsOn(points[i], GloC2)) << c.kind << " " << points[i];
      EXPECT_TRUE(p->sameLine(net[i], percent[i])) << c.kind;
    }
  }
}

// Without a net section (or, after a reassessment, without the as-built
// reference) the comparison reads "N.C." with its cause, never a net
// modulus of 0.0000 and 0.0 %.
TEST_F(GloChapter, NetModuliNotComputedSaySoAndWhy)
{
  run.Global.Check.ThirdFibre = true;
  struct Case
  {
    std::int32_t kind;
    bool netDone;
    std::array<float, 9> asBuilt;
    bool referencePrinted;
    const char* note;
  };
  // Complete as-built values, given to the second case so that a missing corroded section is the
  // only cause there.
  const std::array<float, 9> reference = {41.5f, 20.0f, 46.25f, 0.0f, 45.125f, 21.5f, 0.0f, 0.0f, 0.0f};
  for (const Case& c : {
           Case{1, false, {}, true, "N.C.: the net moduli not computed: the net scantlings were not computed in this run"},
           Case{2, false, reference, false,
                "N.C.: the corroded moduli not computed: the properties of the corroded section were not computed"},
           Case{2, true, {}, false, "N.C.: the corroded moduli not computed: no as-built section to compare with"},
       }) {
    // The three settings together make the cause: which comparison is printed, whether the net
    // section exists and whether there is something to compare it with.
    run.Options.RunKind = c.kind;
    run.Options.NetGeometryDone = c.netDone;
    run.Global.Check.AsBuiltModuli = c.asBuilt;
    // Cleared like the reductions below, so that a chapter that printed the numbers regardless
    // would show "0.0000" and "0.0", which the checks further down look for.
    run.Global.NetProperties = {};
    run.Global.Check.ReductionDeck = run.Global.Check.ReductionBottom = run.Global.Check.ReductionTop = 0.0f;
    auto p = print();
    // Three rows: net and ratio N.C. on each, the reference too when it
    // is missing.
    EXPECT_EQ(p->count("N.C."), c.referencePrinted ? 6u : 9u) << c.kind;
    EXPECT_FALSE(p->has("0.0000")) << c.kind;
    EXPECT_FALSE(p->has("0.0")) << c.kind;
    if (c.referencePrinted) {
      EXPECT_TRUE(p->endsOn("40.5000", GloC7)) << c.kind;
    }
    // Searched in the joined text because the note is too long for one line and is recorded in
    // pieces.
    EXPECT_NE(gloText(*p).find(c.note), std::string::npos) << c.kind;
    // The cause printed has to be the wording that NetModuliNotComputed gives for this run,
    // followed by a full stop.
    EXPECT_NE(gloText(*p).find(KespRule::CManagerGlo::NetModuliNotComputed(run) + "."), std::string::npos) << c.kind;
  }
}

// --- Runs of the example's first section ------------------------------------

namespace {
// Leaves loading and running to the tests, since they differ in the rules, the ship and the
// calculations chosen.
class GloChapterRun : public RuleRunTest
{
protected:
  void SetUp() override
  {
    // Comes before the base set-up for the same reason as in the hand-made fixture.
    ensureApplication();
    RuleRunTest::SetUp();
    PrintUtilities::state() = {};
    settings = ReportTestSupport::PageSettings();
  }

  // The calculations the program proposes at its start: geometric
  // properties, hull girder loads and moduli check, yielding, plating and
  // longitudinals (which give the net moduli and the admissible shear forces).
  void runExample()
  {
    // 3 and 5 are included for their results in this chapter: the admissible shear forces and the
    // net moduli.
    choose({1, 2, 3, 5});
    KespRule::CManagerGeneral::Run(globals);
    // In a helper function this assertion only leaves the helper; it marks the test as failed, but
    // the caller goes on.
    ASSERT_TRUE(globals.Run.Options.HullGirderDone);
  }

  std::unique_ptr<GloPrinted> print()
  {
    auto printed = std::make_unique<GloPrinted>();
    PrintGloStrengthCrit::PrintGlobalStrength(printed->target, settings, globals.Section, globals.Bsd, globals.Run);
    return printed;
  }

  PrintSettings settings;
};
} // namespace

TEST_F(GloChapterRun, PrintsTheRunRecordsValues)
{
  load(1);
  runExample();
  auto p = print();
  const ::HullGirderResults& loads = globals.Run.Global.Loads;
  const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
  const KespRule::HullGirderResults& gross = globals.Run.Global.GrossProperties;
  // The position is read from the section, so the title's text follows the example data.
  const std::string x = gloPlain(globals.Section.Main.SectX);
  EXPECT_TRUE(p->has("Design Hull Girder Loads at X = " + x + " m"));
  for (std::size_t i = 1; i <= 2; ++i) {
    // Entry 1 belongs in the hogging column and entry 2 in the sagging column.
    EXPECT_TRUE(p->endsOn(gloFormat(loads.WaveSection[i], "# ### ##0."), i == 1 ? GloC7 : GloC9)) << i;
    EXPECT_TRUE(p->endsOn(gloFormat(loads.DesignSwbm[i], "# ### ##0."), i == 1 ? GloC7 : GloC9)) << i;
    EXPECT_TRUE(p->endsOn(gloFormat(loads.WaveUsed[i], "# ### ##0."), i == 1 ? GloC7 : GloC9)) << i;
    EXPECT_TRUE(p->endsOn(gloFormat(loads.WaveShearSection[i], "# ### ##0."), i == 1 ? GloC7 : GloC9)) << i;
  }
  EXPECT_TRUE(p->endsOn(gloFormat(loads.HorizontalUsed, "# ### ##0."), GloC7));
  EXPECT_TRUE(p->endsOn(gloFormat(c.ReqModulusDeck, "#0.0000"), GloC7));
  EXPECT_TRUE(p->endsOn(gloFormat(c.ReqModulusBottom, "#0.0000"), GloC9));
  EXPECT_TRUE(p->endsOn(gloFormat(gross.ModulusDeck, "#0.0000"), GloC9));
  EXPECT_TRUE(p->endsOn(gloFormat(gross.InertiaY, "#0.0000"), GloC9));
  EXPECT_TRUE(p->endsOn("( " + gloFormat(gross.DeckHeight, "###0.000") + " m)", GloC5));
  // The reduction is stored as a fraction and printed as a percentage.
  EXPECT_TRUE(p->centredOn(gloFormat(c.ReductionDeck * 100.0f, "##0.0"), GloC10));
  const KespRule::HullGirderResults& net = globals.Run.Global.NetProperties;
  // A net modulus of zero would make the comparison below pass on a run that had calculated
  // nothing.
  ASSERT_GT(net.ModulusDeck, 0.0f);
  EXPECT_TRUE(p->endsOn(gloFormat(net.ModulusDeck, "##0.0000"), GloC9));
  EXPECT_TRUE(p->endsOn(gloFormat(net.ModulusBottom, "##0.0000"), GloC9));
  for (std::size_t i = 1; i <= 3; ++i) {
    // As with the net modulus, zero would mean that the shear forces were not calculated.
    EXPECT_NE(loads.AdmissibleShear[i], 0.0f) << i;
    EXPECT_TRUE(p->endsOn(gloFormat(loads.AdmissibleShear[i], "# ### ##0."), 83)) << i;
  }
  // The example's top point stands above the deck: the run asks for a check there.
  EXPECT_EQ(p->has("Warning:"), c.StressAtTop);
  // The example's block coefficient (0.86) is the rules' own: no note.
  EXPECT_FLOAT_EQ(globals.Run.Global.RulePar.CB, globals.Bsd.Sd[9]);
  // Looks for a fragment in each text, so that the note is noticed whatever coefficient it names.
  for (const std::string& text : p->page.texts())
    EXPECT_EQ(text.find("have been calculated with Cb"), std::string::npos) << text;
  EXPECT_EQ(p->pageOf("Section moduli and Inertia"), 2);
}

// A run of the hull girder loads alone has no net section: its chapter
// says so, where a run with the plating prints the net moduli.
TEST_F(GloChapterRun, NetModuliOnlyFromARunThatComputedThem)
{
  load(1);
  // Calculation 5 is left out on purpose; the check of the moduli still runs, but nothing makes a
  // net section.
  choose({1, 2, 3});
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_TRUE(globals.Run.Options.HullGirderDone);
  ASSERT_FALSE(globals.Run.Options.NetGeometryDone);
  auto p = print();
  EXPECT_TRUE(p->has("Check of Net/Gross Moduli"));
  // No top row in this run, so two rows with two missing values each; the gross moduli are there.
  EXPECT_EQ(p->count("N.C."), 4u); // deck and bottom: net and %
  EXPECT_NE(gloText(*p).find("N.C.: the net moduli not computed: " + KespRule::CManagerGlo::NetModuliNotComputed(globals.Run) + "."),
            std::string::npos);

  // A second run on the same data with the full choice. The page must lose each "N.C.", so nothing
  // of the first run's incomplete state may remain.
  runExample();
  ASSERT_TRUE(globals.Run.Options.NetGeometryDone);
  auto complete = print();
  EXPECT_FALSE(complete->has("N.C."));
  EXPECT_TRUE(complete->endsOn(gloFormat(globals.Run.Global.NetProperties.ModulusDeck, "##0.0000"), GloC9));
}

TEST_F(GloChapterRun, NoteNamesTheBlockCoefficientOfMerchantAndNavalRuns)
{
  // A fine ship (Cb 0.35): merchant rules raise it to 0.6, naval rules to 0.4.
  for (const bool military : {false, true}) {
    // Loading has to come first: it sets the rules and the ship anew, and would undo the two
    // changes that follow.
    load(1); // the program's start: merchant rules unless "/mil"
    setMilitary(military);
    // Below both limits, so a note is due under either kind of rules and only the number in it
    // differs.
    globals.Bsd.Sd[9] = 0.35f;
    runExample();
    const float used = globals.Run.Global.RulePar.CB;
    // Checks the calculation before the page, so a wrong coefficient is not mistaken for a wrong
    // note.
    EXPECT_FLOAT_EQ(used, military ? 0.4f : 0.6f);
    auto p = print();
    const std::string note = std::string("The hereabove wave bending moments have been calculated with Cb = ") + (military ? "0.4" : "0.6");
    EXPECT_TRUE(p->startsOn(note, GloC1)) << military;
    // startsOn is satisfied by any printing, so the count makes sure there is no second one.
    EXPECT_EQ(p->count(note), 1u) << military;
  }
}

TEST_F(GloChapterRun, OnAPdfPage)
{
  load(1);
  runExample();
  // The same chapter on a target that writes a file; the recorded pages above cover what is on it.
  const std::filesystem::path path = ReportTestSupport::PrintPdf("global_chapter.pdf", settings, [&](PrintTarget& target) {
    PrintGloStrengthCrit::PrintGlobalStrength(target, settings, globals.Section, globals.Bsd, globals.Run);
  });
  ASSERT_TRUE(std::filesystem::exists(path));
  // A size above 2000 bytes shows that content was written, not what it is.
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
}
