#pragma once
// A node of a thin-walled section: a point of the plating's mid-line where
// links meet, carrying the longitudinal stiffeners lumped at it. The lumped
// stiffeners' totals are cached per area type on first request; the property
// list and the E_max passed must not change afterwards.

#include "KVB_Rules.h"
#include "SM_GeomYZ_Point.h"
#include "TWS_NodeProperties.h"

#include <array>
#include <cstdint>
#include <list>

class TWS_Section;

class TWS_Node
{
public:
  TWS_Node();
  TWS_Node(TWS_Section* section, long ID, SM_GeomYZ_Point point);
  TWS_Node(const TWS_Node&) = default;
  TWS_Node& operator=(const TWS_Node&) = default;
  virtual ~TWS_Node() = default;

  TWS_Section* Get_TWS_Section_Ptr() const { return mySection; }
  void Set_TWS_Section_Ptr(TWS_Section* section) { mySection = section; }
  std::int32_t GetID() const { return myID; }
  std::int32_t& GetIDRef() { return myID; }
  SM_GeomYZ_Point GetPoint() const { return myPoint; }
  SM_GeomYZ_Point& GetPointRef() { return myPoint; }
  const SM_GeomYZ_Point& GetPointRef() const { return myPoint; }
  std::list<TWS_NodeProperties>& GetNodePropListRef() { return myProperties; }
  const std::list<TWS_NodeProperties>& GetNodePropListRef() const { return myProperties; }

  // Principal coordinates of the node's point for centroid (y_g, z_g) and
  // principal angle alpha.
  double Get_eta(double y_g, double z_g, double alpha) const;
  double Get_csi(double y_g, double z_g, double alpha) const;

  // The lumped stiffeners taken together, cached.
  double Get_E_max();
  double Get_Area(KVB_Rules::areaType type, double E_max);
  SM_GeomYZ_Point Get_CG_Point_rel(KVB_Rules::areaType type, double E_max);
  SM_GeomYZ_Point Get_CG_Point(KVB_Rules::areaType type, double E_max);
  double Get_J_y(KVB_Rules::areaType type, double E_max);
  double Get_J_z(KVB_Rules::areaType type, double E_max);
  double Get_J_yz(KVB_Rules::areaType type, double E_max);

  double Get_CG_eta(KVB_Rules::areaType type, double E_max, double y_g, double z_g, double alpha);
  double Get_CG_csi(KVB_Rules::areaType type, double E_max, double y_g, double z_g, double alpha);
  double Get_CG_eta_rel(KVB_Rules::areaType type, double E_max, double y_g, double z_g, double alpha);
  double Get_CG_csi_rel(KVB_Rules::areaType type, double E_max, double y_g, double z_g, double alpha);

  // Extreme coordinates of the node with its stiffeners' far points.
  double Get_y_extreme(KVB_Rules::extremeType e) const;
  double Get_z_extreme(KVB_Rules::extremeType e);
  double Get_eta_extreme(double y_g, double z_g, double alpha, KVB_Rules::extremeType e) const;
  double Get_csi_extreme(double y_g, double z_g, double alpha, KVB_Rules::extremeType e) const;
  // The extreme point, ordered by y (by z) first and the other coordinate
  // second.
  SM_GeomYZ_Point Get_extreme_by_y(KVB_Rules::extremeType primary, KVB_Rules::extremeType secondary) const;
  SM_GeomYZ_Point Get_extreme_by_z(KVB_Rules::extremeType primary, KVB_Rules::extremeType secondary) const;

protected:
  double _Get_E_max() const;
  double _Get_Area(KVB_Rules::areaType type, double E_max) const;
  SM_GeomYZ_Point _Get_CG_Point_rel(KVB_Rules::areaType type, double E_max) const;
  double _Get_J_y(KVB_Rules::areaType type, double E_max) const;
  double _Get_J_z(KVB_Rules::areaType type, double E_max) const;
  double _Get_J_yz(KVB_Rules::areaType type, double E_max) const;

private:
  // Which inertia a sum over the stiffeners is taken for.
  enum class Inertia { y, z, yz };
  // The cached value of the area type, computed first when not yet there.
  double cached(std::array<double, 9>& cache, KVB_Rules::areaType type, double E_max,
                double (TWS_Node::*compute)(KVB_Rules::areaType, double) const);
  double inertia(Inertia which, KVB_Rules::areaType type, double E_max) const;
  double relExtreme(KVB_Rules::extremeType e, bool byY, const char* invalidText) const;
  double principalExtreme(double y_g, double z_g, double alpha, KVB_Rules::extremeType e, bool eta, const char* invalidText) const;
  SM_GeomYZ_Point extremePoint(bool byY, KVB_Rules::extremeType primary, KVB_Rules::extremeType secondary) const;

  TWS_Section* mySection = nullptr; // owner, not owned
  std::int32_t myID = -1;
  SM_GeomYZ_Point myPoint;
  std::list<TWS_NodeProperties> myProperties;
  double myZ_min;
  double myZ_max;
  double myE_max;
  std::array<double, 9> myArea;
  std::array<SM_GeomYZ_Point, 9> myCG_rel;
  std::array<double, 9> myJ_y;
  std::array<double, 9> myJ_z;
  std::array<double, 9> myJ_yz;
};
