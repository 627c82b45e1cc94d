// The hull girder checks that gross and net scantlings share; the kind of
// scantlings picks the result fields, the caller the rule values.

#include "KVB_HullGirderManager.h"

#include "KVB_ManagerHelpers.h"
#include "ML_Tracklog.h"
#include "SM_BSD.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "TWS_Section.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace KVB_Rules;

namespace
{
// 180 / pi: the section model's principal angle is converted with it before it goes into the
// record.
constexpr double DegreesPerRadian = 57.29577951308232;

using KVB_ManagerHelpers::appendWarning;

// Runs f; a failure with a text is only warned of.
template <class F> void warnOnFailure(F f)
{
  // Only TextException is caught; other exceptions pass through. Whatever f stored before it
  // failed stays stored.
  try {
    f();
  } catch (const TextException& e) {
    appendWarning(e.what());
  }
}

// Why a modulus of the section could not be found, in the engineer's words
// (the input to mend), from the refusal of the section model.
std::string modulusCause(const std::string& refusal)
{
  // Each entry pairs the opening words of a refusal with the advice shown to the engineer. The
  // texts must match the model's messages letter for letter, or the refusal falls through to the
  // general wording below.
  static const std::pair<const char*, const char*> causes[] = {
      {"D_TopDeck found < D_moulded", "the highest deck lies below the moulded depth; enter the moulded depth or the deck heights"},
      {"z_min found != 0", "the section's lowest point is not on the base line (z = 0); check the keel and bottom nodes"},
      {"D_moulded found < z_min", "the moulded depth lies below the section's lowest point; enter the moulded depth"},
      {"D_moulded found > z_max", "the moulded depth lies above the section's highest point; enter the moulded depth"},
      {"No point found at z_max", "no member stands at the section's highest point; check the nodes of the top deck"},
      {"Breadth found <= 0.", "the section's breadth is 0; enter the breadth"}};
  // rfind with position 0 tests whether the refusal starts with the text, so values appended to
  // the message do not prevent a match.
  for (const auto& [text, cause] : causes)
    if (refusal.rfind(text, 0) == 0)
      return cause;
  return KVB_ManagerHelpers::inEngineerWords(refusal);
}

// Finds one modulus with f; a failure is warned of, naming the modulus and
// the input to mend, and leaves the modulus 0 with that cause kept for the
// pages, never the value of an earlier run.
template <class F> void findModulus(const char* modulus, double& value, std::string& cause, const std::string& named, F f)
{
  // Cleared first, so that a modulus found this time does not keep the cause of an earlier
  // failure.
  cause.clear();
  try {
    value = f();
  } catch (const TextException& e) {
    value = 0.0;
    cause = modulusCause(e.what());
    // Only the warning is dropped for a cause already named; the cause itself is still kept with
    // this modulus.
    if (cause != named)
      appendWarning((std::string(modulus) + " not computed: " + cause).c_str());
  }
}

// Moduli required at deck, bottom and top by one bending moment (kN.m).
struct Requirement
{
  double deck = 0.0, bottom = 0.0, top = 0.0;

