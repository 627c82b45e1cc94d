/*
 * Runs the buckling checks on a prepared bulk carrier section and compares the records they leave
 * behind with expected values. Each model test writes hull girder stresses or pressures into the
 * section's result objects, runs a manager for a chosen set of slots (load case plus loading
 * condition), then reads the records of plate panels, longitudinals, transverse spans or strakes.
 * The inputs must be in place before the run, and results stay on the section, so a later run
 * meets the earlier one's values. Compression is negative in these records, while the plate
 * formula classes are called with positive magnitudes.
 */
#include "FO_ratioCompCurved_Buck.h"
#include "FO_ratioShear_Buck.h"
#include "KVB_BucklingChecksManager.h"
#include "SM_Tech_MemberChecks.h"
#include "KVB_CalcOptions.h"
#include "KVB_Corroder.h"
#include "PreparedBulkCarrier.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Wall.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

// Returns options in which just the listed slots are switched on.
KVB_CalcOptions optionsWith(std::initializer_list<std::pair<int, int>> slots) // (lca, lco)
{
  KVB_CalcOptions o;
  // Default options already have slots on (the second-run test relies on that for F1/HB), so all
  // are cleared before the wanted ones are set.
  for (auto& row : o.myb_Use_LCA_LCO_I_vct_vct)
    std::fill(row.begin(), row.end(), false);
  // The pairs come load case first but the table is indexed loading condition first, so the
  // subscripts swap: {4, 2} sets row 2, column 4.
  for (auto [lca, lco] : slots)
    o.myb_Use_LCA_LCO_I_vct_vct[lco][lca] = true;
  return o;
}

// Gives a plate panel a uniform stress in one slot by writing the same pair at both end points and
// the midpoint. Negative sigma is compression. Just the chosen hull girder condition is written,
// and leaving out tau resets the shear there to 0.
void setHG(SM_Tech_EppResults* r, int lca, int lco, bool sagging, double sigma, double tau = 0.0)
{
  for (SM_Tech_LoadResults_HG* hg :
       {sagging ? &r->HGLoads_Sagging_buckling_pnt1_vect(Lca(lca), Lco(lco)) : &r->HGLoads_Hogging_buckling_pnt1_vect(Lca(lca), Lco(lco)),
        sagging ? &r->HGLoads_Sagging_buckling_midp_vect(Lca(lca), Lco(lco)) : &r->HGLoads_Hogging_buckling_midp_vect(Lca(lca), Lco(lco)),
        sagging ? &r->HGLoads_Sagging_buckling_pnt2_vect(Lca(lca), Lco(lco))
                : &r->HGLoads_Hogging_buckling_pnt2_vect(Lca(lca), Lco(lco))}) {
    hg->mysigma = sigma;
    hg->mytau = tau;
  }
}

// Calls f(lca, lco) for every slot, with plain ints that the caller casts back to the enums for
// the result accessors.
template <class F> void forEachSlot(F f)
{
  for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca)
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco)
      f(lca, lco);
}
} // namespace

TEST(KVB_BucklingChecksManagerNoModel, NullPointersAreRefused)
{
  SM_BSD bsd;
  EXPECT_EQ(thrownText([&] { KVB_BucklingChecksManager(nullptr, nullptr, KVB_CalcOptions()); }),
            "Pointer to tech section not initialized in KVB_Manager");
  // A valid first pointer does not help: the missing section alone triggers the same message.
  EXPECT_EQ(thrownText([&] { KVB_BucklingChecksManager(&bsd, nullptr, KVB_CalcOptions()); }),
            "Pointer to tech section not initialized in KVB_Manager");
}

