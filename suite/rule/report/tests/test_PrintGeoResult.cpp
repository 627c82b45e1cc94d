// The geometric properties chapter on a recorded printer page: hand-made
// records for each symmetry kind and ship, and a run of the example's first
// section as the program makes it, also as a PDF file.

#include "BsdRecord.h"
#include "CManagerGeneral.h"
#include "NearestRounding.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintGeoResult.h"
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

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace G = PrintGeoResult;

namespace {
// Logical units of the target per centimetre.
constexpr double GeoUnits = 10000.0;

// Expected texts go through this helper, so a test compares the page with the same pattern and
// rounding mode for each value, for instance 8.765432 with F5 as "8.76543".
std::string geoFormat(float value, const char* pattern)
{
  // Not read again: its lifetime is its use. It has to be a named object, because a temporary
  // would be gone before the next statement formats the value.
  const NearestRounding nearest;
  return Vbrt::format(value, pattern);
}

// Shared by both fixtures, so the hand-made record and the real run are printed with the same
// margins and page settings.
void setGeoPrintSettings(PrintSettings& settings)
{
  settings = ReportTestSupport::PageSettings();
}

// What one recorded page set shows: its texts in order, split into pages.
struct GeoPrinted
{
  // Goes once through the recorded calls and copies the texts into two views: `all` in drawing
  // order for searches over the whole chapter, and `pages` with the same texts grouped by page.
  // The copies keep the result usable after the surface has been replaced by the next print.
  explicit GeoPrinted(const Draw::RecordingSurface& surface)
  {
    // One group exists from the start, so pages.back() is valid even for a text recorded before
    // any StartPage.
    pages.emplace_back();
    for (const Draw::RecordedCall& c : surface.calls()) {
      // A new group is opened only once the current one holds text. The calls StartPage, text A,
      // StartPage, StartPage, text B therefore give two groups, one with A and one with B; a page
      // without text leaves no empty group.
      if (c.call == Draw::Call::StartPage && !pages.back().empty())
        pages.emplace_back();
      if (c.call == Draw::Call::Text) {
        all.push_back(c);
        pages.back().push_back(c);
      }
    }
  }
  // Compares whole recorded texts. A label drawn in several runs, such as one with a raised
  // exponent, has to be looked up by one of its runs, for example "Total (m".
  bool has(const std::string& text) const { return find(text).has_value(); }
  std::size_t count(const std::string& text) const
  {
    // Repeated texts are the point here: the tests use it to show that a line is printed once, or
    // that three multiplication signs stand for one flat and one tee.
    return std::size_t(std::count_if(all.begin(), all.end(), [&](const Draw::RecordedCall& c) { return c.text == text; }));
  }
  // Searches from index `from` of `all`, which lets a caller start at a known label when the same
  // text may stand earlier in the chapter. The result is empty if nothing matches, so a caller may
  // dereference it only where the text must have been drawn.
  std::optional<Draw::RecordedCall> find(const std::string& text, std::size_t from = 0) const
  {
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].text == text)
        return all[i];
    return std::nullopt;
  }
  // Position in drawing order, used to compare what comes before what. It is signed because -1
  // means not drawn; -1 sorts before each real position, so an order check needs a separate check
  // that the text is present.
  std::ptrdiff_t index(const std::string& text) const
  {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].text == text)
        return std::ptrdiff_t(i);
    return -1;
  }
  // The texts drawn on the line of the first `label` (same top), in order.
  std::vector<std::string> lineOf(const std::string& label) const
  {
    std::vector<std::string> line;
    // The first printing of the label fixes the height that counts as its line. A missing label
    // gives an empty line, so the comparison in the test fails with a readable difference.
    const std::optional<Draw::RecordedCall> first = find(label);
    if (!first)
      return line;
    bool seen = false;
    for (const Draw::RecordedCall& c : all) {
      // Turns true at the label and stays true, so texts drawn earlier at the same height are left
      // out and the label is the first entry.
      seen = seen || (c.text == label && c.points[0].y == first->points[0].y);
      // Leader dots are recorded as separate " ." texts and are dropped, so the expected lines
      // don't depend on how many fit. Raised and lowered characters have another top and fall out
      // too: an exponent between "Total (m" and ")" is not in the line.
      if (seen && c.points[0].y == first->points[0].y && c.text != " .")
        line.push_back(c.text);
    }
    return line;
  }

  // The flat list; an index returned by index() or passed to find() refers to this vector, not to
  // a page.
  std::vector<Draw::RecordedCall> all;
  std::vector<std::vector<Draw::RecordedCall>> pages;
};

// Holds a complete hand-made record that would print a half section of a general cargo ship. A
// test changes the few fields it is about and calls print(), as often as it needs. GoogleTest
// builds a new fixture object for each test, so such changes don't reach the next one.
class GeoChapter : public ::testing::Test
{
protected:
  GeoChapter()
  {
    // Has to come first: measuring text with Qt fonts needs an application object.
    ensureApplication();
    // These two states live outside the fixture and survive a test, so they are reset here;
    // otherwise the result could depend on which test ran before.
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};
    setGeoPrintSettings(settings);

    bsd.SdN[1] = 1; // a general cargo ship
    bsd.SdN[8] = 1; // steel hull
    // Materials 1 to 3 get different kinds and strengths, so each column heading can be
    // recognised. The strength is expected with three digits: 95 is looked up as "(095)".
    bsd.MaterialIndexes[1] = 1.0f;
    bsd.MaterialIndexes[2] = 2.0f;
    bsd.MaterialIndexes[3] = 3.0f;
    bsd.MatProps[1][1] = 235.0f;
    bsd.MatProps[2][1] = 205.0f;
    bsd.MatProps[3][1] = 95.0f;
    // The symmetry kind selects the set of properties printed. 0 is the half section; other tests
    // set 1 for the full section, 2 for the thin-walled structure and 3 for a value the chapter
    // doesn't know.
    section.Main.SymFlag = 0;
    results.Options.RunKind = 1;