  // All three targets are plain double references in the order deck, bottom, top. A swapped pair
  // at the call would compile and put the moduli in the wrong fields.
  void storeInto(double& deck_, double& bottom_, double& top_) const
  {
    deck_ = deck;
    bottom_ = bottom;
    top_ = top;
  }
};

// The factor 1000 turns N/mm2 into kN/m2, so the result is in m3: 3,500,000 kN.m at 175 N/mm2
// needs 3,500,000 / 175,000 = 20 m3. The magnitude is used because sagging moments are negative.
// The top of the continuous members is judged with the deck's permissible stress.
Requirement requirementOf(double M, double sigma_D, double sigma_B)
{
  return {std::fabs(M) / (sigma_D * 1000.0), std::fabs(M) / (sigma_B * 1000.0), std::fabs(M) / (sigma_D * 1000.0)};
}

// The largest of the four requirements at one position, raised to the
// minimum modulus where that applies.
double governing(std::set<double> requirements, double minimum, bool minimumApplies)
{
  // A set is sorted in ascending order, so its last element is the largest; equal requirements
  // merge without effect, but the set must not be empty. With {20, 18, 0, 0} and a minimum of 22
  // the result is 22 where the minimum applies and 20 otherwise.
  const double largest = *requirements.rbegin();
  return minimumApplies ? std::max(largest, minimum) : largest;
}

template <class F> void forEachStrake(const SM_Tech_Section& section, F f)
{
  for (SM_Tech_Panel* panel : section.getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList())
      f(strake);
}

template <class F> void forEachLongStiffener(const SM_Tech_Section& section, F f)
{
  for (SM_Tech_Panel* panel : section.getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        f(stiffener);
}

// Keeps the value of larger magnitude, signed.
void keepLarger(double& stored, double value)
{
  // The value already stored competes with the new one, which lets several links or nodes update
  // the same field in turn. After 100, a value of -120 replaces it; a later 120 does not, since
  // equal magnitudes keep the first.
  if (std::fabs(value) > std::fabs(stored))
    stored = value;
}
} // namespace

std::string KVB_HullGirderManager::noBendingAreaCause(const SM_Tech_Section& section)
{
  // One strake or longitudinal with a positive efficiency is enough to rule out the first message;
  // the cause must then lie in thickness, profile or material.
  bool anyInBending = false;
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    for (const SM_Tech_Strake* strake : panel->getStrakeList())
      anyInBending = anyInBending || strake->myBendEfficiency > 0;
    for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        anyInBending = anyInBending || stiffener->myBendEfficiency > 0;
  }
  std::string name = section.getProperties().myName;
  // Cuts trailing blanks. For a name of blanks only, find_last_not_of returns npos, npos + 1 wraps
  // to 0 and the whole name is erased, so the message gives just the section number.
  name.erase(name.find_last_not_of(' ') + 1);
  const std::string named = "Section " + std::to_string(static_cast<unsigned long>(section.Id())) + (name.empty() ? "" : " '" + name + "'");
  if (!anyInBending)
    return named + ": every bending efficiency of the section is 0, so no strake or longitudinal takes part in hull-girder "
                   "bending and its neutral axis, inertia and moduli cannot be formed; enter the bending efficiencies of its "
                   "strakes and longitudinals";
  return named + ": its strakes and longitudinals in hull-girder bending have no effective area (thickness, profile or Young's "
                 "modulus of 0), so its neutral axis, inertia and moduli cannot be formed; enter their thicknesses, profiles "
                 "and materials";
}

void KVB_HullGirderManager::calcGeomProp(SM_Tech_SectionGeomResults& geom, ActualModuli moduli) const
{
  const SM_Tech_SectionProperties& p = section->getProperties();
  const double D_mould = p.myD_mould;
  const double D_top = p.myD_topContMember;
  const double B = p.myBreadth;
  TWS_Section& fine = *fineSection;

  geom.myArea = fine.Get_Area(Area_Geom);
  // This area decides whether the rest can be computed, and the centroid, inertiae and principal
  // axes below use the same area type. The test is written as not greater than zero so that a NaN
  // is refused as well.
  geom.myEffectiveArea = fine.Get_Area(Area_E_Ref_Bend);
  // Without area in bending there is no neutral axis: say why, in the
  // engineer's words, before the section refuses its centre of gravity.
  if (!(geom.myEffectiveArea > 0.0))
    throw TextException(noBendingAreaCause(*section));
  const auto [y_g, z_g] = fine.Get_y_z_cg(Area_E_Ref_Bend);
  geom.myCG = SM_GeomYZ_Point(y_g, z_g);
  const auto [I_y, I_z] = fine.Get_y_z_Inertiae(Area_E_Ref_Bend);
  geom.myI_CG_y = I_y;
  geom.myI_CG_z = I_z;
  geom.myI_CG_yz = fine.Get_yz_Product_Inertia(Area_E_Ref_Bend);
  const auto [I_1, I_2] = fine.Get_Principal_Inertiae(Area_E_Ref_Bend);
  geom.myI_CG_1 = I_1;
  geom.myI_CG_2 = I_2;
  geom.myAngle_y_1 = fine.Get_Principal_Angle(Area_E_Ref_Bend) * DegreesPerRadian;

  // Each modulus is searched for separately, so a failure at the bottom still leaves those at deck
  // and top to be computed.
  findModulus("Modulus at bottom", moduli.Z_AB, moduli.Z_AB_cause, moduli.named_AB, [&] { return fine.Get_Z_AB(false); });
  // The highest deck is looked up inside the lambda, so a TextException from that lookup also
  // becomes a cause for this modulus instead of ending the whole calculation.
  findModulus("Modulus at deck", moduli.Z_AD, moduli.Z_AD_cause, moduli.named_AD, [&] { return fine.Get_Z_AD(D_mould, section->deckHighestZ(), B); });
  findModulus("Modulus at the top of the continuous members", moduli.Z_AT, moduli.Z_AT_cause, moduli.named_AT,
              [&] { return fine.Get_Z_A(0.0, D_top, false); });
}

