#pragma once
// The pieces both run managers build their runs from: a fresh run record,
// the preparation every calculation needs, and the blocks several
// calculations repeat (torsion results, ship motions, geometric properties,
// hull girder loads, shear flow).

#include "FIBulbData.h"
#include "KespulGlobales.h"
#include "MHyperShared.h"
#include "TextException.h"

namespace KespRule::CManagerSteps {
// A calculation that finds the section or the ship data unusable ends with
// its message in the list; the run goes on with the next, and the markers
// of what did not finish stay unset. True when it finished.
template <class Calculation> bool Guarded(Calculation calculation)
{
  try {
    calculation();
    return true;
  }
  catch (const TextException& fault) {
    MHyperShared::AddMessageLine(fault.what());
    return false;
  }
}

// The start of a run: false when no calculation is chosen (nothing is
// computed, shown or changed); else the main window gets the focus and the
// hourglass pointer is shown.
bool Begin(KespulGlobales& g);
// Fresh results for a run: only the options the run dialog chose are kept,
// so that nothing of an earlier run can pass as this run's; the result
// files start anew in the temporary folder.
void StartFresh(KespulGlobales& g);
// The occurrences, rule parameters, result records and bulb table every
// calculation needs.
void Prepare(KespulGlobales& g, BulbTable& bulbs);
// The torsion results of the chosen model at the section, when asked for.
void TorsionBlock(KespulGlobales& g);
// Ship motions, compartment accelerations, highest points and extents, and
// the centre-line depth.
void MotionsBlock(KespulGlobales& g);
// The gross or net geometric properties of the section into the run.
void GeometricProperties(KespulGlobales& g, bool net, const BulbTable& bulbs);
// The net properties and the moduli ratios against the gross ones.
void NetGeometricProperties(KespulGlobales& g, const BulbTable& bulbs);
void LoadSafetyFactors(KespulGlobales& g);
// The checks of plating and stiffeners read the safety factors, which the
// run dialog loads with the hull girder loads before them: a run asked for
// without those loads them here.
void SafetyFactorsLoaded(KespulGlobales& g);
// The hull girder loads at the section, with the user's wave moments when
// the run dialog chose them.
void HullGirderLoads(KespulGlobales& g);
void Shear(KespulGlobales& g, bool net, const BulbTable& bulbs);
// The shear flow of the plating's checks: on net scantlings, and on gross
// ones too when the stresses are taken on the gross section and the run has
// no gross shear flow yet.
void PlatingShear(KespulGlobales& g, const BulbTable& bulbs);
// The end of a run: default pointer, status cleared, the first panel and
// strake current.
void Finish(KespulGlobales& g);
// After the yielding or the local criteria: when the run has no hull girder
// stresses for them, the message list says which results are not computed
// and why.
void TellStressNotComputed(const KespulGlobales& g);
} // namespace KespRule::CManagerSteps
