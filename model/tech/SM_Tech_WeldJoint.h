#pragma once
// A strake boundary on a panel, placed by a tie.

#include "SM_Tech_Object.h"
#include "SM_Tech_Tie.h"

class SM_Tech_WeldJoint : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_WeldJoint";

  SM_Tech_WeldJoint() = default;
  // The tie follows the registered point.
  explicit SM_Tech_WeldJoint(const SM_GeomYZ_Point& point);

  SM_Tech_Tie& tie() { return myTie; }
  const SM_Tech_Tie& tie() const { return myTie; }
  // This joint when on the line Y = y, otherwise a new registered joint.
  SM_Tech_WeldJoint* mirrorByY(double y) const;

private:
  SM_Tech_Tie myTie;
};
