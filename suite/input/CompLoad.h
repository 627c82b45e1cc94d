#pragma once
// CompLoad: the compartments of the program's section. Adds, deletes and
// re-describes them; every change goes to `Kespin::state().Section` and the
// compartment form is refilled. The callers record the undo step of an add
// or a delete; a circuit entry records its own.

#include "SectionRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CompLoad {
// Node numbers stop below this: a larger one refuses the whole circuit.
constexpr int NodeNumberLimit = 500;

// Appends a compartment (a tank for ballast, computed values, placed at
// the section's longitudinal location) and makes it current.
void AddCompartment();
// Removes the current compartment; the next one takes its place, or the
// last one when it was the last. Nothing happens without a compartment.
void DeleteCompartment();
// Replaces the circuit of the current compartment by the blank-separated
// absolute node numbers of `text`, with one undo step. A token that is no
// number, names no node, or is 500 or more refuses the whole entry: the
// circuit stays, the form shows it again and the message list says why.
// True when the entry was taken.
bool SetNodeCircuit(const std::string& text);
// Removes element n (1 to count) of the compartment array; the array
// shrinks to the new count.
void RemoveCompartmentAt(std::vector<CompartmentRecord>& compartments, int n, std::int16_t& count);

// The circuit a text describes in the section (entries 1..n, element 0
// unused), or nothing with `refusal` saying which token was refused. An
// empty text gives nothing and no refusal: the circuit stays as it was.
std::optional<std::vector<NodeRef>> ReadCircuit(const SectionRecord& section, const std::string& text, std::string& refusal);

// The current compartment of the program's section, or null.
CompartmentRecord* CurrentCompartment();
} // namespace CompLoad
