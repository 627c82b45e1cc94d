#pragma once
// Ultimate bending capacity of the hull girder at one section, in hogging and
// in sagging, on the net scantlings, and the design bending moments it is
// checked against. The constructor builds the ultimate-strength model of the
// section from its panels; CalcUltimateStrength bends it step by step and
// stores the curve, the capacities and the design moments in the section's
// results. The section's net moduli and inertia must be stored first.
//
// The model works in N and mm; the stored results are in kN.m and 1/m.

class SM_BSD;
class SM_Tech_Section;
class ULT_Section;
class ULT_SectionBuilder;
struct ULT_Section_Params;

class KVB_HullGirderUltimateStrengthManager
{
public:
  // Neither argument is owned. Failures of the model's construction pass out
  // as text exceptions.
  KVB_HullGirderUltimateStrengthManager(SM_BSD* bsd, SM_Tech_Section* section);
  virtual ~KVB_HullGirderUltimateStrengthManager();

  KVB_HullGirderUltimateStrengthManager(const KVB_HullGirderUltimateStrengthManager&) = delete;
  KVB_HullGirderUltimateStrengthManager& operator=(const KVB_HullGirderUltimateStrengthManager&) = delete;

  // Meant to run once: a second run on the same model keeps the curve of
  // the first and logs every repeated curvature of every element.
  void CalcUltimateStrength() const;
  // The two halves of CalcUltimateStrength: the capacity rests on the net
  // section alone, the requirement on the design moments of the hull-girder
  // loads, so a run without those loads computes the first only.
  void CalcUltimateCapacity() const;
  void CalcUltimateRequirement() const { perform_Ultimate_Strength_Check(); }

  SM_BSD* bsd = nullptr;
  SM_Tech_Section* section = nullptr;
  ULT_Section* ultSection = nullptr;        // owned
  ULT_SectionBuilder* ultBuilder = nullptr; // owned

protected:
  void init_Section_Params(ULT_Section_Params& params) const;
  // The six combinations of still-water and wave moments and the two design
  // moments taken from them.
  void perform_Ultimate_Strength_Check() const;
};
