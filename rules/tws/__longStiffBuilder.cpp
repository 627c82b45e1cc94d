#include "__longStiffBuilder.h"

#include "KVB_Rules.h"
#include "ML_Tracklog.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Scantling.h"
#include "TWS_Node.h"
#include "TWS_NodeIndex.h"
#include "TWS_Section.h"
#include "TextException.h"

#include <cmath>

namespace {
// What is taken of the profile, in millimetres, as far as it could be taken.
struct Profile
{
  std::list<SM_GeomYZ_Point> far;
  double A = 0.0;
  SM_GeomYZ_Point G;
  double J_a = 0.0, J_b = 0.0, J_ab = 0.0;
};

void takeProfile(Profile& p, const SM_Tech_LongStiffener& stiffener, KVB_Rules::sectioncorrosionType corrosion)
{
  SM_Tech_Scantling profile;
  switch (corrosion) {
  case KVB_Rules::Section_Gross:
    profile = stiffener.myScantling;
    break;
  case KVB_Rules::Section_Net:
    profile = stiffener.results()->scantling_Net_HG(stiffener.myScantling, stiffener.plateTCYield());
    break;
  default:
    throw TextException("Undefined corrosion type !");
  }
  p.far = __longStiffBuilder::_getFarRelPointList(profile);
  p.A = profile.getArea();
  p.G = profile.getCG();
  p.J_a = profile.getJ_a();
  p.J_b = profile.getJ_b();
  p.J_ab = profile.getJ_ab();
}
} // namespace

std::list<SM_GeomYZ_Point> __longStiffBuilder::_getFarRelPointList(const SM_Tech_Scantling& profile)
{
  const double h = profile.hWeb() / 1000.0, b = profile.hFlange() / 1000.0;
  switch (profile.type()) {
  case SM_Tech::scant_None:
  case SM_Tech::scant_NoProfile:
    return {SM_GeomYZ_Point(0, 0)};
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_Bulb:
    return {SM_GeomYZ_Point(0, 0), SM_GeomYZ_Point(0, h)};
  case SM_Tech::scant_Angle:
    return {SM_GeomYZ_Point(0, 0), SM_GeomYZ_Point(0, h), SM_GeomYZ_Point(b, h)};
  case SM_Tech::scant_T:
  case SM_Tech::scant_TVariant:
    return {SM_GeomYZ_Point(0, 0), SM_GeomYZ_Point(-b / 2, h), SM_GeomYZ_Point(b / 2, h)};
  default:
    throw TextException("Unrecognized type of scantling in __longStiffBuilder::_getFarRelPointList");
  }
}

void __longStiffBuilder::operator()(const SM_Tech_LongStiffGroup* group) const
{
  for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
    TWS_Node* node = myNodes.find(stiffener->tie().point());
    if (node == nullptr)
      throw TextException("Web start node not found in __longStiffBuilder::operator()");
    TWS_NodeProperties record;
    record.SetPtrLongStiffener(stiffener);
    record.Set_E_Area(stiffener->material()->myE);
    record.Set_Bend_Eff(stiffener->myBendEfficiency / 100.0);
    record.Set_Shear_Eff(stiffener->myShearEfficiency / 100.0);

    Profile p;
    const KVB_Rules::sectioncorrosionType corrosion = mySection->Get_Corrosion_Type();
    if (corrosion == KVB_Rules::Section_Net) {
      // A net profile that cannot be had is reported and the stiffener goes
      // on with what was obtained.
      try {
        takeProfile(p, *stiffener, corrosion);
      } catch (const TextException& e) {
        ML_Tracklog::GetInstance()->AppendWarning(e.what(), false);
      }
    } else
      takeProfile(p, *stiffener, corrosion);
    if (p.far.empty())
      throw TextException("Empty List of Far Points found in __longStiffBuilder::operator()!");

    record.Set_Geom_Area(p.A * 1e-6);
    SM_GeomYZ_Point G = p.G * 0.001;
    // The profile is mirrored across its web when its flange turns the other
    // way from the side it stands on.
    if (stiffener->myIsOnLeftSide != stiffener->myFlangeDirection) {
      G.setY(-G.Y());
      p.J_ab = -p.J_ab;
      if (stiffener->myScantling.type() == SM_Tech::scant_Angle)
        p.far.back().setY(-p.far.back().Y());
    }
    const double beta = -stiffener->myAngleFromZ;
    record.Set_CG_Point_rel_Area(G.rotateBy(beta));
    const double c = std::cos(2.0 * beta), sn = std::sin(2.0 * beta);
    const double m = 0.5 * (p.J_a + p.J_b), h = 0.5 * (p.J_a - p.J_b);
    record.Set_Geom_J_y((m + h * c - p.J_ab * sn) * 1e-12);
    record.Set_Geom_J_z((m - h * c + p.J_ab * sn) * 1e-12);
    record.Set_Geom_J_yz((p.J_ab * c + h * sn) * 1e-12);
    for (SM_GeomYZ_Point& far : p.far)
      far = far.rotateBy(beta);
    record.Set_FarRelPointList(p.far);
    node->GetNodePropListRef().push_back(record);
  }
}