// Fixture that holds a corroded section, with its strength deck picked out as the members the
// tests load. The deck lists are filled once in SetUp, and the tests change the section's own
// objects through them.
class KVB_BucklingOnBulkCarrier : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    KVB_Corroder(section(), bsd).Corrode();
    // Drops the messages logged while the model was prepared, so that a test expecting no warnings
    // is not upset by them.
    ML_Tracklog::GetInstance()->ClearHistory();
    // Starts far below any real height, so the first midpoint replaces it. The maximum has to be
    // complete before the second loop can select by it.
    double zTop = -1e38;
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_Epp* epp : panel->getEppList())
        zTop = std::max(zTop, epp->midPoint().Z());
    // The strength deck: the plate panels near the top and the longitudinals
    // along their edges.
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_Epp* epp : panel->getEppList())
        if (epp->midPoint().Z() > zTop - 0.5) {
          // Heights are in metres: with the highest midpoint at 20.0, panels whose midpoint lies
          // above 19.5 are taken.
          myDeckEpps.push_back(epp);
          // An edge may have no longitudinal, and neighbouring panels share the one between them,
          // hence the null test and the search for duplicates.
          for (SM_Tech_LongStiffener* s : {epp->extStiffAtTie1(), epp->extStiffAtTie2()})
            if (s && std::find(myDeckLongs.begin(), myDeckLongs.end(), s) == myDeckLongs.end())
              myDeckLongs.push_back(s);
        }
  }

  // The deck in compression of 150 N/mm2 in sagging, in every slot.
  void compressDeckInSagging()
  {
    for (SM_Tech_Epp* epp : myDeckEpps)
      forEachSlot([&](int lca, int lco) { setHG(epp->results(), lca, lco, true, -150.0); });
    // A longitudinal has one hull girder record per slot and condition here, not three points like
    // a plate panel, so setHG does not apply.
    for (SM_Tech_LongStiffener* s : myDeckLongs)
      forEachSlot([&](int lca, int lco) { s->results()->HGLoads_Sagging_buckling_vect(Lca(lca), Lco(lco)).mysigma = -150.0; });
  }

  // Builds a new manager for each run, so each run has its own options. The log is not cleared
  // here, which matters to a test that runs twice.
  void run(const KVB_CalcOptions& options)
  {
    TrapScope traps;
    KVB_BucklingChecksManager(&bsd, section(), options).CalcBucklingChecks();
  }

  const std::vector<SM_Tech_Epp*>& deckEpps() const { return myDeckEpps; }
  const std::vector<SM_Tech_LongStiffener*>& deckLongitudinals() const { return myDeckLongs; }
  // Stiffeners without spans are left out, so callers may take spanList().front() of any entry.
  std::vector<SM_Tech_TransvStiffener*> transverseStiffeners(bool multiSpan) const
  {
    std::vector<SM_Tech_TransvStiffener*> list;
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_TransvStiffener* s : panel->getTransvStiffList())
        if (!s->spanList().empty() && s->isMultiSpan() == multiSpan)
          list.push_back(s);
    return list;
  }

  // Pointers borrowed from the section, in the order of its panel list, so front() and back() name
  // the same panels throughout a test.
  std::vector<SM_Tech_Epp*> myDeckEpps;
  std::vector<SM_Tech_LongStiffener*> myDeckLongs;
};