void KVB_HullGirderManager::calcGeomCheck(const DesignMoments& m, const OfMaterialFactor& sigma_1_ALL, const OfMaterialFactor& Z_R_MIN,
                                          bool minimumApplies, const std::function<double()>& I_R_y) const
{
  const SM_Tech_SectionProperties& p = section->getProperties();
  const SM_Tech_SectionCalcParams& params = section->getCalcParams();
  SM_Tech_SectionModuliResults& r = section->results()->myModuli;

  const double k_B = p.myMatBottom->get_k();
  const double k_D = p.myMatDeck->get_k();
  const double sigma_B = sigma_1_ALL(k_B);
  const double sigma_D = sigma_1_ALL(k_D);

  // Still-water and wave parts have the same sign within each pair, so they add up before the
  // magnitude is taken: -1,000,000 and -2,500,000 kN.m in sagging count as 3,500,000.
  const Requirement hogI = requirementOf(m.M_SW_H + m.M_WV_H, sigma_D, sigma_B);
  const Requirement sagI = requirementOf(m.M_SW_S + m.M_WV_S, sigma_D, sigma_B);
  // Flooded holds are only checked for BC-A and BC-B ships.
  const bool flooded = bsd->myAdditionalServiceFeature == 0 || bsd->myAdditionalServiceFeature == 1;
  // Left at zero for other ships. Requirements are magnitudes, so these zeros cannot govern, and
  // the flooded fields are still overwritten rather than keeping values of an earlier run.
  Requirement hogF, sagF;
  if (flooded) {
    // Only the wave part is reduced: 2,000,000 flooded still water with 3,000,000 wave gives
    // 2,000,000 + 0.8 * 3,000,000 = 4,400,000 kN.m.
    hogF = requirementOf(params.floodedHoggingMoment() + 0.8 * m.M_WV_H, sigma_D, sigma_B);
    sagF = requirementOf(params.floodedSaggingMoment() + 0.8 * m.M_WV_S, sigma_D, sigma_B);
  }

  // The minimum moduli are recorded even where they do not apply; minimumApplies only decides
  // whether they can raise the governing values. The top shares the deck's material factor.
  r.myZ_R_MIN_k1 = Z_R_MIN(1.0);
  r.myZ_R_MIN_AB = Z_R_MIN(k_B);
  r.myZ_R_MIN_AD = Z_R_MIN(k_D);
  r.myZ_R_MIN_AT = Z_R_MIN(k_D);

  hogI.storeInto(r.myZ_R_Deck_Yield_H_I, r.myZ_R_Bottom_Yield_H_I, r.myZ_R_Top_Yield_H_I);
  sagI.storeInto(r.myZ_R_Deck_Yield_S_I, r.myZ_R_Bottom_Yield_S_I, r.myZ_R_Top_Yield_S_I);
  hogF.storeInto(r.myZ_R_Deck_Yield_H_F, r.myZ_R_Bottom_Yield_H_F, r.myZ_R_Top_Yield_H_F);
  sagF.storeInto(r.myZ_R_Deck_Yield_S_F, r.myZ_R_Bottom_Yield_S_F, r.myZ_R_Top_Yield_S_F);
  r.myZ_R_AD = governing({hogI.deck, sagI.deck, hogF.deck, sagF.deck}, r.myZ_R_MIN_AD, minimumApplies);
  r.myZ_R_AB = governing({hogI.bottom, sagI.bottom, hogF.bottom, sagF.bottom}, r.myZ_R_MIN_AB, minimumApplies);
  r.myZ_R_AT = governing({hogI.top, sagI.top, hogF.top, sagF.top}, r.myZ_R_MIN_AT, minimumApplies);
  // Evaluated last, so an exception from it leaves the required moduli above already stored.
  r.myI_R_y = I_R_y();
}

