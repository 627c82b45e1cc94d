#include "DaririvShear.h"

#include "CIniDataforHvr.h"
#include "CShear.h"
#include "GrKespDraw.h"
#include "Hvr32Section.h"
#include "MHyperShared.h"
#include "ShearElements.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Daririv {

void CShear::RunShear(const SectionRecord& section, const BsdRecord& bsd, std::vector<OccurrenceList>& occurrences, const BulbTable& bulbs,
                      bool& success)
{
  success = false;
  MHyperShared::SetStatusText("Shear calculation");
  // The unit flows are stored only when the analysis answered: a refused
  // record or a failed analysis leaves every occurrence as it was.
  try {
    success = CIniDataforHvr::ComputeUnitShear(false, bsd, section, occurrences, bulbs);
  } catch (const std::exception& fault) {
    // A material the basic ship data lacks, or a hull without Young's
    // modulus: the input cannot be built.
    MHyperShared::AddMessageLine(std::string("Shear calculation: ") + fault.what());
  }
}

void CShear::CopyDaririvResultsAt(const ::TorResults& results, TorsionBlock& block, float x)
{
  int nearest = 0;
  double smallest = 1e38;
  const int count = std::min<int>(results.NX, ::TorResults::Stations);
  for (int k = 1; k <= count; ++k) {
    const float abscissa = results.Xout[static_cast<std::size_t>(k)];
    if (std::fabs(abscissa) < 0.001f)
      break;
    const double distance = std::fabs(static_cast<double>(x) - abscissa);
    if (distance < smallest) {
      smallest = distance;
      nearest = k;
    }
  }
  // Without a station the values would be meaningless: zeros say "nothing".
  block = TorsionBlock{};
  if (nearest == 0)
    return;
  for (std::size_t kind = 1; kind <= ::TorResults::Kinds; ++kind)
    for (std::size_t c = 1; c <= ::TorResults::Cases; ++c)
      block[kind][c] = results.Values[kind][static_cast<std::size_t>(nearest)][c];
}

bool CShear::IsShearElement(const OccurrenceRecord& occurrence)
{
  return KespRule::CShear::IsShearElement(occurrence);
}

int CShear::PreviousShearElement(const OccurrenceList& list, int index)
{
  return KespRule::CShear::PreviousShearElement(list, index);
}

void CShear::InitStrakeResults(const BsdRecord& bsd, const SectionRecord& section,
                               std::vector<std::vector<KespRule::StrakeResult>>& strakes)
{
  const int panels = std::max<int>(section.NPanels, 0);
  strakes.assign(static_cast<std::size_t>(panels) + 1, {});
  for (int p = 1; p <= panels; ++p)
    KespRule::CIniKespResult::InitStrakeResults(bsd, section, strakes[static_cast<std::size_t>(p)], static_cast<std::int16_t>(p));
}

float StressFactor(const ShearSectionData& data, const SectionRecord& section, std::size_t panel, const OccurrenceRecord& occurrence)
{
  if (panel >= section.Panels.size() || panel >= data.Strakes.size())
    return 0.0f;
  const std::vector<KespRule::StrakeResult>& strakes = data.Strakes[panel];
  if (occurrence.Strake < 1 || static_cast<std::size_t>(occurrence.Strake) >= strakes.size())
    return 0.0f;
  return section.Panels[panel].Bending / 100.0f * strakes[static_cast<std::size_t>(occurrence.Strake)].ModulusFactor;
}

double OccurrenceStress(const OccurrenceRecord& occurrence, int component, int side, const HullGirderResults& globals, float factor)
{
  return GrKesp::ShearValue(KespRule::ShearElementOf(occurrence), component, side, globals, factor) * 0.001;
}

void FillShearDrawing(const ShearSectionData& data, ::RuleRunResults& drawing)
{
  drawing.Shear.clear();
  drawing.Panels.clear();
  HullGirderResults& hullGirder = drawing.HullGirder;
  hullGirder.Coefficients = {};
  hullGirder.TypeCode = data.LoadCase;
  for (std::size_t c = 1; c <= ::TorResults::Cases; ++c) {
    for (std::size_t kind = 1; kind <= ::TorResults::Kinds; ++kind)
      hullGirder.Coefficients[c][kind] = data.GlobalsAtX[kind][c];
    // The local analysis gives the Saint Venant flows of a unit torque
    // times G/E; the pure torque takes E/G so that a closed cell carries
    // T / 2At.
    hullGirder.Coefficients[c][4] = float(double(data.GlobalsAtX[4][c]) * Hvr32::SaintVenantTorqueFactor);
  }
  if (!data.Valid)
    return;

  const std::size_t panels = data.Occurrences.size();
  drawing.Shear.resize(panels);
  drawing.Panels.resize(panels);
  for (std::size_t p = 1; p < panels; ++p) {
    PanelShear& shear = drawing.Shear[p];
    shear.CurElement = p < data.Current.size() ? data.Current[p] : 0;
    KespRule::ShearElementsOf(data.Occurrences[p], shear.Elements);
    // The drawing's factor of an element is 0.01 x the panel's bending
    // efficiency x this value: in the torsion program the strake's modulus
    // ratio, so that a strake of another material carries its share.
    std::vector<StrakeResult>& into = drawing.Panels[p].Strakes;
    const std::vector<KespRule::StrakeResult>* strakes = p < data.Strakes.size() ? &data.Strakes[p] : nullptr;
    into.assign(strakes ? strakes->size() : 1, StrakeResult{});
    for (std::size_t s = 1; strakes && s < strakes->size(); ++s)
      into[s].Thickness = (*strakes)[s].ModulusFactor;
  }
}

bool ShearSectionRun(const BsdRecord& bsd, const SectionRecord& section, const ::TorResults& results, float x, const BulbTable& bulbs,
                     ShearSectionData& data, ::RuleRunResults& drawing)
{
  MHyperShared::SetStatusText("Calculating shear stress");
  data.Valid = false;
  data.Occurrences = Occur::ComputeAllOccurrences(section, Occur::Openings::StrakeHoles);
  data.Current.assign(data.Occurrences.size(), 0);
  // Rebuilt for every run: the factors belong to this section's strakes.
  CShear::InitStrakeResults(bsd, section, data.Strakes);
  bool success = false;
  CShear::RunShear(section, bsd, data.Occurrences, bulbs, success);
  CShear::CopyDaririvResultsAt(results, data.GlobalsAtX, x);
  MHyperShared::SetStatusText("");
  data.Valid = success;
  FillShearDrawing(data, drawing);
  return success;
}

} // namespace Daririv
