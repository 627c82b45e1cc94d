#pragma once
// One longitudinal stiffener lumped at a node of a thin-walled section: its
// area and inertiae about its own centroid, the centroid and the outermost
// points of its profile relative to the node, its modulus and efficiencies.
// Areas in m2, inertiae in m4, points in m, E in N/mm2.

#include "KVB_Rules.h"
#include "SM_GeomYZ_Point.h"
#include "TWS_Stress.h"

#include <list>

class SM_Tech_LongStiffener;
class TWS_Node;

class TWS_NodeProperties
{
public:
  TWS_NodeProperties() = default;
  TWS_NodeProperties(SM_Tech_LongStiffener* stiffener, double A, double J_y, double J_z, double J_yz, SM_GeomYZ_Point CG,
                     std::list<SM_GeomYZ_Point> farPoints, double E, double e_b, double e_s);
  TWS_NodeProperties(const TWS_NodeProperties&) = default;
  TWS_NodeProperties& operator=(const TWS_NodeProperties&) = default;
  virtual ~TWS_NodeProperties() = default;

  void SetPtrLongStiffener(SM_Tech_LongStiffener* stiffener) { myStiffener = stiffener; }
  void Set_Geom_Area(double A) { myA = A; }
  void Set_Geom_J_y(double J) { myJ_y = J; }
  void Set_Geom_J_z(double J) { myJ_z = J; }
  void Set_Geom_J_yz(double J) { myJ_yz = J; }
  void Set_CG_Point_rel_Area(const SM_GeomYZ_Point& CG) { myCG = CG; }
  void Set_FarRelPointList(const std::list<SM_GeomYZ_Point>& points) { myFarPoints = points; }
  void Set_E_Area(double E) { myE = E; }
  void Set_Bend_Eff(double e_b) { myE_b = e_b; }
  void Set_Shear_Eff(double e_s) { myE_s = e_s; }

  SM_Tech_LongStiffener* PtrLongStiffener() const { return myStiffener; }
  const SM_GeomYZ_Point& Get_CG_Point_rel_Area() const { return myCG; }
  const double& Get_E_Area() const { return myE; }
  const std::list<SM_GeomYZ_Point>& Get_FarRelPointList() const { return myFarPoints; }

  // The geometric value times the factor of the area type.
  double Get_Area(KVB_Rules::areaType type, double E_max) const;
  double Get_J_y(KVB_Rules::areaType type, double E_max) const;
  double Get_J_z(KVB_Rules::areaType type, double E_max) const;
  double Get_J_yz(KVB_Rules::areaType type, double E_max) const;

  // Smallest or largest coordinate among the far points; 0 without any.
  double Get_y_rel_extreme(KVB_Rules::extremeType e) const;
  double Get_z_rel_extreme(KVB_Rules::extremeType e) const;

  // Hull-girder bending stress at the stiffener's centroid for the load
  // combination a1 ... a7 (net sections only), N/mm2.
  double Get_Sigma_Bend_HG(const TWS_Node& node, double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                           bool principal) const;
  // The same stress for any moments (M_v, M_h), the point's moduli found
  // once.
  TWS_Stress::PointBending Get_Bending_HG(const TWS_Node& node, bool principal) const;
  // Yielding-check stress for the moments M1 + M2 at the stiffener's most
  // stressed far point, N/mm2.
  double Get_Sigma_Yielding_Check(const TWS_Node& node, double M1, double M2, bool principal) const;

protected:
  double _Get_Ext_Prop_Changed(double value, KVB_Rules::areaType type, double E_max) const;

private:
  double relExtreme(KVB_Rules::extremeType e, bool byY, const char* invalidText) const;

  SM_Tech_LongStiffener* myStiffener = nullptr; // not owned
  double myA = 0.0;
  double myJ_y = 0.0;
  double myJ_z = 0.0;
  double myJ_yz = 0.0;
  SM_GeomYZ_Point myCG;
  std::list<SM_GeomYZ_Point> myFarPoints;
  double myE = 0.0;
  double myE_b = 1.0;
  double myE_s = 1.0;
};
