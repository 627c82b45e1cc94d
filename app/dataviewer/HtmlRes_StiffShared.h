#pragma once
// What the pages of longitudinal stiffeners, transverse stiffeners and their
// spans share: the texts of profile types, bulb standards and materials, the
// rows of their check tables, the links that reopen a results page for one
// load case or loading condition, the governing pressure of a yielding check,
// the minimum web thickness, the closing links after a results table, and
// the load tables of one load case or loading condition.
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class HtmlMan_Composer;
class SM_Tech_Compartment;
class SM_Tech_LoadResults_BuckStiff;
class SM_Tech_LoadResults_P;
class SM_Tech_Material;
class SM_Tech_Object;
class SM_Tech_OneSidePressures;
class SM_Tech_Scantling;
class SM_Tech_LongStiffener;
class SM_Tech_Stiffener;

namespace HtmlRes_Stiff {

// "FLAT", "BULB", "ANGLE", "T-BAR" for types 1 to 4; a null text otherwise.
QString typeName(int type);
// "DIN", "AFNOR", "BS", "JIS", "OTHER" for standards 1 to 5; null otherwise.
QString standardName(int standard);
// "Not set", "Steel", "Stainless Steel", "Aluminium Rolled", "Aluminium
// Extruded" for kinds 0 to 4; null otherwise.
QString materialName(int kind);
// The stiffener's material, null when none is set (the model refuses to
// hand out a missing one).
SM_Tech_Material* materialOrNull(const SM_Tech_Stiffener& stiffener);

// A text, or the undefined mark when it is null.
void setText(HtmlMan_Composer& composer, const char* placeholder, const QString& text);
void setUnavailable(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders);
void setUndefined(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders);

// Profile thicknesses of a check table: a flat bar or a bulb has its web and
// "---" for the flange, an angle or a T-bar both; any other type leaves both
// undefined.
void setWebFlange(HtmlMan_Composer& composer, const SM_Tech_Scantling& s, const char* web, const char* flange);
// The flange alone, by the same rule.
void setFlange(HtmlMan_Composer& composer, const SM_Tech_Scantling& s, const char* flange);

// The profile of a Data page: "myType", "myStandard" (a bulb's standard,
// "---" for an unknown one, "-" for any other type), "myHWeb", "myTWeb",
// "myHFlange", "myTFlange".
void setProfileData(HtmlMan_Composer& composer, const SM_Tech_Scantling& s);
// The material of a Data page: "myMaterial", "myNominalYieldStress" (235/k,
// undefined for k = 0) and "myMinimumYieldStress"; all three undefined for
// a stiffener without material.
void setMaterialData(HtmlMan_Composer& composer, const SM_Tech_Stiffener& stiffener);
// The profile cells of the report rows: "myType", the gross web and flange
// ("myH_Web_Gross", "myt_Web_Gross", "myH_Flange_Gross", "myt_Flange_Gross";
// the flange blank for a flat bar or a bulb; all undefined for an unknown
// type) and "myStandard" (a bulb's, else blank).
void setReportProfile(HtmlMan_Composer& composer, const SM_Tech_Scantling& s);

// The object's path with the query item of one load case ("lca") or loading
// condition ("lco") and the fragment "Results".
std::string loadCaseTarget(const SM_Tech_Object& object, int lca);
std::string loadingCondTarget(const SM_Tech_Object& object, int lco);
// The two links of a governing case, by their short names.
void setCaseLinks(HtmlMan_Composer& composer, const SM_Tech_Object& object, const char* lcoPlaceholder, const char* lcaPlaceholder,
                  int lca, int lco);

// The placeholders of a governing yielding case.
struct Governing
{
  const char* ps;
  const char* pw;
  const char* source;
  const char* lco;
  const char* lca;
};
// Its pressure, source and links, or the unavailable mark in all five when
// no pressure governs.
void setGoverning(HtmlMan_Composer& composer, const SM_Tech_Object& object, const SM_Tech_OneSidePressures* pressure, int condition,
                  int lca, int lco, const Governing& placeholders);

// The minimum net web thickness against its requirement rounded to 0.5 mm:
// "myt_web_A_Net_min" red below it, "my_rounded_t_web_R_Net_min", and
// "myt_web_R_Net_min" unrounded.
void setMinWeb(HtmlMan_Composer& composer, double actual, double required);

// The lateral buckling of a check table from the record of its governing
// case: "myRatio_Net_Bend_buckling" (red above 1), the acting stresses
// "my_Net_Bend_Sigma_a_A_buckling" and "my_Net_Bend_Sigma_b_A_buckling", the
// critical "my_Net_Bend_Sigma_R_buckling", "myTau_A_Net_Bend_buckling", the
// pressures "myPs_Net_Bend_buckling" and "myPw_Net_Bend_buckling"
// (unavailable without a pressure), the case links "myLco_Net_Bend_buckling"
// and "myLca_Net_Bend_buckling", and "myDeflCond_Net_Bend_Buckling".
void setBendBuckling(HtmlMan_Composer& composer, const SM_Tech_Object& object, const SM_Tech_LoadResults_BuckStiff& record, double ratio,
                     int lca, int lco);
// The same ten placeholders unavailable, when no case governs.
void setBendBucklingUnavailable(HtmlMan_Composer& composer);

// The sketch's tips of a stiffener's three profile views, numbered from
// `first`: its profile, the lengths of its brackets, the profiles of its
// brackets; a null text for any other view.
QString profileTip(const SM_Tech_Stiffener& stiffener, unsigned view, unsigned first);

// "50+" above 50 years, else the life in the general format.
QString fatigueLife(double life);
// Whether the fatigue check assessed the stiffener: it has a fatigue detail
// and the check stored a life (a life is never 0 once computed). A stiffener
// that was not assessed keeps a damage and a life of 0, which are no result.
bool fatigueAssessed(const SM_Tech_LongStiffener& stiffener);
// The mark of a fatigue value that was not assessed.
extern const char* const smy_notAssessed;

// The load-case block for the object's page of that fragment.
QString loadCaseBlock(const SM_Tech_Object& object, const std::string& fragment);
// The link to the object's Data page: " View Main Dimensions and Features".
QString dataLink(const SM_Tech_Object& object);
// The heading paragraph of the data link and of the stiffener's span list.
QString headingParagraph(const QString& textHtml);

// ---- load tables of one load case or loading condition ----------------------

// A row of a load table: the label cell "name", a value cell for each text.
QString rowTemplate(const char* name, std::initializer_list<QString> cells);
// Adds one row to the list placeholder of the page: the row template filled
// by `fill`, followed by the placeholder again.
void addRow(HtmlMan_Composer& page, const char* list, QString row, const std::function<void(HtmlMan_Composer&)>& fill);
// The cells of the rules pressures and requirements of a yielding row:
// "PsIntactYield", "PsFloodingYield", "PwIntactYield", "PwFloodingYield",
// the moduli "WIntactYield", "WFloodingYield" (cm3) and the shear areas
// "AShIntactYield", "AShFloodingYield" (cm2) from the model's mm3 and mm2.
void setYieldCells(HtmlMan_Composer& row, const SM_Tech_OneSidePressures& intact, const SM_Tech_OneSidePressures& flooding, double wIntact,
                   double wFlooding, double ashIntact, double ashFlooding);
// The uniform cargo's "PsUclYield", "PwUclYield", "WUclYield" and
// "AShUclYield" the same way.
void setUniformCargoCells(HtmlMan_Composer& row, const SM_Tech_OneSidePressures& pressure, double w, double ash);
// The cells "L_Ps<suffix>", "L_Pw<suffix>", "R_Ps<suffix>" and "R_Pw<suffix>"
// of the pressures from the left and the right.
void setSideCells(HtmlMan_Composer& row, const SM_Tech_LoadResults_P& pressures, const char* suffix);
// The cells of a buckling row that every stiffener's record holds:
// "Buck_myDeflCond", "Buck_myRatioBend", "Buck_mySigma_a", "Buck_mySigma_b",
// "Buck_myTau", "Buck_myPs" and "Buck_myPw" (unavailable without a pressure).
// A row that also holds a placeholder one of these begins ("Buck_myPsi")
// fills that one first.
void setBucklingCells(HtmlMan_Composer& row, const SM_Tech_LoadResults_BuckStiff& record);

// The load tables of an object for one load case or loading condition.
// `tables` names its rows with "myColTitle" and the compartments on either
// side with "myCompLeft" and "myCompRight"; each of its lists gets one row
// per load case or loading condition from `addRows`.
struct LoadTables
{
  QString tables;
  std::vector<const char*> lists;
  const char* dataTag;
  const SM_Tech_Compartment* left;
  const SM_Tech_Compartment* right;
  std::function<void(HtmlMan_Composer& page, const QString& name, int lca, int lco)> addRows;
};
// The page of the load case or loading condition the reference names: its
// teal lines, the tables that `describe` gives, the load-case block and the
// data link in the tables' data tag; the compartments' names last, so that
// no placeholder is looked for inside them. Null, without asking `describe`,
// when the reference names neither exactly one load case nor exactly one
// loading condition.
QString loadTablesPage(const SM_Tech_Object& object, const std::string& reference, const std::function<LoadTables()>& describe);

// ---- cells of the check tables ----------------------------------------------

// A check table: a column of each relative width given, then the rows.
QString checkTable(const QString& rows, std::initializer_list<int> widths);
// A row of a check table: the label and unit cells, then the cells given.
QString checkRow(const QString& label, const QString& unit, const QString& cells);
// The rows of the net thicknesses for local checks, the attached plating of
// the yielding and the buckling checks and the proportion checks, under the
// labels the table gives them.
struct NetLocalLabels
{
  const char* thickness;
  const char* yieldPlating;
  const char* bucklingPlating;
};
QString netLocalRows(const NetLocalLabels& labels);

// A section row over the whole width: bold, centred, light grey.
QString sectionRow(const QString& text, int span);
// A label or unit cell (light grey), a value cell (white, centred).
QString labelCell(const QString& text, int colspan = 1, int width = 0);
QString valueCell(const QString& text, int colspan = 1, int width = 0);
// A header cell (grey).
QString headCell(const QString& text, int colspan = 1, int rowspan = 1, int width = 0);
// A cell of the report rows: Verdana 3, centred, white.
QString reportCell(const QString& text, int colspan = 1, int rowspan = 1, int width = 0);

} // namespace HtmlRes_Stiff
