#pragma once
// Base of the gross and net hull girder managers: owns the coarse and the fine
// thin-walled models of the section that the derived constructor builds.

#include "KVB_Manager.h"
#include "KVB_Rules.h"

#include <functional>
#include <memory>
#include <string>

class SM_Tech_SectionGeomResults;
class TWS_Section;
class TWS_SectionBuilder;

class KVB_HullGirderManager : public KVB_Manager
{
protected:
  KVB_HullGirderManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr,
                        const KVB_RuleInputs::DraughtChecks& ownChecks = {});
  // Whichever of the four models exist go with the manager, also when the
  // derived constructor failed half-way.
  ~KVB_HullGirderManager() override;

  // Builds and initialises the coarse model (arc chords of at most pi/8),
  // for shear and torsion, and the fine one (pi/512), for bending, both with
  // the given scantlings. Whatever is built stays owned, also on a failure.
  void buildModels(KVB_Rules::sectioncorrosionType corrosion);

  // ---- Checks shared by gross and net scantlings (the model's kind) ----

  // Design moments at the section, kN.m: still water and wave, hogging
  // positive, sagging negative.
  struct DesignMoments
  {
    double M_SW_H, M_SW_S, M_WV_H, M_WV_S;
  };
  // Permissible bending stress (N/mm2) or minimum modulus (m3) for a
  // material factor k.
  using OfMaterialFactor = std::function<double(double k)>;

  // Areas, centroid, inertiae and principal axes of the fine model into the
  // record; then the moduli at bottom, deck and top of the continuous
  // members, each 0 with its cause (and a warning) when it cannot be found.
  // A section without area in hull-girder bending is refused with
  // noBendingAreaCause.
  // The actual moduli one kind of scantlings fills, each with the cause
  // kept when it cannot be found.
  struct ActualModuli
  {
    double &Z_AB, &Z_AD, &Z_AT;
    std::string &Z_AB_cause, &Z_AD_cause, &Z_AT_cause;
    // The causes this run already named for the same moduli of the other
    // kind of scantlings: the same cause is not warned of twice.
    std::string named_AB = {}, named_AD = {}, named_AT = {};
  };
  void calcGeomProp(SM_Tech_SectionGeomResults& geom, ActualModuli moduli) const;
  // Why a section has no area in hull-girder bending, naming the section and
  // the input to mend: every bending efficiency 0, or members in bending
  // without thickness, profile or material.
  static std::string noBendingAreaCause(const SM_Tech_Section& section);
  // Required moduli at bottom, deck and top from the intact and (BC-A and
  // BC-B ships) flooded moments, the minimum modulus where it applies, and
  // the required moment of inertia, into the section's moduli record. The
  // minimum modulus and the inertia are only evaluated once the permissible
  // stresses are known, so a bad material factor is reported before bad ship
  // inputs.
  void calcGeomCheck(const DesignMoments& moments, const OfMaterialFactor& sigma_1_ALL, const OfMaterialFactor& Z_R_MIN,
                     bool minimumApplies, const std::function<double()>& I_R_y) const;
  // Shear centre, torsional and warping stiffness, shear areas and the
  // warping function of the coarse model into the record; a failure of the
  // solution is only warned of.
  void calcTorsionalShearGeomProp(SM_Tech_SectionGeomResults& geom) const;
  // Shear and torsion potentials of the coarse model; a failure is only
  // warned of.
  void calcShearPotentials() const;

  // Vertical design shear force from the still-water force and the wave
  // forces (positive, negative) times waveFactor, the wave force of the
  // still-water force's sign; a still-water force of 0 is warned of (with
  // zeroText, which names the force) and takes the positive wave force.
  static double verticalShearForce(double Q_SW, double Q_WV_Pos, double Q_WV_Neg, double waveFactor,
                                   const char* zeroText = "Vertical Still Water Shear Force found == 0.");

  // Permissible bending stress of every strake and longitudinal.
  void assignPermissibleBending(KVB_Rules::sectioncorrosionType kind, const OfMaterialFactor& sigma_1_ALL) const;
  // Largest bending stress for the moment pair at every link of the fine
  // model (into its plate panel's record and its strake) and at every
  // longitudinal; a link without plate panel or strake throws
  // missingEppText.
  void assignBendingStresses(KVB_Rules::sectioncorrosionType kind, double M_SW, double M_WV, const char* missingEppText) const;
  // Permissible shear stress tauBase / k of every strake (0 for k <= 0).
  void assignPermissibleShear(KVB_Rules::sectioncorrosionType kind, double tauBase) const;
  // Largest shear stress for the vertical force Q at every link of the
  // coarse model, into its plate panel's record and its strake; then
  // withLargestRatio gets the largest net shear ratio of the strakes (0 for
  // gross scantlings), and a shear flow that does not balance Q is warned
  // of with unbalancedText. A failure on the way (a link without plate panel
  // or strake: missingEppText) is only warned of and ends the step; the
  // stresses stored before it stay.
  void checkShearStresses(KVB_Rules::sectioncorrosionType kind, double Q, const char* missingEppText, const char* unbalancedText,
                          const std::function<void(double largestRatio)>& withLargestRatio) const;

private:
  double assignShearStresses(KVB_Rules::sectioncorrosionType kind, double Q, const char* missingEppText) const;

public:
  KVB_HullGirderManager(const KVB_HullGirderManager&) = delete;
  KVB_HullGirderManager& operator=(const KVB_HullGirderManager&) = delete;

  std::unique_ptr<TWS_SectionBuilder> coarseBuilder;
  std::unique_ptr<TWS_Section> coarseSection;
  std::unique_ptr<TWS_SectionBuilder> fineBuilder;
  std::unique_ptr<TWS_Section> fineSection;
};