// The three chosen slots cover a sagging case (H1), a hogging case (H2) and one that weighs both
// conditions (R1_PortWea).
TEST_F(KVB_BucklingOnBulkCarrier, StoresUtilisationsForSelectedSlotsAndResetsTheOthers)
{
  ASSERT_FALSE(deckEpps().empty());
  compressDeckInSagging();
  // Leftovers of an earlier run in a slot this run does not compute.
  for (SM_Tech_Epp* epp : deckEpps())
    epp->results()->EppBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_H).myratio_sigma = 9.0;
  for (SM_Tech_LongStiffener* s : deckLongitudinals())
    s->results()->LSBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_H).myratio_bend = 9.0;
  // These stiffeners are not multi-span, and the value goes into the first span, the same one that
  // is read back at the end.
  for (SM_Tech_TransvStiffener* s : transverseStiffeners(false))
    s->spanList().front()->results()->TSBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_H).myratio_bend = 9.0;

  run(optionsWith(
      {{SM_Tech::lca_H1, SM_Tech::lco_FL_H}, {SM_Tech::lca_H2, SM_Tech::lco_FL_H}, {SM_Tech::lca_R1_PortWea, SM_Tech::lco_NB}}));
  // ADD_FAILURE does not stop the test, so every warning is printed and the checks below still
  // run.
  for (const std::string& w : logged(ML_MSG_WARNING))
    ADD_FAILURE() << w;

  // The slots passed to run above, as (lca, lco) numbers. Keep the two lists and the enum values
  // in step, or the loops below test the wrong slots.
  const std::set<std::pair<int, int>> chosen = {{0, 0}, {1, 0}, {4, 2}};
  for (SM_Tech_Epp* epp : deckEpps()) {
    SM_Tech_EppResults* r = epp->results();
    // H1 is a sagging case: the deck works in compression, full normal stress governs.
    const SM_Tech_LoadResults_BuckEpp& h1 = r->EppBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H);
    EXPECT_GT(h1.myratio_sigma, 0.0) << epp->Id();
    EXPECT_DOUBLE_EQ(h1.mysigma_A, -150.0);
    EXPECT_EQ(h1.mydeflCond, 1);
    // Combination 0 uses the full 150; combination 1 would use 0.7 * 150 = 105 with full shear.
    // Without shear the first gives the larger ratio.
    EXPECT_EQ(h1.mycomb, 0);
    EXPECT_GT(h1.mysigma_R, 0.0);
    // H2 is a hogging case: the sagging stresses do not act.
    const SM_Tech_LoadResults_BuckEpp& h2 = r->EppBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_H);
    EXPECT_EQ(h2.myratio_sigma, 0.0);
    // mydeflCond is 0 for hogging and 1 for sagging. Here it shows that the slot was checked
    // although its ratio is 0.
    EXPECT_EQ(h2.mydeflCond, 0);
    // Other load cases see both conditions.
    EXPECT_DOUBLE_EQ(r->EppBucklingResults(SM_Tech::lca_R1_PortWea, SM_Tech::lco_NB).myratio_sigma, h1.myratio_sigma);
    forEachSlot([&](int lca, int lco) {
      if (!chosen.count({lca, lco})) {
        const SM_Tech_LoadResults_BuckEpp& rec = r->EppBucklingResults(Lca(lca), Lco(lco));
        EXPECT_EQ(rec.myratio_sigma, 0.0);
        // The value 2 marks a slot without a result, which sets it apart from a checked slot whose
        // ratio is 0.
        EXPECT_EQ(rec.mydeflCond, 2);
      }
    });
    // R1_PortWea reaches the same ratio as H1, so the next check also fixes the tie: the governing
    // load case stays H1.
    EXPECT_DOUBLE_EQ(r->myratio_sigma_Net_buck, h1.myratio_sigma);
    EXPECT_EQ(r->mylca_sigma_Net_buck, SM_Tech::lca_H1);
    // The governing result is a pointer to the panel's own slot record, not to a copy, so a rerun
    // that resets the slot must reset this pointer too.
    EXPECT_EQ(r->mypBuck_sigma_Net_buck, &h1);
  }

  ASSERT_FALSE(deckLongitudinals().empty());
  for (SM_Tech_LongStiffener* s : deckLongitudinals()) {
    SM_Tech_LongStiffResults* r = s->results();
    const SM_Tech_LoadResults_BuckLS& h1 = r->LSBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H);
    EXPECT_GT(h1.myratio_bend, 0.0) << s->Id();
    EXPECT_GT(h1.myratio_tors, 0.0);
    EXPECT_DOUBLE_EQ(h1.mysigma_a_A, -150.0);
    EXPECT_DOUBLE_EQ(h1.mysigma_tors_A, -150.0);
    EXPECT_EQ(h1.mydeflCond, 1);
    EXPECT_EQ(h1.mypOneSideP, &r->OneSidePressuresIntact_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H));
    EXPECT_EQ(r->LSBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_H).mydeflCond, 0);
    EXPECT_EQ(r->LSBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_H).myratio_tors, 0.0);
    forEachSlot([&](int lca, int lco) {
      if (!chosen.count({lca, lco})) {
        EXPECT_EQ(r->LSBucklingResults(Lca(lca), Lco(lco)).myratio_bend, 0.0);
        EXPECT_EQ(r->LSBucklingResults(Lca(lca), Lco(lco)).mydeflCond, 2);
      }
    });
    EXPECT_DOUBLE_EQ(r->myratio_tors_Net_buck, h1.myratio_tors);
    EXPECT_EQ(r->mypBuck_tors_Net_buck, &h1);
  }

  ASSERT_FALSE(transverseStiffeners(false).empty());
  for (SM_Tech_TransvStiffener* s : transverseStiffeners(false)) {
    SM_Tech_TransvSpanResults* r = s->spanList().front()->results();
    // Not every stiffener here sits on loaded deck plating, so a checked slot must have a
    // condition and a permissible stress, but no positive ratio is asked for.
    forEachSlot([&](int lca, int lco) {
      const SM_Tech_LoadResults_BuckTS& rec = r->TSBucklingResults(Lca(lca), Lco(lco));
      if (chosen.count({lca, lco})) {
        EXPECT_NE(rec.mydeflCond, 2) << s->Id();
        // Stiffener records store the permissible stress with the compression sign; plate panel
        // records store it as a positive value.
        EXPECT_LT(rec.mysigma_R, 0.0);
      } else {
        EXPECT_EQ(rec.myratio_bend, 0.0);
        EXPECT_EQ(rec.mydeflCond, 2);
      }
    });
  }
}

TEST_F(KVB_BucklingOnBulkCarrier, ASecondRunWithFewerSlotsLeavesNoOldValues)
{
  compressDeckInSagging();
  run(KVB_CalcOptions());
  SM_Tech_Epp* epp = deckEpps().front();
  SM_Tech_LongStiffener* longitudinal = deckLongitudinals().front();
  // Without positive ratios from the first run, the zeros expected below would prove nothing about
  // the reset.
  ASSERT_GT(epp->results()->EppBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_HB).myratio_sigma, 0.0);
  ASSERT_GT(longitudinal->results()->LSBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_HB).myratio_tors, 0.0);

  // H2 uses hogging stresses and the deck was loaded in sagging, so even the one computed slot
  // must end at 0. That is why the loop below makes no exception for it.
  run(optionsWith({{SM_Tech::lca_H2, SM_Tech::lco_FL_A}}));
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  forEachSlot([&](int lca, int lco) {
    EXPECT_EQ(epp->results()->EppBucklingResults(Lca(lca), Lco(lco)).myratio_sigma, 0.0);
    EXPECT_EQ(longitudinal->results()->LSBucklingResults(Lca(lca), Lco(lco)).myratio_tors, 0.0);
  });
  EXPECT_EQ(epp->results()->EppBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_A).mydeflCond, 0);
  EXPECT_EQ(epp->results()->EppBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_HB).mydeflCond, 2);
  // No governing result survives either.
  EXPECT_EQ(epp->results()->myratio_comb_Net_buck, 0.0);
  EXPECT_EQ(epp->results()->mypBuck_comb_Net_buck, nullptr);
  EXPECT_EQ(epp->results()->mylca_comb_Net_buck, SM_Tech::lca_None);
  EXPECT_EQ(longitudinal->results()->myratio_tors_Net_buck, 0.0);
  EXPECT_EQ(longitudinal->results()->mypBuck_tors_Net_buck, nullptr);
  // Strake results are taken from the plate panels, so they must fall back to zero and null along
  // with them.
  forEachStrake([](SM_Tech_Strake* s) {
    EXPECT_EQ(s->results()->myratio_sigma_Net_buck, 0.0);
    EXPECT_EQ(s->results()->mypEpp_sigma_Net_buck, nullptr);
  });
}

