#pragma once
// Root of the plane-geometry objects of the section plane.

#include "SM_Id.h"

class SM_GeomYZ_Object
{
public:
  // Registry family of every geometry kind.
  using RegistryRoot = SM_GeomYZ_Object;

  SM_GeomYZ_Object() = default;
  // A copy never carries the id of its source.
  SM_GeomYZ_Object(const SM_GeomYZ_Object&) : myId(0) {}
  // Assignment copies nothing at this level: the target keeps its own id.
  SM_GeomYZ_Object& operator=(const SM_GeomYZ_Object&) { return *this; }
  virtual ~SM_GeomYZ_Object() = default;

  SM_Id Id() const { return myId; }
  // A non-zero id is never overwritten by another non-zero id; 0 clears it.
  void setId(SM_Id id)
  {
    if (myId == 0)
      myId = id;
    else if (id == 0)
      myId = 0;
  }

private:
  SM_Id myId = 0;
};