    KespRule::HullGirderResults& g = results.Global.GrossProperties;
    // The parts add up to the material's total, 1.25 + 0.5 = 1.75. Over the two materials that get
    // a column the row totals are 1.25 for strakes, 0.625 for longitudinals and 1.875 together;
    // material 2's 0.375 would make it 2.25 if it were counted by mistake.
    g.StrakeArea[1] = 1.25f, g.StiffenerArea[1] = 0.5f, g.MaterialArea[1] = 1.75f;
    g.StrakeArea[2] = 0.0f, g.StiffenerArea[2] = 0.0f, g.MaterialArea[2] = 0.375f; // no column: neither part has area
    g.StrakeArea[3] = 0.0f, g.StiffenerArea[3] = 0.125f, g.MaterialArea[3] = 0.125f;
    // Tests find a value by its text alone, so the digits differ from field to field. ModulusTop
    // and PartPrincipalAngle share 12.345678 but are looked up as six decimals and as "12.346".
    // Keep new values distinct in the same way.
    g.GrossArea = 2.345678f;
    g.EffectiveArea = 2.123456f;
    g.MomentAboveNeutralAxis = 3.456789f;
    g.PartMomentAboutCentreLine = 4.567891f;
    g.Yg = 0.123456f;
    g.NeutralAxis = 8.765432f;
    g.InertiaY = 123.456789f;
    g.InertiaZ = 234.567891f;
    g.ProductOfInertia = -1.234567f;
    g.PrincipalAngle = 89.876543f;
    g.Inertia1 = 111.111111f;
    g.Inertia2 = 222.222222f;
    g.PartEffectiveArea = 1.061728f;
    g.PartYg = 5.432109f;
    g.PartZg = 7.654321f;
    g.PartInertiaY = 61.728394f;
    g.PartInertiaZ = 17.283949f;
    g.PartProductOfInertia = 2.718281f;
    g.PartPrincipalAngle = 12.345678f;
    g.PartInertia1 = 16.5f;
    g.PartInertia2 = 62.25f;
    g.ModulusDeck = 14.876543f, g.DeckHeight = 17.5f;
    g.ModulusBottom = 13.987654f, g.BottomHeight = 0.0f;
    g.ModulusTop = 12.345678f, g.TopHeight = 19.25f;
    // The values fit together: the neutral axis at 8.765432 plus TopDistance 10.484568 is
    // TopHeight 19.25. TopDistance is printed with three decimals as 10.485.
    g.TopDistance = 10.484568f, g.TopPointY = 3.5f, g.TopPointZ = 19.75f;
    // The points are counted from 1. Multiplying by k gives each point its own numbers, for
    // example Y 2.25 and W2 12.375 for point 2, and the factors are exact in binary, so no
    // representation error shows in the printed decimals.
    for (std::size_t k = 1; k <= 4; ++k)
      g.ExtremeFibre[k] = {1.125f * k, 2.25f * k, 3.375f * k, 4.5f * k, 5.0625f * k, 6.1875f * k};
    // Entry 0 is a placeholder: the lists are read from 1, so four profiles make a list of five
    // entries with ProfileCount 4.
    g.ProfileList.resize(1);
    g.ProfileList.push_back({{1, 200.0f, 11.5f, 10.0f, 0.0f, 0.0f, 0.0f}, 12});
    g.ProfileList.push_back({{4, 400.5f, 12.0f, 10.5f, 150.0f, 17.25f, 15.0f}, 7});
    // Kinds 0 and 5 carry a number of pieces but must not appear; the list test checks that their
    // type names are missing.
    g.ProfileList.push_back({{0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 3});
    g.ProfileList.push_back({{5, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 2});
    g.ProfileCount = 4;
    // Same layout with a placeholder at 0. Thickness is in metres here and printed in millimetres,
    // 0.0185 as "18.500"; the length stays in metres.
    g.ThicknessList.resize(1);
    g.ThicknessList.push_back({0.0185f, 123.5f});
    g.ThicknessList.push_back({0.0125f, 45.25f});
    g.ThicknessCount = 2;

    KespRule::HullGirderResults& n = results.Global.NetProperties;
    // Starts as a full copy of the gross section, so the differences set below are what tells a
    // net chapter from a gross one. Gross values have to be filled in before this line.
    n = g;
    n.EffectiveArea = 1.987654f;
    n.ModulusDeck = 13.5f;
    n.ProfileList.clear(), n.ProfileCount = 0;
    n.ThicknessList.clear(), n.ThicknessCount = 0;
  }

  // A reference into the record, so a test can alter the gross section in place before it prints.
  KespRule::HullGirderResults& gross() { return results.Global.GrossProperties; }

  // Prints the chapter on a new recording each time and returns its texts. The height is a
  // parameter because the page break test moves the breaks by changing it.
  GeoPrinted print(bool net = false, int pageHeight = 2970)
  {
    // Kept in the fixture and not in the returned object, because tests also read the drawn lines
    // from it. The next call replaces it, so lines must be read before printing again.
    pages = std::make_unique<Draw::RecordingSurface>(2100, pageHeight, 254);
    {
      // The block ends the target's life before the recording is read, so anything still drawn
      // while it closes is included.
      PrintTarget target{*pages, "geo"};
      PrintUtilities::InitPage(target, settings);
      // Measured after InitPage and before the chapter runs, so later font changes in the chapter
      // can't alter the column width that the tests calculate with.
      columnWidth = target.TextWidth(QStringLiteral("x"));
      scaleHeight = target.ScaleHeight();
      G::PrintCrossSection(target, settings, net, section, bsd, results);
    }
    return GeoPrinted(*pages);
  }
  // The x of a character column in logical units.
  double columnX(int column) const { return std::max(column - 1, 0) * columnWidth * GeoUnits; }

  PrintSettings settings;
  BsdRecord bsd;
  SectionRecord section;
  KespRule::RuleRunResults results;
  std::unique_ptr<Draw::RecordingSurface> pages;
  double columnWidth = 0.0;
  double scaleHeight = 0.0;
};
} // namespace