TEST_F(KVB_BucklingOnBulkCarrier, FlatPlateRecordHoldsTheFormulaValues)
{
  compressDeckInSagging();
  SM_Tech_Epp* epp = deckEpps().front();
  // Overwrites the first deck panel alone, adding a shear of 40 to the compression of 150 so that
  // both stress combinations count.
  forEachSlot([&](int lca, int lco) { setHG(epp->results(), lca, lco, true, -150.0, 40.0); });
  // The run rounds upwards, the reference values to nearest.
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}}));

  const SM_Tech_Material* m = epp->worstMaterialBuck();
  // The section's lengths are in metres and the formulas take millimetres.
  const double x = epp->xLen() * 1000.0, yz = epp->yzLenWeighted() * 1000.0;
  // An edge without a longitudinal passes 6 in place of a profile type, so a null pointer is not
  // followed.
  const auto type = [](SM_Tech_LongStiffener* s) { return s ? std::int32_t(s->myScantling.type()) : std::int32_t(6); };
  // The sides go in as shorter, then longer, and the flag tells whether the x side is the shorter
  // one. For x = 800 and yz = 2400 that is 800, 2400, true; equal sides also give true.
  const FO_ratioShear_Buck flat(m->myE, m->myR_eH, 1.0, std::min(x, yz), std::max(x, yz), x <= yz, type(epp->extStiffAtTie1()),
                                type(epp->extStiffAtTie2()));
  const double t = epp->tNetMinOnStrakes();
  // Full normal stress with 0.7 of the shear, or 0.7 of the normal stress with full shear.
  const double comb0 = flat(t, 150.0, 150.0) + flat(t, 150.0, 150.0, 28.0);
  const double comb1 = flat(t, 105.0, 105.0) + flat(t, 105.0, 105.0, 40.0);
  const SM_Tech_LoadResults_BuckEpp& r = epp->results()->EppBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H);
  EXPECT_EQ(r.mydeflCond, 1);
  // Combination 1 governs only when it is strictly larger, so a tie stays with 0.
  EXPECT_EQ(r.mycomb, comb1 > comb0 ? 1 : 0);
  // The record stores the stresses of the governing combination, already reduced: 150 with 0.7 *
  // 40 = 28, or 0.7 * 150 = 105 with 40.
  const double sigma = r.mycomb == 0 ? 150.0 : 105.0, tau = r.mycomb == 0 ? 28.0 : 40.0;
  EXPECT_NEAR(r.RatioComb(), std::max(comb0, comb1), 1e-9);
  EXPECT_NEAR(r.myratio_sigma, flat(t, sigma, sigma), 1e-9);
  EXPECT_NEAR(r.mysigma_A, -sigma, 1e-9);
  EXPECT_NEAR(r.mytau_A, tau, 1e-9);
  EXPECT_NEAR(r.mykappa_x, flat.get_Kappa(t, sigma, sigma), 1e-9);
  EXPECT_NEAR(r.mye_1, flat.get_e_1(r.mykappa_x), 1e-9);
  EXPECT_NEAR(r.mykappa_tau, flat.get_Kappa_Tau(t), 1e-9);
  EXPECT_NEAR(r.mye_3, flat.get_e_3(r.mykappa_x, r.mykappa_tau), 1e-9);
  EXPECT_NEAR(r.mysigma_R, r.mykappa_x * m->myR_eH, 1e-9);
  // The shear yield stress is R_eH / sqrt(3): for R_eH = 235 about 135.7, which kappa_tau then
  // reduces.
  EXPECT_NEAR(r.mytau_R, r.mykappa_tau * m->myR_eH / std::sqrt(3.0), 1e-9);
}

