/*
 * Turns a panel's occurrences into shear elements and scales their unit stresses for display.
 * ShearElementsOf converts a whole list through ShearElementOf, while UnitLoadStress converts one
 * occurrence afresh on each call. Its caller passes in the factor, which ShearStressFactor derives
 * from the panel and strake.
 */
#include "ShearElements.h"

#include "GrKesp_Shear.h"

#include <algorithm>

namespace KespRule {

ShearElement ShearElementOf(const OccurrenceRecord& o)
{
  ShearElement e;
  e.Kind = o.Type;
  e.Group = o.I1;
  e.Stiffener = o.I2;
  e.StiffNumber = o.AbsNu;
  e.Y = o.Y;
  e.Z = o.Z;
  // The tangent before the point points back along the panel, the one after
  // it forward: the diagram turns each by a quarter to the same side.
  e.D = {o.TangentY[1], o.TangentY[2], o.TangentZ[1], o.TangentZ[2]};
  e.Skip = o.Type == OccurMidPoint || o.HdlOcc != 0 ? 1 : 0;
  std::copy(o.NetShear.Values.begin(), o.NetShear.Values.end(), e.E.begin());
  // Gross values start at slot 10, so the net list must hold at most ten or its tail is
  // overwritten here.
  std::copy(o.GrossShear.Values.begin(), o.GrossShear.Values.end(), e.E.begin() + 10);
  e.Node = o.HdlNd;
  e.Strake = o.Strake;
  e.PanelType = o.Position;
  return e;
}

void ShearElementsOf(const OccurrenceList& occurrences, std::vector<ShearElement>& into)
{
  into.resize(occurrences.size());
  // Reused storage may still hold an old element in slot 0, which the loop from 1 never touches.
  if (!into.empty())
    into[0] = ShearElement{};
  for (std::size_t k = 1; k < occurrences.size(); ++k)
    into[k] = ShearElementOf(occurrences[k]);
}

int GoverningOccurrence(const StrakeResult& strake)
{
  // Index 0 is unused: with four entries, 1 to 3 pass. Testing the sign first keeps a negative
  // index from wrapping in the cast.
  if (strake.GoverningEpp >= 1 && static_cast<std::size_t>(strake.GoverningEpp) < strake.Epps.size())
    return strake.Epps[static_cast<std::size_t>(strake.GoverningEpp)].Occfin;
  return strake.LastOccurrence;
}

float ShearStressFactor(const SectionRecord& section, const RuleRunResults& run, int panel, const OccurrenceRecord& occurrence)
{
  const auto at = static_cast<std::size_t>(panel);
  if (panel < 1 || at >= section.Panels.size() || at >= run.PanelResults.size())
    return 0.0f;
  const std::vector<StrakeResult>& strakes = run.PanelResults[at].Strakes;
  const auto strake = static_cast<std::size_t>(occurrence.Strake);
  if (occurrence.Strake < 1 || strake >= strakes.size())
    return 0.0f;
  // Bending is a percentage: 90 with a modulus factor of 0.8 gives 0.72.
  return section.Panels[at].Bending / 100.0f * strakes[strake].ModulusFactor;
}

double UnitLoadStress(const RuleRunResults& run, const OccurrenceRecord& occurrence, std::int32_t component, std::int32_t end, float factor)
{
  return 10.0 * GrKesp::ShearValue(ShearElementOf(occurrence), component, end, run.Global.Loads, factor);
}

} // namespace KespRule
