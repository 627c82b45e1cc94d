// The geometric properties of the section (see CGeoSection.h).

#include "CGeoSection.h"

#include "BsdRecord.h"
#include "CMathUtil.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "ZqUtil32.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace KespRule::CGeoSection {
namespace {
// BulbProperties and SameProfile compare millimetre values with the same number, so there it means
// 0.003 mm.
constexpr double Coincidence = 0.003; // geometric coincidence, m
constexpr double Pi = 3.141593;       // as the single-precision constant

bool onCentreLine(double y) { return std::fabs(y) < Coincidence; }

// Running sums of one computation.
struct Sums
{
  // GrossArea counts the pieces in full, the other sums weigh them by their efficiency. In the
  // three arrays, indexes 1 to 6 are materials and 7 is the total, which Material leaves at 0.
  double GrossArea = 0.0, EffectiveArea = 0.0;
  double MomentAboutBase = 0.0, MomentAboutCentreLine = 0.0;
  double InertiaY = 0.0, InertiaZ = 0.0, Product = 0.0;
  double MomentAbove = 0.0;
  std::array<double, 8> Strake{}, Stiffener{}, Material{};
};

// The values later stages read, kept in double.
struct Whole
{
  // The results record holds floats; the second pass, the top search and the moduli work from
  // these doubles so that rounding does not enter differences such as height minus neutral axis.
  double NeutralAxis = 0.0, InertiaY = 0.0;
  double PartYg = 0.0, PartZg = 0.0;
  double PartAngle = 0.0, PartInertia1 = 0.0, PartInertia2 = 0.0;
};

// A piece whose material the ship does not have: its number, then the
// piece named for the message.
struct MaterialFault
{
  // Thrown by AddElement, which does not know the panel; the loops catch it and throw a PieceFault
  // that names the piece.
  int Material = 0;
};
struct PieceFault
{
  int Material = 0;
  std::string Piece;
};

// Carries out one computation for either gross or net thicknesses. The order is fixed: pass 1 sums
// the whole section, ReduceBySymmetry derives the neutral axis and centroid, pass 2 sums the first
// moment of what lies above that axis, ComputeTopAndModuli stores the principal angle, and
// FindExtremeFibres reads it. The sums start at 0 and are not reset, so each computation needs a
// new object. The inputs and the results are held by reference and must outlive it.
class Step
{
public:
  Step(bool isNet, const BsdRecord& bsd, const SectionRecord& section, const BulbTable& bulbs,
       const std::vector<OccurrenceList>& lists, const NetThicknesses& net, HullGirderResults& r)
    : isNet_(isNet), bsd_(bsd), section_(section), bulbs_(bulbs), lists_(lists), net_(net), r_(r),
      symmetry_(section.Main.SymFlag)
  {
  }

  // Throws PieceFault for a piece whose material is not one of the ship's.
  void SumElements(int pass);
  void StorePartSums();
  bool ReduceBySymmetry();
  void ComputeTopAndModuli(const HullGirderResults& gross);
  void FindExtremeFibres();
  double partZg() const { return whole_.PartZg; }

private:
  const OccurrenceList* listOf(int p) const;
  void SumPlating(int pass);
  void SumStiffeners(int pass);
  void WebProperties(int pass, const Element& web);
  void FlangeProperties(int pass, Element flange, double rootY, double rootZ);
  void AddElement(bool stiffener, int pass, const Element& e, const Properties& P);
  void AddAreaByMaterial(bool stiffener, double a, int k);
  void ReduceHalfSection();
  void ReduceFullSection();
  void ReduceThinWalled();
  void FindTopPoint(double& vMax, double& yt, double& zt) const;
  void TestTopPoint(double y, double z, double& vMax, double& yt, double& zt) const;
  void ComputeModuli();
  void UpdateExtremes(double y, double z, std::array<double, 5>& x);
  void StoreExtreme(int k, double value, double y, double z, double u, double v, std::array<double, 5>& x);

