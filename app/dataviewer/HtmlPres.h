#pragma once
// The texts in which every page and the report show the enumerations of the
// section model: load cases, loading conditions, hogging and sagging, weld
// details, profiles, materials, position codes and pressure origins.
// Stateless functions grouped by the value they present.

#include <QString>

class SM_Tech_Material;
class SM_Tech_PressureInfo;
class SM_Tech_Scantling;
class SM_Tech_Wall;

namespace HtmlPres_LoadCase {
// 0 to 11; any other value "Any".
QString toShortString(int lca);
QString toString(int lca);
// The anchor name ("__lca_H1_REF__"); null for any other value.
const char* toRef(int lca);
// The load case whose anchor name equals the text exactly; 12 for none.
int fromRef(const char* ref);
} // namespace HtmlPres_LoadCase

namespace HtmlPres_LoadingCond {
QString toShortString(int lco);
QString toString(int lco);
const char* toRef(int lco);
// 0 to 3; 4 for none.
int fromRef(const char* ref);
} // namespace HtmlPres_LoadingCond

namespace HtmlPres_HogSag {
// 0 "Hogging and Sagging", 1 "Sagging", 2 "Hogging"; else a null text.
QString toString(int state);
// 0 "Hog.", 1 "Sag."; else the red "undefined".
QString toShortString(int state);
} // namespace HtmlPres_HogSag

namespace HtmlPres_Combination {
QString toString(int combination);
}

namespace HtmlPres_WeldType {
QString toString(int type);
}

namespace HtmlPres_WeldFinish {
QString toString(int finish);
}

namespace HtmlPres_Scantling {
// "FLAT 200x12", "BULB JIS 200x11.5", "ANGLE 300x12;100x15", "T-BAR ...".
QString toString(const SM_Tech_Scantling& scantling);
} // namespace HtmlPres_Scantling

namespace HtmlPres_Material {
// "ST235": the kind's code and the yield stress.
QString toString(const SM_Tech_Material& material);
} // namespace HtmlPres_Material

namespace HtmlPres_PosCode {
QString toString(int code);
QString toString(const SM_Tech_Wall& wall);
} // namespace HtmlPres_PosCode

namespace HtmlPres_PressureSource {
// The page cell of a governing pressure's origin under its condition
// (0 intact, 1 flooding, 2 uniform cargo).
QString toHtml(const SM_Tech_PressureInfo& origin, int condition);
// The plain text of report tables ("Comp3 minus Comp5 I H1 FL-H").
QString toSourceText(const SM_Tech_PressureInfo& origin, int condition, int lca, int lco);
} // namespace HtmlPres_PressureSource

// The red mark of a value outside its list.
extern const char* const HtmlPres_undefinedMark;