void KVB_HullGirderManager::calcTorsionalShearGeomProp(SM_Tech_SectionGeomResults& geom) const
{
  TWS_Section& coarse = *coarseSection;
  // Only the solution is guarded. The reads below run after a failure too, and an exception from
  // one of them leaves this method.
  warnOnFailure([&] { coarse.Calc_Torsional_Shear_Sectional_Properties(); });
  const auto [y_sc, z_sc] = coarse.Get_y_z_shear_center();
  geom.myshear_center = SM_GeomYZ_Point(y_sc, z_sc);
  const auto [eta, csi] = coarse.Get_eta_csi_shear_center();
  geom.myshear_center_eta = eta;
  geom.myshear_center_csi = csi;
  geom.myK = coarse.Get_De_Saint_Venant_Torsional_Stiffness();
  const auto [A_eta, A_csi] = coarse.Get_A_shear_eta_csi();
  geom.myA_shear_eta = A_eta;
  geom.myA_shear_csi = A_csi;
  geom.myI_omega_s = coarse.Get_Partial_Warping_Torsional_Stiffness();
  coarse.Fill_Omega_N_Map(geom);
}

void KVB_HullGirderManager::calcShearPotentials() const
{
  warnOnFailure([&] { coarseSection->Calc_Shear_Torsional_Potentials(); });
}

double KVB_HullGirderManager::verticalShearForce(double Q_SW, double Q_WV_Pos, double Q_WV_Neg, double waveFactor, const char* zeroText)
{
  // The sign of the still-water force picks the wave force, so that the two act together. With
  // waves of 9000 and -8000 and a factor of 0.8, a still-water force of 4000 gives 11200 and one
  // of -4000 gives -10400. Zero gives 7200 and a warning.
  if (Q_SW > 0.0)
    return Q_SW + waveFactor * Q_WV_Pos;
  if (Q_SW < 0.0)
    return Q_SW + waveFactor * Q_WV_Neg;
  appendWarning(zeroText);
  return waveFactor * Q_WV_Pos;
}

void KVB_HullGirderManager::assignPermissibleBending(sectioncorrosionType kind, const OfMaterialFactor& sigma_1_ALL) const
{
  const bool net = kind == Section_Net;
  // Strakes and longitudinals alike.
  const auto assign = [&](auto* member) {
    // Strakes and longitudinals have different result types with equal field names, hence the
    // generic lambda. The conditional yields the chosen field itself, so the assignment writes
    // straight into the record.
    auto& r = *member->results();
    (net ? r.mysigma_R_Net_HG_yield : r.mysigma_R_Gross_HG_yield) = sigma_1_ALL(member->material()->get_k());
  };
  forEachStrake(*section, assign);
  forEachLongStiffener(*section, assign);
}

