#pragma once
// Sections the tests of Ergon 2000 share: a box girder of plate strips with
// flat-bar longitudinals on deck and bottom, whole or as its half with mirror
// images, and the scaffolding that keeps the trace file and the message
// boxes of a test to itself.

#include "Ergon2000.h"
#include "ScratchDir.h"
#include "TemporaryFolderScope.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace ErgonTest {
using namespace Ergon2000;

constexpr float Yield = 235.0f;
constexpr float Young = 206000.0f;

// Material 1 of every section: mild steel; the others unused.
inline void setSteel(TY_UltSection& s, int material = 1, float yield = Yield, float young = Young)
{
  s.SectionValues[17 + material - 1] = yield;
  s.SectionValues[23 + material - 1] = young;
}

inline TY_UltPlate flatPlate(double y1, double z1, double y2, double z2, double t, double span = 3000.0)
{
  TY_UltPlate p;
  p.Y1 = float(y1);
  p.Z1 = float(z1);
  p.Y2 = float(y2);
  p.Z2 = float(z2);
  const double breadth = std::hypot(y2 - y1, z2 - z1);
  p.S1 = 0.0f;
  p.S2 = float(breadth);
  p.Breadth = float(breadth);
  p.ThicknessGross = p.ThicknessNet = float(t);
  p.Area = float(breadth * t);
  p.Span = float(span);
  return p;
}

// A flat bar h x t standing on the plating at (y, z), its web along (dy, dz).
inline TY_UltStiffener flatBar(double y, double z, double dy, double dz, double h, double t, double span = 3000.0)
{
  TY_UltStiffener s;
  s.FootY = float(y);
  s.FootZ = float(z);
  s.CentroidY = float(y + dy * h / 2);
  s.CentroidZ = float(z + dz * h / 2);
  s.Area = float(h * t);
  s.ProfileType = 1;
  s.WebHeight = float(h);
  s.WebThicknessGross = s.WebThicknessNet = float(t);
  s.InertiaY = float(t * h * h * h / 12.0);
  s.Span = float(span);
  return s;
}

// Second moment of area about the horizontal axis through the centroid.
inline double inertiaY(const TY_UltSection& s)
{
  double a = 0, az = 0, azz = 0, own = 0;
  auto add = [&](double area, double z) {
    a += area;
    az += area * z;
    azz += area * z * z;
  };
  for (int i = 0; i < s.PlateCount; ++i) {
    const auto& p = s.Plates[i];
    add(p.Area, 0.5 * (p.Z1 + p.Z2));
    const double h = std::fabs(p.Z2 - p.Z1);
    own += p.Area * h * h / 12.0;
  }
  for (int j = 0; j < s.StiffenerCount; ++j) {
    add(s.Stiffeners[j].Area, s.Stiffeners[j].CentroidZ);
    own += s.Stiffeners[j].InertiaY;
  }
  return azz - az * az / a + own;
}

struct BoxSpec
{
  double breadth = 2000.0;
  double depth = 1000.0;
  double t = 10.0;
  int strips = 4;     // plate strips of deck and bottom on each side of the centre line
  int sideStrips = 4; // plate strips of each side
  bool stiffened = true;
  bool half = false;
};

