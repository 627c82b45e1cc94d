#pragma once
// Cross-section of one stiffener profile (flat bar, bulb flat, angle or
// T-bar) and every section property the rule checks need, in millimetres.
// The profile's own frame: y across the web (0 on its centre line, positive
// towards an angle's flange outstand), z up the web from the heel.
//
// Properties are computed on first use and cached; a cache holding 0.0 is
// unset, so a property whose value is 0.0 is simply recomputed. Copies never
// carry caches. A bulb flat takes its area, centre of gravity and J_a from
// the table of its standard when its size is listed there, and everything
// else (or everything, when unlisted) from its equivalent angle.

#include "SM_GeomYZ_Point.h"
#include "SM_MemberCopy.h"
#include "SM_Tech.h"

#include <utility>

class SM_Tech_Material;
struct SM_Tech_BulbData;

class SM_Tech_Scantling
{
public:
  SM_Tech_Scantling() = default;
  SM_Tech_Scantling(bool net, SM_Tech::scantlingType_e type, SM_Tech::bulbStandard_e bulbStd, double hWeb, double tWeb, double hFlange,
                    double tFlange);
  SM_Tech_Scantling(const SM_Tech_Scantling& other) = default;
  SM_Tech_Scantling& operator=(const SM_Tech_Scantling& other) = default;
  virtual ~SM_Tech_Scantling() = default;

  bool isNet() const { return myIsNet; }
  SM_Tech::scantlingType_e type() const { return myType; }
  SM_Tech::bulbStandard_e bulbStandard() const { return myBulbStd; }
  double hWeb() const { return myHWeb; }
  double tWeb() const { return myTWeb; }
  double hFlange() const { return myHFlange; }
  double tFlange() const { return myTFlange; }

  // Area (mm2), centre of gravity (mm, profile frame) and its height z,
  // inertias about the horizontal and vertical axes through it and their
  // product (mm4), total height (mm), shear area (mm2), polar moment about
  // the heel and St Venant constant (mm4), sectorial moment (mm6).
  double getArea() const { return _cached(myCache.area, &SM_Tech_Scantling::_getArea); }
  SM_GeomYZ_Point getCG() const;
  double getHcg() const { return _cached(myCache.hcg, &SM_Tech_Scantling::_getHcg); }
  double getJ_a() const { return _cached(myCache.J_a, &SM_Tech_Scantling::_getJ_a); }
  double getJ_b() const { return _cached(myCache.J_b, &SM_Tech_Scantling::_getJ_b); }
  double getJ_ab() const { return _cached(myCache.J_ab, &SM_Tech_Scantling::_getJ_ab); }
  double getTotHeight() const { return _cached(myCache.totHeight, &SM_Tech_Scantling::_getTotHeight); }
  double getShearArea() const { return _cached(myCache.shearArea, &SM_Tech_Scantling::_getShearArea); }
  double getI_P() const { return _cached(myCache.I_P, &SM_Tech_Scantling::_getI_P); }
  double getI_T() const { return _cached(myCache.I_T, &SM_Tech_Scantling::_getI_T); }
  double getI_omega() const { return _cached(myCache.I_omega, &SM_Tech_Scantling::_getI_omega); }

  bool is_flanged_profile() const;
  bool is_not_flanged_profile() const { return !is_flanged_profile(); }

  // Inertia of the profile with an attached plate of breadth b and thickness
  // t (mm), about the neutral axis of the whole.
  double getInertiaMax(double b, double t) const;
  // (modulus at the top of the profile, modulus at the outer face of the
  // plate) of the profile with that plate.
  std::pair<double, double> getModuliFlangePlate(double b, double t) const;

  // Flange quantities of the fatigue check from the stiffener's fatigue
  // datum b: distance to the flange edge on the short side, on the long side,
  // and the moduli of the profile about its vertical axis at the long (A) and
  // short (B) flange edges.
  double get_b_Fat_Calc(double b) const;
  double get_a_Fat_Calc(double b) const;
  std::pair<double, double> getModuli_A_B(double b) const;

  // Net profiles: t_c is the deduction of the profile, t_c_plate that of the
  // attached plate (mm). Hull-girder checks deduct half of each.
  static SM_Tech_Scantling scantling_Net_Local(const SM_Tech_Scantling& s, double t_c, double t_c_plate);
  static SM_Tech_Scantling scantling_Net_HG(const SM_Tech_Scantling& s, double t_c, double t_c_plate);

  // Slenderness of the net profile and the checks against the rule limits.
  static double ratio_web_depth_thick(const SM_Tech_Scantling& s, double t_c, double t_c_plate);
  static double ratio_flange_breadth_thick(const SM_Tech_Scantling& s, double t_c);
  static bool is_web_buckled(const SM_Tech_Scantling& s, double t_c, double t_c_plate, SM_Tech_Material* material);
  static bool is_flange_buckled(const SM_Tech_Scantling& s, double t_c, SM_Tech_Material* material);

private:
  // The cache's value, filled by compute first when unset.
  double _cached(double& cache, double (SM_Tech_Scantling::*compute)() const) const;

  SM_Tech_Scantling _equivalentL() const;
  // Whether the bulb's standard has a table (DIN, AFNOR, BS, JIS) rather
  // than always the equivalent angle (none, other); any other standard fails
  // with the refusal given.
  bool _hasBulbTable(const char* refusal) const;
  // The table row of the bulb, null when its standard has no table or its
  // size is not listed (the equivalent angle then stands in).
  const SM_Tech_BulbData* _bulbRow(const char* refusal) const;
  const SM_Tech_BulbData* _findBulb() const;
  double _getBulbArea() const;
  SM_GeomYZ_Point _getBulbCG() const;
  double _getBulbInertia() const;

  double _getArea() const;
  SM_GeomYZ_Point _getCG() const;
  double _getHcg() const;
  double _getJ_a() const;
  double _getJ_b() const;
  double _getJ_ab() const;
  double _getTotHeight() const;
  double _getShearArea() const;
  double _getI_P() const;
  double _getI_T() const;
  double _getI_omega() const;

  // Web height below the flange: an angle's hWeb includes its flange.
  double _webBelowFlange() const;

  static constexpr double unsetCoordinate = -1e38;

  // The computed properties, unset until first asked for.
  struct Cache
  {
    SM_GeomYZ_Point CG{unsetCoordinate, unsetCoordinate};
    double area = 0.0;
    double hcg = 0.0;
    double J_a = 0.0;
    double J_b = 0.0;
    double J_ab = 0.0;
    double totHeight = 0.0;
    double shearArea = 0.0;
    double I_P = 0.0;
    double I_T = 0.0;
    double I_omega = 0.0;
  };
  mutable SM_LocalCache<Cache> myCache;

  bool myIsNet = false;
  SM_Tech::scantlingType_e myType = SM_Tech::scant_None;
  SM_Tech::bulbStandard_e myBulbStd = SM_Tech::bulb_None;
  double myHWeb = 0.0;
  double myTWeb = 0.0;
  double myHFlange = 0.0;
  double myTFlange = 0.0;
};
