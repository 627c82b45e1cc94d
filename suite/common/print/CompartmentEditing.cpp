/*
 * Connects the compartment dialogs to a bulkhead program's host. The functions look at the host
 * when called, not when built, so hooks filled in later still count and the host must outlive the
 * result.
 */
#include "CompartmentEditing.h"

#include "BhaHost.h"

CompartmentEditing BhaCompartmentEditing(BhaHost& host)
{
  CompartmentEditing editing;
  editing.currentIndex = [&host] { return host.controls.CurrentCompartment ? host.controls.CurrentCompartment() : 0; };
  // The index function is copied into the lambda, because the local it comes from ends with this
  // call.
  editing.current = [&host, index = editing.currentIndex]() -> CompartmentRecord* {
    BulkheadRecord* bulkhead = host.state.bha ? CurrentBulkhead(*host.state.bha) : nullptr;
    const int c = index();
    // Compartments count from 1, and only 1 and 2 can be edited.
    return bulkhead && c >= 1 && c <= 2 ? &bulkhead->Compartments[static_cast<std::size_t>(c)] : nullptr;
  };
  editing.saveUndo = [&host](const std::string& label) {
    if (host.controls.SaveUndo)
      host.controls.SaveUndo(label);
  };
  editing.makeFirstCurrent = [&host] {
    if (host.controls.MakeFirstCompartmentCurrent)
      host.controls.MakeFirstCompartmentCurrent();
  };
  editing.computeCentroid = [&host](CompartmentRecord& compartment) {
    const BulkheadRecord* bulkhead = host.state.bha ? CurrentBulkhead(*host.state.bha) : nullptr;
    if (bulkhead && host.controls.ComputeCentroid)
      host.controls.ComputeCentroid(*bulkhead, compartment);
  };
  editing.holdShip = [&host] { return host.state.bsd && host.controls.IsHoldShipType && host.controls.IsHoldShipType(*host.state.bsd); };
  return editing;
}
