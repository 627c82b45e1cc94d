/*
 * Holds the registry's shared state and the two operations that work across kinds. Both go through
 * myFactories, indexed by kind: clean empties it slot by slot, and genericFindObject turns a class
 * name into an index and asks that factory for the id. A slot is null until its kind is first
 * used.
 */
#include "SM.h"

#include <cstring>

const SM::GeomYZ_IdManager SM::myGeomYZ_IdManager;
const SM::Tech_IdManager SM::myTech_IdManager;
SM_FactoryBase* SM::myFactories[SM::kind_Count] = {};

SM_Id SM::Tech_IdManager::operator[](const SM_Tech_Object* object) const
{
  if (object == nullptr)
    throw TextException("NULL object found in Tech_IdManager::operator[]");
  return object->Id();
}

void SM::clean()
{
  // Kind by kind in tear-down order: results outlive the technical objects,
  // sections outlive their panels. A factory's destructor clears its objects
  // and nulls the registry's pointer to it.
  for (SM_FactoryBase*& factory : myFactories) {
    // The slot is emptied before the delete, so a look-up by name made during the destructor gets
    // null and not a half-destroyed factory.
    SM_FactoryBase* doomed = factory;
    factory = nullptr;
    delete doomed;
  }
}

SM_Tech_Object* SM::genericFindObject(const char* className, SM_Id id)
{
  struct NamedKind
  {
    const char* name;
    Kind_e kind;
  };
  // Geometry and result kinds are not listed, so their names give null.
  static const NamedKind searchOrder[] = {
    {"class SM_Tech_LongStiffener", SM::kind_LongStiffener},
    {"class SM_Tech_LongStiffGroup", SM::kind_LongStiffGroup},
    {"class SM_Tech_TransvStiffener", SM::kind_TransvStiffener},
    {"class SM_Tech_TransvSpan", SM::kind_TransvSpan},
    {"class SM_Tech_Epp", SM::kind_Epp},
    {"class SM_Tech_WeldJoint", SM::kind_WeldJoint},
    {"class SM_Tech_Strake", SM::kind_Strake},
    {"class SM_Tech_Material", SM::kind_Material},
    {"class SM_Tech_Node", SM::kind_Node},
    {"class SM_Tech_Wall", SM::kind_Wall},
    {"class SM_Tech_Panel", SM::kind_Panel},
    {"class SM_Tech_Compartment", SM::kind_Compartment},
    {"class SM_Tech_Section", SM::kind_Section},
  };
  if (className == nullptr)
    return nullptr;
  for (const NamedKind& candidate : searchOrder) {
    if (std::strcmp(className, candidate.name) != 0)
      continue;
    // No factory means that no object of the kind was registered since the start or the last
    // clean.
    SM_FactoryBase* factory = myFactories[candidate.kind];
    return factory ? factory->findTechObject(id) : nullptr;
  }
  return nullptr;
}