  bool isNet_;
  const BsdRecord& bsd_;
  const SectionRecord& section_;
  const BulbTable& bulbs_;
  const std::vector<OccurrenceList>& lists_;
  const NetThicknesses& net_;
  HullGirderResults& r_;
  // 0 is a half section that gets doubled, 1 a full section, 2 a section reduced with its part
  // values equal to those of the whole.
  std::int32_t symmetry_;
  Sums sums_;
  Whole whole_;
  // The part's principal angle in radians, set by FindExtremeFibres before UpdateExtremes uses it.
  double theta_ = 0.0;
};

// Null means the panel has nothing to sum: one node or none, no list, or a list with just the
// unused entry 0. Callers may therefore read entry 1 of a list they get.
const OccurrenceList* Step::listOf(int p) const
{
  const PanelRecord& panel = section_.Panels[static_cast<std::size_t>(p)];
  if (panel.Nnode <= 1 || static_cast<std::size_t>(p) >= lists_.size())
    return nullptr;
  const OccurrenceList& list = lists_[static_cast<std::size_t>(p)];
  return list.size() > 1 ? &list : nullptr;
}

void Step::SumElements(int pass)
{
  SumPlating(pass);
  SumStiffeners(pass);
}

// The plating between successive occurrences that are not stiffeners.
void Step::SumPlating(int pass)
{
  for (int p = 1; p <= section_.NPanels; ++p) {
    const OccurrenceList* list = listOf(p);
    if (!list)
      continue;
    const PanelRecord& panel = section_.Panels[static_cast<std::size_t>(p)];
    // The first occurrence is the start of the first segment; each later one that is not a
    // stiffener ends a segment and starts the next.
    const OccurrenceRecord& first = (*list)[1];
    double y = first.Y, z = first.Z, s = first.S;
    for (std::size_t j = 2; j < list->size(); ++j) {
      const OccurrenceRecord& o = (*list)[j];
      // A stiffener root does not split the plating, so y, z and s stay at the last plating point
      // and the segment runs on beneath it.
      if (o.Type == OccurStiffener)
        continue;
      Element e;
      e.Y1 = y, e.Z1 = z, e.S1 = s;
      e.Y2 = o.Y, e.Z2 = o.Z, e.S2 = o.S;
      y = o.Y, z = o.Z, s = o.S; // the next segment starts here, also after a skip
      // Strake thicknesses are in millimetres, while coordinates and the resulting areas are in
      // metres.
      const double mm = isNet_ ? net_.strake(p, o.Strake) : o.Thick;
      e.Thickness = static_cast<float>(mm / 1000.0);
      e.Material = o.Mat;
      e.Efficiency = panel.Bending;
      // The node's shape describes the curve of the segment that ends here. Outside the node list
      // the segment is taken as straight.
      const auto node = static_cast<std::size_t>(o.HdlNd);
      int curveKind = NodeShape::Straight;
      double r = 0.0, yC = 0.0, zC = 0.0;
      if (node >= 1 && node < panel.Nodes.size()) {
        const NodeRecord& n = panel.Nodes[node];
        e.NodeY = n.y;
        e.PreviousNodeY = node >= 2 ? panel.Nodes[node - 1].y : n.y;
        curveKind = n.Shape.Cur;
        r = n.Shape.R, yC = n.Shape.cY, zC = n.Shape.cZ;
      }
      if (Outils::IsZero(e.Thickness, 0.001))
        continue;
      bool skip = false;
      // Pass 2 keeps the part above the neutral axis. With the axis at 8, a plate from 5 to 11 is
      // shortened to run from 8 to 11, and one from 2 to 8 is left out. The cut changes e alone,
      // since the start of the next segment has already been saved.
      if (pass == 2) {
        if (e.Z1 <= whole_.NeutralAxis && e.Z2 <= whole_.NeutralAxis)
          skip = true;
        else
          skip = !CutAtNeutralAxis(panel, e, curveKind, r, yC, zC, whole_.NeutralAxis);
      }
      // The segment that ends at the end of an opening is the hole itself, so it adds no area.
      const bool opening = o.Type == OccurOpeningEnd && o.AbsNu != 0;
      if (!skip && !opening) {
        const bool arc = curveKind == NodeShape::Arc || curveKind == NodeShape::TangentCircle;
        const Properties P = arc ? ArcStrakeProperties(e, r, yC, zC, pass, whole_.PartZg) : SegmentProperties(e, pass, whole_.PartZg);
        try {
          AddElement(false, pass, e, P);
        } catch (const MaterialFault& fault) {
          throw PieceFault{fault.Material, "panel " + std::to_string(p) + ", strake " + std::to_string(o.Strake)};
        }
      }
      if (pass == 1)
        AddToThicknessList(r_, e, symmetry_, curveKind);
    }
  }
}

// The longitudinal stiffeners: web, flange or bulb.
void Step::SumStiffeners(int pass)
{
  for (int p = 1; p <= section_.NPanels; ++p) {
    const OccurrenceList* list = listOf(p);
    if (!list)
      continue;
    const PanelRecord& panel = section_.Panels[static_cast<std::size_t>(p)];
    for (std::size_t j = 2; j < list->size(); ++j) {
      const OccurrenceRecord& o = (*list)[j];
      if (o.Type != OccurStiffener)
        continue;
      // A stiffener is not cut at the neutral axis: its root decides whether it counts in full or
      // not at all.
      if (pass == 2 && o.Z <= whole_.NeutralAxis)
        continue;
      const auto g = static_cast<std::size_t>(o.I1), i = static_cast<std::size_t>(o.I2);
      if (g < 1 || g >= panel.Groups.size() || i < 1 || i >= panel.Groups[g].Stiffeners.size())
        continue;
      const StiffenerRecord& st = panel.Groups[g].Stiffeners[i];
      Element e;
      e.Y1 = o.Y, e.Z1 = o.Z, e.S1 = o.S;
      e.Y2 = st.Calc.YTop, e.Z2 = st.Calc.ZTop, e.S2 = o.S;
      const auto node = static_cast<std::size_t>(o.HdlNd);
      if (node >= 1 && node < panel.Nodes.size()) {
        e.NodeY = panel.Nodes[node].y;
        e.PreviousNodeY = node >= 2 ? panel.Nodes[node - 1].y : e.NodeY;
      } else {
        // With 0 here, AddElement would take the stiffener for one between two nodes on the centre
        // line and halve it.
        e.NodeY = e.PreviousNodeY = 1.0; // no node interval: only the root decides
      }
      // The net values are read in the gross run as well, because the profile list records them
      // next to the gross ones.
      const float webNet = net_.web(p, o.I1, o.I2), flangeNet = net_.flange(p, o.I1, o.I2);
      e.Thickness = static_cast<float>((isNet_ ? webNet : st.Scant.tweb) / 1000.0);
      e.Material = MCompute::GetStiffMaterial(section_, static_cast<std::int16_t>(p), o.I1, o.I2);
      // -1 means that the stiffener has no efficiency of its own and takes the panel's; both are
      // percentages.
      e.Efficiency = st.Beff != -1 ? static_cast<double>(st.Beff) : panel.Bending;
      try {
        switch (st.Scant.Type) {
        case 1:
          WebProperties(pass, e);
          break;
        case 2: {
          const Properties P = BulbProperties(e, st.Scant.hweb / 1000.0, bulbs_, pass, whole_.PartZg);
          AddElement(true, pass, e, P);
          break;
        }
        case 3:
        case 4: {
          WebProperties(pass, e);
          Element flange = e;
          flange.Thickness = static_cast<float>((isNet_ ? flangeNet : st.Scant.tflan) / 1000.0);
          // Type 3 has its flange from the web top to one end point; type 4 has it between two end
          // points, on both sides of the web.
          if (st.Scant.Type == 3) {
            flange.Y1 = st.Calc.YTop, flange.Z1 = st.Calc.ZTop;
            flange.Y2 = st.Calc.YFl[1], flange.Z2 = st.Calc.ZFl[1];
          } else {
            flange.Y1 = st.Calc.YFl[1], flange.Z1 = st.Calc.ZFl[1];
            flange.Y2 = st.Calc.YFl[2], flange.Z2 = st.Calc.ZFl[2];
          }
          FlangeProperties(pass, flange, o.Y, o.Z);
          break;
        }
        default:
          break;
        }
      } catch (const MaterialFault& fault) {
        throw PieceFault{fault.Material, "panel " + std::to_string(p) + ", stiffener " + std::to_string(o.I2) + " of group " +
                                         std::to_string(o.I1)};
      }
      if (pass == 1) {
        const ProfileDimensions profile{st.Scant.Type, st.Scant.hweb, st.Scant.tweb, webNet, st.Scant.hflan, st.Scant.tflan, flangeNet};
        AddToProfileList(r_, profile, symmetry_, o.Y, e);
      }
    }
  }
}

void Step::WebProperties(int pass, const Element& web)
{
  AddElement(true, pass, web, SegmentProperties(web, pass, whole_.PartZg));
}

// The flange comes by value because its first point is replaced after the properties have been
// taken. In a half section, a T bar on the centre line has flange ends at some distance from it,
// and AddElement would miss that the bar is shared by both halves.
void Step::FlangeProperties(int pass, Element flange, double rootY, double rootZ)
{
  const Properties P = SegmentProperties(flange, pass, whole_.PartZg);
  // The centre-line test of a stiffener looks at its root.
  flange.Y1 = rootY, flange.Z1 = rootZ;
  AddElement(true, pass, flange, P);
}

// Adds one piece to the sums of the pass, weighted by its share of a half section and its
// efficiency. The material is tested before a sum is touched, so a piece that throws leaves
// nothing behind.
void Step::AddElement(bool stiffener, int pass, const Element& e, const Properties& P)
{
  double f = 1.0;
  // A half section is doubled later, so a piece lying on the centre line enters with 0.5 and ends
  // as 2 * 0.5 = 1 piece. The factor is assigned and not multiplied, so meeting both conditions
  // still gives 0.5.
  if (symmetry_ == 0) {
    if (onCentreLine(e.NodeY) && onCentreLine(e.PreviousNodeY))
      f = 0.5;
    if (stiffener && onCentreLine(e.Y1))
      f = 0.5;
  }
  const int k = e.Material;
  if (k < 1 || k > 6)
    throw MaterialFault{k};
  double eff = e.Efficiency / 100.0;
  if (bsd_.MaterialIndexes[static_cast<std::size_t>(k)] > 1.0f) {
    const double hull = bsd_.Sd[24];
    if (!(hull > 0.0))
      throw MaterialFault{k}; // no hull modulus to compare the material's with
    // Turns the area into an equivalent area of hull material. With moduli of 70000 and 206000, a
    // fully efficient piece counts for 0.34 of its area.
    eff = eff * bsd_.MatProps[static_cast<std::size_t>(k)][2] / hull;
  }
  const double g = f * eff;
  if (pass == 1) {
    sums_.GrossArea += f * P[1];
    sums_.EffectiveArea += g * P[1];
    sums_.MomentAboutBase += g * P[2];
    sums_.MomentAboutCentreLine += g * P[3];
    sums_.InertiaY += g * P[4];
    sums_.InertiaZ += g * P[5];
    sums_.Product += g * P[6];
    // These areas are those of the whole ship, doubled here for a half section, while the sums
    // above stay those of the modelled part.
    AddAreaByMaterial(stiffener, symmetry_ == 0 ? 2.0 * f * P[1] : f * P[1], k);
  } else {
    // P[2] is taken about the part's centroid height in pass 2, which equals the neutral axis in
    // all three reductions, so this is the first moment of the area above the axis.
    sums_.MomentAbove += g * P[2] * (symmetry_ == 0 ? 2.0 : 1.0);
  }
}

void Step::AddAreaByMaterial(bool stiffener, double a, int k)
{
  std::array<double, 8>& areas = stiffener ? sums_.Stiffener : sums_.Strake;
  areas[static_cast<std::size_t>(k)] += a;
  areas[7] += a;
  sums_.Material[static_cast<std::size_t>(k)] += a;
}

// These are the raw sums about the base line and the centre line. The half and thin-walled
// reductions later overwrite the part inertias with values about the centroid, so storing the sums
// again afterwards would undo that.
void Step::StorePartSums()
{
  for (std::size_t k = 1; k <= 7; ++k) {
    r_.StrakeArea[k] = static_cast<float>(sums_.Strake[k]);
    r_.StiffenerArea[k] = static_cast<float>(sums_.Stiffener[k]);
    r_.MaterialArea[k] = k == 7 ? 0.0f : static_cast<float>(sums_.Material[k]);
  }
  r_.PartGrossArea = static_cast<float>(sums_.GrossArea);
  r_.PartEffectiveArea = static_cast<float>(sums_.EffectiveArea);
  r_.PartMomentAboutBase = static_cast<float>(sums_.MomentAboutBase);
  r_.PartMomentAboutCentreLine = static_cast<float>(sums_.MomentAboutCentreLine);
  r_.PartInertiaY = static_cast<float>(sums_.InertiaY);
  r_.PartInertiaZ = static_cast<float>(sums_.InertiaZ);
  r_.PartProductOfInertia = static_cast<float>(sums_.Product);
}

// An effective area close to 0 has to be ruled out before this call, because each reduction
// divides the first moments by it.
bool Step::ReduceBySymmetry()
{
  switch (symmetry_) {
  case 0:
    ReduceHalfSection();
    break;
  case 1:
    ReduceFullSection();
    break;
  case 2:
    ReduceThinWalled();
    break;
  default:
    return true; // no reduction: the whole-section values stay 0
  }
  return true;
}

// Doubles the half for the ship's values and keeps the half's own centroid and principal axes as
// the part values.
void Step::ReduceHalfSection()
{
  const double A = sums_.EffectiveArea;
  const double mBase = 2.0 * sums_.MomentAboutBase;
  // Both moment and area are doubled, so this equals the part's zg; pass 2 relies on the two being
  // the same.
  const double na = mBase / (2.0 * A);
  // Moves the inertia from the base line to the neutral axis: mBase * na is the same as 2A * na^2.
  // With A = 1 and a half moment of 5, mBase = 10, na = 5 and 50 is taken off.
  const double iy = 2.0 * sums_.InertiaY - mBase * na;
  r_.GrossArea = static_cast<float>(2.0 * sums_.GrossArea);
  r_.EffectiveArea = static_cast<float>(2.0 * A);
  r_.MomentAboutBase = static_cast<float>(mBase);
  // No shift is needed, since by symmetry the whole section has its centroid on the centre line.
  r_.InertiaZ = static_cast<float>(2.0 * sums_.InertiaZ);
  r_.NeutralAxis = static_cast<float>(na);
  r_.InertiaY = static_cast<float>(iy);
  const double yg = sums_.MomentAboutCentreLine / A, zg = sums_.MomentAboutBase / A;
  // The half has its centroid away from the centre line, so both inertias and the product are
  // moved to it before the principal axes are sought.
  const double piy = sums_.InertiaY - zg * zg * A;
  const double piz = sums_.InertiaZ - yg * yg * A;
  const double pyz = sums_.Product - zg * yg * A;
  r_.PartYg = static_cast<float>(yg);
  r_.PartZg = static_cast<float>(zg);
  r_.PartInertiaY = static_cast<float>(piy);
  r_.PartInertiaZ = static_cast<float>(piz);
  r_.PartProductOfInertia = static_cast<float>(pyz);
  PrincipalAxes(piy, piz, pyz, false, whole_.PartAngle, whole_.PartInertia1, whole_.PartInertia2);
  whole_.NeutralAxis = na, whole_.InertiaY = iy, whole_.PartYg = yg, whole_.PartZg = zg;
}

void Step::ReduceFullSection()
{
  const double A = sums_.EffectiveArea;
  const double yg = sums_.MomentAboutCentreLine / A, na = sums_.MomentAboutBase / A;
  const double iy = sums_.InertiaY - sums_.MomentAboutBase * na;
  // The sums are about the base line, the centre line and the origin; the
  // principal axes are those through G, so the vertical inertia and the
  // product are moved there too.
  const double izShifted = sums_.InertiaZ - A * yg * yg;
  const double product = sums_.Product - A * yg * na;
  r_.GrossArea = static_cast<float>(sums_.GrossArea);
  r_.EffectiveArea = static_cast<float>(A);
  r_.MomentAboutBase = static_cast<float>(sums_.MomentAboutBase);
  r_.MomentAboutCentreLine = static_cast<float>(sums_.MomentAboutCentreLine);
  r_.Yg = static_cast<float>(yg);
  r_.NeutralAxis = static_cast<float>(na);
  r_.InertiaY = static_cast<float>(iy);
  r_.InertiaZ = static_cast<float>(sums_.InertiaZ);
  r_.InertiaZShifted = static_cast<float>(izShifted);
  r_.ProductOfInertia = static_cast<float>(product);
  double angle = 0.0, i1 = 0.0, i2 = 0.0;
  PrincipalAxes(iy, izShifted, product, true, angle, i1, i2);
  r_.PrincipalAngle = static_cast<float>(angle);
  r_.Inertia1 = static_cast<float>(i1);
  r_.Inertia2 = static_cast<float>(i2);
  r_.PartYg = r_.Yg;
  r_.PartZg = r_.NeutralAxis;
  // Filled in member order: the neutral axis and inertia, the part's centroid, then angle and
  // principal inertias. Part and whole are the same here, so na stands twice.
  whole_ = {na, iy, yg, na, angle, i1, i2};
}

// As the model is not doubled, whole and part get the same values; here InertiaZ is stored about
// the centroid, unlike in ReduceFullSection.
void Step::ReduceThinWalled()
{
  const double A = sums_.EffectiveArea;
  const double yg = sums_.MomentAboutCentreLine / A, zg = sums_.MomentAboutBase / A;
  const double piy = sums_.InertiaY - zg * zg * A;
  const double piz = sums_.InertiaZ - yg * yg * A;
  const double pyz = sums_.Product - zg * yg * A;
  r_.GrossArea = static_cast<float>(sums_.GrossArea);
  r_.EffectiveArea = static_cast<float>(A);
  r_.MomentAboutBase = static_cast<float>(sums_.MomentAboutBase);
  r_.MomentAboutCentreLine = static_cast<float>(sums_.MomentAboutCentreLine);
  r_.Yg = r_.PartYg = static_cast<float>(yg);
  r_.NeutralAxis = r_.PartZg = static_cast<float>(zg);
  r_.PartInertiaY = r_.InertiaY = static_cast<float>(piy);
  r_.PartInertiaZ = r_.InertiaZ = static_cast<float>(piz);
  r_.PartProductOfInertia = r_.ProductOfInertia = static_cast<float>(pyz);
  double angle = 0.0, i1 = 0.0, i2 = 0.0;
  PrincipalAxes(piy, piz, pyz, false, angle, i1, i2);
  r_.PrincipalAngle = static_cast<float>(angle);
  r_.Inertia1 = static_cast<float>(i1);
  r_.Inertia2 = static_cast<float>(i2);
  whole_ = {zg, piy, yg, zg, angle, i1, i2};
}

// Settles the top height in one of three ways before ComputeModuli, which divides by its distance
// from the neutral axis.
void Step::ComputeTopAndModuli(const HullGirderResults& gross)
{
  r_.MomentAboveNeutralAxis = static_cast<float>(sums_.MomentAbove);
  r_.PartPrincipalAngle = static_cast<float>(whole_.PartAngle);
  r_.PartInertia1 = static_cast<float>(whole_.PartInertia1);
  r_.PartInertia2 = static_cast<float>(whole_.PartInertia2);
  const int service = bsd_.SdN[1];
  if (service == 12 || service == 13) {
    r_.TopHeight = section_.Main.SdX[2];
    r_.TopDistance = static_cast<float>(section_.Main.SdX[2] - whole_.NeutralAxis);
  } else if (isNet_) {
    // The net run takes over the gross top height instead of searching again, so gross and net top
    // moduli refer to the same height. The gross run has to come first.
    r_.TopDistance = r_.TopPointY = r_.TopPointZ = 0.0f;
    r_.TopHeight = gross.TopHeight;
  } else {
    double vMax = 0.0, yt = 0.0, zt = 0.0;
    FindTopPoint(vMax, yt, zt);
    r_.TopDistance = static_cast<float>(vMax);
    r_.TopPointY = static_cast<float>(yt);
    r_.TopPointZ = static_cast<float>(zt);
    // If no point qualifies, vMax is 0, the top falls on the neutral axis and ComputeModuli leaves
    // the top modulus at 0.
    r_.TopHeight = static_cast<float>(whole_.NeutralAxis + vMax);
  }
  ComputeModuli();
}

// Tries the nodes, and the roots, web tops and flange ends of stiffeners, whose node or root lies
// above the deck height, and keeps the point with the largest weighted distance.
void Step::FindTopPoint(double& vMax, double& yt, double& zt) const
{
  const double deck = section_.Main.SdX[1];
  for (int p = 1; p <= section_.NPanels; ++p) {
    if (static_cast<std::size_t>(p) >= lists_.size())
      break;
    const OccurrenceList& list = lists_[static_cast<std::size_t>(p)];
    const PanelRecord& panel = section_.Panels[static_cast<std::size_t>(p)];
    for (std::size_t j = 1; j < list.size(); ++j) {
      const OccurrenceRecord& o = list[j];
      if (!(o.Z > deck))
        continue;
      if (o.Type == OccurNode) {
        TestTopPoint(o.Y, o.Z, vMax, yt, zt);
      } else if (o.Type == OccurStiffener) {
        const auto g = static_cast<std::size_t>(o.I1), i = static_cast<std::size_t>(o.I2);
        if (g < 1 || g >= panel.Groups.size() || i < 1 || i >= panel.Groups[g].Stiffeners.size())
          continue;
        const StiffenerRecord& st = panel.Groups[g].Stiffeners[i];
        const int type = st.Scant.Type;
        // Other types have no web top or flange points to try here, and their root is passed over
        // as well.
        if (type < 1 || type > 4)
          continue;
        TestTopPoint(o.Y, o.Z, vMax, yt, zt);
        TestTopPoint(st.Calc.YTop, st.Calc.ZTop, vMax, yt, zt);
        if (type >= 3)
          TestTopPoint(st.Calc.YFl[1], st.Calc.ZFl[1], vMax, yt, zt);
        if (type == 4)
          TestTopPoint(st.Calc.YFl[2], st.Calc.ZFl[2], vMax, yt, zt);
      }
    }
  }
}

void Step::TestTopPoint(double y, double z, double& vMax, double& yt, double& zt) const
{
  const double B = section_.Main.SdX[3];
  if (Outils::IsZero(B, 0.001))
    return; // without a breadth no point can be weighed
  // The weight grows with the distance from the centre line. With the neutral axis at 8, a point
  // at height 22 gives 0.9 * 14 = 12.6 on the centre line and 1.0 * 14 = 14 at y = B / 2.
  const double v = (0.9 + 0.2 * y / B) * (z - whole_.NeutralAxis);
  // The weighted height must itself pass the deck: in that example the point on the centre line
  // stands at 20.6, so it does not count for a deck at 21.
  if (v > vMax && whole_.NeutralAxis + v > section_.Main.SdX[1]) {
    vMax = v, yt = y, zt = z;
  }
}

// Each modulus is the inertia over a distance from the neutral axis. With an inertia of 100, the
// axis at 8 and the deck at 20, the deck gets 100 / 12 = 8.33 and the bottom 100 / 8 = 12.5. Where
// the distance is close to 0 the modulus keeps its initial value.
void Step::ComputeModuli()
{
  const double deck = section_.Main.SdX[1];
  const double na = whole_.NeutralAxis, iy = whole_.InertiaY;
  r_.DeckHeight = section_.Main.SdX[1];
  r_.BottomHeight = 0.0f;
  if (!Outils::IsZero(deck - na, 0.001))
    r_.ModulusDeck = static_cast<float>(iy / (deck - na));
  if (!Outils::IsZero(na, 0.001))
    r_.ModulusBottom = static_cast<float>(iy / na);
  const double top = static_cast<double>(r_.TopHeight) - na;
  if (!Outils::IsZero(top, 0.001))
    r_.ModulusTop = static_cast<float>(iy / top);
}

// Looks for the points farthest from the part's centroid along its principal axes. Straight
// plating has its extremes at nodes, but an arc can bulge beyond its end nodes, so its outermost
// points are tried too.
void Step::FindExtremeFibres()
{
  // Read from the results record, so ComputeTopAndModuli must have stored the angle already.
  theta_ = r_.PartPrincipalAngle * Pi / 180.0;
  std::array<double, 5> x{};
  bool arcOpen = false;
  double previousY = 0.0, previousZ = 0.0; // the previous node point, carried from panel to panel
  double arcY = 0.0, arcZ = 0.0;           // where the open arc starts
  for (int p = 1; p <= section_.NPanels; ++p) {
    if (static_cast<std::size_t>(p) >= lists_.size())
      break;
    for (const OccurrenceRecord& o : lists_[static_cast<std::size_t>(p)]) {
      if (o.Type != OccurNode)
        continue;
      const NodeRecord node = FIke2::GetNode(section_, {o.I1, o.I2});
      const std::int32_t kind = node.Shape.Cur;
      const bool arc = kind == NodeShape::Arc || kind == NodeShape::TangentCircle;
      // An arc may pass through several node occurrences. Its start is the point before the first
      // of them and must be held until the end, because previousY and previousZ move on.
      if (arc && !arcOpen) {
        arcOpen = true;
        arcY = previousY, arcZ = previousZ;
      }
      // The arc is complete at the occurrence whose own number equals the node it is handled by;
      // only then are both ends known.
      if (arc && o.I2 == o.HdlNd) {
        const double R = node.Shape.R, yC = node.Shape.cY, zC = node.Shape.cZ;
        const double c = std::cos(theta_), s = std::sin(theta_);
        std::array<std::pair<double, double>, 4> points{};
        // The four points of the full circle that lie farthest along the rotated axes. For an
        // angle of 0 they are the top, right, bottom and left of the circle.
        for (int k = 0; k < 2; ++k) {
          const double sign = k == 0 ? -1.0 : 1.0;
          points[static_cast<std::size_t>(k)] = {yC + sign * R * s, zC - sign * R * c};
          points[static_cast<std::size_t>(k + 2)] = {yC - sign * R * c, zC - sign * R * s};
        }
        // Those points belong to the full circle; the ones outside the strake's arc are not on the
        // ship and must not become fibres.
        for (const auto& [py, pz] : points)
          if (ZqUtil32::IsPointInArc(node.Shape.cY, node.Shape.cZ, static_cast<float>(arcY), static_cast<float>(arcZ), o.Y, o.Z,
                                     node.Shape.R, static_cast<float>(py), static_cast<float>(pz), static_cast<float>(Coincidence)))
            UpdateExtremes(py, pz, x);
        arcOpen = false;
      }
      UpdateExtremes(o.Y, o.Z, x);
      previousY = o.Y, previousZ = o.Z;
    }
  }
}

// x holds the largest and smallest v, then the smallest and largest u, for fibres 1 to 4. It
// starts at 0, the centroid itself, so a fibre stays unset until a point lies on its side. One
// point can govern several fibres.
void Step::UpdateExtremes(double y, double z, std::array<double, 5>& x)
{
  double u = 0.0, v = 0.0;
  CMathUtil::ToLocalAxes(y, z, theta_, whole_.PartYg, whole_.PartZg, u, v);
  if (v > x[1])
    StoreExtreme(1, v, y, z, u, v, x);
  if (v < x[2])
    StoreExtreme(2, v, y, z, u, v, x);
  if (u < x[3])
    StoreExtreme(3, u, y, z, u, v, x);
  if (u > x[4])
    StoreExtreme(4, u, y, z, u, v, x);
}

void Step::StoreExtreme(int k, double value, double y, double z, double u, double v, std::array<double, 5>& x)
{
  x[static_cast<std::size_t>(k)] = value;
  ExtremeFibreRecord& f = r_.ExtremeFibre[static_cast<std::size_t>(k)];
  f.Y = static_cast<float>(y);
  f.Z = static_cast<float>(z);
  // D1 and W1 go with v and the first principal inertia, D2 and W2 with u and the second. Both
  // pairs are stored for each fibre, whichever of the two distances made it extreme.
  f.D1 = static_cast<float>(std::fabs(v));
  f.D2 = static_cast<float>(std::fabs(u));
  if (!Outils::IsZero(std::fabs(v), 0.001))
    f.W1 = static_cast<float>(whole_.PartInertia1 / std::fabs(v));
  if (!Outils::IsZero(std::fabs(u), 0.001))
    f.W2 = static_cast<float>(whole_.PartInertia2 / std::fabs(u));
}
} // namespace

