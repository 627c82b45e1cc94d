// The output stations, the rule loads on the beam model and the rule curves
// of the loads window.

#include "BsdRecord.h"
#include "TorRunHvr.h"

#include <algorithm>

namespace {
constexpr int TorRunLoadCases = 3;
constexpr std::size_t TorRunHorizontal = 1; // component of a segment load and dof of a point load
constexpr std::size_t TorRunTorque = 3;

// The container torque at x: the triangle that is 0 at both ends of the ship
// and C / 2 at Xc. The kernel gives it, but for the user's peak at the aft
// end (Xc 0) it leaves the loads window's curve alone, while the loads still
// need the triangle there.
float torRunContainerTorque(const BsdRecord& bsd, const TorRunHvr::LoadParameters& p, float x)
{
  if (p.UserContainer && p.Xc == 0.0f) {
    const double L = bsd.Sd[1];
    return static_cast<float>(p.Terms.Container * 0.5 * (L - x) / L);
  }
  float horizontal = 0.0f, torque = 0.0f;
  CRuleKernel::WaveLoadMoments(bsd, 3, x, p.H, p.Terms, p.Xc, true, horizontal, torque);
  return torque;
}

// The torque per metre of the containers over the segment x1..x2. The
// intensity is constant on either side of Xc; a segment across Xc takes its
// mean on both ends, so that the torque it adds is the triangle's own.
float torRunContainerIntensity(const BsdRecord& bsd, const TorRunHvr::LoadParameters& p, float x1, float x2)
{
  auto at = [&](float x) {
    float horizontal = 0.0f, torque = 0.0f;
    CRuleKernel::WaveLoadIntensities(bsd, 3, x, p.H, p.Terms, p.Xc, horizontal, torque);
    return torque;
  };
  if (x2 <= p.Xc || x1 >= p.Xc)
    return at(0.5f * (x1 + x2));
  const double before = at(0.5f * (x1 + p.Xc)) * double(p.Xc - x1);
  const double after = at(0.5f * (p.Xc + x2)) * double(x2 - p.Xc);
  return static_cast<float>((before + after) / double(x2 - x1));
}
} // namespace

TorRunHvr::OutputStations TorRunHvr::PlaceOutputStations(const DaririvModel& model)
{
  OutputStations out;
  const int n = static_cast<int>(model.Holds.size()) - 1;
  constexpr int total = TorResults::Stations;
  // Two stations per hold at least: more than 25 holds have no room.
  if (n < 1 || 2 * n > total)
    return out;
  out.NX = total;
  const DaririvHold& first = model.Holds[1];
  const float d = (first.Xend - first.Xst) / 100.0f;
  int m = 0;
  for (int i = 1; i <= n; ++i) {
    out.Xout[static_cast<std::size_t>(++m)] = model.Holds[static_cast<std::size_t>(i)].Xst + d;
    out.Xout[static_cast<std::size_t>(++m)] = model.Holds[static_cast<std::size_t>(i)].Xend - d;
  }
  const int q = (total - m) / n;
  std::vector<int> further(static_cast<std::size_t>(n) + 1, q);
  for (int i = 1, placed = (q + 2) * n; i <= n && placed < total; ++i, ++placed)
    ++further[static_cast<std::size_t>(i)];
  for (int i = 1; i <= n; ++i) {
    const DaririvHold& hold = model.Holds[static_cast<std::size_t>(i)];
    const int p = further[static_cast<std::size_t>(i)];
    const float step = (hold.Xend - hold.Xst) / static_cast<float>(p + 1);
    for (int j = 1; j <= p; ++j)
      out.Xout[static_cast<std::size_t>(++m)] = hold.Xst + static_cast<float>(j) * step;
  }
  std::sort(out.Xout.begin() + 1, out.Xout.end());
  // The last station before each hold's fore end is marked.
  std::size_t j = 1;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(total); ++k) {
    out.aXout[k] = 0;
    if (j < static_cast<std::size_t>(n) && out.Xout[k] >= model.Holds[j].Xend) {
      out.aXout[k - 1] = 1;
      ++j;
    }
  }
  return out;
}

TorRunHvr::LoadParameters TorRunHvr::GetLoadParameters(const BsdRecord& bsd, const DaririvModel& model)
{
  LoadParameters p;
  const float L = bsd.Sd[1];
  p.H = model.HIsUser ? model.HUser : static_cast<float>(CRuleKernel::DaririvWaveHeight(L));
  if (model.CwIsUser)
    p.Cw = model.CwUser;
  else {
    p.Cw = static_cast<float>(CRuleKernel::WaterplaneCoefficient(bsd.Sd[9]));
    // The model's rule value caps it once it is computed.
    if (model.CwRule > 0.0f && p.Cw > model.CwRule)
      p.Cw = model.CwRule;
  }
  p.Terms = CRuleKernel::DaririvLoadTerms(bsd, model.CtnNRow, model.CtnNTier, p.Cw);
  p.Xc = L / 2.0f;
  if (model.CtnIsUser) {
    // CtnUser is the peak of the triangle, which is half of C.
    p.UserContainer = true;
    p.Xc = model.XUser;
    p.Terms.Container = 2.0f * model.CtnUser;
  }
  return p;
}

