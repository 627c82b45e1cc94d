// Hull girder stresses of the net section for the local checks: the bending
// and shear stresses of every load case and loading condition at the plate
// panels, strakes and longitudinals, which the local yielding, buckling and
// fatigue checks add to the local pressures' stresses.

#include "FO_C_l.h"
#include "FO_K_gh.h"
#include "FO_LoadCombination.h"
#include "KVB_ManagerHelpers.h"
#include "KVB_NetHullGirderManager.h"
#include "ML_Tracklog.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "TWS_Section.h"
#include "TWS_Stress.h"
#include "SM_GeomYZ.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using FO_LoadCombination::Evaluation;

namespace {
// The terms of one hull girder load combination in the form the thin-walled
// section takes them: still-water, vertical and horizontal wave moments
// (used as magnitudes), the distribution factor and the factors of the three
// moments. M_v = C_l (|M_SW| f_SW + |M_WV| C_WV), M_h = -|M_WH| C_l C_WH.
struct Combination
{
  double M_SW = 0.0, M_WV = 0.0, M_WH = 0.0, C_l = 1.0, f_SW = 0.0, C_WV = 0.0, C_WH = 0.0;

  double M_v() const { return TWS_Section::Calc_Vertical_Moment_HG(M_SW, M_WV, C_l, f_SW, C_WV); }
  double M_h() const { return TWS_Section::Calc_Horizontal_Moment_HG(M_WH, C_l, C_WH); }
  // The stress at a point of the section (a link's or a stiffener's).
  double at(const TWS_Stress::PointBending& point) const { return point(M_v(), M_h()); }
};

// The factors of the rules' load cases, built once per operation: they
// refuse a scantling draught that is not positive.
struct Factors
{
  explicit Factors(const KVB_NetHullGirderManager& m) : C_l(FO_C_l(m.L)(m.x)), C_WV(m.T_S), C_WH(m.T_S) {}

  // The design combination of (lca, lco) for a hogging or sagging evaluation,
  // with the still-water moment M_SW of that evaluation.
  Combination design(const KVB_NetHullGirderManager& m, Lca lca, Lco lco, Evaluation e, double M_SW) const
  {
    const double T_LC = m.T_LC[lco];
    Combination c;
    c.M_SW = M_SW;
    c.M_WV = e == Evaluation::Hogging ? m.M_WV_H_Design : m.M_WV_S_Design;
    c.M_WH = m.M_WH_Lco[lco];
    c.C_l = C_l;
    c.f_SW = FO_LoadCombination::f_SW(lca, e);
    c.C_WV = C_WV(lca, T_LC, e);
    c.C_WH = C_WH(lca, T_LC);
    return c;
  }
  Combination hogging(const KVB_NetHullGirderManager& m, Lca lca, Lco lco) const
  {
    return design(m, lca, lco, Evaluation::Hogging, m.M_SW_H_Design);
  }

  // The wave combination of the fatigue check: the sagging fatigue moment
  // with the sagging factor for the load cases whose sagging evaluation
  // governs, the hogging ones otherwise; no still water, no distribution.
  Combination fatigueWave(const KVB_NetHullGirderManager& m, Lca lca, Lco lco) const
  {
    using enum SM_Tech::extLoadCase_e;
    const bool sagging =
        lca == lca_H1 || lca == lca_F1 || lca == lca_R1_PortWea || lca == lca_R1_PortLee || lca == lca_P1_PortWea || lca == lca_P1_PortLee;
    const double T_LC = m.T_LC[lco];
    Combination c;
    c.M_WV = sagging ? m.M_WV_S_Fatigue : m.M_WV_H_Fatigue;
    c.M_WH = m.M_WH_Fatigue_Lco[lco];
    c.C_WV = C_WV(lca, T_LC, sagging ? Evaluation::Sagging : Evaluation::Hogging);
    c.C_WH = C_WH(lca, T_LC);
    return c;
  }

