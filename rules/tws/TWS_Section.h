#pragma once
// The thin-walled model of one transverse section of the hull girder. It owns
// its nodes and links, checks and numbers them, and computes on request the
// properties the hull-girder checks need: area, centroid, inertiae, principal
// axes, extremes and section moduli, each for one area type and cached. It
// also holds the finite-element solution of the shear and torsion potentials,
// from which the shear stresses, shear centre, shear areas and torsional
// constants follow.
//
// Units: coordinates in m, areas in m2, inertiae in m4, moduli in m3, angles
// in radians; y transverse, z vertical. Principal coordinates (eta, csi) are
// taken about the centroid of the area type, turned by its principal angle;
// I1 = integral of csi2 dA and I2 = integral of eta2 dA.
//
// Calling order: fill with Add_TWS_Node and Add_TWS_Link, Init_Section, then
// any property; Calc_Shear_Torsional_Potentials before the shear queries.

#include "KVB_Rules.h"
#include "SparseMatrix.h"
#include "TWS_Link.h"
#include "TWS_Node.h"
#include "Vector.h"

#include <array>
#include <list>
#include <ostream>
#include <utility>

class SM_Tech_SectionGeomResults;

class TWS_Section
{
public:
  explicit TWS_Section(KVB_Rules::sectioncorrosionType corrosion);
  // A copy takes the two lists and the corrosion type, with its elements
  // bound to the copy; it starts not initialised, with nothing computed.
  TWS_Section(const TWS_Section& other);
  TWS_Section& operator=(const TWS_Section& other);
  virtual ~TWS_Section() = default;

  // ---- Contents ----
  void Add_TWS_Node(const TWS_Node& node) { myNodes.push_back(node); }
  void Add_TWS_Link(const TWS_Link& link) { myLinks.push_back(link); }
  std::list<TWS_Node>& Get_NodeList() { return myNodes; }
  std::list<TWS_Link>& Get_LinkList() { return myLinks; }
  KVB_Rules::sectioncorrosionType Get_Corrosion_Type() const { return myCorrosion; }
  // The first node with that ID; throws when there is none.
  TWS_Node* Get_NodePtr(long ID);

  // Checks the IDs, numbers the nodes 0 ... N-1 in list order and binds the
  // links to their nodes; does nothing once done.
  void Init_Section();
  // Forgets every computed value and the initialisation; the lists stay.
  void Reset_Results();

  // ---- Properties, cached per area type ----
  double Get_E_max();
  double Get_Area(KVB_Rules::areaType type);
  std::pair<double, double> Get_y_z_cg(KVB_Rules::areaType type);
  std::pair<double, double> Get_y_z_Inertiae(KVB_Rules::areaType type);
  double Get_yz_Product_Inertia(KVB_Rules::areaType type);
  double Get_Principal_Angle(KVB_Rules::areaType type);
  std::pair<double, double> Get_Principal_Inertiae(KVB_Rules::areaType type);
  // The principal inertiae summed directly in principal coordinates; a check
  // of the principal axes, not cached.
  std::pair<double, double> Get_Principal_Inertiae_Bis(KVB_Rules::areaType type);
  // The components of (a, b) along the eta and csi axes when rotate is true.
  std::pair<double, double> Get_Principal_Vectors(KVB_Rules::areaType type, double a, double b, bool rotate);
  std::pair<double, double> Get_Principal_Point(KVB_Rules::areaType type, double y, double z);

  // ---- Section moduli (area type 6), m3 ----
  double Get_Z_AB(bool principal);
  double Get_Z_AD(double D, double D_TopDeck, double B);
  double Get_Z_HG_Verti(double y, double z, bool principal);
  double Get_Z_HG_Horiz(double y, double z, bool principal);
  double Get_Z_A(double y, double z, bool principal);

  // The vertical and horizontal moments of a hull-girder load combination.
  static double Calc_Vertical_Moment_HG(double a1, double a2, double f, double c1, double c2);
  static double Calc_Horizontal_Moment_HG(double a, double f, double c);

  // Writes the shear potentials as text to the named file (replacing it).
  void Dump(const char* fileName) const;
  friend std::ostream& operator<<(std::ostream& out, const TWS_Section& section);