TEST_F(KVB_BucklingOnBulkCarrier, LoadCaseH1IgnoresHoggingCompression)
{
  SM_Tech_Epp* epp = deckEpps().front();
  forEachSlot([&](int lca, int lco) { setHG(epp->results(), lca, lco, false, -200.0); });
  // The same hogging stress stands in both slots. H1 looks at sagging alone and must ignore it,
  // while R1_PortWea weighs both conditions and must find it.
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}, {SM_Tech::lca_R1_PortWea, SM_Tech::lco_FL_H}}));
  const SM_Tech_LoadResults_BuckEpp& h1 = epp->results()->EppBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H);
  EXPECT_EQ(h1.RatioComb(), 0.0);
  // Equal combined ratios keep the first candidate: hogging, full normal stress.
  EXPECT_EQ(h1.mydeflCond, 0);
  EXPECT_EQ(h1.mycomb, 0);
  const SM_Tech_LoadResults_BuckEpp& r1 = epp->results()->EppBucklingResults(SM_Tech::lca_R1_PortWea, SM_Tech::lco_FL_H);
  EXPECT_GT(r1.myratio_sigma, 0.0);
  EXPECT_EQ(r1.mydeflCond, 0);
  EXPECT_DOUBLE_EQ(r1.mysigma_A, -200.0);
}

TEST_F(KVB_BucklingOnBulkCarrier, AFailingPlatePanelIsReportedAndKeepsNoOldValues)
{
  SM_Tech_Epp* epp = deckEpps().front();
  // Planted values show that a failed check clears both the slot record and the governing ratio
  // instead of leaving them as they were.
  epp->results()->EppBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H).myratio_sigma = 9.0;
  epp->results()->myratio_sigma_Net_buck = 9.0;
  SM_Tech_Material* material = epp->worstMaterialBuck();
  // With no yield stress the check has no permissible stress to compare with, so it gives up and
  // reports the cause. The material is shared, so other panels fail too.
  material->myR_eH = 0.0;
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}}));
  const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
  // The plate panel named with the input to mend; it keeps the cause, so its
  // ratio of 0 reads as none.
  const std::string cause = "its material has no minimum yield stress (R_eH is 0); enter the material's yield stress";
  const std::string expected = "Buckling check on Epp " + std::to_string(epp->Id()) + "  cannot be performed (Reason: " + cause + ")";
  // The whole message is compared, including the two spaces after the Id.
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), expected), warnings.end());
  EXPECT_EQ(epp->results()->EppBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H).myratio_sigma, 0.0);
  EXPECT_EQ(epp->results()->myratio_sigma_Net_buck, 0.0);
  EXPECT_EQ(epp->results()->myBucklingCause, cause);
  // Its strakes' buckling ratios, the largest of their plate panels', are no
  // result either: the views resting on buckling name the plate panel.
  ASSERT_FALSE(epp->strakeList().empty());
  const SM_Tech_Strake& strake = *epp->strakeList().front();
  // (Every plate panel of that material fails: the first of the strake's is named.)
  const std::string strakeCause = SM_Tech_MemberChecks::viewCause(24, strake);
  // rfind with position 0 looks at the start of the text alone, which makes it a prefix test.
  EXPECT_EQ(strakeCause.rfind("plate panel ", 0), 0u) << strakeCause;
  // Skips past the first ": ", two characters long, to leave just the cause that was stored on the
  // panel.
  EXPECT_EQ(strakeCause.substr(strakeCause.find(": ") + 2), cause);
  EXPECT_EQ(SM_Tech_MemberChecks::viewCause(27, strake), SM_Tech_MemberChecks::viewCause(24, strake));
  EXPECT_EQ(SM_Tech_MemberChecks::viewCause(22, strake), "");
  // The next run that checks it leaves no cause behind.
  material->myR_eH = 235.0;
  // A usable yield stress lets the check succeed, and that run itself must empty the cause;
  // nothing in the test clears it.
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}}));
  EXPECT_EQ(epp->results()->myBucklingCause, "");
}

TEST_F(KVB_BucklingOnBulkCarrier, LongitudinalSafetyFactorsFollowBulkCargoAndAluminium)
{
  SM_Tech_LongStiffener* bulk = nullptr;
  SM_Tech_LongStiffener* plain = nullptr;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const auto lr = s->compartmentsLR();
    const bool hasBulk = (lr.first && lr.first->containsBulk()) || (lr.second && lr.second->containsBulk());
    // A reference to one of the two pointers, so the lines below fill whichever group this
    // longitudinal belongs to and keep the first found. Bulk cargo on either side is enough to
    // count as bulk.
    SM_Tech_LongStiffener*& slot = hasBulk ? bulk : plain;
    if (!slot)
      slot = s;
  });
  ASSERT_NE(bulk, nullptr);
  ASSERT_NE(plain, nullptr);
  for (SM_Tech_LongStiffener* s : {bulk, plain})
    s->results()->HGLoads_Sagging_buckling_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).mysigma = -100.0;
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}}));
  // Returns a copy of the record as it stands at each call, so the same lambda serves after the
  // second run.
  const auto record = [](SM_Tech_LongStiffener* s) { return s->results()->LSBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H); };
  // Bulk cargo brings a safety factor of 1.15, other longitudinals 1.0. For R_eH = 235 the
  // permissible stress is -204.3 against -235.
  EXPECT_NEAR(record(bulk).mysigma_R, -bulk->material()->myR_eH / 1.15, 1e-9);
  EXPECT_NEAR(record(plain).mysigma_R, -plain->material()->myR_eH, 1e-9);
  // kappa_T is read from the record, so this checks how the ratio is built from it and not kappa_T
  // itself.
  EXPECT_NEAR(record(plain).myratio_tors, 100.0 / (record(plain).mykappa_T * plain->material()->myR_eH), 1e-9);
  EXPECT_NEAR(record(plain).mysigma_tors_R, -record(plain).mykappa_T * plain->material()->myR_eH, 1e-9);

  bulk->material()->myType = 3; // aluminium
  plain->material()->myType = 3;
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}}));
  // Aluminium adds 0.1 to the factor: 1.15 becomes 1.25 and 1.0 becomes 1.1.
  EXPECT_NEAR(record(bulk).mysigma_R, -bulk->material()->myR_eH / 1.25, 1e-9);
  EXPECT_NEAR(record(plain).mysigma_R, -plain->material()->myR_eH / 1.1, 1e-9);
  // For torsion the factor raises the ratio by 1.1 and lowers the permissible stress by the same
  // 1.1.
  EXPECT_NEAR(record(plain).myratio_tors, 1.1 * 100.0 / (record(plain).mykappa_T * plain->material()->myR_eH), 1e-9);
  EXPECT_NEAR(record(plain).mysigma_tors_R, -record(plain).mykappa_T * plain->material()->myR_eH / 1.1, 1e-9);
}

