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
using Keys = KE2_RegistryRollback::Keys;

template <class T, const std::set<T*>& (*Live)()>
struct Kind
{
  static Keys capture()
  {
    Keys keys;
    for (T* object : Live())
      keys.insert({object, object->Id()});
    return keys;
  }

  static void sweep(const Keys& kept)
  {
    std::vector<T*> doomed;
    for (T* object : Live())
      if (kept.count({object, object->Id()}) == 0)
        doomed.push_back(object);
    for (T* object : doomed)
      SM::destroyObj(object);
    // Brings the kind's next free id back down to its highest live id.
    if constexpr (std::is_default_constructible_v<T>)
      SM::renumber(T());
    else if (!Live().empty())
      SM::renumber(**Live().begin());
  }
};

struct KindOps
{
  Keys (*capture)();
  void (*sweep)(const Keys&);
};

template <class T, const std::set<T*>& (*Live)()>
constexpr KindOps ops()
{
  return {&Kind<T, Live>::capture, &Kind<T, Live>::sweep};
}

// In the registry's tear-down order.
const KindOps kinds[] = {
  ops<SM_GeomYZ_Point, &SM::PointSet>(),
  ops<SM_GeomYZ_LineSegment, &SM::LineSegmentSet>(),
  ops<SM_GeomYZ_ArcSegment, &SM::ArcSegmentSet>(),
  ops<SM_Tech_LongStiffener, &SM::LongStiffenerSet>(),
  ops<SM_Tech_LongStiffGroup, &SM::LongStiffGroupSet>(),
  ops<SM_Tech_TransvStiffener, &SM::TransvStiffenerSet>(),
  ops<SM_Tech_TransvSpan, &SM::TransvSpanSet>(),
  ops<SM_Tech_Epp, &SM::EppSet>(),
  ops<SM_Tech_WeldJoint, &SM::WeldJointSet>(),
  ops<SM_Tech_Strake, &SM::StrakeSet>(),
  ops<SM_Tech_Material, &SM::MaterialSet>(),
  ops<SM_Tech_Node, &SM::NodeSet>(),
  ops<SM_Tech_Wall, &SM::WallSet>(),
  ops<SM_Tech_Panel, &SM::PanelSet>(),
  ops<SM_Tech_Compartment, &SM::CompartmentSet>(),
  ops<SM_Tech_Section, &SM::SectionSet>(),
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
    kinds[i].sweep(myKept[i]);
}