// Properties of a thin straight strip: P[1] area, P[2] and P[3] first moments about the base line
// and centre line, P[4] and P[5] the inertias about them, P[6] the product. Pass 2 fills just the
// area and the moment about partZg.
Properties SegmentProperties(const Element& e, int pass, double partZg)
{
  const double dy = e.Y2 - e.Y1, dz = e.Z2 - e.Z1;
  const double A = e.Thickness * std::sqrt(dy * dy + dz * dz);
  const double zm = (e.Z1 + e.Z2) / 2.0, ym = (e.Y1 + e.Y2) / 2.0;
  Properties P{};
  P[1] = A;
  if (pass == 2) {
    P[2] = A * (zm - partZg);
    return P;
  }
  P[2] = A * zm;
  P[3] = A * ym;
  // The inertia about the strip's own middle plus the shift to the base line. A plate 0.01 thick
  // from 0 to 3 gives 0.03 * (9 / 12 + 2.25) = 0.09, which is t * h^3 / 3. The inertia across the
  // thickness is neglected.
  P[4] = A * (dz * dz / 12.0 + zm * zm);
  P[5] = A * (dy * dy / 12.0 + ym * ym);
  P[6] = A * (e.Y1 * e.Z1 + e.Y2 * e.Z2 + (e.Y1 * e.Z2 + e.Z1 * e.Y2) / 2.0) / 3.0;
  return P;
}