TEST_F(KVB_BucklingOnBulkCarrier, LongitudinalTakesTheLargerPressureAndBendsUnderIt)
{
  SM_Tech_LongStiffener* s = deckLongitudinals().front();
  SM_Tech_LongStiffResults* r = s->results();
  // H1 reads the sagging record and H2 the hogging one, so both are filled to give each slot the
  // same axial compression of 100.
  for (int lca : {SM_Tech::lca_H1, SM_Tech::lca_H2}) {
    r->HGLoads_Sagging_buckling_vect(Lca(lca), SM_Tech::lco_FL_H).mysigma = -100.0;
    r->HGLoads_Hogging_buckling_vect(Lca(lca), SM_Tech::lco_FL_H).mysigma = -100.0;
  }
  // Only H2 gets pressure. The uniform value of 15 beats the intact 10, so the record must point
  // to the uniform one.
  r->OneSidePressuresIntact_yielding_vect(SM_Tech::lca_H2, SM_Tech::lco_FL_H).myPs = 10.0;
  r->OneSidePressuresUniformC_yielding_vect(SM_Tech::lca_H2, SM_Tech::lco_FL_H).myPs = 15.0;
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}, {SM_Tech::lca_H2, SM_Tech::lco_FL_H}}));
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());

  // Without pressure: the inertia check, with the bending stress of the smaller modulus.
  const SM_Tech_LoadResults_BuckLS& dry = r->LSBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H);
  EXPECT_EQ(dry.mypOneSideP, &r->OneSidePressuresIntact_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H));
  EXPECT_GT(dry.myratio_bend, 0.0);
  EXPECT_LE(dry.mysigma_b_A, 0.0);
  EXPECT_EQ(dry.mydeflCond, 1);
  // Under pressure: (sigma_b + sigma_a) / (R_eH / S), on the hogging record for H2.
  const SM_Tech_LoadResults_BuckLS& wet = r->LSBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_H);
  EXPECT_EQ(wet.mypOneSideP, &r->OneSidePressuresUniformC_yielding_vect(SM_Tech::lca_H2, SM_Tech::lco_FL_H));
  EXPECT_EQ(wet.mydeflCond, 0);
  EXPECT_LT(wet.mysigma_b_A, dry.mysigma_b_A);
  // All three stresses are negative, so the signs are turned for a positive ratio: -20 bending and
  // -100 axial against -235 give 120 / 235 = 0.51.
  EXPECT_NEAR(wet.myratio_bend, (-wet.mysigma_b_A - wet.mysigma_a_A) / -wet.mysigma_R, 1e-9);
}

TEST_F(KVB_BucklingOnBulkCarrier, LateralFailureIsReportedOnceAndTorsionStillRuns)
{
  SM_Tech_LongStiffener* s = deckLongitudinals().front();
  // A compression of 2000 is far beyond yield, so the lateral check breaks down, while the
  // torsional ratio can still be formed and comes out above 1.
  forEachSlot([&](int lca, int lco) { s->results()->HGLoads_Sagging_buckling_vect(Lca(lca), Lco(lco)).mysigma = -2000.0; });
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}, {SM_Tech::lca_F1, SM_Tech::lco_FL_H}}));
  const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
  const std::string prefix = "Lateral Buckling check on Stiffener " + std::to_string(s->Id()) + "  has problems (Reason: ";
  // Both slots fail but one warning is expected. Only the prefix is compared, which leaves the
  // wording of the reason open.
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.rfind(prefix, 0) == 0; }), 1);
  for (int lca : {SM_Tech::lca_H1, SM_Tech::lca_F1}) {
    const SM_Tech_LoadResults_BuckLS& rec = s->results()->LSBucklingResults(Lca(lca), SM_Tech::lco_FL_H);
    EXPECT_EQ(rec.myratio_bend, 0.0);
    EXPECT_GT(rec.myratio_tors, 1.0);
  }
}

