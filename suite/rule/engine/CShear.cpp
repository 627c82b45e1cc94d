#include "CShear.h"

#include "CIniDataforHvr.h"
#include "MHyperShared.h"
#include "NetScantlings.h"

#include <exception>
#include <string>

namespace KespRule {

void CShear::RunShear(bool net, const SectionRecord& section, const BsdRecord& bsd, RuleRunResults& run, const BulbTable& bulbs, bool& done)
{
  done = false;
  // A section none of whose panels works in bending has no effective area
  // and no shear flow: the geometric properties tell that cause, and the
  // shear input would only be refused for it again.
  if (!CIniDataforHvr::AnyPanelInShearInput(section))
    return;
  MHyperShared::SetStatusText("Shear calculation");
  // The shear input takes the thicknesses of the section it is given; the
  // net run gets the section in its net scantlings.
  // A section the input cannot describe (a material the basic ship data
  // lacks) ends this step only: the run goes on without shear results.
  try {
    if (net) {
      const SectionRecord netSection = NetSection(section, run.Net);
      done = CIniDataforHvr::ComputeUnitShear(true, bsd, netSection, run.Occurrences, bulbs);
    }
    else {
      done = CIniDataforHvr::ComputeUnitShear(false, bsd, section, run.Occurrences, bulbs);
    }
  }
  catch (const std::exception& fault) {
    MHyperShared::AddMessageLine(std::string("Shear calculation: ") + fault.what());
  }
}

bool CShear::IsShearElement(const OccurrenceRecord& occurrence)
{
  return occurrence.Type != OccurOpeningEnd && occurrence.HdlOcc == 0;
}

int CShear::PreviousShearElement(const OccurrenceList& list, int index)
{
  for (int i = index - 1; i >= 1; --i)
    if (i < static_cast<int>(list.size()) && IsShearElement(list[static_cast<std::size_t>(i)]))
      return i;
  return index;
}

int CShear::NextShearElement(const OccurrenceList& list, int index)
{
  for (int i = index < 1 ? 1 : index; i < static_cast<int>(list.size()); ++i)
    if (IsShearElement(list[static_cast<std::size_t>(i)]))
      return i;
  return index;
}

std::string CShear::NetShearNotComputed(const RunOptions& options)
{
  if (options.NetShearDone)
    return {};
  if (!options.UseDesignShear)
    return "the design still water shear force was not taken into account, so no shear flow was computed";
  return "the shear flow could not be computed";
}

std::string CShear::GrossShearNotComputed(const RunOptions& options)
{
  if (options.GrossShearDone)
    return {};
  if (!options.RunFlags[9])
    return "the shear on gross scantlings was not part of the run";
  return "the shear flow could not be computed";
}

std::string CShear::TorqueStressNotComputed(const RunOptions& options)
{
  if (options.UseDaririvResults)
    return {};
  return "the stress due to the torque moment was not taken into account (no torsion results chosen)";
}

} // namespace KespRule