TEST_F(GeoChapter, SubtitleByRunKindAndSection)
{
  struct Case
  {
    int runKind;
    bool net;
    const char* subtitle; // nullptr: none
  };
  // Run kind 1 names the scantling according to `net`; kinds 2 and 3 print the title without a
  // subtitle.
  for (const Case& c :
       {Case{1, false, "Gross scantling"}, Case{1, true, "Net scantling"}, Case{2, false, nullptr}, Case{3, false, nullptr}}) {
    results.Options.RunKind = c.runKind;
    const GeoPrinted p = print(c.net);
    // Stops the test if the title is missing, before the first text is read by index.
    ASSERT_TRUE(p.has("Cross Section Characteristics")) << c.runKind;
    EXPECT_EQ(p.all[0].text, "Cross Section Characteristics");
    // The null check comes first because a std::string must not be built from a null pointer. For
    // kinds 2 and 3 both expectations become false.
    EXPECT_EQ(p.has("Gross scantling"), c.subtitle && std::string(c.subtitle) == "Gross scantling") << c.runKind << c.net;
    EXPECT_EQ(p.has("Net scantling"), c.subtitle && std::string(c.subtitle) == "Net scantling") << c.runKind << c.net;
    if (c.subtitle) {
      // Both titles centred on the first hundred columns.
      const double centre = columnX(100) / 2.0;
      const Draw::RecordedCall title = p.all[0];
      const Draw::RecordedCall sub = *p.find(c.subtitle);
      EXPECT_GT(sub.points[0].y, title.points[0].y);
      // A centred text starts to the left of the centre, and the shorter subtitle starts further
      // right than the title. Together these checks show centring without needing the exact text
      // widths.
      EXPECT_LT(title.points[0].x, centre);
      EXPECT_LT(sub.points[0].x, centre);
      EXPECT_GT(sub.points[0].x, title.points[0].x);
      EXPECT_TRUE(title.font.bold && sub.font.bold);
    }
    EXPECT_TRUE(p.has("Geometric Properties (For the whole cross-section)"));
    EXPECT_TRUE(p.has("Geometric Area of Cross-Section"));
  }
}

TEST_F(GeoChapter, AreaTableShowsMaterialsWithStrakeOrLongitudinalArea)
{
  // The record has three materials with a total area, but a column is given only to those with
  // strake or longitudinal area.
  const GeoPrinted p = print();
  // Materials 1 (steel) and 3 (aluminium); material 2 has only a total.
  EXPECT_TRUE(p.has("Steel"));
  EXPECT_TRUE(p.has("Alum."));
  EXPECT_FALSE(p.has("Stain."));
  EXPECT_TRUE(p.has("(235)"));
  EXPECT_TRUE(p.has("(095)"));
  EXPECT_FALSE(p.has("(205)"));
  // Material 2's total must not appear anywhere, neither in a column of its own nor in another
  // cell.
  EXPECT_FALSE(p.has(geoFormat(0.375f, G::F6)));

  EXPECT_EQ(p.lineOf("Strakes"), (std::vector<std::string>{"Strakes", "1.250000", "0.000000", "1.250000"}));
  EXPECT_EQ(p.lineOf("Longitudinals"), (std::vector<std::string>{"Longitudinals", "0.500000", "0.125000", "0.625000"}));
  const std::vector<std::string> total = p.lineOf("Total (m");
  // The last figure is the sum of the columns shown, 1.75 + 0.125.
  EXPECT_EQ(total, (std::vector<std::string>{"Total (m", ")", "1.750000", "0.125000", "1.875000"}));

  // Two materials: the first centred on column 23, the total on column 47.
  const Draw::RecordedCall steel = *p.find("Steel");
  const Draw::RecordedCall totalHead = *p.find("Total");
  // "Steel" is centred, so it starts a few characters before column 23; column 17 bounds it on the
  // left. The total is checked the same way around column 47, since two materials move it 12
  // columns each from column 23.
  EXPECT_LT(steel.points[0].x, columnX(23));
  EXPECT_GT(steel.points[0].x, columnX(17));
  EXPECT_LT(totalHead.points[0].x, columnX(47));
  EXPECT_GT(totalHead.points[0].x, columnX(41));

  // Column marks: on column 1 and 4 of the data rows, after each value.
  std::size_t marksAt47 = 0, marksAt53 = 0;
  // Equal x at both ends selects the vertical lines; the horizontal rules of the table are passed
  // over.
  for (const Draw::RecordedCall& line : pages->callsOf(Draw::Call::Line))
    if (line.points[0].x == line.points[1].x) {
      // The comparison adds 0 or 1. Two logical units of tolerance absorb the rounding of
      // positions.
      marksAt47 += std::abs(line.points[0].x - columnX(47)) < 2.0;
      marksAt53 += std::abs(line.points[0].x - columnX(53)) < 2.0;
    }
  // Column 47 is the centre of the total's figures, so a mark there would run through them; the
  // closing mark belongs six columns further, at 53.
  EXPECT_EQ(marksAt47, 0u);
  EXPECT_EQ(marksAt53, 5u); // the two heading rows and three area rows
}

