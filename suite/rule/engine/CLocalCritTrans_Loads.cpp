// The load entries of a transverse stiffener: the sea and the compartment on
// either side, for every applicable pressure kind, load case and variant.

#include "CLocalCritTrans.h"

#include "CPressure.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "GrKesp_Geometry.h"

#include <algorithm>

namespace KespRule::CLocalCritTrans {
namespace {
// Compartment 0 means none, and it gives null just like a number past the end of the list.
const CompartmentRecord* compartmentAt(const SectionRecord& section, int c)
{
  return c >= 1 && c < static_cast<int>(section.Compartments.size()) ? &section.Compartments[static_cast<std::size_t>(c)] : nullptr;
}

// A missing compartment falls back to draught 1.
int draughtOf(const CompartmentRecord* compartment) { return compartment && compartment->MainDest == 1 ? 2 : 1; }

// Element 0 of the pressure set is the static part and 1 to 8 are the wave slots numbered by
// slotOf. The second set is required by the call but not used here.
PressureValues seaValues(int draught, float y, float z, bool deck, const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run)
{
  CPressure::PressureSet set1{}, set2{};
  CPressure::SeaPressures(draught, y, z, deck, set1, set2, bsd, section, run);
  PressureValues values;
  values.Static = set1[0];
  for (std::size_t i = 1; i <= 8; ++i)
    values.Slots[i] = set1[i];
  values.Origin = "SEA";
  return values;
}

// One load part's working state: the entries of every span, numbered by one
// counter, and what the single-span requirement and the beam need.
class LoadWork
{
public:
  // Holds references to the caller's objects, so it must not outlive the load function that
  // creates it. The working lists are its own and reach the result through store.
  LoadWork(const RunOptions& options, TransCritData& data, std::vector<BeamPoint>& points, TY_TransverseBeam& beam, const BsdRecord& bsd,
           const SectionRecord& section, RuleRunResults& run, TransResult& result, const OccurrenceList& occurrences, int panel)
      : options(options), data(data), points(points), beam(beam), bsd(bsd), section(section), run(run), result(result),
        occurrences(occurrences), panel(panel)
  {
    // The list grows with the entries: a stiffener may meet any number of
    // load combinations.
    work.assign(static_cast<std::size_t>(std::max<int>(result.SpanCount, 1)) + 1, std::vector<TransLoadResult>(1));
    // Numbering goes on after the entries already stored, so outer and inner loads can be run one
    // after the other on the same result. With 6 entries present the next one is 7, and slots 1 to
    // 6 of the working lists stay blank.
    n = result.Spans.size() > 1 ? result.Spans[1].EntryCount : 0;
  }

  // A choice of 0 admits every load case; any other value admits that one alone.
  bool caseUsed(int lc) const { return options.LoadCaseChoice == 0 || options.LoadCaseChoice == lc; }

  // The result is indexed by variant first and load case second, the reverse of the argument order
  // of slotOf.
  LoadCaseMatrix matrix(int kind) const
  {
    LoadCaseMatrix m{};
    CRuleShared::SelectLoadCases(static_cast<std::int16_t>(kind), section.Main.SymFlag, options.PsfKind, 0, m);
    return m;
  }

  // A new entry numbered in every span; returns its number.
  int open(int lc, int v, const std::string& kind)
  {
    // The counter is shared by all spans, so entry n means the same load combination in each of
    // them. Both single and multi write to the current n and must be preceded by this call.
    ++n;
    for (auto& list : work)
      if (static_cast<int>(list.size()) <= n)
        list.resize(static_cast<std::size_t>(n) + 1);
    // Load case, variant and kind are noted in span 1 only; store copies them to the others.
    TransLoadResult& entry = work[1][static_cast<std::size_t>(n)];
    if (options.PsfKind == 1) {
      entry.LoadCase = static_cast<std::int16_t>(lc);
      entry.Variant = static_cast<std::int16_t>(v);
    }
    entry.Kind = kind;
    return n;
  }

