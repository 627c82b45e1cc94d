// The words of the basic ship data's codes and the record's state: each code
// names its own catalogue text, any other code the fallback text.

#include "BsdRecord.h"
#include "FiBSD2000.h"
#include "SuiteProgram.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// Military mode for the lifetime of a scope.
struct MilitaryScope
{
  // The mode is a field of the program state that SuiteProgram::state() hands to every caller, so
  // a test that left it on would change the service texts of the tests after it.
  MilitaryScope() { SuiteProgram::state().MilitaryMode = true; }
  // Sets false, not the value found before, so of two nested scopes the inner one would already
  // end the mode.
  ~MilitaryScope() { SuiteProgram::state().MilitaryMode = false; }
};
} // namespace

TEST(BsdLookups, EachCodeGivesItsCatalogueText)
{
  using Lookup = std::function<std::string(int)>;
  // Rows come in pairs of a code inside the list and one outside it. The fallback differs by
  // lookup: 1002 for services, but 355 for material types, 650 for zones, 200 for well types and
  // 156 for well rows.
  const struct
  {
    const char* name;
    Lookup lookup;
    int code;
    int text;
  } cases[] = {
      {"service", FiBSD2000::GetServiceText, 1, 501},
      {"service", FiBSD2000::GetServiceText, 21, 521},
      {"service", FiBSD2000::GetServiceText, 0, 1002},
      {"service", FiBSD2000::GetServiceText, 22, 1002},
      {"navigation", FiBSD2000::GetNavigationText, 1, 411},
      {"navigation", FiBSD2000::GetNavigationText, 5, 415},
      {"navigation", FiBSD2000::GetNavigationText, 6, 1002},
      {"operating area", FiBSD2000::GetOperatingAreaText, 3, 453},
      {"operating area", FiBSD2000::GetOperatingAreaText, 4, 1002},
      {"bulb standard", FiBSD2000::GetBulbStandardText, 1, 601},
      {"bulb standard", FiBSD2000::GetBulbStandardText, 0, 1002},
      {"hull material", FiBSD2000::GetHullMaterialText, 2, 302},
      {"hull material", FiBSD2000::GetHullMaterialText, 3, 1002},
      {"material type", FiBSD2000::GetMaterialTypeText, 0, 350},
      {"material type", FiBSD2000::GetMaterialTypeText, 4, 354},
      {"material type", FiBSD2000::GetMaterialTypeText, 5, 355},
      {"material type", FiBSD2000::GetMaterialTypeText, -1, 355},
      {"behaviour", FiBSD2000::GetBehaviourCodeText, 0, 550},
      {"behaviour", FiBSD2000::GetBehaviourCodeText, 2, 552},
      {"behaviour", FiBSD2000::GetBehaviourCodeText, 3, 1002},
      {"zone", FiBSD2000::GetMaterialZoneText, 3, 653},
      {"zone", FiBSD2000::GetMaterialZoneText, 4, 650},
      {"well type", FiBSD2000::GetWellTypeText, 2, 202},
      {"well type", FiBSD2000::GetWellTypeText, 3, 200},
      {"well row", FiBSD2000::GetWellRowText, 1, 151},
      {"well row", FiBSD2000::GetWellRowText, 5, 155},
      {"well row", FiBSD2000::GetWellRowText, 6, 156},
  };
  for (const auto& c : cases) {
    // Both sides take their words from the catalogue, so the row pins the step from code to text
    // number, such as service 21 to 521, and not the wording.
    const std::string expected = FiBSD2000::GetBsdText(c.text);
    EXPECT_EQ(c.lookup(c.code), expected) << c.name << " " << c.code;
    // A missing text would give the same placeholder on both sides and pass the comparison above.
    // rfind with position 0 looks at the start only.
    EXPECT_EQ(expected.rfind("Bsd #", 0), std::string::npos) << "text " << c.text << " is missing";
  }
  EXPECT_EQ(FiBSD2000::GetRuleEditionText(), FiBSD2000::GetBsdText(5000));
  // The rows compare by number, so two services sharing the same words would go unnoticed without
  // this.
  EXPECT_NE(FiBSD2000::GetServiceText(7), FiBSD2000::GetServiceText(8));
}

TEST(BsdLookups, AMissingTextIsNamedByItsNumber)
{
  EXPECT_EQ(FiBSD2000::GetBsdText(4321), "Bsd #4321");
  EXPECT_EQ(FiBSD2000::GetBsdText(-2), "Bsd #-2");
}

TEST(BsdLookups, InMilitaryModeOnlyTheTwoMilitaryServicesHaveNames)
{
  // Needs its name: an unnamed object would be destroyed at the end of this line, before the
  // lookups run.
  const MilitaryScope military;
  EXPECT_EQ(FiBSD2000::GetServiceText(5), "MIL Combat Ship");
  EXPECT_EQ(FiBSD2000::GetServiceText(19), "MIL Auxiliary Ship");
  // Service 1 has text 501 outside this mode. Here it is empty, and so is 30, which does not get
  // the fallback text 1002 either.
  EXPECT_EQ(FiBSD2000::GetServiceText(1), "");
  EXPECT_EQ(FiBSD2000::GetServiceText(30), "");
}

