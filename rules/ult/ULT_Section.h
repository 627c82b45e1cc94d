#pragma once
// Ultimate-strength model of one transverse section: an ordered collection of
// elements, each with a height, an area and a load-end-shortening curve. It
// imposes increasing curvatures in hogging and in sagging, finds at each the
// neutral axis where the axial force vanishes, sums the bending moment of the
// element forces and records the peak moment of each direction.
//
// Units inside: heights and the neutral axis in mm above the baseline,
// curvature in 1/mm, force in N, moment in N.mm. The result record uses m,
// 1/m and kN.m.

#include "KVB_Rules.h"
#include "SM_Tech_Scantling.h"
#include "SM_Tech_SectionUltResults.h"
#include "ULT_Section_Params.h"
#include "ULT_StepLog.h"

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class SM_Tech_Object;
class ULT_Element;

class ULT_Section
{
public:
  ULT_Section(KVB_Rules::sectioncorrosionType corrosionType, ULT_Section_Params params);
  virtual ~ULT_Section();

  ULT_Section(const ULT_Section&) = delete;
  ULT_Section& operator=(const ULT_Section&) = delete;

  // Each appends one element (the section owns it); an element that cannot
  // be built throws and leaves the section unchanged.
  void Add_ULT_LongStiffener(SM_Tech_Scantling netProfile, double R_eH_s, double E_s, double Span, double z, double t_p, double b_p,
                             double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency);
  void Add_ULT_HardCorner(double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency);
  void Add_ULT_TransvFramePlate(double Spacing, double Span, double z, double t_p, double b_p, double R_eH_p, double E_p,
                                SM_Tech_Object* object, double efficiency);

  // Appends an element made elsewhere (a stand-in); the section owns it.
  void Append(std::unique_ptr<ULT_Element> element);

  // Where an element lies, for the warning that names it: its panel (its id,
  // -1 for none), its stretch along the panel (m) and what it is ("framed
  // plating", "stiffener 57 with its plating", ...).
  struct Place
  {
    long panel = -1;
    double s1 = 0.0;
    double s2 = 0.0;
    std::string what;
  };
  // The elements appended from index `first` on, and an element left out
  // there, lie at `place`.
  void Set_Place(std::size_t first, const Place& place);

  // An element computed with another curve than its own, because its own
  // cannot be evaluated (`cause`): the elements [first, first + count)
  // stand in for it, computed as `assumed`; none when it was left out.
  struct Substitution
  {
    std::size_t first;
    std::size_t count;
    std::string cause;
    std::string assumed;
    Place place;  // that of the element it stands for
    double z;     // the height of that element, mm; NaN when none was built
  };
  // Notes that the elements appended from index `first` on stand in for one
  // that could not be built (`cause`), as `assumed`.
  void Note_Substitute(std::size_t first, const std::string& cause, const std::string& assumed);
  // Replaces every element whose curve cannot be evaluated (Check_Curve) by
  // the one that applies to it (Substitute), and notes each. The
  // calculation does it before its first step.
  void Substitute_Elements_Without_Curve();
  const std::vector<Substitution>& Get_Substitutions() const { return m_Substitutions; }
  // The one warning of a run that names them all with their places and what
  // was assumed, neighbours of one kind on one panel together; "" for none.
  std::string Substitutions_Text() const;

  // The curvature loop: fills the result record and every element's curve.
  // Elements whose curve cannot be evaluated are replaced first, and named
  // in one warning: no element stops the calculation.
  void Calc_Ultimate_Strength();
  // Hands each stiffener element's curve over to its stiffener's results.
  void Store_Results_In_Data_Model();
  // Empties the curvature map and resets the peaks (moments to -/+ infinity).
  // The elements' curves stay.
  void Reset_Results();

  const SM_Tech_SectionUltResults& Get_Results() const { return m_Results; }
  const std::vector<ULT_Element*>& Get_Elements() const { return m_Elements; }
  const ULT_Section_Params& Get_Params() const { return m_Params; }

  // Development aids: two hand-made models appended to what the section
  // holds, a tabulation of the first element's stress-strain relations into
  // "Test_Ultimate_Strength.txt", and a dump of the curves to a file.
  void Create_Very_Simple_Test();
  void Create_Section_Model_Test();
  void Create_Test_Section();
  void Test_Calculation();
  void Dump(const char* fileName) const;

  friend std::ostream& operator<<(std::ostream& out, const ULT_Section& section);

protected:
  double Calc_Area() const;
  double Calc_Area_First_Moment() const;
  double Calc_z_NA_ini() const;
  double Calc_Inertia_ini() const;
  const ULT_Element* Find_Highest_Element() const;
  double Calc_Axial_Force(double z_NA, double chi) const;
  double Calc_Bending_Moment(double z_NA, double chi) const;
  void Store_Elements_Results(double z_NA, double chi);
  // Neutral axis at curvature chi, searched from z0: bisection, and the
  // bracket expansion with Brent's method that the curvature loop uses.
  double Calc_z_NA(double z0, double chi, long& iterations) const;
  double Calc_z_NA_Alternative(double z0, double chi, long& iterations) const;

  KVB_Rules::sectioncorrosionType m_CorrosionType;
  std::vector<ULT_Element*> m_Elements;
  std::vector<Place> m_Places; // one for each element
  std::vector<Substitution> m_Substitutions;
  ULT_Section_Params m_Params;
  SM_Tech_SectionUltResults m_Results;

private:
  void _Append(ULT_Element* element);
  // The stresses of a complete evaluation, their axial force (summed as the
  // stresses are found, in the order of the elements, so that they are
  // visited once) and its state; a NaN state matches none.
  struct Evaluation
  {
    std::vector<double> stresses;
    double force;
    double axis;
    double curvature;
  };
  // The elements' stresses and axial force at that axis and curvature.
  // Within the curvature loop, those of one of the latest two evaluations
  // when it was at the same state: the loop asks for the moment and the
  // records at the axis its search has just returned, one of the last two
  // it evaluated. Outside the loop the elements may have changed between
  // two calls, and the stresses are found anew.
  const Evaluation& evaluationAt(double z_NA, double chi) const;
  mutable Evaluation m_Evaluations[2];
  // The steps the loop has recorded, once for every element; a step of a
  // curvature recorded before is a repetition for each element.
  ULT_StepLog m_Steps;
  mutable int m_LatestEvaluation = 0;
  bool m_InCurvatureLoop = false;
};

std::ostream& operator<<(std::ostream& out, const ULT_Section& section);