TEST_F(KVB_BucklingOnBulkCarrier, CurvedPlatePanelUsesTheCurvedFormulas)
{
  SM_Tech_Epp* bilge = nullptr;
  const SM_GeomYZ_ArcSegment* arc = nullptr;
  // Finds the first plate panel that lies on an arc. Testing !bilge before the cast keeps arc at
  // the match; otherwise a later straight wall would set it back to null.
  for (SM_Tech_Panel* panel : section()->getPanelList())
    for (SM_Tech_Epp* epp : panel->getEppList())
      if (SM_Tech_Wall* wall = panel->wallAtPoint(epp->midPoint(), true); !bilge && wall)
        if ((arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(wall->segment())))
          bilge = epp;
  ASSERT_NE(bilge, nullptr);
  setHG(bilge->results(), SM_Tech::lca_H2, SM_Tech::lco_NB, false, -100.0, 20.0);
  run(optionsWith({{SM_Tech::lca_H2, SM_Tech::lco_NB}}));
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());

  const SM_Tech_Material* m = bilge->worstMaterialBuck();
  const FO_ratioCompCurved_Buck curved(m->myE, m->myR_eH, 1.0, bilge->xLen() * 1000.0, arc->getRadius() * 1000.0);
  const double t = bilge->tNetMinOnStrakes();
  const SM_Tech_LoadResults_BuckEpp& r = bilge->results()->EppBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_NB);
  // The same two combinations as for flat plates: 100 with 0.7 * 20 = 14, or 0.7 * 100 = 70 with
  // 20.
  const double comb0 = curved.ratioComp(t, 100.0) + curved.ratioShear(t, 14.0);
  const double comb1 = curved.ratioComp(t, 70.0) + curved.ratioShear(t, 20.0);
  EXPECT_EQ(r.mydeflCond, 0);
  EXPECT_EQ(r.mycomb, comb1 > comb0 ? 1 : 0);
  EXPECT_NEAR(r.RatioComb(), std::max(comb0, comb1), 1e-9);
  // Curved panels use fixed exponents, whereas the flat plate test above derives e_1 and e_3 from
  // the kappa values.
  EXPECT_EQ(r.mye_1, 1.25);
  EXPECT_EQ(r.mye_3, 2.0);
  EXPECT_NEAR(r.mykappa_x, curved.get_Kappa_x(t), 1e-12);
  EXPECT_NEAR(r.mysigma_R, r.mykappa_x * m->myR_eH, 1e-9);
}

TEST_F(KVB_BucklingOnBulkCarrier, TransverseStiffenerTakesTheWorseHullGirderCondition)
{
  SM_Tech_TransvStiffener* s = transverseStiffeners(false).front();
  SM_Tech_TransvSpan* span = s->spanList().front();
  // A transverse span takes its hull girder stresses from the plate panel it belongs to, so they
  // are written there. Sagging gets twice the compression of hogging to make the worse condition
  // clear.
  for (int lca : {SM_Tech::lca_H1, SM_Tech::lca_R1_PortWea}) {
    setHG(span->epp()->results(), lca, SM_Tech::lco_FL_H, true, -40.0, 10.0);
    setHG(span->epp()->results(), lca, SM_Tech::lco_FL_H, false, -20.0, 10.0);
  }
  run(optionsWith(
      {{SM_Tech::lca_H1, SM_Tech::lco_FL_H}, {SM_Tech::lca_H2, SM_Tech::lco_FL_H}, {SM_Tech::lca_R1_PortWea, SM_Tech::lco_FL_H}}));
  for (const std::string& w : logged(ML_MSG_WARNING))
    ADD_FAILURE() << w;

  SM_Tech_TransvSpanResults* r = span->results();
  const SM_Tech_LoadResults_BuckTS& h1 = r->TSBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H);
  EXPECT_EQ(h1.mydeflCond, 1);
  EXPECT_GT(h1.myratio_bend, 0.0);
  EXPECT_EQ(h1.mysigma_A, -40.0);
  // setHG writes equal stresses at both ends of the panel, hence an edge stress ratio of exactly
  // 1.
  EXPECT_EQ(h1.mypsi_A, 1.0);
  EXPECT_EQ(h1.mytau_A, 10.0);
  EXPECT_EQ(h1.mysigma_a_A, 0.0);
  const auto lr = span->epp()->compartmentsLR();
  const bool bulk = (lr.first && lr.first->containsBulk()) || (lr.second && lr.second->containsBulk());
  EXPECT_NEAR(h1.mysigma_R, -s->material()->myR_eH / (bulk ? 1.15 : 1.0), 1e-9);
  // H2 is a hogging case with nothing set: no utilisation.
  EXPECT_EQ(r->TSBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_H).mydeflCond, 0);
  EXPECT_EQ(r->TSBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_FL_H).myratio_bend, 0.0);
  // Other load cases keep the larger ratio: the sagging compression of 40.
  const SM_Tech_LoadResults_BuckTS& r1 = r->TSBucklingResults(SM_Tech::lca_R1_PortWea, SM_Tech::lco_FL_H);
  EXPECT_EQ(r1.mydeflCond, 1);
  // Exact equality is meant: both slots work from the same sagging stresses. The tie again leaves
  // H1 as the governing load case.
  EXPECT_EQ(r1.myratio_bend, h1.myratio_bend);
  EXPECT_EQ(r->myratio_bend_Net_buck, h1.myratio_bend);
  EXPECT_EQ(r->mylca_bend_Net_buck, SM_Tech::lca_H1);
  EXPECT_EQ(r->mypBuck_bend_Net_buck, &h1);
}