  // The single span's requirements from the pressures at its three points.
  void single(const OneBased<float, 3>& pS, const OneBased<float, 3>& pW, bool flooding, int lc)
  {
    // Fills entry n of span 1 from the rule formulas instead of a beam solution. Bracket
    // coefficients, load types and net data must already be in the working record.
    TransLoadResult& entry = work[1][static_cast<std::size_t>(n)];
    // The pressures at the middle point are the ones recorded for the entry, though all three
    // points go into the calculation.
    entry.Points[1][3] = pS[3];
    entry.Points[1][4] = pW[3];
    ::EppRecord element;
    element.YieldStress = data.ReH;
    element.PanelType = data.Position;
    // The leading 0 fills the unused slot; right comes before left, as elsewhere.
    element.Compartment = {0, data.RightComp, data.LeftComp};
    element.LoadType = {0, data.LoadType[1], data.LoadType[2]};
    element.Spacing = data.Spacing;
    element.Span = data.Span;
    element.EquivalentYield = data.Ry;
    element.Kind = data.BeamModel;
    element.Material = data.Material;
    element.Factor1 = data.ModulusCoefficient;
    element.Factor2 = data.ShearCoefficient;
    // The minimum-modulus heights are left 0: the coefficient c0 is 0.75.
    const OneBased<float, 3> pointZ = {0.0f, points[1].Z, points[2].Z, points[3].Z};
    float W = 0.0f, A = 0.0f, Wmin = 0.0f, W0 = 0.0f;
    CRuleShared::ComputeTransverseSpanData(pS, pW, element, pointZ, run.Global.Psf, bsd, flooding ? 1 : 0, W, A, section.Main.SectX, lc, Wmin,
                                           W0);
    // These are stored without the end connection factor, which SelectGoverningResults applies to
    // the governing entry.
    entry.Required[1] = W;
    entry.Minimum[1] = Wmin;
    entry.LoadRequired[1] = W0;
    entry.RequiredShear[1] = A;
  }

  // The continuous beam for the entry on the points `on`, then the pressures
  // where each span's moment is largest, from `at` (y, z, unit vector, the
  // span's end point).
  template <class At>
  void multi(const std::vector<BeamPoint>& on, int compartment, int side, int kind, int slot, bool seaOn, bool compartmentOn, bool flooding,
             At at)
  {
    if (!SolveContinuousBeam(on, beam, compartment, side, kind, slot, n, work, run.Global.Psf, seaOn, compartmentOn, flooding,
                             data.Spacing)) {
      // The flag is not cleared again: one failed combination makes the load function return
      // false, while the remaining combinations are still tried.
      beamFailed = true;
      return;
    }
    const PanelRecord& record = section.Panels[static_cast<std::size_t>(panel)];
    for (int s = 1; s <= result.SpanCount && s < static_cast<int>(work.size()); ++s) {
      const TransSpanResult& span = result.Spans[static_cast<std::size_t>(s)];
      TransLoadResult& entry = work[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)];
      // A span without a valid start occurrence keeps its moments but gets no pressures at the
      // largest moment.
      const int start = span.StartOccurrence;
      if (start < 1 || start >= static_cast<int>(occurrences.size()))
        continue;
      // The place differs by span and by entry, so the pressures there cannot be taken from the
      // prepared points and have to be evaluated afresh.
      const float abscissa = occurrences[static_cast<std::size_t>(start)].RealS + entry.MaxPosition * span.Length;
      float y = 0.0f, z = 0.0f, uY = 0.0f, uZ = 0.0f;
      if (!GrKesp::SToYZ(record, abscissa, y, z, nullptr, 0.001f))
        continue;
      GrKesp::UnitVector(record, y, z, abscissa, 1, uY, uZ, 1.0f);
      // Zero is the answer when the callback writes nothing, as it does for a span that does not
      // border the loaded compartment in the inner loads.
      float ps = 0.0f, pw = 0.0f;
      at(y, z, uY, uZ, on[static_cast<std::size_t>(s) + 1], ps, pw);
      entry.Points[3][3] = ps;
      entry.Points[3][4] = pw;
    }
  }