  double C_l;
  FO_C_WV C_WV;
  FO_C_WH C_WH;
};

// The still-water moment of a loading condition for fatigue, sign kept.
Combination fatigueStillWater(double M_SW)
{
  Combination c;
  c.M_SW = M_SW;
  c.f_SW = M_SW < 0.0 ? -1.0 : 1.0;
  return c;
}

using KVB_ManagerHelpers::forEachCondAndLoadCase;

// The points of a plate panel where the buckling check reads hull girder
// stresses.
enum class EppPoint { Tie1, Tie2, Mid };

// Calls f(point, s) for each of the plate panel's first tie, second tie and
// extended mid point that lies on the link, s its position there.
template <class F> void forEachEppPointOn(const TWS_Link& link, const SM_Tech_Epp& epp, F f)
{
  const std::pair<EppPoint, SM_GeomYZ_Point> points[] = {
      {EppPoint::Tie1, epp.tie1().point()}, {EppPoint::Tie2, epp.tie2().point()}, {EppPoint::Mid, epp.extMidPoint()}};
  for (const auto& [kind, point] : points) {
    const double s = link.S_Contained_At(point);
    if (s >= -0.5)
      f(kind, s);
  }
}

// The plate panel's result record and, for a plate panel extended by its
// neighbour across a joint without stiffener, the neighbour's: both share
// the stresses at the extended mid point.
std::vector<SM_Tech_EppResults*> midPointRecords(const SM_Tech_Epp& epp)
{
  std::vector<SM_Tech_EppResults*> records{epp.results()};
  if (const SM_Tech_Epp* joined = epp.extendingEpp())
    records.push_back(joined->results());
  return records;
}

// Stores the hogging and sagging values of (lca, lco) in the plate panel's
// records of the point kind: at a tie with atTie, at the mid point with atMid
// (in the joined plate panel too); badPoint is the failure for another kind.
template <class AtTie, class AtMid>
void storeAtPoint(const SM_Tech_Epp& epp, EppPoint kind, Lca lca, Lco lco, double hog, double sag, AtTie atTie, AtMid atMid,
                  const char* badPoint)
{
  SM_Tech_EppResults* r = epp.results();
  switch (kind) {
  case EppPoint::Tie1:
    atTie(r->HGLoads_Hogging_buckling_pnt1_vect(lca, lco), hog);
    atTie(r->HGLoads_Sagging_buckling_pnt1_vect(lca, lco), sag);
    return;
  case EppPoint::Tie2:
    atTie(r->HGLoads_Hogging_buckling_pnt2_vect(lca, lco), hog);
    atTie(r->HGLoads_Sagging_buckling_pnt2_vect(lca, lco), sag);
    return;
  case EppPoint::Mid:
    for (SM_Tech_EppResults* m : midPointRecords(epp)) {
      atMid(m->HGLoads_Hogging_buckling_midp_vect(lca, lco), hog);
      atMid(m->HGLoads_Sagging_buckling_midp_vect(lca, lco), sag);
    }
    return;
  }
  throw TextException(badPoint);
}

// Bending stresses of (lca, lco) at position s of the link: written once at
// each tie, the more compressive kept at the mid point (a stored 0 has not
// been written yet).
void sigmaBucklingAt(const TWS_Stress::PointBending& at, const SM_Tech_Epp& epp, EppPoint kind, const Combination& hog,
                     const Combination& sag, Lca lca, Lco lco)
{
  const auto atTie = [](SM_Tech_LoadResults_HG& record, double sigma) {
    if (record.mysigma != 0.0)
      throw TextException("Hull Girder stress unexpectedly found != 0.0 in _Calc_Sigma_buckling_LCO_X_LCA");
    record.mysigma = sigma;
  };
  const auto atMid = [](SM_Tech_LoadResults_HG& record, double sigma) {
    if (record.mysigma == 0.0 || sigma < record.mysigma)
      record.mysigma = sigma;
  };
  storeAtPoint(epp, kind, lca, lco, hog.at(at), sag.at(at), atTie, atMid,
               "Error: In _Calc_Sigma_buckling_LCO_X_LCA the point is not correct");
}

// Shear stresses at a position of a link for the vertical forces of the
// hogging (Q_hog) and sagging (Q_sag) records: at the mid point the larger
// magnitude is kept.
void tauBucklingAt(const TWS_Link::PointShear& at, const SM_Tech_Epp& epp, EppPoint kind, double Q_hog, double Q_sag, Lca lca, Lco lco)
{
  const auto atTie = [](SM_Tech_LoadResults_HG& record, double tau) { record.mytau = tau; };
  const auto atMid = [](SM_Tech_LoadResults_HG& record, double tau) {
    if (std::fabs(tau) >= std::fabs(record.mytau))
      record.mytau = tau;
  };
  storeAtPoint(epp, kind, lca, lco, at(0.0, Q_hog), at(0.0, Q_sag), atTie, atMid,
               "Error: In _Calc_Tau_buckling_LCO_X_LCA the point is not correct");
}

// The shear stress a plate panel gives a longitudinal at one of its ties:
// the first tie's record when the longitudinal stands there, the second
// tie's otherwise; 0 without plate panel.
double tauAtStiffener(const SM_Tech_Epp* epp, const SM_Tech_LongStiffener& stiffener, Evaluation e, Lca lca, Lco lco)
{
  if (epp == nullptr)
    return 0.0;
  SM_Tech_EppResults* r = epp->results();
  const bool hogging = e == Evaluation::Hogging;
  if (stiffener.tie().point().isCoincident(epp->tie1().point()))
    return (hogging ? r->HGLoads_Hogging_buckling_pnt1_vect(lca, lco) : r->HGLoads_Sagging_buckling_pnt1_vect(lca, lco)).mytau;
  return (hogging ? r->HGLoads_Hogging_buckling_pnt2_vect(lca, lco) : r->HGLoads_Sagging_buckling_pnt2_vect(lca, lco)).mytau;
}
} // namespace