TEST_F(GeoChapter, AreaTableWithoutAnyMaterialPutsTheTotalOnColumn23)
{
  // Clears both parts of each material but leaves MaterialArea as it was. The totals alone must
  // not bring a column back, so a single zero remains in the row.
  for (std::size_t k = 1; k <= 6; ++k)
    gross().StrakeArea[k] = gross().StiffenerArea[k] = 0.0f;
  const GeoPrinted p = print();
  const Draw::RecordedCall total = *p.find("Total");
  EXPECT_LT(total.points[0].x, columnX(23));
  EXPECT_GT(total.points[0].x, columnX(17));
  EXPECT_FALSE(p.has("Steel"));
  EXPECT_EQ(p.lineOf("Strakes"), (std::vector<std::string>{"Strakes", "0.000000"}));
}

TEST_F(GeoChapter, MaterialTypeNamesAndYoungModuli)
{
  // Kinds 3 and 4 share one name. 0 and 5 lie on either side of the known kinds and get different
  // texts: not specified and unknown.
  EXPECT_EQ(G::MaterialTypeName(0).toStdString(), "Not Spec.");
  EXPECT_EQ(G::MaterialTypeName(1).toStdString(), "Steel");
  EXPECT_EQ(G::MaterialTypeName(2).toStdString(), "Stain.");
  EXPECT_EQ(G::MaterialTypeName(3).toStdString(), "Alum.");
  EXPECT_EQ(G::MaterialTypeName(4).toStdString(), "Alum.");
  EXPECT_EQ(G::MaterialTypeName(5).toStdString(), "Unknown");
  EXPECT_EQ(G::YoungModulusText(1).toStdString(), "206000");
  EXPECT_EQ(G::YoungModulusText(2).toStdString(), "70000");
  // Without a known modulus the text is empty rather than "0"; the note under the properties then
  // has a gap where the number would be.
  EXPECT_EQ(G::YoungModulusText(0).toStdString(), "");
  EXPECT_EQ(G::YoungModulusText(3).toStdString(), "");
}

TEST_F(GeoChapter, HalfSectionOfAnOrdinaryShip)
{
  // Asks for the modulus at top, so this one print covers the row and the line with the top point
  // too.
  results.Global.Check.ThirdFibre = true;
  const GeoPrinted p = print();
  const KespRule::HullGirderResults& g = gross();
  // The unit's exponent is raised and so is not part of the line, which leaves a bare "m" at the
  // end.
  EXPECT_EQ(p.lineOf("Geometric area of cross-section"),
            (std::vector<std::string>{"Geometric area of cross-section", geoFormat(g.GrossArea, G::F6), "m"}));
  EXPECT_EQ(p.lineOf("Single moment of half section"), (std::vector<std::string>{"Single moment of half section", "( / centre line)",
                                                                                 geoFormat(g.PartMomentAboutCentreLine, G::F6), "m"}));
  // Label, qualifier, then value: the value is the third text of the line.
  EXPECT_EQ(p.lineOf("Single moment above neutral axis")[2], geoFormat(g.MomentAboveNeutralAxis, G::F6));
  EXPECT_EQ(p.lineOf("Position of neutral axis"),
            (std::vector<std::string>{"Position of neutral axis", "(above base line)", "(N)", "8.76543", "m "}));
  // Symbols with subscripts keep only their base letters on the line.
  EXPECT_EQ(p.lineOf("Modulus at deck"),
            (std::vector<std::string>{"Modulus at deck", "(17.500 m)", "(Z", ")", geoFormat(g.ModulusDeck, G::F6), "m"}));
  EXPECT_EQ(p.lineOf("Modulus at bottom"),
            (std::vector<std::string>{"Modulus at bottom", "(0.000 m)", "(Z", ")", geoFormat(g.ModulusBottom, G::F6), "m"}));
  EXPECT_TRUE(p.has(geoFormat(g.InertiaY, G::F6)));
  EXPECT_TRUE(p.has(geoFormat(g.InertiaZ, G::F6)));
  // The top: its qualifier names Zvt, and the top point follows.
  const std::vector<std::string> top = p.lineOf("Modulus at top");
  // Guards the index below; lineOf returns an empty vector if the row wasn't printed.
  ASSERT_GE(top.size(), 2u);
  EXPECT_EQ(top[1], "(Z");
  // The qualifier is drawn in pieces around its lowered letters, so its tail is looked up as a
  // text of its own.
  EXPECT_TRUE(p.has(" = 19.250 m)"));
  EXPECT_TRUE(p.has("(Zvt = 19.250 m; Vt = 10.485 m; Yt = 3.500 m; Zt = 19.750 m)"));
  // Value dotted to column 85, unit ending on column 90.
  const Draw::RecordedCall value = *p.find(geoFormat(g.ModulusDeck, G::F6));
  const Draw::RecordedCall label = *p.find("Modulus at deck");
  EXPECT_EQ(value.points[0].y, label.points[0].y);
  // The value is right-aligned on column 85 and has nine characters, so it starts near column 76.
  EXPECT_GT(value.points[0].x, columnX(74));
  EXPECT_LT(value.points[0].x, columnX(85));
  // Only the note after the properties: no point moduli, no half cross-section.
  EXPECT_TRUE(p.has("These characteristic (except geometric area) are effective values assuming an homogeneous"));
  EXPECT_TRUE(p.has("material of 206000 (N/mm"));
  // A symmetrical half section of an ordinary ship has no table of point moduli; the dredger of
  // service 13 below does get one.
  EXPECT_FALSE(p.has("Ref."));
  EXPECT_FALSE(p.has("Geometric Properties (For an half cross-section)"));
}