  // The working entries into the spans, after those already stored.
  void store()
  {
    // Appends to the result without touching entries stored earlier. It is called once at the end
    // of a load part, after all combinations have been opened.
    for (int s = 1; s <= result.SpanCount && s < static_cast<int>(result.Spans.size()) && s < static_cast<int>(work.size()); ++s) {
      TransSpanResult& span = result.Spans[static_cast<std::size_t>(s)];
      const int kept = span.EntryCount;
      // Sized by the shared counter, so every span ends up with the same number of entries. With 6
      // kept and n at 10, entries 7 to 10 are added.
      span.Entries.resize(static_cast<std::size_t>(n) + 1);
      for (int e = kept + 1; e <= n; ++e) {
        TransLoadResult entry = work[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
        const TransLoadResult& first = work[1][static_cast<std::size_t>(e)];
        // The labels exist in span 1 only, so they are copied over whatever the span's own entry
        // holds.
        entry.LoadCase = first.LoadCase;
        entry.Variant = first.Variant;
        entry.Kind = first.Kind;
        span.Entries[static_cast<std::size_t>(e)] = entry;
      }
      span.EntryCount = static_cast<std::int16_t>(n);
    }
  }

  // The compartment's values at every point; returns the pressure kinds of
  // point 1 (at most 2).
  int compartmentValues(std::vector<BeamPoint>& at, int c, int draught, int loadType, bool flooding)
  {
    // Overwrites the compartment pressures of the points, so the values of one compartment,
    // draught or flooding state must be used before the next call replaces them.
    int kinds = 0;
    for (std::size_t i = 1; i < at.size(); ++i) {
      CPressure::PressureRecords records{};
      // The flags switch the two parts of the intact condition on together, or the flooding part
      // instead of them.
      const int count = CPressure::CompartmentPressures(run, records, !flooding, !flooding, flooding, bsd, section, c, draught, loadType,
                                                        at[i].Y, at[i].Z, at[i].UY, at[i].UZ);
      at[i].Compartment[1] = records[1];
      at[i].Compartment[2] = records[2];
      // Point 1 decides how many kinds are evaluated, for all points alike. The limit of 2 is what
      // a BeamPoint can hold.
      if (i == 1)
        kinds = std::min(count, 2);
    }
    return kinds;
  }

  const RunOptions& options;
  TransCritData& data;
  std::vector<BeamPoint>& points;
  TY_TransverseBeam& beam;
  const BsdRecord& bsd;
  const SectionRecord& section;
  RuleRunResults& run;
  TransResult& result;
  const OccurrenceList& occurrences;
  int panel;
  // Indexed by span, then by entry, both from 1.
  std::vector<std::vector<TransLoadResult>> work;
  // Number of the entry being worked on, and after the last one the total to be stored.
  int n = 0;
  bool beamFailed = false;
};

// Two variants for each load case, numbered consecutively: case 1 gives slots 1 and 2, case 4 with
// variant 2 gives 2 × 4 + 2 - 2 = 8.
int slotOf(int lc, int v) { return 2 * lc + v - 2; }
} // namespace

// Adds the entries of the sea alone, then those of the compartment behind the plating with the sea
// deducted. Single spans go through the rule formulas and several spans through the beam, with the
// same loop over load cases and variants.
bool ComputeOuterLoads(const RunOptions& options, bool deck, TransCritData& data, std::vector<BeamPoint>& points, TY_TransverseBeam& beam,
                       const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, TransResult& result,
                       const OccurrenceList& occurrences, int panel)
{
  LoadWork w(options, data, points, beam, bsd, section, run, result, occurrences, panel);
  // 1 is right, 2 is left and 0 means no compartment, in which case the second part is passed
  // over. The left side wins if both are set.
  const int side = data.LeftComp != 0 ? 2 : data.RightComp != 0 ? 1 : 0;

  // The sea alone.
  for (std::size_t i = 1; i < points.size(); ++i)
    points[i].Sea = seaValues(1, points[i].Y, points[i].Z, deck, bsd, section, run);
  // Sea loads have their own table of valid combinations, kind 1; the compartment loads use kind
  // 2.
  const LoadCaseMatrix sea = w.matrix(1);
  for (int lc = 1; lc <= 4; ++lc) {
    if (!w.caseUsed(lc))
      continue;
    for (int v = 1; v <= 2; ++v) {
      if (!sea[static_cast<std::size_t>(v)][static_cast<std::size_t>(lc)])
        continue;
      const int slot = slotOf(lc, v);
      w.open(lc, v, "SEA");
      if (!result.MultiSpan) {
        OneBased<float, 3> pS{}, pW{};
        for (std::size_t i = 1; i <= 3; ++i) {
          pS[i] = points[i].Sea.Static;
          pW[i] = points[i].Sea.Slots[static_cast<std::size_t>(slot)];
        }
        w.single(pS, pW, false, lc);
      } else {
        // With the compartment switched off, its number and side have no effect and the sea keeps
        // its positive sign. The callback repeats the sea calculation at the place of the largest
        // moment, with the same draught and slot.
        w.multi(points, 0, side, 1, slot, true, false, false, [&](float y, float z, float, float, const BeamPoint&, float& ps, float& pw) {
          const PressureValues there = seaValues(1, y, z, deck, bsd, section, run);
          ps = there.Static;
          pw = there.Slots[static_cast<std::size_t>(slot)];
        });
      }
    }
  }

  // The compartment on the loaded side, net of the sea.
  if (side != 0) {
    const int c = side == 2 ? data.LeftComp : data.RightComp;
    const CompartmentRecord* compartment = compartmentAt(section, c);
    const int loadType = compartment ? compartment->VloaT : 0;
    const int draught = draughtOf(compartment);
    // Stored in the working record because the single-span calculation reads the load types from
    // there.
    data.LoadType[static_cast<std::size_t>(side)] = loadType;
    data.Draught[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(draught);
    // Other load types, including 0 for a missing compartment, add no entries in this part.
    if (loadType >= 1 && loadType <= 6) {
      std::vector<BeamPoint> other;
      int otherDraught = draught;
      if (!deck) {
        // The sea pressures still hold draught 1 from the first part. They are replaced so that
        // the sea deducted belongs to the same draught as the compartment load.
        for (std::size_t i = 1; i < points.size(); ++i)
          points[i].Sea = seaValues(draught, points[i].Y, points[i].Z, false, bsd, section, run);
        if (loadType == 5) {
          // A compartment of load type 5 can be needed at a second draught. Destination 1 normally
          // uses draught 2 and gets 1 here; destination 4 uses 1 and gets 2. Any other keeps its
          // own.
          otherDraught = compartment->MainDest == 1 ? 1 : compartment->MainDest == 4 ? 2 : draught;
          // A full copy, since the points at the second draught need the same geometry but their
          // own sea and compartment pressures.
          other = points;
          for (std::size_t i = 1; i < other.size(); ++i)
            other[i].Sea = seaValues(otherDraught, other[i].Y, other[i].Z, false, bsd, section, run);
        }
      }
      const int kinds = w.compartmentValues(points, c, draught, loadType, false);
      // The count returned is not needed: the kinds are taken from the first set, and this set is
      // indexed by the same kind number.
      if (!other.empty())
        w.compartmentValues(other, c, otherDraught, loadType, false);
      const LoadCaseMatrix matrix = w.matrix(2);
      for (int k = 1; k <= kinds; ++k) {
        const std::string origin = points[1].Compartment[static_cast<std::size_t>(k)].Origin;
        // The second draught applies to one origin per destination: bulk cargo for destination 1
        // and liquid for destination 4. The remaining kind of the same compartment keeps the first
        // set.
        const bool useOther = !other.empty() && ((compartment->MainDest == 1 && origin.find("BULK") != std::string::npos) ||
                                                 (compartment->MainDest == 4 && origin.find("LIQ") != std::string::npos));
        std::vector<BeamPoint>& at = useOther ? other : points;
        // Must match the chosen set, because the callback evaluates the pressures anew and would
        // otherwise mix two draughts in one entry.
        const int atDraught = useOther ? otherDraught : draught;
        for (int lc = 1; lc <= 4; ++lc) {
          if (!w.caseUsed(lc))
            continue;
          for (int v = 1; v <= 2; ++v) {
            if (!matrix[static_cast<std::size_t>(v)][static_cast<std::size_t>(lc)])
              continue;
            const int slot = slotOf(lc, v);
            const std::size_t sl = static_cast<std::size_t>(slot), kk = static_cast<std::size_t>(k);
            w.open(lc, v, deck ? origin : "SEA" + origin);
            if (!result.MultiSpan) {
              OneBased<float, 3> pS{}, pW{};
              for (std::size_t i = 1; i <= 3; ++i) {
                // Net pressure on the plating: 60 from inside and 25 from the sea leave 35.
                pS[i] = at[i].Compartment[kk].Static - at[i].Sea.Static;
                // The wave part of the sea is deducted only for safety factor kind 1. With 20
                // inside and 8 outside the result is 12 for that kind and 20 for others.
                pW[i] = at[i].Compartment[kk].Slots[sl] - (options.PsfKind == 1 ? at[i].Sea.Slots[sl] : 0.0f);
              }
              w.single(pS, pW, false, lc);
            } else {
              // The points, the side and the kind passed on must agree with those used by the
              // callback, so that row 3 of the entry describes the same load as the beam solution.
              w.multi(at, c, side, k, slot, true, true, false,
                      [&](float y, float z, float uY, float uZ, const BeamPoint& end, float& ps, float& pw) {
                        const PressureValues seaThere = seaValues(atDraught, y, z, false, bsd, section, run);
                        const int onSide = side == 1 ? end.RightComp : end.LeftComp;
                        if (onSide == c) {
                          CPressure::PressureRecords records{};
                          CPressure::CompartmentPressures(run, records, true, true, false, bsd, section, c, atDraught, loadType, y, z, uY, uZ);
                          // The same difference as at the supports, here taken at the place of the
                          // largest moment.
                          ps = records[kk].Static - seaThere.Static;
                          pw = records[kk].Slots[sl] - seaThere.Slots[sl];
                        } else {
                          ps = seaThere.Static;
                          pw = seaThere.Slots[sl];
                        }
                      });
            }
          }
        }
      }
    }
  }
  // Stored even if a beam failed, so the entries solved up to then are kept; the return value
  // reports the failure.
  w.store();
  return !w.beamFailed;
}

// Adds the loads from the compartments on both sides, taken one at a time with no counter-pressure
// from the other side. Each side gives its intact entries first and then, where it applies, its
// flooding entries.
bool ComputeInnerLoads(const RunOptions& options, bool deck, TransCritData& data, std::vector<BeamPoint>& points, TY_TransverseBeam& beam,
                       const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, TransResult& result,
                       const OccurrenceList& occurrences, int panel)
{
  LoadWork w(options, data, points, beam, bsd, section, run, result, occurrences, panel);
  // Index 0 is a filler, so that 1 is right and 2 is left, as in the load types and draughts.
  const int comps[] = {0, data.RightComp, data.LeftComp};
  for (std::size_t j = 1; j <= 2; ++j) {
    const CompartmentRecord* compartment = compartmentAt(section, comps[j]);
    // Both sides are set before the main loop, since the dry test and the single-span calculation
    // look at the two together.
    data.LoadType[j] = compartment ? compartment->VloaT : 0;
    data.Draught[j] = static_cast<std::int16_t>(draughtOf(compartment));
  }
  // The same compartment on both sides, or none on either, gives no inner load. That is not a
  // failure, so the result is true with no entries added.
  if (data.RightComp == data.LeftComp) {
    w.store();
    return true;
  }
  const LoadCaseMatrix matrix = w.matrix(2);
  const bool dry = CRuleKernel::IsDryOnBothSides(data.LoadType[1], data.LoadType[2]);
  for (int j = 1; j <= 2; ++j) {
    const int c = comps[j];
    const int loadType = data.LoadType[static_cast<std::size_t>(j)];
    const int draught = data.Draught[static_cast<std::size_t>(j)];
    // Builds the callback for one combination. Kind, slot and flooding are captured by value
    // because they are parameters of this outer lambda and end with it; the loop variables
    // captured by reference outlive the call that uses them.
    const auto atMax = [&](int k, int slot, bool flooding) {
      return [&, k, slot, flooding](float y, float z, float uY, float uZ, const BeamPoint& end, float& ps, float& pw) {
        const int onSide = j == 1 ? end.RightComp : end.LeftComp;
        // The span borders another compartment, so its pressures at the largest moment stay at the
        // 0 set by multi.
        if (onSide != c)
          return;
        CPressure::PressureRecords records{};
        CPressure::CompartmentPressures(run, records, !flooding, !flooding, flooding, bsd, section, c, draught, loadType, y, z, uY, uZ);
        ps = records[static_cast<std::size_t>(k)].Static;
        pw = records[static_cast<std::size_t>(k)].Slots[static_cast<std::size_t>(slot)];
      };
    };
    if (loadType >= 1 && loadType <= 6) {
      // Refills the points for this side; the second pass replaces the values of the first.
      const int kinds = w.compartmentValues(points, c, draught, loadType, false);
      for (int k = 1; k <= kinds; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        const std::string origin = points[1].Compartment[kk].Origin;
        for (int lc = 1; lc <= 4; ++lc) {
          if (!w.caseUsed(lc))
            continue;
          for (int v = 1; v <= 2; ++v) {
            if (!matrix[static_cast<std::size_t>(v)][static_cast<std::size_t>(lc)])
              continue;
            const int slot = slotOf(lc, v);
            w.open(lc, v, origin);
            if (!result.MultiSpan) {
              OneBased<float, 3> pS{}, pW{};
              for (std::size_t i = 1; i <= 3; ++i) {
                pS[i] = points[i].Compartment[kk].Static;
                pW[i] = points[i].Compartment[kk].Slots[static_cast<std::size_t>(slot)];
              }
              w.single(pS, pW, false, lc);
            } else {
              // The sea is off, so the compartment pressure acts alone and nothing is deducted.
              w.multi(points, c, j, k, slot, false, true, false, atMax(k, slot, false));
            }
          }
        }
      }
    }
    // Flooding is considered for a side with a compartment, between two dry spaces and not on a
    // deck. It has to follow the intact entries, as it overwrites the pressures they read.
    if (!deck && dry && c != 0) {
      w.compartmentValues(points, c, draught, loadType, true);
      const std::string origin = points[1].Compartment[1].Origin;
      for (int lc = 1; lc <= 4; ++lc) {
        if (!w.caseUsed(lc))
          continue;
        // Variant 0 marks an entry without variants. The combination table is not consulted here,
        // so each admitted load case gives one entry.
        w.open(lc, 0, origin);
        if (!result.MultiSpan) {
          OneBased<float, 3> pS{}, pW{};
          for (std::size_t i = 1; i <= 3; ++i) {
            pS[i] = points[i].Compartment[1].Static;
            // Flooding has a single wave value, read from kind 1, slot 1 whatever the load case.
            pW[i] = points[i].Compartment[1].Slots[1];
          }
          w.single(pS, pW, true, lc);
        } else {
          // The last true selects the flooding group of safety factors in the beam solution, and
          // the callback is built with the same kind, slot and flooding state.
          w.multi(points, c, j, 1, 1, false, true, true, atMax(1, 1, true));
        }
      }
    }
  }
  w.store();
  return !w.beamFailed;
}
} // namespace KespRule::CLocalCritTrans
