// Shear flow and torsion of a thin-walled section: one finite-element system
// over the mid-line gives the two shear potentials and the warping function,
// from which the shear centre, shear areas and torsional constants follow.
// Everything uses area type 7 (shear thickness t E e_s / 206000).

#include "EnvelopeSolver.h"
#include "ML_Tracklog.h"
#include "NumericalRoutines.h"
#include "SM_Tech_SectionGeomResults.h"
#include "TWS_Section.h"
#include "TextException.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace KVB_Rules;

namespace {
constexpr areaType Shear = Area_E_Ref_Shear;
// Below this fraction of the closed-section sum, what remains after the
// warping is round-off: the section is open. Relative, so that small closed
// sections keep their closed-section constant.
constexpr double OpenSectionTolerance = 1e-9;

// Index of a node ID in the system, which has one row per node.
std::uint32_t dof(long id, std::uint32_t n, const char* where)
{
  if (id < 0 || std::uint32_t(id) >= n)
    throw TextException(std::string("Node ID out of range in ") + where);
  return std::uint32_t(id);
}
} // namespace

void TWS_Section::Calc_Shear_Torsional_Potentials()
{
  requireInitialised();
  if (myK.rows() > 0 && myPhi_eta.size() > 0)
    return;
  try {
    _Assemble();
    _Calc_Potentials();
  } catch (const TextException& e) {
    // The potentials stay absent; the shear queries say so.
    ML_Tracklog::GetInstance()->AppendWarning(e.what(), false);
  }
}

void TWS_Section::_Assemble()
{
  const std::uint32_t n = std::uint32_t(myNodes.size());
  // The systems have the pattern of the wall graph: an entry for each node
  // and each link. Contributions to an entry are summed in link order, as
  // they always were.
  VecMat::SparseMatrix K(n), M(n), C(n);
  VecMat::Vector<double> V_A(n, 0.0), V_b(n, 0.0), V_t(n, 0.0), eta(n, 0.0), csi(n, 0.0);
  VecMat::Vector<long> active(n, 1);

  const auto [y_g, z_g] = Get_y_z_cg(Shear);
  const double alpha = Get_Principal_Angle(Shear);
  const double E_max = Get_E_max();

  for (const TWS_Link& link : myLinks) {
    const double t7 = link.Get_tt(Shear, E_max), L = link.Get_L();
    if (L <= 0.0)
      throw TextException("Length found <= 0. in _Assemble.");
    const std::uint32_t i = dof(link.Get_N1_ID(), n, "_Assemble."), j = dof(link.Get_N2_ID(), n, "_Assemble.");
    const auto add = [i, j](VecMat::SparseMatrix& m, double diagonal, double off) {
      m.add(i, i, diagonal);
      m.add(j, j, diagonal);
      m.add(i, j, off);
      m.add(j, i, off);
    };
    add(K, t7 / L, -t7 / L);
    add(M, t7 * L / 3.0, t7 * L / 6.0);
    add(C, 8.0 * t7 * L * L * L / 360.0, 7.0 * t7 * L * L * L / 360.0);
    V_A[i] += t7 * L / 2.0;
    V_A[j] += t7 * L / 2.0;
    V_b[i] += t7 * L * L * L / 24.0;
    V_b[j] += t7 * L * L * L / 24.0;
    const TWS_Node& n1 = *link.Get_N1();
    const TWS_Node& n2 = *link.Get_N2();
    const double w =
        (n2.Get_csi(y_g, z_g, alpha) * n1.Get_eta(y_g, z_g, alpha) - n1.Get_csi(y_g, z_g, alpha) * n2.Get_eta(y_g, z_g, alpha)) * t7 / L;
    V_t[i] += w;
    V_t[j] -= w;
  }
  K.finish();
  for (TWS_Node& node : myNodes) {
    const std::uint32_t i = dof(node.GetID(), n, "_Assemble.");
    eta[i] = node.Get_eta(y_g, z_g, alpha);
    csi[i] = node.Get_csi(y_g, z_g, alpha);
    // A node reached only by plates of no thickness carries no stiffness.
    if (K(i, i) <= 0.0)
      active[i] = 0;
    const double A_n = node.Get_Area(Shear, E_max);
    M.add(i, i, A_n);
    V_A[i] += A_n;
  }
  M.finish();
  C.finish();
  myK = std::move(K);
  myM = std::move(M);
  myC = std::move(C);
  myV_A.reference(V_A);
  myV_b.reference(V_b);
  myV_t.reference(V_t);
  myEta.reference(eta);
  myCsi.reference(csi);
  myActive.reference(active);
}

