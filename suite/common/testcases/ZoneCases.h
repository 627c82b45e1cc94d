#pragma once
// The material zone cases that every program reading a section must decide
// alike, each an edit of the example's item 1 (the bulk carrier's midship
// section: moulded depth 20 m, deck and bottom zones 6 m, materials 1 Steel
// 315, 2 Steel 355 and 3 Steel 235 in the basic ship data). The section's
// zone materials are made 1 (neutral), 2 (deck) and 3 (bottom), so that
// every zone has a material of its own.
//
// Most cases set a zone's limit against the starboard side shell's third
// strake (panel 2, placed by Z from 7.3 m up to 14.96 m, or from 6 m when
// the bottom zone is tried), given no material of its own, so that its top
// or its bottom stands at the limit: `reach` is how far it passes the limit
// into the zone (negative: short of it). The limit moves rather than the
// strake because the file keeps a strake's width to the millimetre and a
// zone's depth to seven digits. The strake takes the zone's material only
// when it passes the limit by more than 1 mm.

#include "FIke2.h"
#include "SectionRecord.h"

#include <string>
#include <vector>

namespace ZoneCases {

inline constexpr int SidePanel = 2, DeckPanel = 4, BottomPanel = 1;
inline constexpr std::int16_t Neutral = 1, Deck = 2, Bottom = 3;

struct Case
{
  std::string what;
  enum Kind { TopAtDeckLimit, BottomAtBottomLimit, DeckStrake, BottomStrake } kind;
  float reach = 0.0f;         // metres beyond the limit, into the zone
  bool zonesOfNoHeight = false;
  std::int16_t expected = 0;  // the zone's material
  int panel = SidePanel;      // the strake that takes it
  int strake = 3;
};

inline std::vector<Case> cases()
{
  std::vector<Case> all;
  const struct
  {
    const char* what;
    float reach;
    std::int16_t zoneMaterial;
  } reaches[] = {{"10 mm short of", -0.010f, Neutral}, {"1 mm short of", -0.001f, Neutral}, {"at", 0.0f, Neutral},
                 {"0.5 mm beyond", 0.0005f, Neutral}, {"1 mm beyond, the tolerance itself", 0.001f, Neutral},
                 {"1.5 mm beyond", 0.0015f, Deck}, {"10 mm beyond", 0.010f, Deck}};
  for (const auto& r : reaches)
    all.push_back({std::string("top ") + r.what + " the deck zone's limit", Case::TopAtDeckLimit, r.reach, false, r.zoneMaterial});
  for (const auto& r : reaches)
    all.push_back({std::string("bottom ") + r.what + " the bottom zone's limit", Case::BottomAtBottomLimit, r.reach, false,
                   r.zoneMaterial == Deck ? Bottom : Neutral});
  all.push_back({"deck strake in the deck zone", Case::DeckStrake, 0.0f, false, Deck, DeckPanel, 1});
  all.push_back({"bottom strake in the bottom zone", Case::BottomStrake, 0.0f, false, Bottom, BottomPanel, 1});
  all.push_back({"deck strake, zones of no height", Case::DeckStrake, 0.0f, true, Neutral, DeckPanel, 1});
  all.push_back({"bottom strake, zones of no height", Case::BottomStrake, 0.0f, true, Neutral, BottomPanel, 1});
  return all;
}

// Item 1 as read, edited for the case; with `material` the strake is given
// that material of its own instead of none.
inline void edit(SectionRecord& section, const Case& c, std::int16_t material = 0)
{
  section.Main.Mat = {0, Neutral, Deck, Bottom};
  if (c.zonesOfNoHeight)
    section.Main.Mext = {0.0f, 0.0f, 0.0f};
  std::vector<StrakeRecord>& side = section.Panels[SidePanel].Strakes;
  // Side shell strakes by Z: 0 to 2, 2 to 7.3, 7.3 to 14.96, 14.96 to 18,
  // 18 to 20; the deck zone's limit 20 - 6 = 14 m, the bottom zone's 6 m.
  switch (c.kind) {
  case Case::TopAtDeckLimit:
    // The strake's top at 14 m, the deck zone's limit at 14 m - reach.
    side[3].Wid = 14.0f - 7.3f;
    side[4].Wid = 18.0f - 14.0f;
    section.Main.Mext[1] = section.Main.SdX[1] - 14.0f + c.reach;
    break;
  case Case::BottomAtBottomLimit:
    // The strake's bottom at 6 m, the bottom zone's limit at 6 m + reach.
    side[2].Wid = 6.0f - 2.0f;
    side[3].Wid = 13.0f - 6.0f;
    side[4].Wid = 18.0f - 13.0f;
    section.Main.Mext[2] = 6.0f + c.reach;
    break;
  case Case::DeckStrake:
  case Case::BottomStrake:
    break;
  }
  section.Panels[std::size_t(c.panel)].Strakes[std::size_t(c.strake)].Material = material;
}

// Item 1 of `database` edited for the case and saved as its item 1; false
// when the file read back does not hold the edit as it was made.
inline bool saveEdited(const std::string& database, const Case& c, std::int16_t material = 0)
{
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(database, 1, section, true, quiet);
  edit(section, c, material);
  FIke2::SaveSection(database, section, 1, false);
  SectionRecord read;
  FIke2::ReadSection(database, 1, read, true, quiet);
  return read.Main.Mext == section.Main.Mext && read.Main.Mat == section.Main.Mat &&
         read.Panels[SidePanel].Strakes == section.Panels[SidePanel].Strakes &&
         read.Panels[std::size_t(c.panel)].Strakes == section.Panels[std::size_t(c.panel)].Strakes;
}

} // namespace ZoneCases