// The node points of a section ordered by y, to find the node at a point
// without walking every node: the checks look up a point for each plate
// panel of each strake.
struct KVB_NetHullGirderManager::NodeIndex
{
  struct Entry
  {
    double y;
    std::size_t order; // place in the section's node list
    SM_GeomYZ_Point point;
  };
  std::vector<Entry> byY;

  explicit NodeIndex(TWS_Section& section)
  {
    for (const TWS_Node& node : section.Get_NodeList())
      byY.push_back({node.GetPointRef().Y(), byY.size(), node.GetPointRef()});
    std::sort(byY.begin(), byY.end(), [](const Entry& a, const Entry& b) { return a.y < b.y; });
  }

  // The first node of the list that coincides with the point, else the point
  // itself. A calculation point on the shell can come out a rounding error
  // outside the section's outline, which the section refuses.
  SM_GeomYZ_Point onSection(const SM_GeomYZ_Point& point) const
  {
    // Coincident points lie closer than this in y (a margin on the root of
    // the squared coincidence distance).
    const double reach = 2.0 * std::sqrt(SM_GeomYZ::Coincidence_Epsilon);
    auto it = std::lower_bound(byY.begin(), byY.end(), point.Y() - reach, [](const Entry& e, double y) { return e.y < y; });
    const Entry* found = nullptr;
    for (; it != byY.end() && it->y <= point.Y() + reach; ++it)
      if (it->point.isCoincident(point) && (found == nullptr || it->order < found->order))
        found = &*it;
    return found != nullptr ? found->point : point;
  }
};

TWS_Stress::PointBending KVB_NetHullGirderManager::_Bending_HG_At(SM_Tech_Epp* epp, SM_Tech_Strake* strake, const NodeIndex& nodes) const
{
  if (fineSection == nullptr)
    throw TextException("Section pointer not initialized in KVB_NetHullGirderManager");
  if (fineSection->Get_Corrosion_Type() != KVB_Rules::Section_Net)
    throw TextException("The function KVB_NetHullGirderManager::_Get_Sigma_Bend_HG_At has been called with a section that is not net");
  const SM_GeomYZ_Point& point = epp->calcPoint(strake);
  if (strake->isPointOnHole(point, false))
    return {};
  const double factor = TWS_Stress::modulusFactor(strake->material()->myE, strake->myBendEfficiency / 100.0);
  return TWS_Stress::PointBending(*fineSection, nodes.onSection(point), true, factor);
}

void KVB_NetHullGirderManager::Calc_Sigma_Local() const
{
  const Factors factors(*this);

  if (fineSection == nullptr)
    throw TextException("Section pointer not initialized in KVB_NetHullGirderManager");
  const NodeIndex nodes(*fineSection);
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        const TWS_Stress::PointBending at = _Bending_HG_At(epp, strake, nodes);
        forEachCondAndLoadCase([&](Lca lca, Lco lco) {
          epp->results()->HGLoads_Hogging_yielding_vect(strake, lca, lco).mysigma = factors.hogging(*this, lca, lco).at(at);
          epp->results()->HGLoads_Sagging_yielding_vect(strake, lca, lco).mysigma =
              factors.design(*this, lca, lco, Evaluation::Sagging, M_SW_S_Design).at(at);
        });
      }

  const double M_SW_S_Buckling = FO_LoadCombination::M_SW_S_Buckling(M_SW_S_Design, M_WV_S_Design, M_SW_Third);
  for (const TWS_Node& node : fineSection->Get_NodeList())
    for (const TWS_NodeProperties& property : node.GetNodePropListRef()) {
      SM_Tech_LongStiffener* stiffener = property.PtrLongStiffener();
      if (stiffener == nullptr)
        throw TextException("Pointer to LongStiff not initialized in Calc_Sigma_Local");
      SM_Tech_LongStiffResults* r = stiffener->results();
      const double K_gh = FO_K_gh(stiffener->fatigueData().myDetailType)();
      r->K_gh() = K_gh;
      const TWS_Stress::PointBending at = property.Get_Bending_HG(node, true);
      forEachCondAndLoadCase([&](Lca lca, Lco lco) {
        const double hog = factors.hogging(*this, lca, lco).at(at);
        const double sag = factors.design(*this, lca, lco, Evaluation::Sagging, M_SW_S_Design).at(at);
        const double sagBuckling = factors.design(*this, lca, lco, Evaluation::Sagging, M_SW_S_Buckling).at(at);
        for (auto [record, sigma] :
             {std::pair{&r->HGLoads_Hogging_yielding_vect(lca, lco), hog}, {&r->HGLoads_Sagging_yielding_vect(lca, lco), sag}})
          if (std::fabs(sigma) > std::fabs(record->mysigma))
            record->mysigma = sigma;
        for (auto [record, sigma] :
             {std::pair{&r->HGLoads_Hogging_buckling_vect(lca, lco), hog}, {&r->HGLoads_Sagging_buckling_vect(lca, lco), sagBuckling}})
          record->mysigma = std::min(record->mysigma, sigma);
        r->Sigma_GW_vect(lca, lco) = K_gh * factors.fatigueWave(*this, lca, lco).at(at);
      });
      for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco)
        r->Sigma_GS_vect(Lco(lco)) = K_gh * fatigueStillWater(M_SW_Fatigue_Lco[lco]).at(at);
    }
}

