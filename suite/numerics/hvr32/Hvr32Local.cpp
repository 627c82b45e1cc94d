#include "Hvr32Local.h"

#include "NumText.h"

#include <cmath>
#include <stdexcept>

namespace Hvr32 {
namespace {
// A record the library cannot take is refused before any work, with the
// field at fault.
bool refused(std::string_view entry, const std::string& fault)
{
  if (fault.empty())
    return false;
  std::string text = "HVR32.DLL - ";
  text += entry;
  text += ": ";
  text += fault;
  NumUtil::MESSAGEWIN(text);
  return true;
}

// A response per unit load: by the section constant, then by E. A section
// whose constant is exactly 0 carries none of that load (the walls of a
// flat plate or of plates crossing at one point): its stress is 0 there,
// not the 0/0 of a response that vanishes with the constant.
float perUnit(double response, double constant)
{
  return constant == 0.0 ? 0.0f : static_cast<float>(response / constant / YoungModulus);
}

// The five unit values at one element end from the response there.
TY_UnitShearFlow unitValues(const PointResponse& R, const SectionConstants& c)
{
  TY_UnitShearFlow flow;
  flow.HorizontalShear = perUnit(-R(2, 12), c.Iyy);
  flow.VerticalShear = perUnit(-R(2, 13), c.Izz);
  flow.SaintVenantTorque = perUnit(R(2, 8), c.J);
  // Where Saint Venant stiffness governs, warping carries no load.
  if (!(std::fabs(c.kappa) > 0.01)) {
    flow.WarpingTorque = perUnit(R(2, 14), c.IwRefined);
    flow.WarpingMoment = perUnit(R(1, 11), c.IwCorrected);
  }
  return flow;
}

void GPUNWR(const SectionAnalysis& analysis, UnitShearFlows& results)
{
  for (int e = 1; e <= analysis.geometry.elementCount(); ++e) {
    const auto& points = analysis.responses[static_cast<std::size_t>(e - 1)];
    results.at(e, 1) = unitValues(points[0], analysis.constants);
    results.at(e, 2) = unitValues(points[2], analysis.constants);
  }
}
} // namespace

SectionGeometry GPTGRD(const TY_ThinWallSection& section)
{
  SectionGeometry g = geometryOfRecord(section);
  const bool half = section.FullSection == 0;
  for (std::size_t i = 0; i < g.nodeArea.size(); ++i)
    if (half && section.Nodes[i].Y == 0.0f)
      g.nodeArea[i] = static_cast<double>(section.Nodes[i].Area) * 0.5;
  for (std::size_t e = 0; e < g.thickness.size(); ++e) {
    const TY_ThinWallElement& element = section.Elements[e];
    const bool onCentreLine = half && section.Nodes[static_cast<std::size_t>(element.Node1 - 1)].Y == 0.0f &&
                              section.Nodes[static_cast<std::size_t>(element.Node2 - 1)].Y == 0.0f;
    g.thickness[e] = static_cast<double>(element.Thickness) / (onCentreLine ? 2000.0 : 1000.0);
  }
  return g;
}

UnitShearFlows::UnitShearFlows(int elementCount)
  : elementCount_(elementCount < 0 ? 0 : elementCount), records_(2 * static_cast<std::size_t>(elementCount_))
{
}

std::size_t UnitShearFlows::index(int element, int end) const
{
  if (element < 1 || element > elementCount_ || end < 1 || end > 2)
    throw std::out_of_range("UnitShearFlows: no element " + std::to_string(element) + " end " +
                            std::to_string(end));
  return static_cast<std::size_t>(end - 1) * static_cast<std::size_t>(elementCount_) +
         static_cast<std::size_t>(element - 1);
}

TY_UnitShearFlow& UnitShearFlows::at(int element, int end)
{
  return records_[index(element, end)];
}

const TY_UnitShearFlow& UnitShearFlows::at(int element, int end) const
{
  return records_[index(element, end)];
}

int hvr32local(const TY_ThinWallSection& section, UnitShearFlows& results)
{
  std::string fault = sectionRecordFault(section);
  if (fault.empty() && results.elementCount() != section.ElementCount) {
    fault = "the results hold " + std::to_string(results.elementCount()) + " elements, not ElementCount = " +
            std::to_string(section.ElementCount);
  }
  if (refused("hvr32local", fault))
    return 1;
  SectionAnalysis analysis;
  analysis.geometry = geometryOfRecord(section);
  analysis.geometry.iterationLimit = TorsionCentreIterationLimit;
  analysis.geometry.tolerance = TorsionCentreTolerance;
  if (GPUNSZ(analysis) != 0)
    return 1;
  GPUNWR(analysis, results);
  return 0;
}

int hvr32tgir(const TY_ThinWallSection& section, TY_GirderDaririv& result)
{
  if (refused("hvr32tgir", sectionRecordFault(section)))
    return 1;
  SectionAnalysis analysis;
  analysis.geometry = GPTGRD(section);
  analysis.geometry.iterationLimit = TorsionCentreIterationLimit;
  analysis.geometry.tolerance = TorsionCentreTolerance;
  if (const int fault = GSTRSZ(analysis)) {
    GPMESS(sectionFaultText("GPTGIR", fault));
    return 1;
  }
  const SectionConstants& c = analysis.constants;
  result.Inertia = static_cast<float>(c.Iyy);
  // A girder whose walls all stand on one vertical line has no flexibility
  // for horizontal shear because it takes none: its shear area is 0.
  result.ShearArea = c.Kyy == 0.0 ? 0.0f : static_cast<float>(c.Iyy * c.Iyy / c.Kyy);
  result.DaririvConstant = static_cast<float>(c.J);
  return 0;
}

float gethvr32version()
{
  return 0.012f;
}
} // namespace Hvr32
