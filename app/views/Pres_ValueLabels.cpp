/*
 * Builds the texts that serve as grouping keys for the text-driven colour scales, so two members
 * share a colour group exactly when their texts are equal. Each constructor composes its text
 * once, and numbers are formatted first, so values that differ only beyond the written decimals
 * fall together.
 */
#include "Pres_ValueLabels.h"

#include "GuiTextException.h"
#include "SK2D_NumberText.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Scantling.h"

namespace {
// Profile dimensions in millimetres, to the tenth ("250x12.5").
constexpr SK2D_NumberText::Format Millimetres{'f', 1, true};

QString millimetres(double value)
{
  return SK2D_NumberText::text(value, Millimetres);
}

QString metres(double value)
{
  return SK2D_NumberText::text(value, SK2D_NumberText::Metres);
}
} // namespace

_Pres_ScantlingLabel::_Pres_ScantlingLabel(const SM_Tech_Scantling& s)
    : _Pres_ScantlingLabel(static_cast<int>(s.type()), s.hWeb(), s.tWeb(), s.hFlange(), s.tFlange())
{
}

_Pres_ScantlingLabel::_Pres_ScantlingLabel(int type, double webHeight, double webThickness, double flangeBreadth, double flangeThickness)
{
  const char* const prefixes[] = {"F", "B", "A", "T"};
  // The type is 1-based: 4 picks "T". A type outside 1 to 4 gets no prefix and no error.
  if (type >= 1 && type <= 4)
    myText = QString(prefixes[type - 1]) + "-";
  myText += millimetres(webHeight) + "x" + millimetres(webThickness);
  // Both flange dimensions must be set: type 1 with 250, 12.5, 0, 0 gives "F-250x12.5".
  if (flangeBreadth != 0.0 && flangeThickness != 0.0)
    myText += "-" + millimetres(flangeBreadth) + "x" + millimetres(flangeThickness);
}

_Pres_BracketLengthLabel::_Pres_BracketLengthLabel(int kind, double length1, double length2)
{
  if (kind == 1) {
    if (length2 != 0.0)
      throw GuiTextException("Unexpected _Pres_BracketLengthLabel for transverse stiffener!");
    myText = metres(length1);
  } else if (kind == 0) {
    if (length1 == 0.0 && length2 == 0.0)
      throw GuiTextException("_Pres_BracketLengthLabel bad usage");
    // At least one length is set here. Lengths 0 and 0.4 give the one-end text, 0.5 twice gives
    // the both-ends text, and 0.5 with 0.4 throws, as the comparison is exact.
    if (length1 == 0.0 || length2 == 0.0)
      myText = metres(length1 != 0.0 ? length1 : length2) + " (One end)";
    else if (length1 != length2)
      throw GuiTextException("Unexpected difference in bracket length values (_Pres_BracketLengthLabel)");
    else
      myText = metres(length1) + " (Both ends)";
  }
}

_Pres_MaterialLabel::_Pres_MaterialLabel(const SM_Tech_Material* material)
{
  if (material == nullptr)
    throw GuiTextException("Invalid _Pres_MaterialLabel object construction!");
  const char* const kinds[] = {"ST", "SS", "ALR", "ALE"};
  if (material->myType >= 1 && material->myType <= 4)
    myText = kinds[material->myType - 1];
  myText += QString::number(static_cast<long long>(material->myR_eH));
}
