/*
 * Pastes Name into the static factory pointer of SM and into members that forward to that factory.
 * Each forwarding member goes through the kind's getter, which obtains the factory and records it
 * again in myFactories. Name must therefore match the members and the kind_ name that SM declares.
 */
#pragma once
// Defines the registry operations of one kind; used once, in the kind's own
// source file, where its class is complete.

#include "SM.h"

// The unnamed const T& of findObj and renumber is not read; its type only selects the overload.
// Because the getter writes myFactories on every call, merely asking for the Set brings that entry
// up to date after the pointer was exchanged.
#define SM_DEFINE_REGISTERED_KIND(T, Name, IdManagerMember)                                                            \
  SM_Factory<T>* SM::my##Name##Factory = nullptr;                                                                    \
  SM_Factory<T>* SM::get##Name##Factory()                                                                           \
  {                                                                                                                  \
    /* The kind's factory is whichever my##Name##Factory names, also after SM_RegistryStash exchanged it. */         \
    SM_Factory<T>* factory = SM::lazyFactory<T>(my##Name##Factory, &IdManagerMember, kind_##Name);                 \
    myFactories[kind_##Name] = factory;                                                                              \
    return factory;                                                                                                  \
  }                                                                                                                  \
  T* SM::createObj(const T& prototype, SM_Id id) { return get##Name##Factory()->createObj(prototype, id); }          \
  T* SM::findObj(const T&, SM_Id id) { return get##Name##Factory()->findObjById(id); }                              \
  void SM::destroyObj(T* object) { get##Name##Factory()->destroyObj(object); }                                      \
  void SM::renumber(const T&) { get##Name##Factory()->renumber(); }                                                 \
  const std::set<T*>& SM::Name##Set() { return get##Name##Factory()->objects(); }

// SM_Factory takes the id manager of the kind's RegistryRoot, which for geometry is
// SM_GeomYZ_Object.
#define SM_DEFINE_GEOMETRY_KIND(T, Name) SM_DEFINE_REGISTERED_KIND(T, Name, SM::myGeomYZ_IdManager)
#define SM_DEFINE_TECH_KIND(T, Name) SM_DEFINE_REGISTERED_KIND(T, Name, SM::myTech_IdManager)
