#pragma once
// Root of the technical objects of a section and of their result records.

#include "SM_Id.h"

class SM_Tech_Object
{
public:
  // Registry family of every technical and result kind.
  using RegistryRoot = SM_Tech_Object;

  SM_Tech_Object() = default;
  // A copy never carries the id of its source.
  SM_Tech_Object(const SM_Tech_Object&) : myId(0) {}
  // Assignment copies nothing at this level: the target keeps its own id.
  SM_Tech_Object& operator=(const SM_Tech_Object&) { return *this; }
  virtual ~SM_Tech_Object() = default;

  // True once the registry has given the object an id; some kinds add
  // conditions of their own.
  virtual bool isValid() const { return myId != 0; }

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
