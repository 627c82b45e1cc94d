#pragma once
// Geometric properties of the section, gross or net: areas, centre of gravity,
// inertiae, principal axes, shear centre, torsion and warping, and the
// normalised sectorial coordinate at each point of the thin-walled section.
// Units m, m2, m4, m6, degrees.

#include "SM_GeomYZ_Point.h"
#include "SM_MemberCopy.h"
#include "SM_Tech_Object.h"

#include <map>

class SM_Tech_SectionGeomResults : public SM_Tech_Object
{
public:
  // The sectorial coordinate stored for the point; a point without one gets
  // 0.0, which is stored and returned.
  double omega_N(const SM_GeomYZ_Point& point);
  void set_omega_N(const SM_GeomYZ_Point& point, double value);
  // Writes the sectorial coordinates, one "(Y;Z) : value" line each in point
  // order, as the whole of the named file. A file that cannot be written is
  // left as it was, silently: this is a diagnostic aid.
  void dump_omega_N(const char* fileName) const;

  double myArea = 0.0;          // geometric area, m2
  double myEffectiveArea = 0.0; // m2
  SM_GeomYZ_Point myCG;         // centre of gravity; its Z is the neutral axis above the base line
  double myI_CG_y = 0.0;        // inertia about the horizontal axis through the CG, m4
  double myI_CG_z = 0.0;        // inertia about the vertical axis through the CG, m4
  double myI_CG_yz = 0.0;       // product of inertia, m4
  double myI_CG_1 = 0.0;        // principal inertia, axis 1, m4
  double myI_CG_2 = 0.0;        // principal inertia, axis 2, m4
  double myAngle_y_1 = 0.0;     // from the Y axis to principal axis 1, deg
  double myshear_center_eta = 0.0; // shear centre, first principal-axis coordinate, m
  double myshear_center_csi = 0.0; // shear centre, second principal-axis coordinate, m
  SM_GeomYZ_Point myshear_center;  // shear centre (Y, Z)
  double myK = 0.0;             // De Saint-Venant torsional stiffness, m4
  double myA_shear_eta = 0.0;   // shear area in the Y direction, m2
  double myA_shear_csi = 0.0;   // shear area in the Z direction, m2
  double myI_omega_s = 0.0;     // partial warping torsional stiffness, m6
  // Normalised sectorial coordinate by point. Only the numbers above travel
  // with a copy: a copy starts with no sectorial coordinates, and an
  // assignment leaves the target's as they were.
  SM_NotCopied<std::map<SM_GeomYZ_Point, double>> myOmega_N_map;
};
