#include "ShearElements.h"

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
  std::copy(o.GrossShear.Values.begin(), o.GrossShear.Values.end(), e.E.begin() + 10);
  e.Node = o.HdlNd;
  e.Strake = o.Strake;
  e.PanelType = o.Position;
  return e;
}

void ShearElementsOf(const OccurrenceList& occurrences, std::vector<ShearElement>& into)
{
  into.resize(occurrences.size());
  if (!into.empty())
    into[0] = ShearElement{};
  for (std::size_t k = 1; k < occurrences.size(); ++k)
    into[k] = ShearElementOf(occurrences[k]);
}

int GoverningOccurrence(const StrakeResult& strake)
{
  if (strake.GoverningEpp >= 1 && static_cast<std::size_t>(strake.GoverningEpp) < strake.Epps.size())
    return strake.Epps[static_cast<std::size_t>(strake.GoverningEpp)].Occfin;
  return strake.LastOccurrence;
}

} // namespace KespRule
