#pragma once
// The hull girder loads along the ship: at each calculation point and at the
// breakpoints of the rule distribution curves. Moments in kN.m, forces in kN,
// sagging moments and negative forces as magnitudes. Dynamic arrays are
// indexed from 1 (element 0 unused); breakpoints are fractions of L.

#include "SectionRecord.h"

#include <cstdint>
#include <vector>

struct HullGirderCurves
{
  // Per calculation point, 1..NbPoints.
  std::vector<float> WaveHog, WaveSag, WaveHoriz;
  std::vector<float> SwHog, SwSag;
  std::vector<float> TotalHog, TotalSag;
  std::vector<float> ShearPos, ShearNeg;

  // Breakpoints of the distributions; the copies let each plot curve keep
  // its own abscissae.
  std::vector<float> BpWave, BpWave2; // 5
  std::vector<float> BpSw, BpSw2;     // 4 used
  std::vector<float> BpWaveHoriz;     // 5
  std::vector<float> BpShear, BpShear2; // 8

  OneBased<float, 5> WaveHogBp{}, WaveSagBp{};
  OneBased<float, 4> SwHogBp{}, SwSagBp{};
  OneBased<float, 5> WaveHorizBp{};
  OneBased<float, 8> ShearPosBp{}, ShearNegBp{};

  std::int16_t NbPoints = 0;
  std::vector<std::int16_t> PointFrame; // CalcPoint::NoFrame for a point given by abscissa
  std::vector<float> PointX;
};