void KVB_HullGirderManager::assignBendingStresses(sectioncorrosionType kind, double M_SW, double M_WV, const char* missingEppText) const
{
  const bool net = kind == Section_Net;
  // Several links can belong to one strake or plate panel, so each stress is merged with what is
  // stored. The pointers are checked before a link's stress is computed, but an exception leaves
  // the results of earlier links in place.
  for (const TWS_Link& link : fineSection->Get_LinkList()) {
    SM_Tech_Epp* epp = link.PtrEpp();
    SM_Tech_Strake* strake = link.PtrStrake();
    if (epp == nullptr || strake == nullptr)
      throw TextException(missingEppText);
    const double sigma = link.Get_Sigma_Yielding_Check_Max(M_SW, M_WV, false);
    // The panel's record is looked up per strake, so a plate panel keeps a separate stress for
    // each strake it is asked about.
    SM_Tech_EppResults& eppResults = *epp->results();
    keepLarger((net ? eppResults.HGLoads_A_Net_yield(strake) : eppResults.HGLoads_A_Gross_yield(strake)).mysigma, sigma);
    SM_Tech_StrakeResults& strakeResults = *strake->results();
    keepLarger(net ? strakeResults.mysigma_A_Net_HG_yield : strakeResults.mysigma_A_Gross_HG_yield, sigma);
  }
  // Longitudinals are reached through the node properties of the fine model, and a node without
  // properties adds nothing. A gross stress of -130 is kept as -130, a net one as 130.
  for (TWS_Node& node : fineSection->Get_NodeList()) {
    for (const TWS_NodeProperties& property : node.GetNodePropListRef()) {
      SM_Tech_LongStiffener* stiffener = property.PtrLongStiffener();
      if (stiffener == nullptr)
        throw TextException("Pointer to Stiffener not initialized in TWS_NodeProperties");
      const double sigma = property.Get_Sigma_Yielding_Check(node, M_SW, M_WV, false);
      SM_Tech_LongStiffResults& r = *stiffener->results();
      // The net check keeps magnitudes only.
      keepLarger(net ? r.mysigma_A_Net_HG_yield : r.mysigma_A_Gross_HG_yield, net ? std::fabs(sigma) : sigma);
    }
  }
}

void KVB_HullGirderManager::assignPermissibleShear(sectioncorrosionType kind, double tauBase) const
{
  const bool net = kind == Section_Net;
  forEachStrake(*section, [&](SM_Tech_Strake* strake) {
    // The permissible stress falls as k rises: a base of 110 gives 110 at k = 1 and about 153 at k
    // = 0.72. For net scantlings this must run before checkShearStresses, which forms ratios
    // against these values.
    const double k = strake->material()->get_k();
    SM_Tech_StrakeResults& r = *strake->results();
    (net ? r.mytau_R_Net_HG_yield : r.mytau_R_Gross_HG_yield) = k > 0.0 ? tauBase / k : 0.0;
  });
}

void KVB_HullGirderManager::checkShearStresses(sectioncorrosionType kind, double Q, const char* missingEppText, const char* unbalancedText,
                                               const std::function<void(double)>& withLargestRatio) const
{
  // The largest ratio is handed over before the balance is tested, so an unbalanced shear flow
  // adds a warning but does not hold back the result. If the stresses fail, withLargestRatio is
  // not called at all.
  warnOnFailure([&] {
    withLargestRatio(assignShearStresses(kind, Q, missingEppText));
    // Must use the same force pair as assignShearStresses, 0.0 and Q, or the balance would be
    // tested for a load other than the one that gave the stresses.
    if (!coarseSection->CheckShearForceDistribution(0.0, Q))
      appendWarning(unbalancedText);
  });
}

double KVB_HullGirderManager::assignShearStresses(sectioncorrosionType kind, double Q, const char* missingEppText) const
{
  const bool net = kind == Section_Net;
  double largestRatio = 0.0;
  for (const TWS_Link& original : coarseSection->Get_LinkList()) {
    const TWS_Link link = original;
    SM_Tech_Epp* epp = link.PtrEpp();
    SM_Tech_Strake* strake = link.PtrStrake();
    if (epp == nullptr || strake == nullptr)
      throw TextException(missingEppText);
    // The sign is dropped here, so the strake's value can be raised with a plain max below.
    const double tau = std::fabs(link.Get_Tau_Shear_Tot_MaxAbs(0.0, Q));
    SM_Tech_EppResults& eppResults = *epp->results();
    keepLarger((net ? eppResults.HGLoads_A_Net_yield(strake) : eppResults.HGLoads_A_Gross_yield(strake)).mytau, tau);
    SM_Tech_StrakeResults& r = *strake->results();
    double& stored = net ? r.mytau_A_Net_HG_yield : r.mytau_A_Gross_HG_yield;
    stored = std::max(stored, tau);
    if (net) {
      // A strake whose ratio cannot be formed (no permissible stress) does
      // not take part in the permissible shear forces.
      try {
        // Read after the strake's stress has been raised, since the ratio comes from the strake's
        // own record. It is formed again for each of its links, and the running maximum keeps the
        // largest.
        largestRatio = std::max(largestRatio, r.ratio_tau_Net_HG_yield());
      } catch (const TextException&) {
      }
    }
  }
  return largestRatio;
}