TEST_F(GeoChapter, TopModulusRowAndTopPointLine)
{
  struct Case
  {
    bool third;
    int service;
    bool net;
    bool row;         // "Modulus at top"
    bool zvtLine;     // the "(Zvt = ..." line
    bool zvQualifier; // "(Z_V_t = ..." rather than "(19.250 m)"
  };
  // The row follows ThirdFibre alone. The symbol in its qualifier also needs a service other than
  // 12 and 13, where the plain height "(19.250 m)" is printed instead, and the line with the top
  // point needs the gross section on top of that.
  for (const Case& c :
       {Case{false, 1, false, false, false, false}, Case{true, 1, false, true, true, true}, Case{true, 1, true, true, false, true},
        Case{true, 12, false, true, false, false}, Case{true, 13, false, true, false, false}}) {
    results.Global.Check.ThirdFibre = c.third;
    bsd.SdN[1] = static_cast<std::int16_t>(c.service);
    const GeoPrinted p = print(c.net);
    const std::string tag = std::to_string(c.third) + "/" + std::to_string(c.service) + "/" + std::to_string(c.net);
    EXPECT_EQ(p.has("Modulus at top"), c.row) << tag;
    EXPECT_EQ(p.has("(Zvt = 19.250 m; Vt = 10.485 m; Yt = 3.500 m; Zt = 19.750 m)"), c.zvtLine) << tag;
    if (c.row) {
      // Read only when the row is expected.
      EXPECT_EQ(p.lineOf("Modulus at top")[1], c.zvQualifier ? "(Z" : "(19.250 m)") << tag;
      EXPECT_TRUE(p.has(geoFormat(c.net ? results.Global.NetProperties.ModulusTop : gross().ModulusTop, G::F6))) << tag;
    }
  }
}

TEST_F(GeoChapter, FullSectionShowsTheTopPointOnceForTheGrossSection)
{
  section.Main.SymFlag = 1;
  // Unlike the half section, the full section prints the top point even when no modulus at top is
  // asked for; with both it must still appear just once.
  for (bool third : {false, true}) {
    results.Global.Check.ThirdFibre = third;
    const GeoPrinted p = print();
    EXPECT_EQ(p.count("(Zvt = 19.250 m; Vt = 10.485 m; Yt = 3.500 m; Zt = 19.750 m)"), 1u) << third;
    EXPECT_EQ(p.has("Modulus at top"), third);
    EXPECT_TRUE(p.has("Gross area of cross-section"));
    EXPECT_TRUE(p.has("Result in reference axes centered at G' (0.,Z"));
    EXPECT_TRUE(p.has("Result in main axes centered at G (Y"));
    // Counted from the end, since the label's symbols are drawn in several pieces and the value
    // stands just before the unit.
    EXPECT_EQ(p.lineOf("Angle G")[p.lineOf("Angle G").size() - 2], geoFormat(gross().PrincipalAngle, G::F3));
    EXPECT_TRUE(p.has(geoFormat(gross().Inertia1, G::F6)));
    EXPECT_TRUE(p.has(geoFormat(gross().Inertia2, G::F6)));
    EXPECT_TRUE(p.has("(Alpha)"));
    EXPECT_TRUE(p.has("Ref."));
  }
  // SymFlag 1 and the last ThirdFibre of the loop, true, are still set, so the missing top point
  // is due to the net section alone.
  const GeoPrinted net = print(true);
  EXPECT_FALSE(net.has("(Zvt = 19.250 m; Vt = 10.485 m; Yt = 3.500 m; Zt = 19.750 m)"));
  // This area was set for the net section only, which proves that the net record was read.
  EXPECT_TRUE(net.has(geoFormat(1.987654f, G::F6)));
  // The net chapter's area is the net section's, and says so.
  EXPECT_TRUE(net.has("Net area of cross-section"));
  EXPECT_FALSE(net.has("Gross area of cross-section"));
}

TEST_F(GeoChapter, ThinWalledStructure)
{
  // The section has no symmetry to rely on, so the chapter gives the centre of gravity on both
  // axes, the product of inertia and the principal angle in place of a neutral axis position.
  section.Main.SymFlag = 2;
  const GeoPrinted p = print();
  const KespRule::HullGirderResults& g = gross();
  // The value follows the label and two qualifiers, hence index 3.
  EXPECT_EQ(p.lineOf("Centre of gravity / Y axis")[3], geoFormat(g.Yg, G::F5));
  EXPECT_EQ(p.lineOf("Centre of gravity / Z axis")[3], geoFormat(g.NeutralAxis, G::F5));
  EXPECT_TRUE(p.has(geoFormat(g.ProductOfInertia, G::F6)));
  EXPECT_TRUE(p.has(geoFormat(g.PrincipalAngle, G::F3)));
  EXPECT_FALSE(p.has("Position of neutral axis"));
  EXPECT_FALSE(p.has("(Zvt = 19.250 m; Vt = 10.485 m; Yt = 3.500 m; Zt = 19.750 m)"));
  EXPECT_TRUE(p.has("material of 206000 (N/mm"));
  EXPECT_TRUE(p.has("Ref."));
}

