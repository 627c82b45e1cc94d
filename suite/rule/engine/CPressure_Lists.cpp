/*
 * Builds, for the stiffeners of each panel, the list of pressure entries that act at their
 * calculation point. StiffenerPressureLists clears the old list, finds the stiffener's occurrence
 * and hands it to stiffenerEntries. There classify turns the position code into up to three
 * sources, appended in a fixed order: sea, compartments on both sides, deck load. SeaPressures,
 * CompartmentPressures and DeckLoadPressures supply the values, and PressureTypeNumber derives
 * each entry's type from its origin text, so the origin has to be set first.
 */
#include "CPressure.h"
#include "CPressureIndex.h"

#include "CLocalCriteria.h"
#include "CRuleKernel.h"

#include <algorithm>
#include <cctype>

namespace KespRule::CPressure {
namespace {
using namespace Index;

// What the position code of the point asks for.
struct Classification
{
  // The sea acts on the point, alone and against the compartment of one side.
  bool sea = false;
  bool pair = false; // the compartments on both sides, when they differ
  // The point lies on a deck: the sea is taken by its deck formulas and a deck load may be added.
  bool deck = false;
};

Classification classify(std::int32_t position, bool oneSideOpen)
{
  switch (position) {
  case 1: case 2: case 3: case 4: case 5:
    return {true, false, false};
  case 6: case 8:
    return {true, false, true};
  case 9:
    // Position 9 is the only code that depends on its surroundings: with an open side it takes the
    // sea, otherwise the two compartments.
    return oneSideOpen ? Classification{true, false, true} : Classification{false, true, true};
  case 7: case 10:
    return {false, true, true};
  case 11: case 12: case 13: case 15: case 21:
    return {false, true, false};
  default:
    return {};
  }
}

// Element 0 of a set is the static pressure and 1 to 8 are the slots; the origin is left for the
// caller to set.
void writeSet(PressureValues& values, const PressureSet& set)
{
  values.Static = set[0];
  for (std::size_t j = 1; j <= 8; ++j)
    values.Slots[j] = set[j];
}

PressureEntry compartmentEntry(const PressureValues& record, int draught, int compartment)
{
  PressureEntry entry;
  entry.Compartment = static_cast<std::int16_t>(compartment);
  entry.Draught = static_cast<std::int16_t>(draught);
  // A compartment's pressure does not differ between the two sets, so both receive the same
  // record.
  entry.Set1 = entry.Set2 = record;
  entry.Type = PressureTypeNumber(record.Origin);
  return entry;
}

bool loaded(int loadType)
{
  return loadType >= 1 && loadType <= 6;
}

const DeckLoadRecord* deckLoadOf(const PanelRecord& panel, std::int16_t index)
{
  // Index 0 is not a load. The index is held against both the panel's count and the real size of
  // the list, and null means no deck load.
  if (index < 1 || index > panel.NDeckL || at(index) >= panel.DeckLoads.size())
    return nullptr;
  return &panel.DeckLoads[at(index)];
}

// The entries of one stiffener's calculation point.
std::vector<PressureEntry> stiffenerEntries(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const PanelRecord& panel,
                                            const OccurrenceRecord& o)
{
  std::vector<PressureEntry> entries;
  EppCalcContext context;
  context.Kind = 2.0f;
  context.Position = o.Position;
  context.Right = o.RightComp;
  context.Left = o.LeftComp;
  context.DeckLoad = o.DeckLoad;
  context.LoadY = o.Y;
  context.LoadZ = o.Z;
  context.UY = o.TangentY[2];
  context.UZ = o.TangentZ[2];
  // Must run before LoadType and Draught are read below, since nothing else in this function sets
  // them.
  CLocalCriteria::SetSideData(context, section);
  const float y = context.LoadY, z = context.LoadZ, uY = context.UY, uZ = context.UZ;

  const DeckLoadRecord* load = deckLoadOf(panel, context.DeckLoad);
  // A side without a compartment counts as open. When a deck load is present, it counts only if
  // that load is cargo, so position 9 under an accommodation load (type 2, 3 or 4) takes the
  // compartments instead of the sea.
  bool oneSideOpen = context.Left == 0 || context.Right == 0;
  if (load != nullptr)
    oneSideOpen = oneSideOpen && IsCargoDeckLoad(*load);
  const Classification what = classify(context.Position, oneSideOpen);
  // Shared by the calls below, so the records of one call are turned into entries before the next
  // call is made.
  PressureRecords records;

  if (what.sea) {
    PressureEntry sea;
    sea.Draught = 1;
    PressureSet set1{}, set2{};
    // The sea's own entry is at draught 1, whatever draught the compartment next to it has.
    SeaPressures(1, y, z, what.deck, set1, set2, bsd, section, run);
    writeSet(sea.Set1, set1);
    writeSet(sea.Set2, set2);
    sea.Set2.Static = 0.0f;
    sea.Set1.Origin = "SEA";
    sea.Type = PressureTypeNumber(sea.Set1.Origin);
    entries.push_back(sea);

    // The compartment of one side acts against the sea: its pressure less the sea's.
    const std::size_t side = context.Right > 0 ? 1 : 2;
    // The right compartment goes first; the left one is used only when there is none on the right.
    const int compartment = side == 1 ? context.Right : context.Left;
    const int loadType = context.LoadType[side];
    if (loaded(loadType)) {
      const int d = context.Draught[side];
      // On a deck the values at draught 1 are subtracted as they are; elsewhere the sea is
      // computed again at the compartment's own draught.
      PressureSet s1 = set1, s2 = set2;
      if (!what.deck) {
        // Cleared because SeaPressures does not write every slot for a short ship, and values of
        // the first call would otherwise be subtracted.
        s1 = {};
        s2 = {};
        SeaPressures(d, y, z, false, s1, s2, bsd, section, run);
      }
      const int count = CompartmentPressures(run, records, true, true, false, bsd, section, compartment, d, loadType, y, z, uY, uZ);
      const bool shortShip = run.Options.PsfKind == 2;
      for (int k = 1; k <= count; ++k) {
        const PressureValues& R = records[at(k)];
        PressureEntry entry;
        entry.Draught = static_cast<std::int16_t>(d);
        // The difference may be negative: 20 inside against 35 from the sea gives -15.
        entry.Set1.Static = R.Static - s1[0];
        // The prefix decides the type number: an origin beginning with B becomes SEAB, number 2,
        // and one beginning with L becomes SEAL, number 3.
        entry.Set1.Origin = what.deck ? R.Origin : "SEA" + R.Origin;
        entry.Type = PressureTypeNumber(entry.Set1.Origin);
        for (std::size_t j = 1; j <= 8; ++j) {
          // With PsfKind 2 the slots stay those of the compartment alone, while the static part
          // above is still reduced by the sea's.
          entry.Set1.Slots[j] = shortShip ? R.Slots[j] : R.Slots[j] - s1[j];
          entry.Set2.Slots[j] = shortShip ? R.Slots[j] : R.Slots[j] - s2[j];
        }
        entries.push_back(entry);
      }
    }
  }

  // The same compartment on both sides gives no entries here.
  if (what.pair && context.Left != context.Right) {
    const bool dry = CRuleKernel::IsDryOnBothSides(context.LoadType[1], context.LoadType[2]);
    for (std::size_t side = 1; side <= 2; ++side) {
      const int loadType = context.LoadType[side];
      if (!loaded(loadType))
        continue;
      const int compartment = side == 1 ? context.Right : context.Left;
      const int d = context.Draught[side];
      const int count = CompartmentPressures(run, records, true, true, false, bsd, section, compartment, d, loadType, y, z, uY, uZ);
      for (int k = 1; k <= count; ++k)
        entries.push_back(compartmentEntry(records[at(k)], d, compartment));
      // Between two dry sides, away from decks, a second call with the other flags adds further
      // entries for the same compartment.
      if (compartment >= 1 && dry && !what.deck) {
        const int flooded = CompartmentPressures(run, records, false, false, true, bsd, section, compartment, d, loadType, y, z, uY, uZ);
        for (int k = 1; k <= flooded; ++k)
          entries.push_back(compartmentEntry(records[at(k)], d, compartment));
      }
    }
  }

  // Comes after the other sources, so a deck load's entry is the last of the list.
  if (what.deck && load != nullptr) {
    PressureEntry entry;
    entry.Draught = 1;
    DeckLoadPressures(y, z, bsd, entry.Set1, section, *load, run);
    entry.Type = PressureTypeNumber(entry.Set1.Origin);
    entries.push_back(entry);
  }
  return entries;
}
} // namespace

std::int32_t PressureTypeNumber(const std::string& origin)
{
  // Only the first four letters count, in either case: Wheel becomes WHEE, number 10. SEA has
  // three letters and so matches only an origin that is exactly that, and a text outside the table
  // gives 0.
  std::string key = origin.substr(0, 4);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  static const std::pair<const char*, std::int32_t> types[] = {{"SEA", 1},  {"SEAB", 2}, {"SEAL", 3}, {"BULK", 4},
                                                                {"FLOO", 6}, {"UNIC", 7}, {"ACCD", 8}, {"WHEE", 10}};
  for (const auto& [text, number] : types)
    if (key == text)
      return number;
  return 0;
}

void StiffenerPressureLists(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run)
{
  for (int p = 1; p <= section.NPanels && at(p) < section.Panels.size(); ++p) {
    if (at(p) >= run.PanelResults.size() || at(p) >= run.Occurrences.size())
      continue;
    const OccurrenceList& occurrences = run.Occurrences[at(p)];
    std::vector<StiffResult>& stiffeners = run.PanelResults[at(p)].Stiffeners;
    for (std::size_t i = 1; i < stiffeners.size(); ++i) {
      // A list from an earlier run never stands for this one.
      stiffeners[i].Pressures.clear();
      stiffeners[i].PressureCount = 0;
      const int occurrence = stiffeners[i].Occur;
      // A stiffener without a valid occurrence keeps the list just emptied, with count 0.
      if (occurrence < 1 || at(occurrence) >= occurrences.size())
        continue;
      std::vector<PressureEntry> entries = stiffenerEntries(bsd, section, run, section.Panels[at(p)], occurrences[at(occurrence)]);
      if (entries.empty())
        continue;
      StiffResult& result = stiffeners[i];
      result.PressureCount = static_cast<std::int16_t>(entries.size());
      // A blank entry fills index 0 so that the real ones run from 1 to PressureCount: three
      // entries give a count of 3 and a vector of size 4.
      result.Pressures.assign(1, PressureEntry{});
      result.Pressures.insert(result.Pressures.end(), entries.begin(), entries.end());
    }
  }
}

} // namespace KespRule::CPressure