// The box: deck and bottom strips with a flat bar on every inner strip
// boundary (the centre line's one on the centre line), plain sides. The
// half keeps y >= 0, its centre-line bars completed by mirror images.
inline TY_UltSection box(const BoxSpec& spec)
{
  struct Bar
  {
    TY_UltStiffener record;
    int plateLeft = 0, plateRight = 0; // whole-box plate numbers
  };
  std::vector<TY_UltPlate> plates;
  std::vector<Bar> bars;
  const double half = spec.breadth / 2, w = half / spec.strips;
  for (double z : {0.0, spec.depth}) {
    const double inward = z == 0.0 ? 1.0 : -1.0;
    const int first = int(plates.size()) + 1; // strip k at first + k, k = -strips .. strips - 1
    for (int k = -spec.strips; k < spec.strips; ++k)
      plates.push_back(flatPlate(k * w, z, (k + 1) * w, z, spec.t));
    if (!spec.stiffened)
      continue;
    for (int k = -spec.strips + 1; k < spec.strips; ++k) {
      Bar bar{flatBar(k * w, z, 0.0, inward, 150.0, 12.0), first + (k - 1) + spec.strips, first + k + spec.strips};
      bar.record.MirrorCode = k == 0 ? 1 : 0;
      bars.push_back(bar);
    }
  }
  for (double y : {-half, half}) {
    const double h = spec.depth / spec.sideStrips;
    for (int k = 0; k < spec.sideStrips; ++k)
      plates.push_back(flatPlate(y, k * h, y, (k + 1) * h, spec.t));
  }

  TY_UltSection s;
  setSteel(s);
  auto keep = [&](const TY_UltPlate& p) { return !spec.half || (p.Y1 >= 0.0f && p.Y2 >= 0.0f); };
  std::vector<int> number(plates.size() + 1, 0);
  for (std::size_t i = 0; i < plates.size(); ++i)
    if (keep(plates[i])) {
      s.Plates.push_back(plates[i]);
      number[i + 1] = int(s.Plates.size());
    }
  for (const Bar& bar : bars) {
    if (spec.half && bar.record.FootY < 0.0f)
      continue;
    TY_UltStiffener st = bar.record;
    st.Plate1 = std::int16_t(number[bar.plateRight]);
    st.Plate2 = std::int16_t(number[bar.plateLeft]);
    s.Stiffeners.push_back(st);
    const auto j = std::int16_t(s.Stiffeners.size());
    for (int p : {st.Plate1, st.Plate2})
      if (p != 0)
        (s.Plates[p - 1].Stiffener1 == 0 ? s.Plates[p - 1].Stiffener1 : s.Plates[p - 1].Stiffener2) = j;
  }
  s.PlateCount = std::int16_t(s.Plates.size());
  s.StiffenerCount = std::int16_t(s.Stiffeners.size());
  s.MirrorHalf = spec.half ? -1 : 0;
  // Both halves describe the same box: the whole box's inertia.
  if (spec.half) {
    BoxSpec whole = spec;
    whole.half = false;
    s.SectionValues[0] = box(whole).SectionValues[0];
  } else {
    s.SectionValues[0] = float(inertiaY(s));
  }
  s.SectionValues[1] = s.SectionValues[0];
  s.SectionValues[2] = 5.0e8f; // still-water and wave hogging moments, N.mm
  s.SectionValues[4] = 5.0e8f;
  s.SectionValues[9] = float(spec.depth);
  return s;
}

// Keeps a test's trace file in a folder of its own and records its message
// boxes.
class ErgonRun : public ::testing::Test
{
protected:
  // The trace goes to the user's own folder in the temporary folder.
  std::string tracePath() const { return (scratch_.path() / ("VandrelHull-" + std::to_string(::geteuid())) / "33").string(); }
  std::vector<std::string> messages() const
  {
    std::vector<std::string> texts;
    for (const auto& m : prompts_.messages)
      texts.push_back(m.text);
    return texts;
  }

  ScratchDir scratch_;
  TemporaryFolderScope temporaryFolder_{scratch_.path()};
  WinPrompts::ScriptedPrompts prompts_; // installs itself for the test
};

inline void expectAllStatuses(const TY_UltResult& r, int value)
{
  EXPECT_EQ(r.status_yield_moment_evaluation, value);
  EXPECT_EQ(r.status_neutral_axis_initialization, value);
  EXPECT_EQ(r.status_hogging_before_ultimate_bending_moment, value);
  EXPECT_EQ(r.status_sagging_before_ultimate_bending_moment, value);
  EXPECT_EQ(r.status_hogging_after_ultimate_bending_moment, value);
  EXPECT_EQ(r.status_sagging_after_ultimate_bending_moment, value);
}
} // namespace ErgonTest
