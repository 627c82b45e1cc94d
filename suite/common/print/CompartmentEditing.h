#pragma once
// What the compartment dialogs need of the program that opens them, the
// section programs and the bulkhead programs alike: the compartment they
// edit, how the program takes an undo point, and the few questions a
// dialog asks of the program.

#include "SectionRecord.h"

#include <functional>
#include <string>

struct BhaHost;

struct CompartmentEditing
{
  std::function<CompartmentRecord*()> current; // the compartment edited, nullptr for none
  std::function<void(const std::string&)> saveUndo;
  std::function<int()> currentIndex;           // 0 when the editor has no current compartment
  std::function<void()> makeFirstCurrent;
  std::function<void(CompartmentRecord&)> computeCentroid; // the computed values from the geometry
  std::function<bool()> holdShip;                          // the ship type has holds
};

// The current compartment of the current bulkhead of a bulkhead program.
CompartmentEditing BhaCompartmentEditing(BhaHost& host);

// Record fields by the names the dialogs use: the risks of resonance are
// LoadFlag(1 to 3) (pitch, roll, sway), the longitudinal and transverse
// smoothness LoadFlag4 and LoadFlag5, the alternate load LoadFlag6, the
// load type VloaT, the load values Vload and the KVB load values Vload2.