TEST(BsdLookups, BulkNotationsAndBehaviours)
{
  EXPECT_EQ(FiBSD2000::GetBulkNotationText(1), "BC-B");
  EXPECT_EQ(FiBSD2000::GetBulkNotationText(2), "BC-C");
  EXPECT_EQ(FiBSD2000::GetBulkNotationText(0), "BC-A");
  EXPECT_EQ(FiBSD2000::GetBulkNotationText(7), "BC-A");
  BsdRecord bsd;
  // Slot and code differ on purpose: slot 1 holds code 2 and gives text 552. A lookup that took
  // the slot number for the code would give 551.
  bsd.ShipBehaviours[1] = 2;
  bsd.ShipBehaviours[2] = 1;
  EXPECT_EQ(FiBSD2000::GetBehaviourText(1, bsd), FiBSD2000::GetBsdText(552));
  EXPECT_EQ(FiBSD2000::GetBehaviourText(2, bsd), FiBSD2000::GetBsdText(551));
}

TEST(BsdLookups, AMaterialIsNamedByItsKindAndYieldStress)
{
  BsdRecord bsd;
  // The kind chooses the words around the yield stress, which is padded to three digits but not
  // cut: 35 becomes "035" and 1234 stays whole. Kinds 3 and 4 share the first word and differ in
  // the last.
  const struct
  {
    int n;
    float type;
    float yield;
    std::string name;
  } cases[] = {
      {1, 3.0f, 100.0f, FiBSD2000::GetBsdText(253) + "100" + FiBSD2000::GetBsdText(255)},
      {1, 3.0f, 35.0f, FiBSD2000::GetBsdText(253) + "035" + FiBSD2000::GetBsdText(255)},
      {2, 4.0f, 235.0f, FiBSD2000::GetBsdText(253) + "235" + FiBSD2000::GetBsdText(256)},
      {3, 2.0f, 315.0f, FiBSD2000::GetBsdText(252) + "315"},
      {6, 1.0f, 355.0f, FiBSD2000::GetBsdText(254) + "355"},
      {4, 0.0f, 1234.0f, FiBSD2000::GetBsdText(254) + "1234"},
  };
  for (const auto& c : cases) {
    // The rows share one record, so the second row replaces the values the first one left for
    // material 1.
    bsd.MaterialIndexes[static_cast<std::size_t>(c.n)] = c.type;
    bsd.MatProps[static_cast<std::size_t>(c.n)][1] = c.yield;
    EXPECT_EQ(FiBSD2000::GetMaterialName(c.n, bsd), c.name) << c.n;
  }
  // Number 0 has a text of its own, apart from the one that 7 and -1 share.
  EXPECT_EQ(FiBSD2000::GetMaterialName(0, bsd), FiBSD2000::GetBsdText(250));
  EXPECT_EQ(FiBSD2000::GetMaterialName(7, bsd), FiBSD2000::GetBsdText(251));
  EXPECT_EQ(FiBSD2000::GetMaterialName(-1, bsd), FiBSD2000::GetBsdText(251));
}

TEST(BsdLookups, TheShipsKindAndCompleteness)
{
  BsdRecord bsd;
  // The limit itself is outside: 64.9 is short, 65 is not.
  bsd.Sd[1] = 64.9f;
  EXPECT_TRUE(FiBSD2000::IsShortShip(bsd));
  bsd.Sd[1] = 65.0f;
  EXPECT_FALSE(FiBSD2000::IsShortShip(bsd));

  // A split hopper dredger, 13, counts as a dredger too; 11 and 14 are the neighbours on either
  // side.
  const struct
  {
    std::int16_t service;
    bool dredger;
    bool split;
  } services[] = {{11, false, false}, {12, true, false}, {13, true, true}, {14, false, false}};
  for (const auto& s : services) {
    bsd.SdN[1] = s.service;
    EXPECT_EQ(FiBSD2000::IsDredger(bsd), s.dredger) << s.service;
    EXPECT_EQ(FiBSD2000::IsSplitHopperDredger(bsd), s.split) << s.service;
  }

  // Sd[1] still holds the 65 set above, which the completeness check needs as well.
  bsd.Sd[2] = 32.0f;
  bsd.Sd[3] = 20.0f;
  bsd.Sd[9] = 0.8f;
  EXPECT_TRUE(FiBSD2000::IsBsdComplete(bsd));
  for (const std::size_t k : {1u, 2u, 3u, 9u}) {
    // A fresh copy for each pass, so that just one value is missing. Zeroing the shared record
    // would let the first gap hide the other three.
    BsdRecord missing = bsd;
    missing.Sd[k] = 0.0f;
    EXPECT_FALSE(FiBSD2000::IsBsdComplete(missing)) << k;
  }
}