// Gives the same set of values as SegmentProperties for a thin circular strip, in closed form from
// its end points: first about the arc's centre, then about its centroid, and last about the base
// line and centre line.
Properties ArcStrakeProperties(const Element& e, double r, double yC, double zC, int pass, double partZg)
{
  Properties P{};
  if (std::fabs(r) < 0.001)
    return P;
  // The angle comes from the difference in girth, not from the points, so S1 and S2 must match the
  // ends. That is why CutAtNeutralAxis renews S with the coordinates.
  const double dTheta = (e.S2 - e.S1) / r;
  if (std::fabs(dTheta) < 0.001)
    return P;
  const double A = (e.S2 - e.S1) * e.Thickness;
  CMathUtil::Vector2 p1{}, p2{}, chord{}, d{};
  CMathUtil::VectorFromTo({yC, zC}, {e.Y1, e.Z1}, p1);
  CMathUtil::VectorFromTo({yC, zC}, {e.Y2, e.Z2}, p2);
  // About the centre of the arc.
  const double k = r * e.Thickness / 2.0;
  const double iyz = k * (p1[0] * p1[0] - p2[0] * p2[0]);
  const double w = k * (p1[0] * p1[1] - p2[0] * p2[1]);
  const double izz = r * r * A / 2.0 + w;
  const double iyy = r * r * A / 2.0 - w;
  CMathUtil::VectorFromTo(p2, p1, chord);
  CMathUtil::Perpendicular(chord, d);
  // The centroid lies on the perpendicular to the chord, at chord length over angle from the
  // centre. For a quarter circle of radius 1 that is 1.414 / 1.571 = 0.900.
  d[0] /= dTheta;
  d[1] /= dTheta;
  const double yG = yC + d[0], zG = zC + d[1];
  P[1] = A;
  if (pass == 2) {
    P[2] = A * (zG - partZg);
    return P;
  }
  P[2] = A * zG;
  P[3] = A * yG;
  // Two shifts: the first takes the inertia from the arc's centre to its centroid, the second from
  // there to the base line.
  P[4] = izz - A * d[1] * d[1] + A * zG * zG;
  P[5] = iyy - A * d[0] * d[0] + A * yG * yG;
  P[6] = iyz - A * d[0] * d[1] + A * yG * zG;
  return P;
}

