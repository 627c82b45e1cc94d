/*
 * Builds the plates for a three-dimensional picture of the torsion model's hull. Each hold's
 * converted section, with its longitudinal beams added as squares, becomes a module drawn out over
 * the hold's length; transverse beams go the same way from the sections of their beam models. If a
 * deformation is asked for and the run's output is valid, the finished plates are then moved and
 * turned by the results of their nearest station. Sections are in metres with nodes numbered from
 * 1, modules and plates in millimetres.
 */
#include "Hull3D.h"

#include "Outils.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>

namespace {

// The deformation moves each plate as a whole, so the number of bays sets how closely the picture
// follows the bending of the hull.
constexpr int Hull3DBays = 8;

void hull3DStatus(const Tor3D::StatusText& status, const char* text)
{
  if (status)
    status(text);
}

// The section with its lists cut to its counts, so that the walls added
// below follow the section's own ones.
Hvr32::TY_ThinWallSection hull3DTrimmedCopy(const Hvr32::TY_ThinWallSection& source)
{
  Hvr32::TY_ThinWallSection section = source;
  if (section.NodeCount >= 0 && static_cast<std::size_t>(section.NodeCount) < section.Nodes.size())
    section.Nodes.resize(static_cast<std::size_t>(section.NodeCount));
  if (section.ElementCount >= 0 && static_cast<std::size_t>(section.ElementCount) < section.Elements.size())
    section.Elements.resize(static_cast<std::size_t>(section.ElementCount));
  return section;
}

// The model's lists start at 1 with element 0 unused: a size of 4 means 3 entries. An empty list
// gives 0 instead of a wrapped unsigned value.
std::size_t hull3DCount(std::size_t listSize)
{
  return listSize == 0 ? 0 : listSize - 1;
}

} // namespace

void Tor3D::AddLongBeamSquares(Hvr32::TY_ThinWallSection& section, const DaririvHold& hold)
{
  for (std::size_t l = 1; l < hold.LongBeams.size(); ++l) {
    const LongBeam& beam = hold.LongBeams[l];
    // The square has the beam's area and hangs from (Y, Z) by the middle of its top side; an area
    // of 0.04 gives a side of 0.2. A negative area counts as 0.
    const float a = std::sqrt(std::max(beam.Area, 0.0f));
    const float y0 = beam.Y, z0 = beam.Z;
    // After 10 nodes the square's are 11 to 14 and its elements 11-12, 12-13, 13-14 and 14-11. The
    // section's counts are not raised; SectionToModule goes by the list sizes.
    const auto first = static_cast<std::int16_t>(section.Nodes.size() + 1);
    section.Nodes.push_back({y0 - a / 2.0f, z0, 0.0f});
    section.Nodes.push_back({y0 + a / 2.0f, z0, 0.0f});
    section.Nodes.push_back({y0 + a / 2.0f, z0 - a, 0.0f});
    section.Nodes.push_back({y0 - a / 2.0f, z0 - a, 0.0f});
    for (std::int16_t k = 0; k < 4; ++k)
      section.Elements.push_back({static_cast<std::int16_t>(first + k), static_cast<std::int16_t>(first + (k + 1) % 4), 0.0f});
  }
}

bool Tor3D::BeamModelSection(Hvr32::TY_ThinWallSection& section, const DaririvHold& hold, int t, const DaririvModel& model, float& top)
{
  section = Hvr32::TY_ThinWallSection{};
  top = -1e38f;
  if (t < 1 || static_cast<std::size_t>(t) >= hold.TransBeams.size())
    return false;
  const std::int16_t number = hold.TransBeams[static_cast<std::size_t>(t)].Model;
  if (number < 1 || static_cast<std::size_t>(number) >= model.BeamModels.size())
    return false;
  const BeamModel& m = model.BeamModels[static_cast<std::size_t>(number)];
  if (m.Nodes.size() <= 1 || m.Plates.size() <= 1) {
    // A model known by its constants only: a closed box of its shear area's
    // size, drawn once.
    const float h = 16.0f * m.Shear;
    section.FullSection = SuiteTrue;
    // Width and depth are both 2h, with the top side at height 0: a shear area of 0.05 gives h =
    // 0.8 and a box of 1.6 by 1.6.
    section.Nodes = {{-h, 0.0f, 0.0f}, {h, 0.0f, 0.0f}, {h, -2.0f * h, 0.0f}, {-h, -2.0f * h, 0.0f}};
    section.Elements = {{1, 2, 0.0f}, {2, 3, 0.0f}, {3, 4, 0.0f}, {4, 1, 0.0f}};
  } else {
    // With 0 here SectionToModule adds the mirrored half. Copying from node 1 on keeps the plates'
    // node numbers right, since they count from 1 too.
    section.FullSection = m.NotSym;
    for (std::size_t i = 1; i < m.Nodes.size(); ++i)
      section.Nodes.push_back({m.Nodes[i].Y, m.Nodes[i].Z, m.Nodes[i].Area});
    for (std::size_t p = 1; p < m.Plates.size(); ++p)
      section.Elements.push_back({m.Plates[p].Start, m.Plates[p].End, m.Plates[p].Th / 1000.0f});
  }
  section.NodeCount = static_cast<std::int16_t>(section.Nodes.size());
  section.ElementCount = static_cast<std::int16_t>(section.Elements.size());
  for (const Hvr32::TY_ThinWallNode& node : section.Nodes)
    top = std::max(top, node.Z);
  return true;
}