namespace {
// Throws the failure of a singular system unless every active node is joined
// to the pinned one through links with stiffness: a part of the section that
// no plate joins to the rest has potentials fixed by nothing.
void requireConnected(const VecMat::SparseMatrix& K, const VecMat::Vector<long>& active, std::uint32_t pinned)
{
  const std::uint32_t n = K.rows();
  std::vector<bool> reached(n, false);
  std::vector<std::uint32_t> front{pinned};
  reached[pinned] = true;
  while (!front.empty()) {
    const std::uint32_t i = front.back();
    front.pop_back();
    for (std::size_t k = K.rowBegin(i); k < K.rowBegin(i + 1); ++k) {
      const std::uint32_t j = K.column(k);
      if (!reached[j] && active[j] == 1 && K.value(k) != 0.0) {
        reached[j] = true;
        front.push_back(j);
      }
    }
  }
  for (std::uint32_t i = 0; i < n; ++i)
    if (active[i] == 1 && !reached[i])
      nrerror("Singular matrix in routine ludcmp");
}
} // namespace

void TWS_Section::_Calc_Potentials()
{
  const char* notAssembled = "Assemble phase not completed before call to TWS_Section::_Calc_Potentials";
  const std::uint32_t n = myK.rows();
  if (n == 0 || !myK.finished())
    throw TextException(notAssembled);

  VecMat::Vector<double> R_eta = VecMat::MatMult(myM, myEta);
  VecMat::Vector<double> R_csi = VecMat::MatMult(myM, myCsi);
  VecMat::Vector<double> R_t = myV_t.copy();

  long nActive = 0;
  for (std::uint32_t i = 0; i < n; ++i)
    nActive += myActive[i];
  long inactive = 0;
  long pinned = -1;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (myActive[i] == 0)
      ++inactive;
    else if (myActive[i] == 1) {
      if (pinned < 0)
        pinned = long(i);
    } else
      throw TextException("Inactive DOF(s) wrongly initialized in _Calc_Potentials");
  }
  if (inactive != long(n) - nActive)
    throw TextException("Wrong Number of inactive DOF(s) in _Calc_Potentials");
  if (nActive == 0 || pinned < 0)
    throw TextException("No active DOF(s) in _Calc_Potentials: The Thicknesses may be all 0.");
  requireConnected(myK, myActive, std::uint32_t(pinned));

  // The potentials are fixed up to a constant: one node is pinned at 0, as
  // is every node without stiffness; the rest is solved directly over the
  // wall graph.
  std::vector<bool> unknown(n, false);
  for (std::uint32_t i = 0; i < n; ++i)
    unknown[i] = myActive[i] == 1 && long(i) != pinned;
  const VecMat::EnvelopeSolver solver(myK, unknown);
  solver.solve(R_eta);
  solver.solve(R_csi);
  solver.solve(R_t);

  // Shift each potential to zero mean over the section.
  const double A7 = Get_Area(Shear);
  if (A7 <= 0.0)
    throw TextException("Section Area Found <= 0.0 in _Calc_Potentials.");
  R_eta -= (VecMat::DotProduct(myV_A, R_eta) + VecMat::DotProduct(myV_b, myEta)) / A7;
  R_csi -= (VecMat::DotProduct(myV_A, R_csi) + VecMat::DotProduct(myV_b, myCsi)) / A7;
  R_t -= VecMat::DotProduct(myV_A, R_t) / A7;
  myPhi_eta.reference(R_eta);
  myPhi_csi.reference(R_csi);
  myOmega.reference(R_t);
}