// Looks the bulb up by height and thickness and otherwise estimates it from web length and
// thickness. e runs from the root to the web top, so the centroid is found as a fraction of that
// vector.
Properties BulbProperties(const Element& e, double webHeight, const BulbTable& bulbs, int pass, double partZg)
{
  Properties P{};
  const double y0 = e.Y1, z0 = e.Z1;
  const double dy = e.Y2 - e.Y1, dz = e.Z2 - e.Z1;
  const double L = std::sqrt(dy * dy + dz * dz);
  // The length divides below in both branches.
  if (L < Coincidence)
    return P;
  const double h = webHeight, t = e.Thickness;
  const BulbRecord* row = nullptr;
  // The table is in millimetres and starts at entry 1, and the first match ends the search. In the
  // net run t is the net thickness, so a profile that is found gross may take the estimate when
  // net.
  for (std::size_t i = 1; i < bulbs.size() && !row; ++i)
    if (std::fabs(bulbs[i].H - 1000.0 * h) < Coincidence && std::fabs(bulbs[i].T - 1000.0 * t) < Coincidence)
      row = &bulbs[i];
  double A = 0.0, yG = 0.0, zG = 0.0;
  if (row) {
    // Brings the table value to square metres: 20 becomes 0.002.
    A = row->Area / 10000.0;
    const double along = row->Value4 / L / 100.0;
    yG = y0 + dy * along;
    zG = z0 + dz * along;
    // The profile's own inertia is turned into the section's axes by the square of the web's
    // direction: a vertical web gives it all to P[4], a horizontal one all to P[5].
    P[4] = (dz / L) * (dz / L) * row->Value5 / 1e8;
    P[5] = (dy / L) * (dy / L) * row->Value5 / 1e8;
  } else {
    // The empirical bulb of a web of that length and thickness.
    A = L * t - 0.0255 * L * L * L + 0.038 * L * L - 0.00575 * L + 0.0003948;
    const double along = 0.0142 / L + 0.349 + 1.22 * L - 1.47 * L * L;
    const double shift = 0.002 * (t - 3.5 - 0.025 * h);
    yG = y0 + dy * along - shift;
    zG = z0 + dz * along - shift;
    const double i = 0.000415 * std::pow(t, 0.71) * std::pow(L, 1.316);
    P[4] = i * dz * dz;
    P[5] = i * dy * dy;
  }
  P[1] = A;
  if (pass == 2) {
    // P[4] and P[5] were already filled above and must not be left in a pass 2 result.
    P = {};
    P[1] = A;
    P[2] = A * (zG - partZg);
    return P;
  }
  P[2] = A * zG;
  P[3] = A * yG;
  // Adds the shift from the centroid to the base line to the bulb's own inertia, hence += where
  // the other functions assign.
  P[4] += A * zG * zG;
  P[5] += A * yG * yG;
  // The product is taken as if the area were spread evenly from root to web top, as in
  // SegmentProperties, not from the centroid used above.
  P[6] = A / 6.0 * (2.0 * y0 * z0 + 2.0 * e.Y2 * e.Z2 + e.Y2 * z0 + y0 * e.Z2);
  return P;
}

