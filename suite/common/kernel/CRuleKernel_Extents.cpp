// The breadth range of each compartment's contour and the height of an
// upper wall that slopes toward the centre line.

#include "CRuleKernel.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// The stretches of a compartment's contour up to the entry of zeros that
// ends it.
template <class Visit> void forEachContourStretch(const SectionRecord& section, const CompartmentRecord& compartment, Visit visit)
{
  // Entry 0 is skipped because the list counts from 1; a contour without a closing entry ends with
  // the vector.
  for (std::size_t k = 1; k < compartment.Contour.size(); ++k)
  {
    const CompartmentStretch& stretch = compartment.Contour[k];
    if (stretch == CompartmentStretch{})
      break;
    visit(FIke2::GetNode(section, {stretch.Ipan1, stretch.Inod1}), FIke2::GetNode(section, {stretch.Ipan2, stretch.Inod2}));
  }
}
} // namespace

// Angle in degrees from the horizontal, positive when the line rises toward the centre line. The
// absolute y makes both sides of the ship alike: from y = 8, z = 2 to y = 5, z = 5 it is about 45.
double CRuleKernel::SlopeAngle(const NodeRecord& a, const NodeRecord& b)
{
  // A vertical line has no run to divide by.
  if (a.y == b.y)
    return 90.0;
  const double run = static_cast<double>(std::fabs(a.y)) - std::fabs(b.y);
  return std::atan((static_cast<double>(b.z) - a.z) / run) * 180.0 / 3.141593;
}

bool CRuleKernel::IsOutwardOrUpward(const NodeRecord& a, const NodeRecord& b)
{
  return std::fabs(b.y) > std::fabs(a.y) || (a.y == b.y && a.z < b.z);
}

void CRuleKernel::ComputeCompartmentExtents(const SectionRecord& section, std::vector<CompartmentExtents>& extents)
{
  const int count = std::max<int>(section.NComp, 0);
  // One record more than there are compartments, so that the index is the compartment number. This
  // resets whole records, slope heights included, so ComputeUpperSlopeHeights has to run
  // afterwards.
  extents.assign(static_cast<std::size_t>(count) + 1, CompartmentExtents{});
  for (int j = 1; j <= count; ++j)
  {
    bool any = false;
    float high = 0.0f, low = 0.0f;
    forEachContourStretch(section, section.Compartments[static_cast<std::size_t>(j)], [&](const NodeRecord& a, const NodeRecord& b) {
      const float top = std::max(a.y, b.y), bottom = std::min(a.y, b.y);
      high = any ? std::max(high, top) : top;
      // The first stretch sets both limits; starting from 0 would give a compartment between 5 and
      // 8 a LowY of 0. An empty contour keeps 0 for both.
      low = any ? std::min(low, bottom) : bottom;
      any = true;
    });
    extents[static_cast<std::size_t>(j)].HighY = high;
    extents[static_cast<std::size_t>(j)].LowY = low;
  }
}

void CRuleKernel::ComputeUpperSlopeHeights(const SectionRecord& section, std::vector<CompartmentExtents>& extents)
{
  const int count = std::min<int>(section.NComp, static_cast<int>(extents.size()) - 1);
  for (int j = 1; j <= count; ++j)
  {
    const CompartmentRecord& compartment = section.Compartments[static_cast<std::size_t>(j)];
    const double yG = compartment.VcoG[6], zG = compartment.VcoG[7], height = compartment.VcoG[10];
    double base = 0.0, h = 0.0;
    bool first = true, dir = true;
    std::optional<NodeRecord> previous;
    forEachContourStretch(section, compartment, [&](NodeRecord a, NodeRecord b) {
      if (first)
      {
        // The sense in which the contour is walked.
        dir = IsOutwardOrUpward(a, b);
        first = false;
      }
      // From here on a is the lower end, whatever the sense of the walk.
      if (b.z < a.z)
        std::swap(a, b);
      if (std::fabs(b.y) < std::fabs(a.y))
      {
        const double theta = SlopeAngle(a, b);
        if (theta >= 20.0 && theta < 70.0)
        {
          // A stretch in line with the one before keeps its base, so a slope split into pieces
          // counts as one: with dir true, pieces from 4 to 5 and 5 to 7 give 3, not 2.
          const bool continues = previous && (dir ? SlopeAngle(*previous, a) : SlopeAngle(b, *previous)) == theta;
          if (!continues)
            base = a.z;
          if (b.z > zG && std::fabs(b.y) > yG && b.z - base > h)
            h = b.z - base;
        }
      }
      previous = dir ? a : b;
    });
    CompartmentExtents& record = extents[static_cast<std::size_t>(j)];
    record.SlopeHeight = static_cast<float>(h);
    // With a height of 10, a slope of 2 is low, one of 3 is not, and no slope at all is not.
    record.LowSlope = h > 0.0 && h < 0.3 * height ? SuiteTrue : SuiteFalse;
  }
}