void TWS_Section::Calc_Torsional_Shear_Sectional_Properties()
{
  if (myOmega.size() == 0 || myM.rows() == 0)
    throw TextException("Calculation phase not completed before call to TWS_Section::Calc_Torsional_Shear_Sectional_Properties");
  const char* where = "Calc_Torsional_Shear_Sectional_Properties";
  const std::uint32_t n = myM.rows();
  const auto [y_g, z_g] = Get_y_z_cg(Shear);
  const double alpha = Get_Principal_Angle(Shear);
  const auto [I1, I2] = Get_Principal_Inertiae(Shear);
  const double E_max = Get_E_max();
  myJ_t = myE_eta = myE_csi = 0.0;

  double closed = 0.0, open = 0.0;
  for (const TWS_Link& link : myLinks) {
    const double t7 = link.Get_tt(Shear, E_max), L = link.Get_L();
    if (L <= 0.0)
      throw TextException("Length found <= 0. in Calc_Torsional_Shear_Sectional_Properties.");
    const std::uint32_t i = dof(link.Get_N1_ID(), n, where), j = dof(link.Get_N2_ID(), n, where);
    // Twice the area of the triangle of the link and the centroid.
    const double w = myCsi[j] * myEta[i] - myCsi[i] * myEta[j];
    closed += t7 / L * w * w;
    open += L * t7 * t7 * t7 * 0.3333333333333333;
  }
  // An open section's warping cancels the closed-section sum: it keeps the
  // thin-plate value sum L t^3 / 3.
  const double J = closed - VecMat::DotProduct(myOmega, myV_t);
  myJ_t = J <= OpenSectionTolerance * closed ? open : J;

  if (I1 <= 0.0 || I2 <= 0.0)
    throw TextException("A Moment of inertia is found <= 0. in _Calc_Sectional_Properties");
  const VecMat::Vector<double> Momega = VecMat::MatMult(myM, myOmega);
  myE_eta = -VecMat::DotProduct(myCsi, Momega) / I1;
  myE_csi = VecMat::DotProduct(myEta, Momega) / I2;
  const double c = std::cos(alpha), s = std::sin(alpha);
  myY_sc = c * myE_eta - s * myE_csi + y_g;
  myZ_sc = s * myE_eta + c * myE_csi + z_g;
  myI_w = VecMat::DotProduct(myOmega, Momega) - myE_csi * myE_csi * I2 - myE_eta * myE_eta * I1;

  // The shear areas last: a section that cannot carry shear along an axis
  // (all its plating on that axis) has no energy to divide by.
  const VecMat::Vector<double> Meta = VecMat::MatMult(myM, myEta), Mcsi = VecMat::MatMult(myM, myCsi);
  const double energyEta = VecMat::DotProduct(myPhi_eta, Meta) + VecMat::DotProduct(myEta, VecMat::MatMult(myC, myEta));
  const double energyCsi = VecMat::DotProduct(myPhi_csi, Mcsi) + VecMat::DotProduct(myCsi, VecMat::MatMult(myC, myCsi));
  if (energyEta <= 0.0 || energyCsi <= 0.0)
    throw TextException("Shear flow energy found <= 0. in Calc_Torsional_Shear_Sectional_Properties");
  myA_sh_eta = I2 * I2 / energyEta;
  myA_sh_csi = I1 * I1 / energyCsi;
}

bool TWS_Section::CheckShearForceDistribution(double V_y, double V_z)
{
  const double V = std::max(std::fabs(V_y), std::fabs(V_z));
  if (V <= 0.0)
    return true;
  double F_y = 0.0, F_z = 0.0;
  for (const TWS_Link& link : myLinks) {
    const double F = link.Get_Shear_Force_Amplitude(V_y, V_z);
    if (F == 0.0)
      continue;
    const double L = link.Get_L();
    if (L <= 0.0)
      throw TextException("Length found <= 0. in CheckShearForceDistribution.");
    F_y += F * link.Get_sb() / L;
    F_z += F * link.Get_sh() / L;
  }
  return std::fabs(F_y - V_y) / V < 0.04 && std::fabs(F_z - V_z) / V < 0.04;
}

void TWS_Section::Fill_Omega_N_Map(SM_Tech_SectionGeomResults& results) const
{
  for (const TWS_Node& node : myNodes) {
    if (myOmega.size() == 0) {
      results.set_omega_N(node.GetPointRef(), 0.0);
      continue;
    }
    const long id = node.GetID();
    if (id < 0 || std::uint32_t(id) >= myOmega.size())
      throw TextException("Alarm: NodeID out of bounds in Fill_Omega_N_Map Node ID: " + std::to_string(id) +
                          " VCT Size: " + std::to_string(myOmega.size()));
    results.set_omega_N(node.GetPointRef(), myOmega[std::uint32_t(id)]);
  }
}
