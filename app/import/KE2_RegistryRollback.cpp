#include "KE2_RegistryRollback.h"

#include "SM.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"

#include <type_traits>

namespace
{
using Kept = KE2_RegistryRollback::Kept;

// Registers an object of the kind under `id` and destroys it again: the
// registry's only way to raise a kind's id count, which destroying leaves.
template <class T>
void raiseCountTo(SM_Id id)
{
  if constexpr (std::is_same_v<T, SM_GeomYZ_LineSegment> || std::is_same_v<T, SM_GeomYZ_ArcSegment>) {
    SM_GeomYZ_Point from(0.0, 0.0), to(1.0, 0.0);
    if constexpr (std::is_same_v<T, SM_GeomYZ_LineSegment>)
      SM::destroyObj(SM::createObj(T(&from, &to), id));
    else
      SM::destroyObj(SM::createObj(T(&from, &to, 1.0, true), id));
  } else {
    SM::destroyObj(SM::createObj(T(), id));
  }
}

template <class T, const std::set<T*>& (*Live)(), SM_Factory<T>** Factory>
struct Kind
{
  static SM_Id count() { return *Factory == nullptr ? 0 : (*Factory)->count(); }

  static Kept capture()
  {
    Kept kept;
    for (T* object : Live())
      kept.objects.insert({object, object->Id()});
    kept.count = count();
    return kept;
  }

  static void restore(const Kept& kept)
  {
    std::vector<T*> doomed;
    for (T* object : Live())
      if (kept.objects.count({object, object->Id()}) == 0)
        doomed.push_back(object);
    for (T* object : doomed)
      SM::destroyObj(object);
    if (*Factory == nullptr)
      return;
    // Down to the highest live id, then up to the count kept: ids given and
    // destroyed before the import stay used, as they were.
    (*Factory)->renumber();
    if (count() < kept.count)
      raiseCountTo<T>(kept.count);
  }
};

struct KindOps
{
  Kept (*capture)();
  void (*restore)(const Kept&);
};

template <class T, const std::set<T*>& (*Live)(), SM_Factory<T>** Factory>
constexpr KindOps ops()
{
  return {&Kind<T, Live, Factory>::capture, &Kind<T, Live, Factory>::restore};
}

// In the registry's tear-down order.
const KindOps kinds[] = {
  ops<SM_GeomYZ_Point, &SM::PointSet, &SM::myPointFactory>(),
  ops<SM_GeomYZ_LineSegment, &SM::LineSegmentSet, &SM::myLineSegmentFactory>(),
  ops<SM_GeomYZ_ArcSegment, &SM::ArcSegmentSet, &SM::myArcSegmentFactory>(),
  ops<SM_Tech_LongStiffener, &SM::LongStiffenerSet, &SM::myLongStiffenerFactory>(),
  ops<SM_Tech_LongStiffGroup, &SM::LongStiffGroupSet, &SM::myLongStiffGroupFactory>(),
  ops<SM_Tech_TransvStiffener, &SM::TransvStiffenerSet, &SM::myTransvStiffenerFactory>(),
  ops<SM_Tech_TransvSpan, &SM::TransvSpanSet, &SM::myTransvSpanFactory>(),
  ops<SM_Tech_Epp, &SM::EppSet, &SM::myEppFactory>(),
  ops<SM_Tech_WeldJoint, &SM::WeldJointSet, &SM::myWeldJointFactory>(),
  ops<SM_Tech_Strake, &SM::StrakeSet, &SM::myStrakeFactory>(),
  ops<SM_Tech_Material, &SM::MaterialSet, &SM::myMaterialFactory>(),
  ops<SM_Tech_Node, &SM::NodeSet, &SM::myNodeFactory>(),
  ops<SM_Tech_Wall, &SM::WallSet, &SM::myWallFactory>(),
  ops<SM_Tech_Panel, &SM::PanelSet, &SM::myPanelFactory>(),
  ops<SM_Tech_Compartment, &SM::CompartmentSet, &SM::myCompartmentFactory>(),
  ops<SM_Tech_Section, &SM::SectionSet, &SM::mySectionFactory>(),
};
} // namespace

KE2_RegistryRollback::KE2_RegistryRollback()
{
  for (const KindOps& kind : kinds)
    myKept.push_back(kind.capture());
}

void KE2_RegistryRollback::rollback()
{
  for (std::size_t i = 0; i < myKept.size(); ++i)
    kinds[i].restore(myKept[i]);
}