TEST_F(GeoChapter, SplitHopperDredgerAddsTheHalfCrossSection)
{
  // Service 13 opens to the sides, so besides the whole section its half is printed with the Part
  // values of the record.
  bsd.SdN[1] = 13;
  const GeoPrinted p = print();
  const KespRule::HullGirderResults& g = gross();
  // Has to be an assertion: the order checks below would mean nothing with an index of -1.
  ASSERT_TRUE(p.has("Geometric Properties (For an half cross-section)"));
  const std::ptrdiff_t half = p.index("Geometric Properties (For an half cross-section)");
  EXPECT_GT(half, p.index("Position of neutral axis"));
  EXPECT_TRUE(p.has(geoFormat(g.PartEffectiveArea, G::F6)));
  EXPECT_TRUE(p.has(geoFormat(g.PartYg, G::F5)));
  EXPECT_TRUE(p.has(geoFormat(g.PartZg, G::F5)));
  EXPECT_TRUE(p.has(geoFormat(g.PartProductOfInertia, G::F6)));
  EXPECT_TRUE(p.has(geoFormat(g.PartInertia1, G::F6)));
  EXPECT_TRUE(p.has("\u03B1")); // the angle's symbol
  // Then the note and the point moduli about the half's main axes.
  EXPECT_GT(p.index("material of 206000 (N/mm"), half);
  // The angle of the half section, 12.345678, rounded to three decimals.
  EXPECT_TRUE(p.has("Section Moduli as per axes 1 and 2 - Alpha = 12.346 Deg"));
  // A dredger of another kind prints no half cross-section.
  bsd.SdN[1] = 12;
  EXPECT_FALSE(print().has("Geometric Properties (For an half cross-section)"));
}

TEST_F(GeoChapter, PointModuliRows)
{
  section.Main.SymFlag = 1;
  const GeoPrinted p = print();
  EXPECT_TRUE(p.has("Section Moduli as per axes 1 and 2 - Alpha = 12.346 Deg"));
  for (const char* head : {"Ref.", "Y", "Z", "D/1 Axis", "D/2 Axis", "W/1 Axis", "W/2 Axis", "(m)", "(m"})
    EXPECT_TRUE(p.has(head)) << head;
  for (std::size_t k = 1; k <= 4; ++k) {
    const KespRule::ExtremeFibreRecord& e = gross().ExtremeFibre[k];
    const std::string name = "P" + std::to_string(k);
    // Distances take three decimals and moduli five. The row is searched by the point's name, so
    // this also shows that the seven texts stand on one line in this order.
    EXPECT_EQ(p.lineOf(name), (std::vector<std::string>{name, geoFormat(e.Y, G::F3), geoFormat(e.Z, G::F3), geoFormat(e.D1, G::F3),
                                                        geoFormat(e.D2, G::F3), geoFormat(e.W1, G::F5), geoFormat(e.W2, G::F5)}));
  }
  // W/2 centred on column 90.
  const Draw::RecordedCall w2 = *p.find(geoFormat(gross().ExtremeFibre[1].W2, G::F5));
  // "6.18750" has seven characters, so centred on column 90 it starts between columns 86 and 87.
  EXPECT_LT(w2.points[0].x, columnX(90));
  EXPECT_GT(w2.points[0].x, columnX(85));
}

TEST_F(GeoChapter, UnknownSymmetryLeavesOutPropertiesNoteAndPointModuli)
{
  // A value outside the known kinds drops the parts that depend on symmetry. The area table and
  // the lists don't depend on it and must remain.
  section.Main.SymFlag = 3;
  const GeoPrinted p = print();
  EXPECT_TRUE(p.has("Strakes")); // the area row, and the thickness list's title
  EXPECT_FALSE(p.has("Effective area"));
  EXPECT_FALSE(p.has("material of 206000 (N/mm"));
  EXPECT_FALSE(p.has("Ref."));
  EXPECT_TRUE(p.has("Profiles"));
}

TEST_F(GeoChapter, NoteWithoutAKnownHullMaterial)
{
  // Hull material 3 has no Young modulus, so the number is an empty text and two blanks stand side
  // by side in the expected note.
  bsd.SdN[8] = 3;
  const GeoPrinted p = print();
  EXPECT_TRUE(p.has("material of  (N/mm"));
}

