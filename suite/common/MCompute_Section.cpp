// The geometry of a whole section: nodes and strakes panel by panel, the
// stiffener groups, the zone limits, overlapping plates and materials.

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "GrKesp_Geometry.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"
#include "ZqUtil32.h"

#include <cmath>
#include <string>

namespace {
// The missing-materials warning is shown once per program run.
bool materialWarningShown = false;

// Text of the warning on a panel's last strake (its width is zero or
// negative); the strake stays for the engineer to correct.
void warnLastStrake(std::int16_t number, std::int16_t i, const std::string& panelName, const char* what)
{
  // The phrase in what brings its own leading space and ends just before the quoted panel, as in:
  // strake n° 4 is negative in panel "2 - Deck".
  const std::string text = "Warning: width of strake n\u00B0 " + std::to_string(number) + what + "\"" + std::to_string(i) + " - " +
                           panelName + "\".";
  WinPrompts::message(
      {Outils::ExpandLineBreaks(text), SuiteProgram::state().Title, WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
}

using MCompute::usable;

// Serves the three kinds of zone list alike. The label text is fetched once per list and serves
// only to name the kind of zone in the message about reversed limits.
template <class Zone> void checkZones(SectionRecord& section, std::int16_t i, std::int16_t count, std::vector<Zone>& zones, int label)
{
  const std::string text = DLL_GrKesp::GetResString(label);
  for (int n = 1; n <= usable(count, zones); ++n)
    MCompute::ComputeZoneLimits(section, i, zones[std::size_t(n)], static_cast<std::int16_t>(n), text);
}
} // namespace

// Materials are checked last; that step changes material numbers only and leaves the computed
// geometry as it is.
void MCompute::ComputeSection(SectionRecord& section, const BsdRecord& bsd, UnknownMaterials unknown)
{
  ComputeSectionGeometry(section);
  // The stored contours are the stretches between boundary points as the
  // engineer gave them; the centres are computed on the expanded contour.
  MCCComp::ComputeCompartments(section, false);
  CheckMaterials(section, bsd, unknown);
}

// The order matters: stiffeners are placed from computed node coordinates, and zone limits read
// the abscissas of placed stiffeners. A section without panels is left untouched.
void MCompute::ComputeSectionGeometry(SectionRecord& section)
{
  if (section.NPanels < 1)
    return;
  DLL_GrKesp::ShowStatusRes(616, {section.Main.Name});
  GrKesp::ComputeAbsNodes(section.Panels, section.NPanels);
  GrKesp::ComputeAbsStrake(section.Panels, section.NPanels);
  const int panels = usable(section.NPanels, section.Panels);
  for (int i = 1; i <= panels; ++i)
    ComputePanelNodes(section.Panels, static_cast<std::int16_t>(i), section.Tolerance);
  const float unit = DefWebLoc(section);
  // This is a second loop because a stiffener group may start at a node of another panel, so the
  // nodes of all panels must be ready before the first group is placed.
  for (int i = 1; i <= panels; ++i)
    ComputePanelStiffeners(section, static_cast<std::int16_t>(i), unit, section.Tolerance);
  ComputeTransverseZones(section);
  CheckNodesOnPanels(section);
  // Clears the status text put up at the start of the computation.
  MHyperShared::ShowStatusText("");
}

void MCompute::ComputePanelNodes(PanelList& panels, std::int16_t i, float tolerance)
{
  if (i < 1 || i >= static_cast<int>(panels.size()))
    return;
  const int count = usable(panels[std::size_t(i)].Nnode, panels[std::size_t(i)].Nodes);
  for (int j = 1; j <= count; ++j) {
    // A node on a panel of a higher number: that panel is computed first
    // (lower ones already are), so references never loop.
    const NodeRecord& node = panels[std::size_t(i)].Nodes[std::size_t(j)];
    // Only a strictly higher number is followed, so the recursion climbs and must end at the last
    // panel. A panel computed early this way is simply computed again when the caller's loop
    // reaches it.
    if (node.Inter != 0 && node.Ipan > i)
      ComputePanelNodes(panels, node.Ipan, tolerance);
    PanelRecord& panel = panels[std::size_t(i)];
    GrKesp::ComputeNode(panel, i, panels, static_cast<std::int16_t>(j), tolerance);
    const NodeRecord& computed = panel.Nodes[std::size_t(j)];
    if (computed.Err == 1)
      MHyperShared::TraceMessage(1077, {int(computed.Absn), int(i)});
    else if (computed.Err == 2)
      MHyperShared::TraceMessage(1076, {int(computed.Absn), int(i)});
  }
  // Strakes need at least one interval between nodes to lie on.
  if (panels[std::size_t(i)].Nnode >= 2)
    ComputeStrakes(panels, i, tolerance);
}

void MCompute::ComputeStrakes(PanelList& panels, std::int16_t i, float tolerance)
{
  PanelRecord& panel = panels[std::size_t(i)];
  const int count = usable(panel.NStrake, panel.Strakes);
  for (int n = 1; n <= count; ++n) {
    // The number is taken before the strake is computed, so that a message can quote it.
    const std::int16_t number = panel.Strakes[std::size_t(n)].AbsNo;
    const std::int16_t code = GrKesp::ComputeStrake(panel, static_cast<std::int16_t>(n), tolerance);
    // The strake's result code selects the message by offset: code 2 gives message 1043.
    if (code != 0)
      MHyperShared::TraceMessage(1041 + code, {int(number), panel.Name});
  }
  if (count < 1)
    return;
  // A last strake left with no width (the strakes before it already reach
  // the panel end) is reported; it stays in the section for the engineer to
  // correct, so that no plate data is lost by a computation.
  const StrakeRecord& last = panel.Strakes[std::size_t(count)];
  // Zero is tested first, so a width that IsZero accepts is not reported as negative. Only the
  // last strake is looked at here.
  if (Outils::IsZero(last.Wid))
    warnLastStrake(static_cast<std::int16_t>(count), i, panel.Name, " equal to zero in panel ");
  else if (last.Wid < 0.0f)
    warnLastStrake(static_cast<std::int16_t>(count), i, panel.Name, " is negative in panel ");
}

// Each kind of zone gets its own pass over the panels, so the messages come out grouped by kind
// rather than by panel.
void MCompute::ComputeTransverseZones(SectionRecord& section)
{
  const int panels = usable(section.NPanels, section.Panels);
  for (int i = 1; i <= panels; ++i) {
    PanelRecord& panel = section.Panels[std::size_t(i)];
    checkZones(section, static_cast<std::int16_t>(i), panel.NTrans, panel.Trans, 216);
  }
  for (int i = 1; i <= panels; ++i) {
    PanelRecord& panel = section.Panels[std::size_t(i)];
    checkZones(section, static_cast<std::int16_t>(i), panel.NSpan, panel.Spans, 219);
  }
  for (int i = 1; i <= panels; ++i) {
    PanelRecord& panel = section.Panels[std::size_t(i)];
    checkZones(section, static_cast<std::int16_t>(i), panel.NDeckL, panel.DeckLoads, 221);
  }
}

// Clears limits that point past the panel's groups or stiffeners, then reports limits given in the
// wrong order. The abscissas found here serve that test only and are not stored in the zone.
void MCompute::ComputeZoneLimits(SectionRecord& section, std::int16_t i, ZoneLimits& zone, std::int16_t n, const std::string& label)
{
  if (i < 1 || i >= static_cast<int>(section.Panels.size()))
    return;
  const PanelRecord& panel = section.Panels[std::size_t(i)];
  float s[2] = {0.0f, 0.0f};
  bool found[2] = {false, false};
  const NodeRef nodes[2] = {{zone.Ipan1, zone.Inod1}, {zone.Ipan2, zone.Inod2}};
  // A node number of 0 means that this end has no node limit.
  for (int k = 0; k < 2; ++k)
    if (nodes[k].Inod != 0) {
      found[k] = true;
      const NodeRecord node = FIke2::GetNode(section, nodes[k]);
      std::int16_t piece = 0;
      // The node may belong to another panel, so its coordinates are converted to an abscissa on
      // this one.
      GrKesp::YZToS(panel, node.y, node.z, s[k], &piece, section.Tolerance);
    }
  std::int16_t* groups[2] = {&zone.Igrp1, &zone.Igrp2};
  std::int16_t* stiffeners[2] = {&zone.Istf1, &zone.Istf2};
  for (int k = 0; k < 2; ++k) {
    std::int16_t& g = *groups[k];
    std::int16_t& st = *stiffeners[k];
    // With 3 groups on the panel, a limit on group 4 becomes 0, and its stiffener number goes too
    // since it has no meaning without the group.
    if (g > panel.Nstigr) {
      g = 0;
      st = 0;
    }
    // Here the group is kept and only the stiffener is cleared: stiffener 7 of a group of 5
    // becomes 0. The end then falls back on its node limit, if it has one.
    if (g != 0 && g < static_cast<int>(panel.Groups.size()) && st > panel.Groups[std::size_t(g)].Nstiff)
      st = 0;
    if (st != 0 && g > 0 && g < static_cast<int>(panel.Groups.size()) &&
        st < static_cast<int>(panel.Groups[std::size_t(g)].Stiffeners.size())) {
      found[k] = true; // a stiffener limit replaces a node limit
      s[k] = panel.Groups[std::size_t(g)].Stiffeners[std::size_t(st)].Calc.S;
    }
  }
  // Both ends must be known to be compared. With a tolerance of 0.01, limits at 4.0 and 3.98 are
  // reported, while 4.0 and 3.995 pass as equal.
  if (found[0] && found[1] && s[1] - s[0] < -section.Tolerance)
    MHyperShared::TraceMessage(1081, {int(i), label, int(n)});
}

// Reports each stretch between two nodes whose both ends lie on another stretch, of the same panel
// or a different one. Containment works one way, a short stretch lying in a long one but not the
// reverse, so every ordered pair is tried. The section is not changed.
void MCompute::CheckNodesOnPanels(const SectionRecord& section)
{
  const int panels = usable(section.NPanels, section.Panels);
  const float tolerance = section.Tolerance;
  for (int p1 = 1; p1 <= panels; ++p1) {
    const PanelRecord& first = section.Panels[std::size_t(p1)];
    const int nodes1 = usable(first.Nnode, first.Nodes);
    for (int a = 1; a < nodes1; ++a) {
      const NodeRecord& a1 = first.Nodes[std::size_t(a)];
      const NodeRecord& a2 = first.Nodes[std::size_t(a + 1)];
      for (int p2 = 1; p2 <= panels; ++p2) {
        const PanelRecord& second = section.Panels[std::size_t(p2)];
        const int nodes2 = usable(second.Nnode, second.Nodes);
        for (int b = 1; b < nodes2; ++b) {
          // A stretch would otherwise be found to lie on itself.
          if (p1 == p2 && a == b)
            continue;
          const NodeRecord& b1 = second.Nodes[std::size_t(b)];
          const NodeRecord& b2 = second.Nodes[std::size_t(b + 1)];
          // The shape of a stretch is held by the node that ends it, hence a2 and b2. Stretches of
          // different shape are not taken as overlapping.
          if (b2.Shape.Cur != a2.Shape.Cur)
            continue;
          if (ZqUtil32::IsPointInSegment(b1.y, b1.z, b2.y, b2.z, a1.y, a1.z, tolerance) &&
              ZqUtil32::IsPointInSegment(b1.y, b1.z, b2.y, b2.z, a2.y, a2.z, tolerance))
            MHyperShared::TraceMessage(1089, {p1, a, p2, b});
        }
      }
    }
  }
}

// A material number above bsd.SdN[9] is unknown. With Keep, unknown numbers on strakes and
// stiffeners are reported but left in place; otherwise they are set to 0 after the message.
void MCompute::CheckMaterials(SectionRecord& section, const BsdRecord& bsd, UnknownMaterials unknown)
{
  const bool keep = unknown == UnknownMaterials::Keep;
  const int m = bsd.SdN[9];
  // With no materials there is nothing to check against, so every number in the section stays as
  // it is, whatever the unknown argument says.
  if (m == 0) {
    if (!materialWarningShown) {
      materialWarningShown = true;
      DLL_GrKesp::ShowErrorRes(1023);
    }
    return;
  }
  for (int z = 1; z <= 3; ++z)
    if (section.Main.Mat[std::size_t(z)] > m) {
      MHyperShared::TraceMessage(
          1024, {int(section.Main.Mat[std::size_t(z)]), DLL_GrKesp::GetResString(3676), FiBSD2000::GetMaterialZoneText(z)});
      // The section's own materials take bsd.SdN[1] instead of 0, and this replacement does not
      // depend on Keep.
      section.Main.Mat[std::size_t(z)] = bsd.SdN[1];
    }
  const int panels = usable(section.NPanels, section.Panels);
  for (int i = 1; i <= panels; ++i) {
    PanelRecord& panel = section.Panels[std::size_t(i)];
    for (int n = 1; n <= usable(panel.NStrake, panel.Strakes); ++n) {
      StrakeRecord& strake = panel.Strakes[std::size_t(n)];
      if (strake.Material > m) {
        MHyperShared::TraceMessage(1024, {int(strake.Material), "strake", int(strake.AbsNo)});
        if (!keep)
          strake.Material = 0;
      }
    }
    for (int g = 1; g <= usable(panel.Nstigr, panel.Groups); ++g) {
      StiffGroupRecord& group = panel.Groups[std::size_t(g)];
      for (int k = 1; k <= usable(group.Nstiff, group.Stiffeners); ++k) {
        StiffenerRecord& stiffener = group.Stiffeners[std::size_t(k)];
        if (stiffener.Mater > m) {
          // The message comes before the reset, so it quotes the number that was found.
          MHyperShared::TraceMessage(1024, {int(stiffener.Mater), "stiff", int(stiffener.AbsNo), DLL_GrKesp::GetResString(1049), i});
          if (!keep)
            stiffener.Mater = 0;
        }
      }
    }
  }
}

float MCompute::DefWebLoc(const SectionRecord& section)
{
  return section.DrawWidth / 60.0f;
}

void MCompute::ResetMaterialWarning()
{
  // The next check that finds no materials will show the warning again.
  materialWarningShown = false;
}

void MCompute::SkipMaterialWarning()
{
  // Marks the warning as already shown, which silences it until ResetMaterialWarning is called.
  materialWarningShown = true;
}
