// A longitudinal stiffener's rows of the report's stiffener table and its
// line of the IACS text table of stiffeners.
#include "HtmlMan_Composer.h"
#include "SM_Tech_MemberChecks.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_LongStiff.h"
#include "HtmlRes_LongStiffChecks.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_StiffShared.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"

using namespace HtmlRes_Stiff;

namespace {
// Joins single-column cells only; a cell that spans more is added by hand between the calls.
QString cells(std::initializer_list<QString> texts)
{
  QString html;
  for (const QString& text : texts)
    html += reportCell(text);
  return html;
}

// Builds six table rows per stiffener below a blank spacer row: profile, modulus, shear area,
// lateral buckling, torsional buckling and fatigue. The table is 11 columns wide, with the id at
// both ends and nine columns between. A row must fill exactly nine, with empty cells where it has
// no value, or the closing id column shifts.
QString compactTemplate()
{
  // The span of 6 equals the number of rows that follow the spacer, so adding or removing a row
  // means changing it as well.
  const QString id = reportCell("LSmyId", 1, 6);
  QString rows = "<TR>" + reportCell("", 11) + "</TR>\n";
  rows += "<TR>" + id +
          cells({"myType myStandard", "myH_Web_Grossxmyt_Web_Gross", "myH_Flange_Grossxmyt_Flange_Gross", "myMaterial, myMinimumYieldStress",
                 "myBendEfficiency", "myB_Plate_Net_Local_yieldxmyt_Plate_Net_Local_yield", "myt_C", "myt_web_A_Net_min",
                 "my_rounded_t_web_R_Net_min"}) +
          id + "</TR>\n";
  // Seven cells and a source cell of width 2 make up the nine columns; the id cells of the first
  // row still cover both ends.
  rows += "<TR>" +
          cells({"my_w_A_Net_Local", "my_w_R_Net_Local", "", "mySigma_w_Net_local_yielding", "myPs_w_Net_local_yielding",
                 "myPw_w_Net_local_yielding", "myLca_w_Net_local_yielding;myLco_w_Net_local_yielding"}) +
          reportCell("mySource_w_Net_local_yielding", 2) + "</TR>\n";
  rows += "<TR>" +
          cells({"my_Ash_A_Net_Local", "my_Ash_R_Net_Local", "", "", "myPs_Ash_Net_local_yielding", "myPw_Ash_Net_local_yielding",
                 "myLca_Ash_Net_local_yielding;myLco_Ash_Net_local_yielding"}) +
          reportCell("mySource_Ash_Net_local_yielding", 2) + "</TR>\n";
  rows += "<TR>" +
          cells({"myRatio_Net_Bend_buckling", "my_Net_Bend_Sigma_a_A_buckling", "my_Net_Bend_Sigma_b_A_buckling", "my_Net_Bend_Sigma_R_buckling",
                 "myPs_Net_Bend_buckling", "myPw_Net_Bend_buckling", "myLca_Net_Bend_buckling;myLco_Net_Bend_buckling",
                 "myDeflCond_Net_Bend_Buckling", ""}) +
          "</TR>\n";
  rows += "<TR>" +
          cells({"myRatio_Net_Tors_buckling", "my_Net_Tors_Sigma_A_buckling", "", "my_Net_Tors_Sigma_R_buckling", "", "",
                 "myLca_Net_Tors_buckling;myLco_Net_Tors_buckling", "myDeflCond_Net_Tors_Buckling", "myKappa_T_Net_Tors_buckling"}) +
          "</TR>\n";
  rows += "<TR>" +
          cells({"myFatigueDamage", "myFatigueLife", "myFatigue_K_gh", "myFatigue_K_gl", "myFatigue_K_S", "myFatigue_K_f", "", "", ""}) +
          "</TR>\n";
  return rows;
}

} // namespace

// Values special to the report are set first and the shared fill() runs last. A placeholder that
// has been replaced is no longer there to be found, so the first value set is the one that stays.
QString HtmlRes_LongStiff::longStiffCompactRow(const SM_Tech_LongStiffener& s)
{
  return HtmlRes::warned([&] {
    SM_Tech_LongStiffResults& r = *s.results();
    QString rows = compactTemplate();
    HtmlMan_Composer c(rows, false);
    c.setValue("myId", static_cast<unsigned long>(s.Id()));
    // Must come before fill(), otherwise figures of steps that were not run would take the places
    // meant for these marks.
    HtmlRes_RunSteps::markStiffenerNotComputed(c, HtmlRes_RunSteps::Step::LocalYieldingLongitudinals, s.myBendEfficiency,
                                               SM_Tech_MemberChecks::bucklingCause(s), SM_Tech_MemberChecks::fatigueCause(s));
    setReportProfile(c, s.myScantling);
    SM_Tech_Material* material = s.material();
    setText(c, "myMaterial", materialName(material->myType));
    c.setValue("myMinimumYieldStress", material->myR_eH, 2);
    c.setValue("myBendEfficiency", static_cast<unsigned long>(s.myBendEfficiency));
    c.setValue("myt_Plate_Net_Local_yield", s.plateThicknessYield(false, -SM_GeomYZ::Inf), 2);
    // The report shows the damage plain; the check's colour is the pages'.
    if (fatigueAssessed(s)) {
      // Damage, life and the K factors are set in both branches, so a row shows either all of them
      // as figures or none.
      c.setValue("myFatigueDamage", r.fatigue_damage(), 2);
      c.setValue("myFatigueLife", fatigueLife(r.fatigue_life()));
      c.setValue("myFatigue_K_gh", r.K_gh(), 2);
      c.setValue("myFatigue_K_gl", r.K_gl(), 2);
      c.setValue("myFatigue_K_S", r.K_S(), 2);
      c.setValue("myFatigue_K_f", r.K_f(), 2);
    } else {
      // A longitudinal without a fatigue detail keeps a damage and life of
      // 0, which are no result: the row says it was not assessed.
      c.setValue("myFatigueDamage", smy_notAssessed);
      c.setValue("myFatigueLife", smy_notAssessed);
      setUnavailable(c, {"myFatigue_K_gh", "myFatigue_K_gl", "myFatigue_K_S", "myFatigue_K_f"});
    }
    // Fills what is still open, with the buckling ratios taken from the governing records.
    HtmlRes_LongStiffChecks::fill(c, s, r, HtmlRes_LongStiffChecks::Ratios::FromRecords);
    return rows;
  });
}