TEST_F(KVB_BucklingOnBulkCarrier, TransverseLateralFailureIsReportedOncePerStiffener)
{
  SM_Tech_TransvStiffener* s = transverseStiffeners(false).front();
  SM_Tech_TransvSpan* span = s->spanList().front();
  for (int lca : {SM_Tech::lca_H1, SM_Tech::lca_F1})
    setHG(span->epp()->results(), lca, SM_Tech::lco_FL_H, true, -400.0);
  run(optionsWith({{SM_Tech::lca_H1, SM_Tech::lco_FL_H}, {SM_Tech::lca_F1, SM_Tech::lco_FL_H}}));
  const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
  const std::string prefix = "Lateral Buckling check on Transverse Stiffener " + std::to_string(s->Id()) + "  has problems (Reason: ";
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.rfind(prefix, 0) == 0; }), 1);
  // After a lateral failure the slot reads as having no result (2), and with both slots failing
  // there is no governing record to point to.
  EXPECT_EQ(span->results()->TSBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H).mydeflCond, 2);
  EXPECT_EQ(span->results()->TSBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_H).mydeflCond, 2);
  EXPECT_EQ(span->results()->mypBuck_bend_Net_buck, nullptr);
}

TEST_F(KVB_BucklingOnBulkCarrier, StrakeKeepsTheLargestRatiosOfItsPlatePanels)
{
  compressDeckInSagging();
  run(KVB_CalcOptions());
  int checked = 0;
  forEachStrake([&](SM_Tech_Strake* strake) {
    const SM_Tech_StrakeResults* r = strake->results();
    double sigma = 0.0, comb = 0.0;
    SM_Tech_Epp* sigmaEpp = nullptr;
    for (SM_Tech_Epp* epp : strake->eppList()) {
      // Strictly larger, so the first of several equal panels is named, and a strake whose ratios
      // are all 0 names none.
      if (epp->results()->myratio_sigma_Net_buck > sigma) {
        sigma = epp->results()->myratio_sigma_Net_buck;
        sigmaEpp = epp;
      }
      // Tracked apart from sigma, because the largest combined ratio may come from a different
      // panel.
      comb = std::max(comb, epp->results()->myratio_comb_Net_buck);
    }
    EXPECT_EQ(r->myratio_sigma_Net_buck, sigma);
    EXPECT_EQ(r->mypEpp_sigma_Net_buck, sigmaEpp);
    EXPECT_EQ(r->myratio_combined_Net_buck, comb);
    checked += sigma > 0.0;
  });
  // Strakes with a ratio of 0 pass the comparisons trivially, so at least one must carry a real
  // value.
  EXPECT_GT(checked, 0);
}

TEST_F(KVB_BucklingOnBulkCarrier, PlatePanelWithoutNetThicknessIsRefusedWithoutATrap)
{
  compressDeckInSagging();
  SM_Tech_Epp* epp = deckEpps().front();
  // Corrosion equal to the gross thickness leaves a net thickness of 0. SetUp has already corroded
  // the section, so this value stands when the run starts.
  for (SM_Tech_Strake* strake : epp->strakeList())
    strake->results()->myt_C = strake->myt_Gross; // worn through
  run(KVB_CalcOptions());
  const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
  const std::string expected =
      "Buckling check on Epp " + std::to_string(epp->Id()) + "  cannot be performed (Reason: Invalid net thickness found in yzLenWeighted)";
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), expected), warnings.end());
  EXPECT_EQ(epp->results()->myratio_comb_Net_buck, 0.0);
  // A longitudinal on that plating has no effective breadth left to stand on.
  const std::string longitudinal = "Buckling check on Stiffener " + std::to_string(epp->extStiffAtTie1()->Id()) +
                                   "  cannot be performed (Reason: Improper use of effectiveWidthBuck_Long function)";
  // The failure spreads from plate to stiffener: the longitudinal at this panel's first edge needs
  // the plate's effective width, so it gets a warning of its own.
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), longitudinal), warnings.end());
  // The other deck plating is still checked.
  EXPECT_GT(deckEpps().back()->results()->myratio_sigma_Net_buck, 0.0);
}