void TorRunHvr::BuildElementTable(Hvr32::TY_BeamModel& beam)
{
  beam.NSegment = Hvr32::MaxSegments;
  const float xa = beam.Stations.front(), xf = beam.Stations.back();
  const float step = (xf - xa) / static_cast<float>(Hvr32::MaxSegments);
  float x = xa;
  for (auto& segment : beam.SegmentX) {
    segment = {x, x + step};
    x += step;
  }
  // The last one ends at the fore end itself.
  beam.SegmentX.back()[1] = xf;
}

void TorRunHvr::ComputeLoads(const BsdRecord& bsd, const DaririvModel& model, Hvr32::TY_BeamModel& beam)
{
  beam.NLoadCase = TorRunLoadCases;
  beam.NPoint = 2;
  beam.PointX = {beam.Stations.front(), beam.Stations.back()};
  BuildElementTable(beam);
  const LoadParameters p = GetLoadParameters(bsd, model);
  for (int c = 1; c <= TorRunLoadCases; ++c) {
    Hvr32::TY_BeamLoadCase& loads = beam.LoadCases[static_cast<std::size_t>(c - 1)];
    loads = Hvr32::TY_BeamLoadCase{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(beam.NSegment); ++k) {
      const float x1 = beam.SegmentX[k][0], x2 = beam.SegmentX[k][1];
      if (c == 3) {
        const float t = torRunContainerIntensity(bsd, p, x1, x2);
        loads.SegmentStart[k][TorRunTorque] = t;
        loads.SegmentEnd[k][TorRunTorque] = t;
        continue;
      }
      CRuleKernel::WaveLoadIntensities(bsd, c, x1, p.H, p.Terms, p.Xc, loads.SegmentStart[k][TorRunHorizontal],
                                       loads.SegmentStart[k][TorRunTorque]);
      CRuleKernel::WaveLoadIntensities(bsd, c, x2, p.H, p.Terms, p.Xc, loads.SegmentEnd[k][TorRunHorizontal],
                                       loads.SegmentEnd[k][TorRunTorque]);
    }
  }
  ComputeEndLoads(beam, bsd, p);
}

void TorRunHvr::ComputeEndLoads(Hvr32::TY_BeamModel& beam, const BsdRecord& bsd, const LoadParameters& p)
{
  const double lever = 0.6 * double(bsd.Sd[6]);
  const float ends[2] = {beam.PointX[0], beam.PointX[1]};
  for (int c = 1; c <= TorRunLoadCases; ++c) {
    Hvr32::TY_BeamLoadCase& loads = beam.LoadCases[static_cast<std::size_t>(c - 1)];
    for (std::size_t e = 0; e < 2; ++e) {
      // The aft end carries the curves' values, the fore end the opposite
      // ones, so that with the intensities between them every case is in
      // equilibrium.
      const double sign = e == 0 ? 1.0 : -1.0;
      auto& point = loads.PointLoads[e];
      if (c == 3) {
        point[TorRunTorque] = static_cast<float>(sign * torRunContainerTorque(bsd, p, ends[e]));
        continue;
      }
      float shear = 0.0f, torque = 0.0f;
      CRuleKernel::WaveLoadMoments(bsd, c, ends[e], p.H, p.Terms, p.Xc, p.UserContainer, shear, torque);
      point[TorRunHorizontal] = static_cast<float>(-sign * shear);
      point[TorRunTorque] = static_cast<float>(sign * (torque + lever * shear));
    }
  }
}

void TorRunHvr::ComputeRuleLoads(const BsdRecord& bsd, DaririvModel& model)
{
  const OutputStations stations = PlaceOutputStations(model);
  if (stations.NX < 1)
    return;
  const LoadParameters p = GetLoadParameters(bsd, model);
  for (std::size_t c = 1; c <= static_cast<std::size_t>(TorRunLoadCases); ++c) {
    std::vector<float> shear, torque;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(stations.NX); ++k) {
      float& a = model.RuleShearForce[k][c];
      float& b = model.RuleTorque[k][c];
      CRuleKernel::WaveLoadMoments(bsd, static_cast<int>(c), stations.Xout[k], p.H, p.Terms, p.Xc, p.UserContainer, a, b);
      shear.push_back(a);
      torque.push_back(b);
    }
    model.RuleShearExtremes[c] = {0.0f, *std::max_element(shear.begin(), shear.end()), *std::min_element(shear.begin(), shear.end())};
    model.RuleTorqueExtremes[c] = {0.0f, *std::max_element(torque.begin(), torque.end()), *std::min_element(torque.begin(), torque.end())};
  }
}
