#pragma once
// The ultimate-strength zones of one panel, in four lists, one kind of zone
// per list, as the ultimate-strength model builder appends them: stiffener
// zones, hard corners, transversely stiffened plating, plating attributed to
// a stiffener of a neighbouring panel. The sketch draws list k with zone
// colour k. Registered; the panel points to it without owning it.

#include "SM_MemberCopy.h"
#include "SM_Tech_Object.h"

#include <array>
#include <list>

class SM_Tech_PanelResults : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_PanelResults";
  static constexpr int nbZoneLists = 4;

  // One zone: a range of the panel's abscissa s, m, and the object the
  // builder gives it (the stiffener of a stiffener zone; not owned, may be
  // null).
  struct zone
  {
    double s1 = 0.0;
    double s2 = 0.0;
    SM_Tech_Object* object = nullptr;
  };

  // Zones never travel: a copy starts with four empty lists and an
  // assignment leaves the target's as they were.
  SM_NotCopied<std::array<std::list<zone>, nbZoneLists>> myZoneLists;
};
