#pragma once
// What the result pages of plate panels and strakes share: links to objects
// and to governing load cases, the checked thickness requirements, the
// governing local-yielding case and the buckling columns, the strake list of
// a plate panel, the load-case block and the link back to the data.
//
// A governing case is read from a 48-slot record only when both its load
// case (0 to 11) and its loading condition (0 to 3) are inside their ranges:
// "none" (12, 4) and unset values (-1) mark the cells unavailable instead.
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class HtmlMan_Composer;
class SM_Tech_LoadResults_BuckEpp;
class SM_Tech_Material;
class SM_Tech_Object;
class SM_Tech_OneSidePressures;
class SM_Tech_Strake;

namespace HtmlRes_PlateResults {

// Whether a governing case names a slot of the per-case records.
bool isCase(int lca, int lco);

// The hull-girder normal stress of the case: hogging when its magnitude is
// strictly larger, else sagging; the sign is kept.
double governingSigma(double hogging, double sagging);

void setUnavailable(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders);

// An actual net thickness checked against the requirement rounded to the
// nearest 0.5 mm; the rounded and (when a placeholder is given) the unrounded
// requirement beside it. A requirement the run did not compute (`computed`
// false, its cells marked before) checks nothing: the actual stands plain.
void setRequirement(HtmlMan_Composer& composer, const char* actual, const char* rounded, const char* unrounded, double actualValue,
                    double required, bool computed);

// The grab requirement as setRequirement, where grab loading applies: a
// plating the rules give no grab thickness (anything but the inner bottom
// and the sloping plates that meet it) shows its cells unavailable instead
// of passing a check against 0.00.
void setGrabRequirement(HtmlMan_Composer& composer, const char* actual, const char* rounded, const char* unrounded, double actualValue,
                        double required, bool computed);

// The material kind's name ("Steel" ...), or a null text for a kind outside
// the list.
QString materialKind(const SM_Tech_Material& material);

// The loading-condition and load-case links of a governing case: `target`
// is the page's path, "?" and any leading query items each ended by ";"; the
// link adds the "lco" or "lca" item and the fragment "Results".
void setCaseLinks(HtmlMan_Composer& composer, const char* lcoPlaceholder, const char* lcaPlaceholder, int lca, int lco,
                  const std::string& target);

// The governing local-yielding case: its pressures and source, its case links
// and the hull-girder stress of that case (hogSag answers hogging and
// sagging). No pressure record: all six unavailable; no valid case: the case
// links and the stress unavailable.
struct LocalYield
{
  const SM_Tech_OneSidePressures* pressure = nullptr;
  int condition = 3;
  int lca = 12;
  int lco = 4;
  std::function<std::pair<double, double>(int lca, int lco)> hogSag;
};
void setLocalYielding(HtmlMan_Composer& composer, const LocalYield& governing, const std::string& caseTarget);

// One buckling column. The placeholders that a page lacks stay null.
enum class BucklingMode { Sigma, Tau, Comb };
struct BucklingNames
{
  const char* ratio = nullptr;
  const char* actual = nullptr;
  const char* critical = nullptr;
  const char* exponent = nullptr;
  const char* kappa = nullptr;
  const char* ratioSigma = nullptr; // the addends of the combined ratio
  const char* ratioTau = nullptr;
  const char* lco = nullptr;
  const char* lca = nullptr;
  const char* deflection = nullptr;
  const char* combination = nullptr;
  const char* epp = nullptr;
};
// The column from the record of the governing case; a null record (no
// governing case) marks every named placeholder unavailable. `epp` links the
// governing plate panel where the page names it; links to the case go to
// `caseTarget` (see setCaseLinks).
void setBuckling(HtmlMan_Composer& composer, BucklingMode mode, const SM_Tech_LoadResults_BuckEpp* record, int lca, int lco,
                 const BucklingNames& names, const std::string& caseTarget, const SM_Tech_Object* epp = nullptr);
BucklingNames bucklingNames(BucklingMode mode);

// A teal bold line of the pages ("Results for ...", "Load Case : ...").
QString tealLine(const QString& textHtml);

} // namespace HtmlRes_PlateResults

namespace HtmlRes_PlateResults {
// Rows of the check tables of the Results and Summary pages, whose remark
// column spans `remarkSpan` cells.
// The head "Actual", "Rules" over the value columns.
QString actualRulesRow(int remarkSpan);
// The hull-girder normal and shear stresses against their permissible
// values, with the net thickness they are measured on as the remark.
QString hullGirderRows(int remarkSpan);
// The minimum, local-yielding and grab thicknesses against their rounded
// requirements (with the unrounded ones in brackets when asked), labelled as
// the page says and with the three remarks given.
struct ThicknessLabels
{
  const char* grab;
  bool withUnrounded;
};
QString thicknessRows(const ThicknessLabels& labels, const QString& minRemark, const QString& yieldRemark, const QString& grabRemark,
                      int remarkSpan);
// The Results page's rows of the governing local yielding: the pressures and
// the hull-girder normal stress with their cases and source.
QString localYieldingRows();
// The Results page's buckling rows: the title, the head of the three modes
// and their ratios, stresses, reduction factors and exponents.
QString bucklingRows();
// One more row of them: the label and the cells of the three modes.
QString bucklingRow(const QString& name, const QString& sigma, const QString& tau, const QString& comb);

// A cell of the report's tables: centred Verdana size 3 on white; an empty
// text is a blank.
QString reportCell(const QString& textHtml, int colspan = 1, int rowspan = 1);
// The separator row that opens an object's block of report rows.
QString reportSpacer(int columns);
// A report cell for each text.
QString reportCells(std::initializer_list<const char*> texts);
// The report block's first rows, after its spacer: the name cells `first`
// and `last` around the thickness cells (beginning with the span and spacing
// cells given), the hull-girder row and the local-yielding row. The block's
// buckling rows follow.
QString reportHeadRows(const QString& first, const QString& last, const char* span, const char* spacing);
// The report's cells of the strake's plate: "myt_Gross", "myMaterial" (the
// kind, undefined outside the list) with "myMinimumYieldStress",
// "myBendEfficiency", "myt_C", and the net thickness
// "myt_A_Net_local_yielding" red below the largest of the three requirements
// rounded to 0.5 mm, beside "my_rounded_t_R_Net_min" and
// "my_rounded_t_R_Net_local_yielding".
void setReportThickness(HtmlMan_Composer& composer, const SM_Tech_Strake& strake, double minimum, double localYield, double grab);
} // namespace HtmlRes_PlateResults