TEST_F(GeoChapter, ProfileAndThicknessListsOfTheGrossSection)
{
  const GeoPrinted p = print();
  ASSERT_TRUE(p.has("Profiles"));
  EXPECT_TRUE(p.has("Type"));
  EXPECT_TRUE(p.has("Scantling"));
  // The names come from the shared table, so a renamed profile type doesn't break the test.
  const std::string flat = MHyperShared::ProfileTypeName(1), tee = MHyperShared::ProfileTypeName(4);
  // Whole heights print without decimals ("200"), others with one ("400.5"), while thicknesses
  // keep one decimal ("12.0"). The flange thickness 17.25 becomes "17.3": a half is rounded up.
  // The third and the last figure of a profile entry are not printed.
  EXPECT_EQ(p.lineOf(flat), (std::vector<std::string>{flat, "200", "\u00D7", "11.5", "12"}));
  EXPECT_EQ(p.lineOf(tee), (std::vector<std::string>{tee, "400.5", "\u00D7", "12.0", "150", "\u00D7", "17.3", "7"}));
  EXPECT_FALSE(p.has(MHyperShared::ProfileTypeName(0)));
  EXPECT_FALSE(p.has(MHyperShared::ProfileTypeName(5)));
  // One sign for the flat, two for the tee, none for the two kinds that are left out.
  EXPECT_EQ(p.count("\u00D7"), 3u);
  // The number ends on column 64.
  const Draw::RecordedCall number = *p.find("12", std::size_t(p.index(flat)));
  EXPECT_LT(number.points[0].x, columnX(64));
  EXPECT_GT(number.points[0].x, columnX(61));

  EXPECT_EQ(p.lineOf("18.500"), (std::vector<std::string>{"18.500", "123.500"}));
  EXPECT_EQ(p.lineOf("12.500"), (std::vector<std::string>{"12.500", "45.250"}));
  EXPECT_TRUE(p.has("Thickness (mm)"));
  EXPECT_TRUE(p.has("Length (m)"));
  EXPECT_TRUE(p.has("The length indicated is the total length for the strakes having same thickness."));
  EXPECT_LT(p.index("Profiles"), p.index("Thickness (mm)"));

  // Not for the net section, nor when the lists are empty.
  const GeoPrinted net = print(true);
  EXPECT_FALSE(net.has("Profiles"));
  EXPECT_FALSE(net.has("Thickness (mm)"));
  // The fixture's net section has empty lists, which would hide a missing test of `net`; with the
  // lists filled in, only that choice can keep them off the page.
  results.Global.NetProperties.ProfileList = gross().ProfileList; // even with lists, the net section has none
  results.Global.NetProperties.ProfileCount = 4;
  EXPECT_FALSE(print(true).has("Profiles"));
  // The counts keep their old values of 4 and 2, so the chapter has to notice that the lists
  // themselves are empty.
  gross().ProfileList.clear();
  gross().ThicknessList.clear();
  const GeoPrinted none = print();
  EXPECT_FALSE(none.has("Profiles"));
  EXPECT_FALSE(none.has("Thickness (mm)"));
}

TEST_F(GeoChapter, CountLargerThanTheListReadsOnlyTheList)
{
  // Both counts now exceed the lists of five and three entries. The page must be the same as with
  // the right counts: three multiplication signs and the last thickness row.
  gross().ProfileCount = 40;
  gross().ThicknessCount = 9;
  const GeoPrinted p = print();
  EXPECT_EQ(p.count("\u00D7"), 3u);
  EXPECT_TRUE(p.has("45.250"));
}

TEST_F(GeoChapter, LongListsRepeatTheirHeadingOnEveryPage)
{
  KespRule::HullGirderResults& g = gross();
  // Drops the fixture's entries but keeps the placeholder, so the first new entry gets index 1.
  g.ProfileList.resize(1);
  g.ThicknessList.resize(1);
  for (int i = 1; i <= 90; ++i) {
    // Heights run from 101 to 190, which makes each profile row recognisable by a three-digit
    // text.
    g.ProfileList.push_back({{1, 100.0f + i, 10.0f, 9.0f, 0.0f, 0.0f, 0.0f}, std::int16_t(i)});
    // Thickness and length both print as i with three decimals, "7.000" in each column for i = 7.
    // The two can be told apart by their x alone.
    g.ThicknessList.push_back({0.001f * float(i), float(i)});
  }
  g.ProfileCount = 90;
  g.ThicknessCount = 90;
  const GeoPrinted p = print();
  ASSERT_GE(p.pages.size(), 4u);
  const double bottom = (scaleHeight - settings.BottomMargin) * GeoUnits;
  // Lowered by two logical units, so that a footer text rounded slightly upwards still counts as
  // footer.
  const double footer = (scaleHeight - settings.FootMargin) * GeoUnits - 2.0;
  std::size_t rowsSeen = 0, thicknessRows = 0;
  for (std::size_t page = 0; page < p.pages.size(); ++page) {
    // Reset for each page: a heading on an earlier page doesn't count for the rows of this one.
    bool profileHead = false, thicknessHead = false;
    for (const Draw::RecordedCall& c : p.pages[page]) {
      if (c.text == "Scantling")
        profileHead = true;
      if (c.text == "Thickness (mm)")
        thicknessHead = true;
      // A web height of the list: 101 .. 190.
      const bool profileRow = c.text.size() == 3 && c.text[0] == '1' && c.text != "100" && c.points[0].x < columnX(26);
      if (profileRow) {
        ++rowsSeen;
        // The thickness list follows the profiles, so a profile row below the thickness heading
        // would mean that the two lists got mixed up.
        EXPECT_TRUE(profileHead && !thicknessHead) << "page " << page << " " << c.text;
      }
      // Takes the thickness column by its x range, columns 9 to 17; without it the length with the
      // same text would be counted too and give 180 rows.
      const bool thicknessRow =
          c.text.size() > 4 && c.text.substr(c.text.size() - 4) == ".000" && c.points[0].x >= columnX(9) && c.points[0].x < columnX(17);
      if (thicknessRow) {
        ++thicknessRows;
        EXPECT_TRUE(thicknessHead) << "page " << page << " " << c.text;
      }
      // The footer lies below the bottom margin on purpose and would fail the check that follows.
      if (c.points[0].y >= footer)
        continue; // the footer below the bottom margin
      EXPECT_LT(c.points[0].y, bottom) << "page " << page << " " << c.text;
    }
  }
  // Exactly 90 of each: no row is lost or printed twice where a page ends.
  EXPECT_EQ(rowsSeen, 90u);
  EXPECT_EQ(thicknessRows, 90u);
  // A footer closes every page that a break ended.
  EXPECT_EQ(p.count("Page 2"), 1u);
}

