#pragma once
// What the longitudinal and the transverse stiffener share: the gross
// profile, the side of the panel it stands on, the turn of its flange, its
// material, its end brackets and the panel it belongs to once found.

#include "SM_Tech_Bracket.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_Scantling.h"

class SM_Tech_Material;
class SM_Tech_Panel;

class SM_Tech_Stiffener : public SM_Tech_Object
{
public:
  SM_Tech_Stiffener() = default;
  // Copies every field, the panel cache included; the id of a copy is 0.
  SM_Tech_Stiffener(const SM_Tech_Stiffener&) = default;
  SM_Tech_Stiffener& operator=(const SM_Tech_Stiffener&) = default;
  ~SM_Tech_Stiffener() override = default;

  // The panel the stiffener belongs to.
  virtual SM_Tech_Panel* panel() const = 0;
  // Whether a deck load of the panel covers the stiffener.
  virtual bool overlapsDeckLoad() const = 0;

  // The material; fails when none is set.
  SM_Tech_Material* material() const;
  // Stores m, then fails when it is null (the null stays stored).
  void setMaterial(SM_Tech_Material* m);

  // Section modulus w corrected for the angle theta (radians) between the
  // web and the plating.
  static double modulusGenericCorrected(double w, double theta);

  SM_Tech_Scantling myScantling; // gross profile
  // True when the stiffener stands on the left side of its panel, the side
  // of the panel's left compartment.
  bool myIsOnLeftSide = true;
  // Which way the flange of an asymmetric profile turns: the profile is
  // mirrored across its web when this differs from the side flag.
  bool myFlangeDirection = false;

protected:
  SM_Tech_Material* myMaterial = nullptr; // not owned

public:
  SM_Tech_Bracket myBracket1; // at the first end
  SM_Tech_Bracket myBracket2; // at the second end

protected:
  mutable SM_Tech_Panel* myPanel = nullptr; // cache of panel(), filled by the subclasses
};
