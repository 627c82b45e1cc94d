#pragma once
// The scale builders of the colour maps: each walks the section's panels,
// takes one value or text per object (by the object's path) and colours
// them into a new colour scale with its legend. A builder fails with the
// section model's text exception where a result record is missing, and with
// a QString where the colour pieces refuse a value.

#include "SK2D_ColorScale.h"

#include <QMap>
#include <string>

class SM_Tech_Bracket;
class SM_Tech_Section;
class SM_Tech_Stiffener;

// Values of objects: the position code, thickness, span, omega N ...
SK2D_ColorScale makePosCodeScale(const SM_Tech_Section& section);
SK2D_ColorScale makeStrakeGrossThickScale(const SM_Tech_Section& section);
SK2D_ColorScale makeCorrosionThickScale(const SM_Tech_Section& section);
SK2D_ColorScale makeSpanScale(const SM_Tech_Section& section);
SK2D_ColorScale makeSpanReducedScale(const SM_Tech_Section& section);
SK2D_ColorScale makeOmegaNScale(const SM_Tech_Section& section);
SK2D_ColorScale makeLongStiffScantlScale(const SM_Tech_Section& section);
SK2D_ColorScale makeTransvStiffScantlScale(const SM_Tech_Section& section);
SK2D_ColorScale makeBracketLengthScale(const SM_Tech_Section& section);
SK2D_ColorScale makeBracketScantlScale(const SM_Tech_Section& section);
SK2D_ColorScale makeTransvBracketLengthScale(const SM_Tech_Section& section);
SK2D_ColorScale makeTransvBracketScantlScale(const SM_Tech_Section& section);
SK2D_ColorScale makeMaterialScale(const SM_Tech_Section& section);

// Ratios and percentages.
SK2D_ColorScale makeBendingEfficiencyScale(const SM_Tech_Section& section);
SK2D_ColorScale makeHGStrengthRatioScale(const SM_Tech_Section& section, int kind);
SK2D_ColorScale makeStrakeRatioScale(const SM_Tech_Section& section, int kind);
SK2D_ColorScale makeLongStiffRatioScale(const SM_Tech_Section& section, int kind);
SK2D_ColorScale makeTransvStiffRatioScale(const SM_Tech_Section& section, int kind);

// Fatigue: the detail type of the input, and the damage with the fatigue
// life as each stiffener's text. A stiffener without a fatigue detail
// (detail type 0, or none the rules know) is not assessed: it gets neither
// a damage nor a text, and keeps the neutral colour, which the legend then
// names "not assessed (no fatigue detail)".
SK2D_ColorScale makeFatigueDetailScale(const SM_Tech_Section& section);
SK2D_ColorScale makeLongStiffFatigueScale(const SM_Tech_Section& section, QMap<std::string, QString>& texts);

// The key of a transverse stiffener's bracket: the bracket's path with the
// stiffener and the bracket's end in its query.
std::string Pres_BracketPath(const SM_Tech_Stiffener* stiffener, const SM_Tech_Bracket* bracket);

// The fatigue life as the damage map writes it: "50+" above 50 years (or
// not a number), else the whole years.
QString Pres_FatigueLifeText(double life);