TEST_F(GeoChapter, PointModuliHeadingAfterABreakInsideTheRows)
{
  section.Main.SymFlag = 1;
  // Page heights that break at different places of the chapter: every page
  // that shows a point row shows the heading above it.
  std::size_t breaksInRows = 0;
  // Twenty-five heights from 900 to 1500, so the break wanders through the chapter and falls
  // between the point rows for some of them.
  for (int height = 900; height <= 1500; height += 25) {
    const GeoPrinted p = print(false, height);
    for (const std::vector<Draw::RecordedCall>& page : p.pages) {
      // Both start anew on each page: whether the heading was seen, and whether a point row has
      // yet to come.
      bool head = false, firstOnPage = true;
      for (const Draw::RecordedCall& c : page) {
        if (c.text == "Ref.")
          head = true;
        if (c.text == "P1" || c.text == "P2" || c.text == "P3" || c.text == "P4") {
          EXPECT_TRUE(head) << height << " " << c.text;
          // A page whose first point row is not P1 was started by a break between the rows. That
          // is the case the test is about, counted only when the heading was repeated above it.
          if (firstOnPage && c.text != "P1" && head)
            ++breaksInRows;
          firstOnPage = false;
        }
      }
    }
  }
  // Without such a break the loop would pass and prove nothing. If the layout changes and this
  // fails, the range of heights has to be adjusted.
  EXPECT_GT(breaksInRows, 0u);
}

// --- A run of the example -----------------------------------------------

namespace {
// Prints the record that a real calculation leaves behind, where the fixture above sets each field
// by hand.
class GeoChapterRun : public RuleRunTest
{
protected:
  void SetUp() override
  {
    ensureApplication();
    RuleRunTest::SetUp();
    load(1);
    // Calculation 5 is needed for the net half of the tests: a run of 1, 2 and 3 alone leaves
    // NetGeometryDone false.
    choose({1, 2, 5});
    KespRule::CManagerGeneral::Run(globals);
    setGeoPrintSettings(settings);
  }

  // As in the hand-made fixture, but on a fixed page height and without taking measurements, since
  // these tests look at texts and not at columns.
  GeoPrinted print(bool net)
  {
    page = std::make_unique<Draw::RecordingSurface>(2100, 2970, 254);
    {
      PrintTarget target{*page, "geo"};
      PrintUtilities::InitPage(target, settings);
      PrintGeoResult::PrintCrossSection(target, settings, net, globals.Section, globals.Bsd, globals.Run);
    }
    return GeoPrinted(*page);
  }

  PrintSettings settings;
  std::unique_ptr<Draw::RecordingSurface> page;
};
} // namespace

TEST_F(GeoChapterRun, PrintsTheRunRecordsGrossAndNetValues)
{
  // The prerequisites are asserted first, so that a calculation that did not finish is reported as
  // such and not as a printing error.
  ASSERT_TRUE(globals.Run.Options.GrossGeometryDone);
  ASSERT_TRUE(globals.Run.Options.NetGeometryDone);
  ASSERT_EQ(globals.Run.Options.RunKind, 1);
  for (bool net : {false, true}) {
    // Expected texts are formed from the run's own record. The test shows that the chapter prints
    // what was calculated, not that the calculation is right.
    const KespRule::HullGirderResults& r = net ? globals.Run.Global.NetProperties : globals.Run.Global.GrossProperties;
    const GeoPrinted p = print(net);
    EXPECT_TRUE(p.has(net ? "Net scantling" : "Gross scantling")) << net;
    EXPECT_TRUE(p.has(geoFormat(r.EffectiveArea, G::F6))) << net;
    EXPECT_TRUE(p.has(geoFormat(r.InertiaY, G::F6))) << net;
    EXPECT_TRUE(p.has(geoFormat(r.NeutralAxis, G::F5))) << net;
    EXPECT_TRUE(p.has(geoFormat(r.ModulusDeck, G::F6))) << net;
    EXPECT_TRUE(p.has(geoFormat(r.ModulusBottom, G::F6))) << net;
    EXPECT_TRUE(p.has(geoFormat(r.StrakeArea[1], G::F6))) << net;
    EXPECT_EQ(p.has("Profiles"), !net);
    EXPECT_EQ(p.has("Thickness (mm)"), !net);
    if (!net) {
      // More than one entry, because entry 0 is the placeholder; index 1 is read just below.
      ASSERT_GT(r.ProfileList.size(), 1u);
      ASSERT_GT(r.ThicknessList.size(), 1u);
      // Converted from metres to millimetres, as the chapter does.
      EXPECT_TRUE(p.has(geoFormat(r.ThicknessList[1].Thickness * 1000.0f, G::F3)));
      EXPECT_TRUE(p.has(geoFormat(r.ThicknessList[1].Length, G::F3)));
    }
  }
}

TEST_F(GeoChapterRun, OnAPdfFile)
{
  ASSERT_TRUE(globals.Run.Options.GrossGeometryDone);
  // The callback gets a target that writes to the file. Gross and net chapters are put on separate
  // pages by a forced break, as two prints on one target don't start a new page by themselves.
  const std::filesystem::path path = ReportTestSupport::PrintPdf("geo_chapter.pdf", settings, [&](PrintTarget& target) {
    PrintGeoResult::PrintCrossSection(target, settings, false, globals.Section, globals.Bsd, globals.Run);
    PrintUtilities::CheckPageBreak(target, settings, PrintUtilities::ForcedBreak);
    PrintGeoResult::PrintCrossSection(target, settings, true, globals.Section, globals.Bsd, globals.Run);
  });
  ASSERT_TRUE(std::filesystem::exists(path));
  // Checks only that more than an empty shell was written; the content is covered by the recorded
  // pages.
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
}
