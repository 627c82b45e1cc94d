#include "KVB_ResultsManager.h"

#include "SM.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_PanelResults.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <type_traits>

namespace
{
void checkShip(const SM_Tech_Ship* ship)
{
  if (ship == nullptr)
    throw TextException("Not a valid ship pointer in KVB_ResultsManager");
}

// The owner's result object, or null when it has none: the model's accessor
// refuses a missing record, which a reset must pass over.
template <class Owner>
auto resultsOf(const Owner* owner) -> decltype(owner->results())
{
  try {
    return owner->results();
  } catch (const TextException&) {
    return nullptr;
  }
}

// A new record of the owner's result kind, numbered by the registry.
template <class Owner>
void attachNew(Owner* owner)
{
  using Record = std::remove_pointer_t<decltype(owner->results())>;
  owner->setResults(SM::createObj(Record(), 0));
}

// Destroys the owner's record (the registry ignores a null one) and clears
// the owner's pointer.
template <class Owner>
void destroyAndClear(Owner* owner)
{
  SM::destroyObj(resultsOf(owner));
  owner->clearResults();
}
// Visits the panels, then the compartments and the sea-and-air compartment of
// a section, in the order both the init and the reset walk them.
template <class PanelFn, class CompartmentFn>
void eachSectionPart(SM_Tech_Section* section, PanelFn onPanel, CompartmentFn onCompartment)
{
  for (SM_Tech_Panel* panel : section->getPanelList())
    onPanel(panel);
  for (SM_Tech_Compartment* compartment : section->getCompartmentList())
    onCompartment(compartment);
  onCompartment(section->seaAndAirComp());
}

// Visits a panel's strakes, plate panels, longitudinals by group and
// transverse stiffeners, in this order.
template <class StrakeFn, class EppFn, class LongFn, class TransvFn>
void eachPanelPart(SM_Tech_Panel* panel, StrakeFn onStrake, EppFn onEpp, LongFn onLong, TransvFn onTransv)
{
  for (SM_Tech_Strake* strake : panel->getStrakeList())
    onStrake(strake);
  for (SM_Tech_Epp* epp : panel->getEppList())
    onEpp(epp);
  for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
    for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
      onLong(stiffener);
  for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
    onTransv(stiffener);
}
} // namespace

void KVB_ResultsManager::InitShipResults(SM_Tech_Ship* ship)
{
  checkShip(ship);
  ResetShipResults(ship);
  for (SM_Tech_Section* section : ship->getSectionList())
    _InitSectionResults(section);
}

void KVB_ResultsManager::ResetShipResults(SM_Tech_Ship* ship)
{
  checkShip(ship);
  for (SM_Tech_Section* section : ship->getSectionList())
    _ResetSectionResults(section);
}

void KVB_ResultsManager::_InitSectionResults(SM_Tech_Section* section)
{
  attachNew(section);
  eachSectionPart(section, _InitPanelResults, _InitCompartmentResults);
}

void KVB_ResultsManager::_ResetSectionResults(SM_Tech_Section* section)
{
  destroyAndClear(section);
  eachSectionPart(section, _ResetPanelResults, _ResetCompartmentResults);
}

void KVB_ResultsManager::_InitPanelResults(SM_Tech_Panel* panel)
{
  attachNew(panel);
  eachPanelPart(panel, _InitStrakeResults, _InitEppResults, _InitLongStiffenerResults, _InitTransvStiffenerResults);
}

void KVB_ResultsManager::_ResetPanelResults(SM_Tech_Panel* panel)
{
  destroyAndClear(panel);
  eachPanelPart(panel, _ResetStrakeResults, _ResetEppResults, _ResetLongStiffenerResults, _ResetTransvStiffenerResults);
}

void KVB_ResultsManager::_InitStrakeResults(SM_Tech_Strake* strake) { attachNew(strake); }
void KVB_ResultsManager::_ResetStrakeResults(SM_Tech_Strake* strake) { destroyAndClear(strake); }

void KVB_ResultsManager::_InitEppResults(SM_Tech_Epp* epp)
{
  attachNew(epp);
  SM_Tech_EppResults* results = epp->results();
  for (SM_Tech_Strake* strake : epp->strakeList()) {
    results->init_HGLoads_yielding(strake);
    results->init_t_R_Net_min(strake);
    results->init_t_R_Net_GRAB(strake);
    results->init_PressureLoads_yielding(strake);
    results->init_t_R_Net_yielding(strake);
  }
}

void KVB_ResultsManager::_ResetEppResults(SM_Tech_Epp* epp) { destroyAndClear(epp); }

void KVB_ResultsManager::_InitLongStiffenerResults(SM_Tech_LongStiffener* stiffener) { attachNew(stiffener); }
void KVB_ResultsManager::_ResetLongStiffenerResults(SM_Tech_LongStiffener* stiffener) { destroyAndClear(stiffener); }

void KVB_ResultsManager::_InitTransvStiffenerResults(SM_Tech_TransvStiffener* stiffener)
{
  attachNew(stiffener);
  for (SM_Tech_TransvSpan* span : stiffener->spanList())
    _InitTransvSpanResults(span);
}

void KVB_ResultsManager::_ResetTransvStiffenerResults(SM_Tech_TransvStiffener* stiffener)
{
  // The stiffener's own clear also clears its spans' pointers, so the spans'
  // records are destroyed before it.
  SM::destroyObj(resultsOf(stiffener));
  for (SM_Tech_TransvSpan* span : stiffener->spanList())
    _ResetTransvSpanResults(span);
  stiffener->clearResults();
}

void KVB_ResultsManager::_InitTransvSpanResults(SM_Tech_TransvSpan* span) { attachNew(span); }
void KVB_ResultsManager::_ResetTransvSpanResults(SM_Tech_TransvSpan* span) { destroyAndClear(span); }

void KVB_ResultsManager::_InitCompartmentResults(SM_Tech_Compartment* compartment) { attachNew(compartment); }
void KVB_ResultsManager::_ResetCompartmentResults(SM_Tech_Compartment* compartment) { destroyAndClear(compartment); }