// Makes one line of tab-separated text. The order of the calls matters: marks for missing
// requirements, then numbers, then texts.
QString HtmlRes_LongStiff::longStiffIacsRow(const SM_Tech_LongStiffener& s)
{
  return HtmlRes::warned([&] {
    SM_Tech_LongStiffResults& r = *s.results();
    // The line starts with its own line break and has 13 columns, units included. A note added
    // further down is preceded by three tabs, which skip columns 14 and 15 and put it in column
    // 16.
    QString row = "\r\nmyPanel\tStiffmyId myScantling\tmyMaterial\tmyWANet\tcm3\tmyWRNet\tcm3\tmyWSource\tmyAshANet\tcm2\tmyAshRNet\tcm2\tmyAshSource";
    HtmlMan_Composer c(row, false);
    c.setValue("myId", static_cast<unsigned long>(s.Id()));
    // From mm3 to cm3: 1250000 becomes 1250.00.
    c.setValue("myWANet", s.modulusYield(false) / 1000.0, 2);
    // From mm2 to cm2: 2500 becomes 25.00.
    c.setValue("myAshANet", r.scantling_Net_Local(s.myScantling, s.plateTCYield()).getShearArea() / 100.0, 2);
    // The requirements as the pages show them: one the run did not compute
    // (no local yielding step, or a modulus resting on the hull-girder
    // stress of loads not computed) is no figure, and its source none.
    const SM_Tech_RunSteps steps = HtmlRes_RunSteps::current();
    // The shear requirement depends on the yielding step alone, whereas the modulus also depends
    // on the bending efficiency. The step can therefore have run and the modulus still not count,
    // which is the case that gets a note.
    const bool shearArea = steps.computed(SM_Tech_RunSteps::LocalYieldingLongitudinals);
    const bool modulus = steps.localYieldingComputed(SM_Tech_RunSteps::LocalYieldingLongitudinals, s.myBendEfficiency);
    if (!modulus)
      c.setValue("myWRNet", "not computed");
    if (!shearArea)
      c.setValue("myAshRNet", "not computed");
    // Has no effect where "not computed" was written above, because the placeholder is gone by
    // then.
    c.setValue("myWRNet", r.myw_R_Net_Local_yield / 1000.0, 2);
    c.setValue("myAshRNet", r.myA_Sh_R_Net_Local_yield / 100.0, 2);
    const auto source = [](bool computed, const SM_Tech_OneSidePressures* p, int condition, int lca, int lco) {
      // A missing pressure record gives dashes too, so the pointer is read only when it is set.
      return p && computed ? HtmlPres_PressureSource::toSourceText(p->myOrigin, condition, lca, lco) : QString("---");
    };
    // The Notes column, after the empty Reference and Renewal columns: why
    // the modulus the step computed is not the requirement.
    if (shearArea && !modulus)
      row += QString("\t\t\t") + HtmlRes_RunSteps::smy_restsOnHullGirderStress;
    // simplified() turns tabs and line breaks in the name into single spaces; left in, they would
    // split the line into wrong columns.
    const QString panel = s.panel() ? QString::fromStdString(s.panel()->getName()).simplified() : QString("");
    // Texts last: a name is never searched for placeholders.
    c.setValue("myWSource", source(modulus, r.mypOneSideP_w_Net_Local_yield, r.myPressureCond_w_Net_Local_yield, r.mylca_w_Net_Local_yield,
                                   r.mylco_w_Net_Local_yield));
    c.setValue("myAshSource", source(shearArea, r.mypOneSideP_A_Sh_Net_Local_yield, r.myPressureCond_A_Sh_Net_Local_yield,
                                     r.mylca_A_Sh_Net_Local_yield, r.mylco_A_Sh_Net_Local_yield));
    c.setValue("myScantling", HtmlPres_Scantling::toString(s.myScantling));
    c.setValue("myMaterial", HtmlPres_Material::toString(*s.material()));
    // The panel name comes last of all: a panel called "myMaterial" keeps its name, since no
    // replacement follows.
    c.setValue("myPanel", panel);
    return row;
  });
}

QString HtmlRes_LongStiff::__compactReport(const std::string& uri) const
{
  // The stiffener is looked up inside the guard, while warned() within the row function deals with
  // failures of the row itself.
  return HtmlRes::guarded(uri, [&] { return longStiffCompactRow(HtmlRes::resolve<SM_Tech_LongStiffener>(uri)); });
}

QString HtmlRes_LongStiff::__iacsReport(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] { return longStiffIacsRow(HtmlRes::resolve<SM_Tech_LongStiffener>(uri)); });
}