// Gives the angle in degrees and i1 <= i2. With iy = 2, iz = 4 and iyz = 1 the angle is half of
// atan(1), so 22.5, the radius is 1.414 and the inertias are 1.586 and 4.414.
void PrincipalAxes(double iy, double iz, double iyz, bool ruleB, double& angle, double& i1, double& i2)
{
  // ruleB is the choice for the full section; it has a tighter tolerance and gives 0 when the
  // product vanishes. In both variants the test for equal inertias keeps iz - iy from being a zero
  // divisor.
  const double tol = ruleB ? 0.000001 : 0.0001;
  const bool equal = std::fabs(iy - iz) <= tol;
  if (ruleB)
    angle = equal ? 45.0 : std::fabs(iyz) <= tol ? 0.0 : (90.0 / Pi) * std::atan(2.0 * iyz / (iz - iy));
  else if (equal)
    angle = std::fabs(iyz) >= tol ? 45.0 : 0.0;
  else
    angle = (90.0 / Pi) * std::atan(2.0 * iyz / (iz - iy));
  if (iz <= iy)
    angle += 90.0;
  // The radius of Mohr's circle: the two principal inertias lie at this distance on either side of
  // the mean and keep the sum iy + iz.
  const double r = std::sqrt((iy - iz) * (iy - iz) / 4.0 + iyz * iyz);
  i1 = (iy + iz) / 2.0 - r;
  i2 = (iy + iz) / 2.0 + r;
}

