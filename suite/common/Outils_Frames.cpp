/*
 * Turns the frame groups of a record into a spacing and a position for each frame, and finds the
 * frame nearest to a coordinate. Groups are numbered from 1, and the end of the last group ends
 * the table. FindNearestFrame builds the table afresh at each call and then searches it.
 */
#include "BsdRecord.h"
#include "FiBSD2000.h"
#include "Outils.h"

#include <cmath>

void Outils::ComputeFramePositions(const BsdRecord& bsd, FrameArray& spacings, FrameArray& positions)
{
  spacings = {};
  positions = {};
  const int groups = std::min<int>(bsd.NbFrameGroups, 40);
  if (groups <= 0)
    return;
  const int first = bsd.FirstFrame;
  const int last = bsd.FrameGroupLast[static_cast<std::size_t>(groups)];
  if (last < first + 1)
    return;
  // Spacing of frame f: the distance from frame f - 1 to frame f.
  spacings.lower = first + 1;
  spacings.values.assign(static_cast<std::size_t>(last - first), 0.0f);
  int from = first + 1;
  for (int k = 1; k <= groups; ++k) {
    // Each group goes on where the one before ended: from first frame 0 with group ends 3 and 5,
    // group 1 sets spacings 1 to 3 and group 2 sets 4 and 5. The cap at last keeps f inside the
    // array.
    const int to = std::min<int>(bsd.FrameGroupLast[static_cast<std::size_t>(k)], last);
    for (int f = from; f <= to; ++f)
      spacings(f) = bsd.FrameSpacing[static_cast<std::size_t>(k)];
    from = std::max(from, to + 1);
  }
  // Positions from frame 0 both ways, in single precision as the records
  // hold them. A table without frame 0 has no positions.
  if (first > 0 || last < 0)
    return;
  positions.lower = first;
  positions.values.assign(static_cast<std::size_t>(last - first + 1), 0.0f);
  positions(0) = bsd.FrameX0;
  // With frame 0 at 10 and spacings(0) = 0.5, frame -1 stands at 9.5.
  for (int f = -1; f >= first; --f)
    positions(f) = positions(f + 1) - spacings(f + 1);
  for (int f = 1; f <= last; ++f)
    positions(f) = positions(f - 1) + spacings(f);
}

int Outils::FindNearestValue(float x, const FrameArray& positions, float& distance)
{
  // Without positions the caller's distance is left as it was; the 0 returned can also be a real
  // frame.
  if (!positions.isDimensioned())
    return 0;
  int nearest = 0;
  float best = 1e38f;
  for (int f = positions.lower; f <= positions.upper(); ++f) {
    const float d = std::fabs(positions(f) - x);
    // On a tie the lower frame stays.
    if (d < best) {
      best = d;
      nearest = f;
    }
  }
  distance = best;
  return nearest;
}

int Outils::FindNearestFrame(float x, const BsdRecord& bsd, float& distance)
{
  FrameArray spacings, positions;
  ComputeFramePositions(bsd, spacings, positions);
  return FindNearestValue(x, positions, distance);
}

std::string Outils::GetMaterialZoneText(int n)
{
  return FiBSD2000::GetMaterialZoneText(n);
}
