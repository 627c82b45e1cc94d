#pragma once
// The texts by which the scantling, bracket and material colour maps group
// their objects: one text per distinct profile, bracket length or material.

#include <QString>

class SM_Tech_Material;
class SM_Tech_Scantling;

// "F-200x12", "T-400x12-150x15": the profile kind's letter, the web and,
// when it has one, the flange (mm).
class _Pres_ScantlingLabel
{
public:
  explicit _Pres_ScantlingLabel(const SM_Tech_Scantling& scantling);
  _Pres_ScantlingLabel(int type, double webHeight, double webThickness, double flangeBreadth, double flangeThickness);
  QString text() const { return myText; }

private:
  QString myText;
};

// A bracket length (m): kind 0 a longitudinal's two ends ("0.5 (Both ends)",
// "0.4 (One end)"), kind 1 one bracket of a transverse stiffener. Throws a
// QString for lengths that do not fit the kind.
class _Pres_BracketLengthLabel
{
public:
  _Pres_BracketLengthLabel(int kind, double length1, double length2);
  QString text() const { return myText; }

private:
  QString myText;
};

// "ST315": the material kind's letters and the yield stress (N/mm2) cut to
// a whole number. Throws the QString "Invalid _Pres_MaterialLabel object
// construction!" for a null material.
class _Pres_MaterialLabel
{
public:
  explicit _Pres_MaterialLabel(const SM_Tech_Material* material);
  QString text() const { return myText; }

private:
  QString myText;
};