// Moves the end below zN up to the crossing. False means that no crossing, or no girth for it, was
// found, and SumPlating then leaves the segment out. On false e is unchanged.
bool CutAtNeutralAxis(const PanelRecord& panel, Element& e, int curveKind, double r, double yC, double zC, double zN)
{
  if (e.Z1 >= zN && e.Z2 >= zN)
    return true;
  const bool startBelow = e.Z1 < zN;
  // The crossing with Z = zN, giving its Y, whichever end lies below.
  float y = 0.0f, z = static_cast<float>(zN);
  const auto y1 = static_cast<float>(e.Y1), z1 = static_cast<float>(e.Z1);
  const auto y2 = static_cast<float>(e.Y2), z2 = static_cast<float>(e.Z2);
  const bool arc = curveKind == NodeShape::Arc || curveKind == NodeShape::TangentCircle;
  const float tol = static_cast<float>(Coincidence);
  const bool found = arc ? ZqUtil32::ArcCut(static_cast<float>(yC), static_cast<float>(zC), y1, z1, y2, z2, static_cast<float>(r), 2, y, z, tol)
                         : ZqUtil32::SegmentCut(y1, z1, y2, z2, 2, y, z, tol);
  if (!found)
    return false;
  float s = 0.0f;
  // The crossing also needs its girth on the panel, because the area of an arc is computed from S.
  if (!GrKesp::YZToS(panel, y, z, s, nullptr, tol))
    return false;
  if (startBelow)
    e.Y1 = y, e.Z1 = zN, e.S1 = s;
  else
    e.Y2 = y, e.Z2 = zN, e.S2 = s;
  return true;
}

// Decides which stiffeners share a line in the profile list. Net thicknesses take no part, so a
// merged entry keeps those of the first stiffener added.
bool SameProfile(const ProfileDimensions& a, const ProfileDimensions& b)
{
  if (a.ProfileType != b.ProfileType)
    return false;
  const auto near = [](float x, float y) { return std::fabs(static_cast<double>(x) - y) < Coincidence; };
  switch (a.ProfileType) {
  case 0:
  case 5:
    return true;
  case 1:
  case 2:
    return near(a.WebHeight, b.WebHeight) && near(a.WebThicknessGross, b.WebThicknessGross);
  case 3:
  case 4:
    return near(a.WebHeight, b.WebHeight) && near(a.WebThicknessGross, b.WebThicknessGross) && near(a.FlangeBreadth, b.FlangeBreadth) &&
           near(a.FlangeThicknessGross, b.FlangeThicknessGross);
  default:
    return false; // primary members and corrugations: one entry each
  }
}

