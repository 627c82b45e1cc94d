// The net scantlings of a run as the steps that take a section or a
// thickness lookup want them.

#include "NetScantlings.h"

#include <memory>

namespace KespRule {
namespace {
using NetList = std::vector<PanelNetScantlings>;

// Returns a pointer into `net`, valid only while that list lives and is not resized, or null when
// an index is out of range.
const StiffenerNetScantlings* netStiffenerOf(const NetList& net, int p, int g, int i)
{
  if (p < 0 || p >= static_cast<int>(net.size()))
    return nullptr;
  const auto& groups = net[static_cast<std::size_t>(p)].Stiffeners;
  // The order matters: g must be proven in range before groups[g] is read for its size.
  if (g < 0 || g >= static_cast<int>(groups.size()) || i < 0 || i >= static_cast<int>(groups[static_cast<std::size_t>(g)].size()))
    return nullptr;
  return &groups[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)];
}

// Null means no entry, which a caller can thus tell from a stored thickness of 0.
const float* netStrakeOf(const NetList& net, int p, int s)
{
  if (p < 0 || p >= static_cast<int>(net.size()))
    return nullptr;
  const std::vector<float>& strakes = net[static_cast<std::size_t>(p)].Strakes;
  return s >= 0 && s < static_cast<int>(strakes.size()) ? &strakes[static_cast<std::size_t>(s)] : nullptr;
}
} // namespace

NetThicknesses NetThicknessesOf(const std::vector<PanelNetScantlings>& net)
{
  // The lookup outlives the caller's list: it holds its own copy.
  const auto held = std::make_shared<const NetList>(net);
  NetThicknesses lookup;
  // The three lambdas share one constant copy through the shared pointer, so copying the lookup is
  // cheap and later changes to the caller's list don't reach it. An index without an entry gives
  // 0.
  lookup.Strake = [held](int p, int s) {
    const float* t = netStrakeOf(*held, p, s);
    return t ? *t : 0.0f;
  };
  lookup.Web = [held](int p, int g, int i) {
    const StiffenerNetScantlings* t = netStiffenerOf(*held, p, g, i);
    return t ? t->Web : 0.0f;
  };
  lookup.Flange = [held](int p, int g, int i) {
    const StiffenerNetScantlings* t = netStiffenerOf(*held, p, g, i);
    return t ? t->Flange : 0.0f;
  };
  return lookup;
}

// Starts from a full copy and overwrites thicknesses only, so an element without a net entry keeps
// its gross value, where the lookup above would give 0.
SectionRecord NetSection(const SectionRecord& section, const std::vector<PanelNetScantlings>& net)
{
  SectionRecord copy = section;
  // Loops start at 1 because element 0 is unused; an empty list runs no pass.
  for (std::size_t p = 1; p < copy.Panels.size(); ++p) {
    PanelRecord& panel = copy.Panels[p];
    for (std::size_t s = 1; s < panel.Strakes.size(); ++s)
      if (const float* t = netStrakeOf(net, static_cast<int>(p), static_cast<int>(s)))
        panel.Strakes[s].Th = *t;
    for (std::size_t g = 1; g < panel.Groups.size(); ++g) {
      std::vector<StiffenerRecord>& stiffeners = panel.Groups[g].Stiffeners;
      for (std::size_t i = 1; i < stiffeners.size(); ++i) {
        const StiffenerNetScantlings* t = netStiffenerOf(net, static_cast<int>(p), static_cast<int>(g), static_cast<int>(i));
        if (!t)
          continue;
        StiffenerRecord& stiffener = stiffeners[i];
        stiffener.Scant.tweb = t->Web;
        stiffener.Scant.tflan = t->Flange;
        // The second scantling line is replaced only on a stiffener with a bracket; otherwise
        // BrScant stays as copied.
        if (stiffener.Bracket != 0) {
          stiffener.BrScant.tweb = t->SecondWeb;
          stiffener.BrScant.tflan = t->SecondFlange;
        }
      }
    }
  }
  return copy;
}
} // namespace KespRule