void KVB_NetHullGirderManager::Calc_Sigma_Buckling() const
{
  const Factors factors(*this);
  const double M_SW_S_Buckling = FO_LoadCombination::M_SW_S_Buckling(M_SW_S_Design, M_WV_S_Design, M_SW_Third);
  for (const TWS_Link& link : fineSection->Get_LinkList()) {
    const SM_Tech_Epp* epp = link.PtrEpp();
    if (epp == nullptr)
      throw TextException("Pointer to Epp not initialized in Calc_Sigma_Bend");
    forEachEppPointOn(link, *epp, [&](EppPoint kind, double s) {
      const TWS_Stress::PointBending at = link.Get_Bending_HG_At(s, true);
      forEachCondAndLoadCase([&](Lca lca, Lco lco) {
        sigmaBucklingAt(at, *epp, kind, factors.hogging(*this, lca, lco),
                        factors.design(*this, lca, lco, Evaluation::Sagging, M_SW_S_Buckling), lca, lco);
      });
    });
  }
}

void KVB_NetHullGirderManager::Calc_Tau_Buckling() const
{
  try {
    // The shear yielding check solves the coarse section's shear potentials
    // only when it is switched on; these stresses need them either way.
    if (coarseSection->Get_Phi_eta().size() == 0 || coarseSection->Get_Phi_csi().size() == 0)
      coarseSection->Calc_Shear_Torsional_Potentials();
    const FO_C_QW C_QW(T_S);
    for (const TWS_Link& link : coarseSection->Get_LinkList()) {
      const SM_Tech_Epp* epp = link.PtrEpp();
      if (epp == nullptr)
        throw TextException("Pointer to Epp not initialized in Calc_Tau_Buckling");
      forEachEppPointOn(link, *epp, [&](EppPoint kind, double s) {
        const TWS_Link::PointShear at = link.Get_Shear_At(s);
        forEachCondAndLoadCase([&](Lca lca, Lco lco) {
          const double f = C_QW(lca, T_LC[lco]);
          // The still-water force adds to the wave force of its own sign.
          const double Q_hog = f * Q_WV_Pos_Rule + (Q_SW_0 >= 0.0 ? Q_SW_0 : 0.0);
          const double Q_sag = f * Q_WV_Neg_Rule + (Q_SW_0 >= 0.0 ? 0.0 : Q_SW_0);
          tauBucklingAt(at, *epp, kind, Q_hog, Q_sag, lca, lco);
        });
      });
    }
  } catch (const TextException& e) {
    ML_Tracklog::GetInstance()->AppendWarning(e.what(), false);
  }
}

void KVB_NetHullGirderManager::Assign_Tau_To_LongStiff() const
{
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        const SM_Tech_Epp* before = stiffener->eppBefore();
        const SM_Tech_Epp* after = stiffener->eppAfter();
        SM_Tech_LongStiffResults* r = stiffener->results();
        forEachCondAndLoadCase([&](Lca lca, Lco lco) {
          for (Evaluation e : {Evaluation::Hogging, Evaluation::Sagging}) {
            SM_Tech_LoadResults_HG& record =
                e == Evaluation::Hogging ? r->HGLoads_Hogging_buckling_vect(lca, lco) : r->HGLoads_Sagging_buckling_vect(lca, lco);
            record.mytau = std::max(std::fabs(tauAtStiffener(before, *stiffener, e, lca, lco)),
                                    std::fabs(tauAtStiffener(after, *stiffener, e, lca, lco)));
          }
        });
      }
}
