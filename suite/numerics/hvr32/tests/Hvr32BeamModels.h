#pragma once
// Small ship-beam models for the tests of the global analysis: uniform
// beams of equal holds over thin-walled sections with closed-form
// constants.

#include "Hvr32GlobalRecords.h"
#include "Hvr32Records.h"

#include <vector>

namespace Hvr32BeamModels {
using namespace Hvr32;

// A closed rectangular tube centred on the origin, width a, height b.
inline TY_ThinWallSection centredTube(double a, double b, double t)
{
  TY_ThinWallSection s;
  const float y = static_cast<float>(a / 2), z = static_cast<float>(b / 2);
  s.Nodes = {{-y, -z, 0.0f}, {y, -z, 0.0f}, {y, z, 0.0f}, {-y, z, 0.0f}};
  const auto th = static_cast<float>(t);
  s.Elements = {{1, 2, th}, {2, 3, th}, {3, 4, th}, {4, 1, th}};
  s.NodeCount = 4;
  s.ElementCount = 4;
  return s;
}

// An open I-beam centred on the origin: flanges b wide, h apart.
inline TY_ThinWallSection centredIBeam(double b, double h, double tf, double tw)
{
  TY_ThinWallSection s;
  const float y = static_cast<float>(b / 2), z = static_cast<float>(h / 2);
  s.Nodes = {{-y, z, 0.0f}, {0, z, 0.0f}, {y, z, 0.0f}, {-y, -z, 0.0f}, {0, -z, 0.0f}, {y, -z, 0.0f}};
  const auto f = static_cast<float>(tf), w = static_cast<float>(tw);
  s.Elements = {{1, 2, f}, {2, 3, f}, {4, 5, f}, {5, 6, f}, {2, 5, w}};
  s.NodeCount = 6;
  s.ElementCount = 5;
  return s;
}

// `holds` holds of equal length, every hold on section 1, the torsion
// program's restraints (aft end clamped, fore end warping held), one load
// case without loads, output abscissae at every station.
inline TY_BeamModel uniformBeam(int holds, double length)
{
  TY_BeamModel m;
  m.NHolds = static_cast<std::int16_t>(holds);
  m.NSect = 1;
  for (int s = 0; s <= holds; ++s)
    m.Stations.push_back(static_cast<float>(s * length));
  m.AftCodes.fill(1);
  m.ForeCodes = {0, 0, 0, 0, 0, 0, 1};
  m.Holds.resize(static_cast<std::size_t>(holds));
  for (TY_BeamHold& h : m.Holds) {
    h.DiagNode1 = 1;
    h.DiagNode2 = 1;
  }
  m.HoldSection.assign(static_cast<std::size_t>(holds), 1);
  m.NLoadCase = 1;
  return m;
}

inline HvrGlobalInput outputsAt(const std::vector<double>& x)
{
  HvrGlobalInput in;
  in.NOut = static_cast<std::int16_t>(x.size());
  for (std::size_t p = 0; p < x.size(); ++p)
    in.XOut[p] = static_cast<float>(x[p]);
  return in;
}

// A concentrated load at the last station, in component c (1..7).
inline void loadAtForeEnd(TY_BeamModel& m, int component, float value, int loadCase = 1)
{
  m.NPoint = 1;
  m.PointX[0] = m.Stations.back();
  m.LoadCases[static_cast<std::size_t>(loadCase - 1)].PointLoads[0][static_cast<std::size_t>(component - 1)] = value;
}
} // namespace Hvr32BeamModels