  // ---- Shear flow and torsion (area type 7) ----
  void Calc_Shear_Torsional_Potentials();
  void Calc_Torsional_Shear_Sectional_Properties();
  // True when the shear flows balance the forces V_y, V_z (kN) within 4 %.
  bool CheckShearForceDistribution(double V_y, double V_z);
  // Stores the warping function at every node point.
  void Fill_Omega_N_Map(SM_Tech_SectionGeomResults& results) const;
  std::pair<double, double> Get_y_z_shear_center() const { return {myY_sc, myZ_sc}; }
  std::pair<double, double> Get_eta_csi_shear_center() const { return {myE_eta, myE_csi}; }
  std::pair<double, double> Get_A_shear_eta_csi() const { return {myA_sh_eta, myA_sh_csi}; }
  double Get_De_Saint_Venant_Torsional_Stiffness() const { return myJ_t; }
  double Get_Partial_Warping_Torsional_Stiffness() const { return myI_w; }
  // The solved potentials by node ID (empty until solved).
  const VecMat::Vector<double>& Get_Phi_eta() const { return myPhi_eta; }
  const VecMat::Vector<double>& Get_Phi_csi() const { return myPhi_csi; }
  const VecMat::Vector<double>& Get_Omega() const { return myOmega; }

protected:
  double _Get_E_max();
  double _Get_Area(KVB_Rules::areaType type);
  std::pair<double, double> _Get_y_z_cg(KVB_Rules::areaType type);
  std::pair<double, double> _Get_y_z_Inertiae(KVB_Rules::areaType type);
  double _Get_yz_Product_Inertia(KVB_Rules::areaType type);
  double _Get_Principal_Angle(KVB_Rules::areaType type);
  std::pair<double, double> _Get_Principal_Inertiae(KVB_Rules::areaType type);
  double _Get_Extreme(KVB_Rules::areaType type, KVB_Rules::whatcoordType coord, KVB_Rules::extremeType e);
  std::list<std::pair<double, double>> _Get_Extreme_at(KVB_Rules::areaType type, KVB_Rules::whatcoordType coord, KVB_Rules::extremeType e1,
                                                       double value, KVB_Rules::extremeType e2);
  void _Check_IDs();
  void _Renumber_Node_IDs();
  void _Init_Links();
  void _Assemble();
  void _Calc_Potentials();

private:
  using Cache = std::array<double, 9>;

  void requireInitialised() const;
  // Index of the area type in the caches; throws for a type beyond them.
  static std::size_t slot(KVB_Rules::areaType type);
  double cached(Cache& cache, KVB_Rules::areaType type, double (TWS_Section::*compute)(KVB_Rules::areaType));
  std::pair<double, double> cached(Cache& first, Cache& second, KVB_Rules::areaType type,
                                   std::pair<double, double> (TWS_Section::*compute)(KVB_Rules::areaType));
  void bindElements();
  void clearComputed();
  // The modulus I / d, or SM_GeomYZ::Inf when d is 0.
  static double modulus(double I, double d);
  // Checks that the point lies within the principal extremes of type 6 and
  // returns its (eta, csi); the messages name Get_Z_HG_Verti.
  std::pair<double, double> principalPointInBounds(double y, double z);
  // The signed modulus at the point for vertical or horizontal bending.
  double bendingModulus(double y, double z, bool principal, bool vertical);

  std::list<TWS_Node> myNodes;
  std::list<TWS_Link> myLinks;
  KVB_Rules::sectioncorrosionType myCorrosion;
  double myE_max = 0.0;
  double myZ_min;
  double myZ_max;
  double myY_min;
  double myY_max;
  Cache myArea{};
  Cache myY_g{};
  Cache myZ_g{};
  Cache myI_y{};
  Cache myI_z{};
  Cache myI_yz{};
  Cache myAlpha{};
  Cache myI1{};
  Cache myI2{};
  Cache myEta_min{};
  Cache myEta_max{};
  Cache myCsi_min{};
  Cache myCsi_max{};
  bool myInitialised = false;

  double myE_eta = 0.0;
  double myE_csi = 0.0;
  double myY_sc = 0.0;
  double myZ_sc = 0.0;
  double myJ_t = 0.0;
  double myA_sh_eta = 0.0;
  double myA_sh_csi = 0.0;
  double myI_w = 0.0;

  // The systems of the shear solution over the wall graph, one row a node.
  VecMat::SparseMatrix myK, myM, myC;
  VecMat::Vector<double> myV_A, myV_b, myV_t, myEta, myCsi, myPhi_eta, myPhi_csi, myOmega;
  VecMat::Vector<long> myActive;
};
