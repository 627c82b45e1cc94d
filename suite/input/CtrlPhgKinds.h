#pragma once
// The kind table of the docked object forms, without windows: which form an
// object kind shows, whether that form sits under the panel chooser, how its
// form is filled, and the state of the Add and Delete commands for the kind.

#include "SectionRecord.h"

#include <cstdint>
#include <string>

namespace CtrlPhg {
// The docked forms of the object kinds.
enum class ObjectForm {
  View, // the view options form
  Panel,
  Node,
  Strake,
  Stiffener,
  Compartment,
  Transverse, // transverse stiffening
  SpecialSpan,
  DeckLoad,
  Fatigue,
  Checks, // the checks window with the legend of a check view
};

// How the form of a kind is filled.
enum class ObjectFill { Legend, Panel, Node, Strake, Stiffener, Compartment, Transverse, SpanZone, DeckLoad, Fatigue };

// The form of the kind table; kinds below 1 or above 36 take the view
// options form.
ObjectForm FormOfKind(std::int32_t kind);
ObjectFill FillOfKind(std::int32_t kind);

// The form's Tag: "-1" when it is shown under the panel chooser, "0" when not.
const char* DockTag(ObjectForm form);

// Add/delete commands of a panel's lists are offered below this many elements.
inline constexpr std::int16_t ElementLimit{100};

// The state of the add/delete toolbar and of the object toolbar's pressed
// button for a kind and a section.
struct AddDeleteCommands
{
  bool known = false;    // the kind has a row of its own; else nothing is pressed and both are disabled
  int press = -1;        // the object toolbar button pressed, -1 none
  bool add = false;      // the Add command is enabled
  bool remove = false;   // the Delete command is enabled
  bool captions = false; // the captions and tooltips below apply; else the buttons keep theirs
  std::string addCaption, addTip, deleteCaption, deleteTip;
};
AddDeleteCommands AddDeleteCommandsOf(std::int32_t kind, const SectionRecord& section);
} // namespace CtrlPhg
