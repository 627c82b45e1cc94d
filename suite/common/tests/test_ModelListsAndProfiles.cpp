// The shared main-window procedures: the list of a database's items, the
// place of a docked window, the short scantling texts and the span at a
// position of a panel.

#include "BsdRecord.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"
#include "SuiteTestSupport.h"
#include "TextException.h"

namespace {
class ModelLists : public SuiteTest
{
protected:
  // An item with a name: its header and a MAIN block.
  static std::vector<std::string> namedItem(int n, const std::string& kind, const std::string& name)
  {
    std::vector<std::string> lines = itemHeader(n, kind);
    lines.insert(lines.end(), {"*", MAIN, "* Name", name, " 1 "});
    return lines;
  }

  std::string mixedDatabase()
  {
    const std::filesystem::path path = myWindows / "models.ke2";
    writeFile(path, database({namedItem(1, "SECTION", "Midship"), namedItem(2, "BHA", "Bulkhead 5"),
                              namedItem(3, "DARIRIV", "Torsion"), namedItem(4, "SECTION", "Aft")}));
    return path.string();
  }

  static std::vector<std::pair<std::string, int>> pairs(const std::vector<MHyperShared::ModelListEntry>& entries)
  {
    std::vector<std::pair<std::string, int>> out;
    for (const MHyperShared::ModelListEntry& e : entries)
      out.emplace_back(e.Text, e.Item);
    return out;
  }
};

TEST_F(ModelLists, EachKindFilterListsItsItemsWithTheirNumbers)
{
  using List = std::vector<std::pair<std::string, int>>;
  const std::string path = mixedDatabase();
  std::vector<std::string> statuses;
  MHyperShared::SetChangeHandler([&] { statuses.push_back(MHyperShared::mainWindow().Status); });
  EXPECT_EQ(pairs(MHyperShared::FillModelList(path, MHyperShared::AllItems)),
            (List{{"Midship", 1}, {"Bulkhead 5 (bulkhead)", 2}, {"Torsion (torsion)", 3}, {"Aft", 4}}));
  MHyperShared::SetChangeHandler(nullptr);
  EXPECT_EQ(statuses, (std::vector<std::string>{"Extracting names from " + path + "...", ""}));
  EXPECT_EQ(pairs(MHyperShared::FillModelList(path, 0)), (List{{"Midship", 1}, {"Aft", 4}}));
  EXPECT_EQ(pairs(MHyperShared::FillModelList(path, 1)), (List{{"Bulkhead 5", 2}}));
  EXPECT_EQ(pairs(MHyperShared::FillModelList(path, 2)), (List{{"Torsion", 3}})) << "no suffix for one kind";
  EXPECT_TRUE(MHyperShared::FillModelList((myWindows / "none.ke2").string(), MHyperShared::AllItems).empty());
  EXPECT_EQ(MHyperShared::mainWindow().Status, "");
}

TEST(DockedWindows, PlacedAtTheRightOrTheChooserAndBelowItUnlessTaggedZero)
{
  using MHyperShared::FormBounds;
  const FormBounds chooser{700, 0, 200, 40};
  const FormBounds form{5, 7, 300, 120};
  struct Case
  {
    std::string tag;
    bool atRight;
    FormBounds placed;
  };
  const Case cases[] = {
      {"", false, {700, 0, 300, 500}},     // an empty tag reads 0: at the top
      {"0", true, {600, 0, 300, 500}},     // against the right side
      {"1", false, {700, 40, 300, 460}},   // under the chooser
      {"-1", true, {600, 40, 300, 460}},
      {"Cancel", false, {700, 0, 300, 500}}, // a text that is no number reads 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(MHyperShared::PositionForm(form, c.tag, c.atRight, 900, 500, chooser), c.placed) << '"' << c.tag << '"';
}

std::string materialNamed(int n)
{
  return "Mat" + std::to_string(n);
}

TEST(ProfileTexts, ShortTextsOfEveryType)
{
  struct Case
  {
    ScantlingRecord scantling;
    bool dash, whole, withoutLetter;
    std::string text;
  };
  const Case cases[] = {
      {{2, 180.0f, 9.6f, 0, 0}, false, false, false, "B 180.0\u00D79.6"},
      {{2, 180.0f, 9.6f, 0, 0}, true, true, false, "B-180\u00D710"}, // whole numbers round
      {{1, 200.0f, 12.0f, 0, 0}, false, false, false, "F 200.0\u00D712.0"},
      {{4, 300.0f, 12.0f, 100.0f, 15.0f}, false, false, false, "T 300.0\u00D712.0 100.0\u00D715.0"},
      {{3, 250.0f, 10.5f, 90.0f, 16.25f}, true, false, false, "A-250.0\u00D710.5-90.0\u00D716.25"},
      {{3, 250.0f, 10.0f, 90.0f, 16.0f}, true, true, true, "250\u00D710-90\u00D716"},
      {{6, 800.0f, 12.0f, 0, 0}, true, true, false, "P800\u00D712"}, // no separator after P
      {{20, 500.0f, 11.0f, 0, 0}, false, false, false, "500.0\u00D711.0"},
      {{0, 200.0f, 12.0f, 0, 0}, false, false, false, " no scantling"},
      {{5, 200.0f, 12.0f, 0, 0}, true, true, false, " null"},
      {{100, 0.0f, -1.0f, 0, 0}, false, false, false, "(def) (pan)"},
      {{100, 2.0f, 14.4f, 0, 0}, false, false, false, "Mat2 14"},
      {{100, 3.0f, 15.5f, 0, 0}, true, true, true, "Mat3 16"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MHyperShared::ProfileToText(c.scantling, materialNamed, c.dash, c.whole, c.withoutLetter), c.text)
        << "type " << c.scantling.Type;
}

// A plate line names its material as the ship's basic data does.
TEST(ProfileTexts, PlateMaterialFromTheShipsBasicData)
{
  BsdRecord bsd;
  bsd.SdN[9] = 2;
  bsd.MaterialIndexes[2] = 2.0f;
  bsd.MatProps[2][1] = 315.0f;
  const std::string name = FiBSD2000::GetMaterialName(2, bsd);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(MHyperShared::ProfileToText({100, 2.0f, 14.4f, 0, 0}, bsd), name + " 14");
  EXPECT_EQ(MHyperShared::ProfileToText({100, 0.0f, 14.4f, 0, 0}, bsd), "(def) 14"); // the default material
}

TEST(ProfileTexts, TypeNamesFromTheCatalogue)
{
  const std::pair<int, const char*> names[] = {{0, "no scantling"}, {1, "flat"},  {2, "bulb"},
                                               {3, "angle"},        {4, "t-bar"}, {5, "null"},
                                               {6, "Primary supporting member"},  {20, "Corrugation"},
                                               {7, "Unknown"},      {100, "Unknown"}, {-1, "Unknown"}};
  for (const auto& [type, name] : names)
    EXPECT_EQ(MHyperShared::ProfileTypeName(type), name) << type;
}

TEST(ProfileTexts, ShipStateAndSymmetryTextsNameTheirCodesAndUnknownOutside)
{
  const std::vector<std::pair<std::int32_t, std::string>> states{
      {1, "Project"}, {2, "As Built"}, {3, "Survey"}, {0, "Unknown"}, {4, "Unknown"}, {-1, "Unknown"}};
  for (const auto& [state, text] : states)
    EXPECT_EQ(MHyperShared::ShipStateText(state), text) << state;
  const std::vector<std::pair<std::int32_t, std::string>> symmetries{
      {0, "Half section"}, {1, "Full section"}, {2, "Thin walled structure"}, {3, "Unknown"}, {-1, "Unknown"}};
  for (const auto& [symmetry, text] : symmetries)
    EXPECT_EQ(MHyperShared::SymmetryText(symmetry), text) << symmetry;
}

// One panel whose special span zones run between stiffeners at S = 1, 2, 3
// and 4 m.
class PanelSpans : public ::testing::Test
{
protected:
  void SetUp() override
  {
    PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
    panel.SpanS = 2.0f;
    panel.SpanL = 9.0f;
    StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
    for (int k = 1; k <= 4; ++k)
      SuiteList::append(group.Nstiff, group.Stiffeners).Calc.S = static_cast<float>(k);
    zone(1, 4, 0.0f, 0.0f);  // no span of its own: passed over
    zone(1, 3, 2.5f, 0.0f);  // SpanS only
    zone(2, 4, 3.0f, 4.0f);  // SpanL wins
    zone(3, 4, 0.0f, 5.0f);  // SpanL without SpanS
    zone(4, 4, 6.0f, 0.0005f); // SpanL nearly zero
  }

  void zone(std::int16_t first, std::int16_t last, float spanS, float spanL)
  {
    PanelRecord& panel = section.Panels[1];
    SpecialSpanRecord& z = SuiteList::append(panel.NSpan, panel.Spans);
    z.Igrp1 = z.Igrp2 = 1;
    z.Istf1 = first;
    z.Istf2 = last;
    z.SpanS = spanS;
    z.SpanL = spanL;
  }

  SectionRecord section;
};

TEST_F(PanelSpans, TheFirstZoneWithASpanHoldingThePositionGivesIt)
{
  struct Case
  {
    float s;
    float span;
    float offset; // SpanS less the reference 0.5
  };
  const Case cases[] = {
      {1.5f, 2.5f, 2.0f},  // second zone
      {2.5f, 2.5f, 2.0f},  // the second zone comes before the third
      {3.0005f, 2.5f, 2.0f}, // just past the second zone's end, within the tolerance
      {3.01f, 4.0f, 2.5f},  // third zone: its SpanL, but its SpanS for the offset
      {0.5f, 2.0f, 1.5f},  // outside every zone: the panel's SpanS, never its SpanL
      {10.0f, 2.0f, 1.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(MHyperShared::GetSpanAt(section, 1, c.s), c.span) << c.s;
    EXPECT_FLOAT_EQ(MHyperShared::GetSpanOffsetAt(section, 1, c.s, 0.5f), c.offset) << c.s;
  }
}

TEST_F(PanelSpans, ZonesWithoutTheirOwnSpanAreSkippedAndANearlyZeroSpanLFallsBack)
{
  // At 4 m, with the third zone moved away, the zone with SpanL 5 and no
  // SpanS comes first; the offset passes over it to the last zone.
  section.Panels[1].Spans[3].Istf1 = 1;
  section.Panels[1].Spans[3].Istf2 = 1;
  EXPECT_FLOAT_EQ(MHyperShared::GetSpanAt(section, 1, 4.0f), 5.0f);
  EXPECT_FLOAT_EQ(MHyperShared::GetSpanOffsetAt(section, 1, 4.0f, 1.0f), 5.0f) << "SpanS 6 of the last zone less 1";
  section.Panels[1].Spans[4].Istf1 = 1; // the SpanL-only zone gone: the last zone
  section.Panels[1].Spans[4].Istf2 = 1;
  EXPECT_FLOAT_EQ(MHyperShared::GetSpanAt(section, 1, 4.0f), 6.0f) << "its SpanL 0.0005 counts as zero";
}

TEST_F(PanelSpans, APanelThatDoesNotExistIsRefused)
{
  EXPECT_THROW(MHyperShared::GetSpanAt(section, 2, 1.0f), TextException);
  EXPECT_THROW(MHyperShared::GetSpanOffsetAt(section, 0, 1.0f, 0.0f), TextException);
}
} // namespace