int Tor3D::FindEndpointByEnds(const std::vector<FiMae::MaeEndpoint>& endpoints, const FiMae::MaeEndpoint& candidate)
{
  for (std::size_t i = 0; i < endpoints.size(); ++i) {
    const FiMae::MaeEndpoint& e = endpoints[i];
    if (ZqUtil32::IsSamePoint(e.YStart, e.ZStart, candidate.YStart, candidate.ZStart, 0.001f) &&
        ZqUtil32::IsSamePoint(e.YEnd, e.ZEnd, candidate.YEnd, candidate.ZEnd, 0.001f))
      return static_cast<int>(i);
  }
  return -1;
}

void Tor3D::SectionToModule(const Hvr32::TY_ThinWallSection& section, int n, float bayLength, FiMae::MaeModule& module)
{
  if (n < 1)
    return;
  module = FiMae::MaeModule{};
  module.Number = 1;
  module.FramePositions.resize(static_cast<std::size_t>(n) + 1);
  module.FrameSpacings.assign(static_cast<std::size_t>(n) + 1, 0.0f);
  for (int k = 0; k <= n; ++k)
    module.FramePositions[static_cast<std::size_t>(k)] = static_cast<float>(k) * bayLength;
  for (int k = 1; k <= n; ++k)
    module.FrameSpacings[static_cast<std::size_t>(k)] =
        module.FramePositions[static_cast<std::size_t>(k)] - module.FramePositions[static_cast<std::size_t>(k - 1)];
  // A half section is laid out twice, first mirrored and then as given. Nodes on the centre line
  // fall in the same place both times and share one endpoint, which joins the halves.
  const std::vector<float> signs = section.FullSection != 0 ? std::vector<float>{1.0f} : std::vector<float>{-1.0f, 1.0f};
  const auto nodeCount = static_cast<std::int32_t>(section.Nodes.size());
  std::int32_t strakeId = 0;
  for (const float sign : signs)
    for (const Hvr32::TY_ThinWallElement& element : section.Elements) {
      if (element.Node1 < 1 || element.Node1 > nodeCount || element.Node2 < 1 || element.Node2 > nodeCount)
        continue;
      std::int32_t ids[2];
      const std::int16_t ends[2] = {element.Node1, element.Node2};
      for (int j = 0; j < 2; ++j) {
        const Hvr32::TY_ThinWallNode& node = section.Nodes[static_cast<std::size_t>(ends[j] - 1)];
        FiMae::MaeEndpoint candidate;
        // Height goes to y and breadth to z. Start and end are equal, so the section stays the
        // same along the prism.
        candidate.YStart = candidate.YEnd = node.Z * 1000.0f;
        candidate.ZStart = candidate.ZEnd = sign * node.Y * 1000.0f;
        const int found = FindEndpointByEnds(module.Endpoints, candidate);
        if (found >= 0) {
          ids[j] = module.Endpoints[static_cast<std::size_t>(found)].Id;
        } else {
          candidate.Id = static_cast<std::int32_t>(module.Endpoints.size()) + 1;
          module.Endpoints.push_back(candidate);
          ids[j] = candidate.Id;
        }
      }
      FiMae::MaeStrake strake;
      strake.Id = ++strakeId;
      strake.First = ids[0];
      strake.Second = ids[1];
      strake.Kind = 1;
      strake.IntA = 1;
      strake.RealA = element.Thickness * 1000.0f;
      module.Strakes.push_back(strake);
    }
}

int Tor3D::NearestStation(const TorResults& results, float x)
{
  int k = 0;
  double best = 1e38;
  const int stations = std::clamp<int>(results.NX, 0, TorResults::Stations);
  for (int i = 1; i <= stations; ++i) {
    const float xi = results.Xout[static_cast<std::size_t>(i)];
    // An abscissa of 0 ends the list. Of two equal distances the first station wins: for x = 15
    // between stations at 10 and 20 the result is 1. A result of 0 means no station.
    if (std::fabs(xi) < 0.001f)
      break;
    const double distance = std::fabs(double(x) - xi);
    if (distance < best) {
      best = distance;
      k = i;
    }
  }
  return k;
}

