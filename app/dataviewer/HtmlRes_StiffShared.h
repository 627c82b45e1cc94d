#pragma once
// What the pages of longitudinal stiffeners, transverse stiffeners and their
// spans share: the texts of profile types, bulb standards and materials, the
// rows of their check tables, the links that reopen a results page for one
// load case or loading condition, the governing pressure of a yielding check,
// the minimum web thickness and the closing links after a results table.
#include <QString>
#include <initializer_list>
#include <string>

class HtmlMan_Composer;
class SM_Tech_Material;
class SM_Tech_Object;
class SM_Tech_OneSidePressures;
class SM_Tech_Scantling;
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

// "50+" above 50 years, else the life in the general format.
QString fatigueLife(double life);

// The load-case block for the object's page of that fragment.
QString loadCaseBlock(const SM_Tech_Object& object, const std::string& fragment);
// The link to the object's Data page: " View Main Dimensions and Features".
QString dataLink(const SM_Tech_Object& object);
// The heading paragraph of the data link and of the stiffener's span list.
QString headingParagraph(const QString& textHtml);

// ---- cells of the check tables ----------------------------------------------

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