// Adds the segment's length to the entry with its thickness. In a half section it counts for both
// sides: 3 m of side plating gives 6 m, and 3 m on the centre line stays 3 m.
void AddToThicknessList(HullGirderResults& r, const Element& e, std::int32_t symmetry, int curveKind)
{
  double L = curveKind == NodeShape::Arc || curveKind == NodeShape::TangentCircle ? e.S2 - e.S1 : std::hypot(e.Y2 - e.Y1, e.Z2 - e.Z1);
  if (symmetry == 0) {
    if (onCentreLine(e.NodeY) && onCentreLine(e.PreviousNodeY))
      L /= 2.0;
    L *= 2.0;
  }
  const auto t = static_cast<float>(e.Thickness);
  // Thicknesses must agree exactly as floats. That works because equal millimetre values go
  // through the same division, so they give the same float.
  for (std::size_t i = 1; i < r.ThicknessList.size(); ++i)
    if (r.ThicknessList[i].Thickness == t) {
      r.ThicknessList[i].Length = static_cast<float>(r.ThicknessList[i].Length + L);
      return;
    }
  SuiteList::append(r.ThicknessCount, r.ThicknessList) = {t, static_cast<float>(L)};
}

void AddToProfileList(HullGirderResults& r, const ProfileDimensions& profile, std::int32_t symmetry, double rootY, const Element& e)
{
  std::int16_t n = 1;
  if (symmetry == 0) {
    const auto zero = [](double y) { return std::fabs(y) < 0.001; };
    // A profile away from the centre line stands for two in a half section, port and starboard;
    // one on it exists once.
    n = (zero(e.NodeY) && zero(e.PreviousNodeY)) || zero(rootY) ? 1 : 2;
  }
  for (std::size_t i = 1; i < r.ProfileList.size(); ++i)
    if (SameProfile(r.ProfileList[i].Profile, profile)) {
      r.ProfileList[i].Number = static_cast<std::int16_t>(r.ProfileList[i].Number + n);
      return;
    }
  SuiteList::append(r.ProfileCount, r.ProfileList) = {profile, n};
}

namespace {
// The exchange sort the lists are put in order with: entry j moves to i
// when it comes first.
template <class T, class Before> void exchangeSort(std::vector<T>& list, Before before)
{
  // Entry 0 is the unused one of a list indexed from 1 and stays in place. For a list with one
  // real entry or none, the loops do not run.
  const std::size_t n = list.empty() ? 0 : list.size() - 1;
  for (std::size_t i = 1; i + 1 <= n; ++i)
    for (std::size_t j = n; j >= i + 1; --j)
      if (before(list[j], list[i]))
        std::swap(list[i], list[j]);
}
} // namespace

void SortThicknessList(HullGirderResults& r)
{
  // Thickest first.
  exchangeSort(r.ThicknessList, [](const ThicknessEntry& a, const ThicknessEntry& b) { return a.Thickness > b.Thickness; });
}

void SortProfileList(HullGirderResults& r, const BsdRecord& bsd)
{
  const auto text = [&bsd](const ProfileDimensions& p) {
    const ScantlingRecord s{p.ProfileType, p.WebHeight, p.WebThicknessGross, p.FlangeBreadth, p.FlangeThicknessGross};
    return MHyperShared::ProfileToText(s, bsd);
  };
  // The type decides first. Within a type the order is that of the displayed text, not of the
  // dimensions, and the text is built again at each comparison.
  exchangeSort(r.ProfileList, [&text](const ProfileEntry& a, const ProfileEntry& b) {
    if (a.Profile.ProfileType != b.Profile.ProfileType)
      return a.Profile.ProfileType < b.Profile.ProfileType;
    return text(a.Profile) < text(b.Profile);
  });
}

void ComputeGeometricProperties(bool isNet, const BsdRecord& bsd, const SectionRecord& section, const BulbTable& bulbs,
                                const std::vector<OccurrenceList>& occurrences, const NetThicknesses& net,
                                const HullGirderResults& gross, HullGirderResults& results, bool& done)
{
  // A true flag skips all the work, so a caller who wants new values has to clear it. It is set
  // only at the very end; an early return leaves it false, with the results holding part of the
  // figures.
  if (done)
    return;
  // The net run reads the gross top height, which may be this very record.
  const float grossTopHeight = gross.TopHeight;
  HullGirderResults grossTop;
  // Only the top height is carried over, because ComputeTopAndModuli reads nothing else from the
  // gross record.
  grossTop.TopHeight = grossTopHeight;
  // Clearing has to follow the copy above: if gross and results are one record, this wipes the
  // gross height.
  results = HullGirderResults{};
  Step step(isNet, bsd, section, bulbs, occurrences, net, results);
  bool summed = false;
  try {
    step.SumElements(1);
    step.StorePartSums();
    summed = true;
    if (Outils::IsZero(results.PartGrossArea, 0.001)) {
      Outils::MsgWarning(NoAreaText);
      return;
    }
    // Every efficiency 0: nothing to divide the first moments by.
    if (Outils::IsZero(results.PartEffectiveArea, 0.001)) {
      Outils::MsgWarning(NoEffectiveAreaText);
      return;
    }
    // Pass 2 below depends on the neutral axis and centroid found here. The lists can be sorted
    // now because pass 2 adds nothing to them.
    step.ReduceBySymmetry();
    SortThicknessList(results);
    SortProfileList(results, bsd);
    step.SumElements(2);
    step.ComputeTopAndModuli(grossTop);
    step.FindExtremeFibres();
  } catch (const PieceFault& fault) {
    // A fault in pass 1 still leaves the sums of the pieces before it in the results. Once summed,
    // they must not be stored again, since the reduction may have replaced them.
    if (!summed)
      step.StorePartSums();
    const std::string material = std::to_string(fault.Material);
    // A number from 1 to 6 can fail only for want of a hull modulus; other numbers are not
    // materials at all, so the two cases get different messages.
    if (fault.Material >= 1 && fault.Material <= 6)
      MHyperShared::AddMessageLine("Geometric properties: " + fault.Piece + " has material " + material +
                                   ", whose Young's modulus cannot be compared with the hull's: the hull has none");
    else
      MHyperShared::AddMessageLine("Geometric properties: " + fault.Piece + " has material " + material +
                                   ", which is not a material of the ship (1 to 6)");
    return;
  }
  done = true;
}
} // namespace KespRule::CGeoSection