Tor3D::Hull3DOutcome Tor3D::BuildDaririv3D(const DaririvModel& model, const SectionConverter& convert, const Hull3DOptions& options,
                                           bool runOutputValid, std::vector<FiMae::ViewPlate>& plates, const StatusText& status)
{
  const std::size_t holds = hull3DCount(model.Holds.size());
  if (holds == 0)
    return Hull3DOutcome::NoHolds;
  hull3DStatus(status, "Converting to HVR model");
  Hvr32::TY_BeamModel beamModel;
  std::vector<Hvr32::TY_ThinWallSection> sections;
  if (!convert || !convert(model, beamModel, sections))
    return Hull3DOutcome::NotConverted;

  // One factor other than 0 is enough to ask for a deformation. Without valid run output the hull
  // is still built, undeformed, and the outcome is NoResults.
  const bool wanted = !Outils::IsZero(options.TranslationFactor) || !Outils::IsZero(options.AngleFactor);
  const bool deform = wanted && runOutputValid;
  if (wanted && !runOutputValid)
    Outils::MsgWarning("No result for deformation. Please run calculation or set 0 in fields");

  hull3DStatus(status, "3Ding");
  const float x0 = model.Holds[1].Xst;
  std::vector<FiMae::ViewPlate> built;
  for (std::size_t h = 1; h <= holds; ++h) {
    const DaririvHold& hold = model.Holds[h];
    // HoldSection counts holds from 0, but the section numbers in it count from 1. A hold without
    // a usable section is left out together with its transverse beams.
    if (h - 1 >= beamModel.HoldSection.size())
      continue;
    const int number = beamModel.HoldSection[h - 1];
    if (number < 1 || static_cast<std::size_t>(number) > sections.size())
      continue;
    // Each hold's prism takes its own longitudinal beams only, even where
    // holds share a converted section.
    Hvr32::TY_ThinWallSection section = hull3DTrimmedCopy(sections[static_cast<std::size_t>(number - 1)]);
    std::size_t first = built.size();
    AddLongBeamSquares(section, hold);
    if (!options.BothSides)
      section.FullSection = 1;
    FiMae::MaeModule module;
    SectionToModule(section, Hull3DBays, (hold.Xend - hold.Xst) / Hull3DBays * 1000.0f, module);
    FiMae::ModuleToPlates(built, module);
    FiMae::TransformPlates(built, {(hold.Xst - x0) * 1000.0f, 0.0f, 0.0f}, {}, first);

    for (std::size_t t = 1; t < hold.TransBeams.size(); ++t) {
      Hvr32::TY_ThinWallSection beamSection;
      float top = 0.0f;
      if (!BeamModelSection(beamSection, hold, static_cast<int>(t), model, top))
        continue;
      const NodeRecord node = FIke2::GetNode(hold.Section, hold.TransBeams[t].StartNode);
      // The prism is as long as the start node's distance from the centre line, or twice that for
      // both sides: y = 16 gives bays of 2000 or 4000 mm.
      const float k = options.BothSides ? 2.0f : 1.0f;
      FiMae::MaeModule beamModule;
      SectionToModule(beamSection, Hull3DBays, k * node.y * 1000.0f / Hull3DBays, beamModule);
      first = built.size();
      FiMae::ModuleToPlates(built, beamModule);
      // Subtracting top brings the beam's highest node to the height of the start node: 20 and 0.5
      // give a shift of 19500 mm.
      FiMae::TransformPlates(built, {(hold.Xend - x0) * 1000.0f, (node.z - top) * 1000.0f, node.y * 1000.0f}, {0.0f, 0.0f, 90.0f}, first);
    }
  }

  if (deform) {
    hull3DStatus(status, "Applying Deformation");
    const int loadCase = std::clamp(options.LoadCase, 1, TorResults::Cases);
    for (FiMae::ViewPlate& plate : built) {
      if (plate.Corners.empty())
        continue;
      // Back to the model's abscissa in metres, as x0 was taken off when the hold was placed. The
      // first corner decides for the whole plate.
      const float x = plate.Corners[0].x / 1000.0f + x0;
      const int k = NearestStation(model.TorResults, x);
      // A plate with no station near it keeps its place.
      if (k == 0)
        continue;
      const std::array<float, 7>& record =
          model.HvrGlobalOutput.Stations[static_cast<std::size_t>((loadCase - 1) * TorResults::Stations + k)];
      // The twist is in radians and becomes degrees below: 0.01 with a factor of 10 turns the
      // plate by 5.73 degrees.
      const float horizontal = record[1], vertical = record[2], twist = record[3];
      // The analysis gives metres; the plates are in millimetres with y up
      // and z across the ship.
      FiMae::TransformPlate(plate, {0.0f, options.TranslationFactor * vertical * 1000.0f, options.TranslationFactor * horizontal * 1000.0f},
                            {static_cast<float>(twist * 180.0 / 3.141593 * options.AngleFactor), 0.0f, 0.0f});
    }
  }
  // The caller's list changes only here; the early returns leave it as it was.
  plates = std::move(built);
  return deform ? Hull3DOutcome::Deformed : (wanted ? Hull3DOutcome::NoResults : Hull3DOutcome::Built);
}
