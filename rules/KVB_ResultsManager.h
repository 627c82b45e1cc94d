#pragma once
// Gives every object of a ship's sections a fresh, empty result object before
// a rule calculation, so that each rule manager finds a record to write into
// and no value of an earlier run survives. Static operations only.

class SM_Tech_Compartment;
class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Panel;
class SM_Tech_Section;
class SM_Tech_Ship;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;
class SM_Tech_TransvStiffener;

class KVB_ResultsManager
{
public:
  KVB_ResultsManager() = delete;

  // Destroys the earlier result objects, then gives every owner of every
  // section, in list order, a new one.
  static void InitShipResults(SM_Tech_Ship* ship);
  // Destroys every result object of the ship's sections and clears the
  // owners' pointers.
  static void ResetShipResults(SM_Tech_Ship* ship);

private:
  static void _InitSectionResults(SM_Tech_Section* section);
  static void _ResetSectionResults(SM_Tech_Section* section);
  static void _InitPanelResults(SM_Tech_Panel* panel);
  static void _ResetPanelResults(SM_Tech_Panel* panel);
  static void _InitStrakeResults(SM_Tech_Strake* strake);
  static void _ResetStrakeResults(SM_Tech_Strake* strake);
  static void _InitEppResults(SM_Tech_Epp* epp);
  static void _ResetEppResults(SM_Tech_Epp* epp);
  static void _InitLongStiffenerResults(SM_Tech_LongStiffener* stiffener);
  static void _ResetLongStiffenerResults(SM_Tech_LongStiffener* stiffener);
  static void _InitTransvStiffenerResults(SM_Tech_TransvStiffener* stiffener);
  static void _ResetTransvStiffenerResults(SM_Tech_TransvStiffener* stiffener);
  static void _InitTransvSpanResults(SM_Tech_TransvSpan* span);
  static void _ResetTransvSpanResults(SM_Tech_TransvSpan* span);
  static void _InitCompartmentResults(SM_Tech_Compartment* compartment);
  static void _ResetCompartmentResults(SM_Tech_Compartment* compartment);
};
