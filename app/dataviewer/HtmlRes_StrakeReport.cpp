// The strake's block of rows in the report's table of strakes and its line
// of the IACS text table.
#include "HtmlMan_Composer.h"
#include "HtmlMan_Manager.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_Strake.h"
#include "HtmlRes_StrakeShared.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"

#include <QStringList>

namespace PR = HtmlRes_PlateResults;
namespace SS = HtmlRes_StrakeShared;

namespace {
// The nine cells are three for each buckling mode: ratio, actual and permissible stress for sigma
// and for tau, then three ratios for the combined mode. The last two names are not the default
// ones; compactRows sets them in its callback, and both places must agree.
QString strakeRowsTemplate()
{
  using PR::reportCell;
  const auto cells = PR::reportCells;
  return PR::reportSpacer(11) + PR::reportHeadRows(reportCell("Strake myId", 1, 4), reportCell("Strake myId", 1, 4), "", "") + "<TR>" +
         cells({"myRatio_Net_Sigma_buckling", "myNet_Sigma_A_buckling", "myNet_Sigma_R_buckling", "myRatio_Net_Tau_buckling",
                "myNet_Tau_A_buckling", "myNet_Tau_R_buckling", "myRatio_Net_Comb_buckling", "myRatio_Net_Sigma_Comb_buckling",
                "myRatio_Net_Tau_Comb_buckling"}) +
         "</TR>\n";
}

QString compactRows(const SM_Tech_Strake& strake)
{
  // The results are fetched before the template is built. strakeCompactRow runs this function
  // inside warned, which covers a strake that has none.
  const SM_Tech_StrakeResults& r = *strake.results();
  QString html = strakeRowsTemplate();
  HtmlMan_Composer composer(html, false);
  composer.setValue("myId", static_cast<unsigned long>(strake.Id()));
  // The stored net requirements are passed as they are; the gross thickness is read from the
  // strake.
  PR::setReportThickness(composer, strake, r.myt_R_Net_min, r.myt_R_Net_local_yielding, r.myt_R_Net_GRAB);
  SS::setHullGirder(composer, strake);
  PR::setLocalYielding(composer, SS::localYield(strake), SS::caseTarget(strake));
  SS::setBucklingColumns(composer, strake, [](PR::BucklingMode mode, PR::BucklingNames& names) {
    // The report has no cells for these three, so their placeholders are dropped.
    // setBucklingColumns has already cleared those for the load case, loading condition,
    // deflection and combination.
    names.exponent = names.kappa = names.epp = nullptr;
    // The combined mode shows its sigma and tau shares as ratios where the other two modes show
    // stresses, so it needs two extra names that match the template.
    if (mode == PR::BucklingMode::Comb) {
      names.ratioSigma = "myRatio_Net_Sigma_Comb_buckling";
      names.ratioTau = "myRatio_Net_Tau_Comb_buckling";
    }
  });
  return html;
}

// Builds thirteen fields separated by tabs, and a fourteenth when there are notes. The order of
// the fields is the column order of the table, so a field without content is kept as an empty
// string.
QString iacsLine(const SM_Tech_Strake& strake)
{
  const SM_Tech_StrakeResults& r = *strake.results();
  const double t = strake.myt_Gross;
  const SM_Tech_RunSteps steps = HtmlRes_RunSteps::current();
  const bool minimum = steps.computed(SM_Tech_RunSteps::MinThickness);
  const bool localYield = steps.computed(SM_Tech_RunSteps::LocalYieldingPlating);
  // The plate as built against the requirement the Results page checks it
  // with: the largest net requirement rounded to 0.5 mm, plus the corrosion
  // addition. A strake that passes there passes here. A requirement the
  // page reads "not computed" (one of the thicknesses it is the largest of
  // was not computed) is not written either, and the Notes say why.
  const HtmlRes_RunSteps::PlatingRequirements required = HtmlRes_RunSteps::platingRequirements(strake);
  // The dashes remain when the required thickness was not computed, when no requirement is
  // dimensioning, or when local yielding is but has no pressure stored. The tests run in the order
  // minimum, GRAB, local yielding, so the first that holds names the source.
  QString source = "---";
  if (required.thickness) {
    if (r.is_t_R_Net_min_Dimensioning())
      source = "min";
    else if (r.is_t_R_Net_GRAB_Dimensioning())
      source = "GRAB";
    else if (r.is_t_R_Net_Local_yield_Dimensioning() && r.mypOneSideP_Net_local_yielding != nullptr)
      source = HtmlPres_PressureSource::toSourceText(r.mypOneSideP_Net_local_yielding->myOrigin, r.myPressureCond_Net_local_yielding,
                                                     r.myLca_Net_local_yielding, r.myLco_Net_local_yielding);
  }
  QStringList notes;
  // With neither step computed no note is written. With the minimum thickness alone, the line gets
  // the single note about the missing plating yielding. With both computed, a note appears only if
  // the local yielding requirement itself is unavailable.
  if (minimum || localYield) {
    if (localYield && !required.localYielding)
      notes << HtmlRes_RunSteps::smy_restsOnHullGirderStress;
    if (!localYield)
      notes << HtmlRes_RunSteps::smy_withoutPlatingYielding;
    if (!minimum)
      notes << HtmlRes_RunSteps::smy_withoutMinimumThickness;
  }
  // The notes are joined into one field, since a tab between them would open further columns.
  const QString note = notes.join("; ");
  const auto number = [](double value) { return HtmlRes::number(value, 2); };
  // simplified() turns tabs and line breaks inside the panel's name into single spaces; left in,
  // they would shift the columns or split the line.
  QStringList fields = {QString::fromStdString(strake.panel()->getName()).simplified(),
                        QString("Strake%1").arg(strake.Id()),
                        HtmlPres_Material::toString(*strake.material()),
                        number(t),
                        "mm",
                        required.thickness ? number(r.t_R_Gross()) : QString("not computed"),
                        "mm",
                        source,
                        "",
                        number(t - r.myt_C),
                        "mm",
                        number(r.myt_C),
                        "mm"};
  // The Notes column: only where there is something to say.
  if (!note.isEmpty())
    fields << note;
  // The line break comes first, so the line can be appended directly to a header or to an earlier
  // line that has no break at its end.
  return "\r\n" + fields.join('\t');
}

} // namespace

QString HtmlRes_Strake::strakeCompactRow(const SM_Tech_Strake& strake)
{
  return HtmlRes::warned([&] { return compactRows(strake); });
}

QString HtmlRes_Strake::strakeIacsRow(const SM_Tech_Strake& strake)
{
  return HtmlRes::warned([&] { return iacsLine(strake); });
}

QString HtmlRes_Strake::__compactReport(const std::string& uri) const
{
  // The strake is resolved inside the callback, so a failure to find it is met by reportRowOrError
  // in the same way as a failure while building the row.
  return HtmlRes::reportRowOrError(uri, [&] { return strakeCompactRow(HtmlRes::resolve<SM_Tech_Strake>(uri)); });
}

QString HtmlRes_Strake::__iacsReport(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] { return strakeIacsRow(HtmlRes::resolve<SM_Tech_Strake>(uri)); });
}
