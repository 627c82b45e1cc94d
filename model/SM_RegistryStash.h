#pragma once
// A whole registry set aside: every kind's factory, with its objects and its
// id count. swap() exchanges what the stash holds with the live registry, so
// that a file can be read into an empty registry while the objects of the
// open project wait, untouched, beside it; a second swap() puts them back.
// Objects keep their addresses and ids across swaps, so whatever points at
// them (the ship, the windows) stays valid.
//
// A stash that still holds objects when it goes destroys them, as SM::clean
// would, without touching the live registry.

#include "SM.h"

class SM_RegistryStash
{
public:
  SM_RegistryStash() = default;
  ~SM_RegistryStash();
  SM_RegistryStash(const SM_RegistryStash&) = delete;
  SM_RegistryStash& operator=(const SM_RegistryStash&) = delete;

  // Exchanges the stash with the live registry; an empty stash leaves the
  // live registry empty (ids start again at 1).
  void swap();
  // Whether the stash holds no factory.
  bool empty() const;

private:
  SM_Factory<SM_GeomYZ_Point>* myPoint = nullptr;
  SM_Factory<SM_GeomYZ_LineSegment>* myLineSegment = nullptr;
  SM_Factory<SM_GeomYZ_ArcSegment>* myArcSegment = nullptr;
  SM_Factory<SM_Tech_LongStiffener>* myLongStiffener = nullptr;
  SM_Factory<SM_Tech_LongStiffGroup>* myLongStiffGroup = nullptr;
  SM_Factory<SM_Tech_TransvStiffener>* myTransvStiffener = nullptr;
  SM_Factory<SM_Tech_TransvSpan>* myTransvSpan = nullptr;
  SM_Factory<SM_Tech_Epp>* myEpp = nullptr;
  SM_Factory<SM_Tech_Strake>* myStrake = nullptr;
  SM_Factory<SM_Tech_Material>* myMaterial = nullptr;
  SM_Factory<SM_Tech_WeldJoint>* myWeldJoint = nullptr;
  SM_Factory<SM_Tech_Node>* myNode = nullptr;
  SM_Factory<SM_Tech_Wall>* myWall = nullptr;
  SM_Factory<SM_Tech_Panel>* myPanel = nullptr;
  SM_Factory<SM_Tech_Compartment>* myCompartment = nullptr;
  SM_Factory<SM_Tech_Section>* mySection = nullptr;
  SM_Factory<SM_Tech_CompartmentResults>* myCompartmentResults = nullptr;
  SM_Factory<SM_Tech_EppResults>* myEppResults = nullptr;
  SM_Factory<SM_Tech_LongStiffResults>* myLongStiffResults = nullptr;
  SM_Factory<SM_Tech_TransvStiffResults>* myTransvStiffResults = nullptr;
  SM_Factory<SM_Tech_TransvSpanResults>* myTransvSpanResults = nullptr;
  SM_Factory<SM_Tech_PanelResults>* myPanelResults = nullptr;
  SM_Factory<SM_Tech_SectionResults>* mySectionResults = nullptr;
  SM_Factory<SM_Tech_StrakeResults>* myStrakeResults = nullptr;
};
