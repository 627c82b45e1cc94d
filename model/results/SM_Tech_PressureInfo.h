#pragma once
// Where a pressure on one side of a member comes from. The pointers are not
// owned; each is null when there is no such source.

class SM_Tech_Compartment;
class SM_Tech_DeckLoad;

// A plain value without a table of virtual functions, as the pressures that
// hold it.
class SM_Tech_PressureInfo
{
public:
  SM_Tech_PressureInfo() = default;
  SM_Tech_PressureInfo(const SM_Tech_PressureInfo&) = default;
  SM_Tech_PressureInfo& operator=(const SM_Tech_PressureInfo&) = default;

  // Equal when all three sources are the same objects.
  bool operator==(const SM_Tech_PressureInfo& other) const;
  bool operator!=(const SM_Tech_PressureInfo& other) const { return !(*this == other); }

  SM_Tech_Compartment* mypSrcPrinc = nullptr; // compartment (or sea and air) whose contents press
  SM_Tech_Compartment* mypSrcAddit = nullptr; // compartment whose pressure is subtracted
  SM_Tech_DeckLoad* mypDeckLoad = nullptr;    // deck load that presses
};
