// The kind table of the docked object forms and the add/delete command
// table. Catalogue numbers: the captions and tooltips of the Add and Delete
// buttons are given by their numbers in the command table below.
#include "CtrlPhgKinds.h"
#include "DLL_GrKesp.h"

#include <array>

namespace CtrlPhg {
namespace {
struct ObjectKindRow
{
  ObjectForm form;
  ObjectFill fill;
};

// Kinds 0 to 36; any other kind is kind 0's row (the view options form).
constexpr std::array<ObjectKindRow, 37> ObjectKindTable = {{
    {ObjectForm::View, ObjectFill::Legend},             // 0 Geometry
    {ObjectForm::Panel, ObjectFill::Panel},             // 1 Panels
    {ObjectForm::Node, ObjectFill::Node},               // 2 Nodes
    {ObjectForm::Strake, ObjectFill::Strake},           // 3 Strakes
    {ObjectForm::Stiffener, ObjectFill::Stiffener},     // 4 Stiffeners
    {ObjectForm::Compartment, ObjectFill::Compartment}, // 5 Compartments
    {ObjectForm::Transverse, ObjectFill::Transverse},   // 6 Transverse stiffening
    {ObjectForm::Checks, ObjectFill::Legend},           // 7 Check materials
    {ObjectForm::Checks, ObjectFill::Legend},           // 8 Check bending efficiencies
    {ObjectForm::SpecialSpan, ObjectFill::SpanZone},    // 9 Special span zones
    {ObjectForm::Checks, ObjectFill::Legend},           // 10 Check spacing of primary transverse structures
    {ObjectForm::DeckLoad, ObjectFill::DeckLoad},       // 11 Deck load
    {ObjectForm::Checks, ObjectFill::Legend},           // 12 Check strakes thickness
    {ObjectForm::Fatigue, ObjectFill::Fatigue},         // 13 Fatigue
    {ObjectForm::Checks, ObjectFill::Legend},           // 14 Check stiffeners scantling
    {ObjectForm::Checks, ObjectFill::Legend},           // 15 Check position codes
    {ObjectForm::View, ObjectFill::Legend},             // 16 Geometric properties
    {ObjectForm::View, ObjectFill::Legend},             // 17 Global strength criteria
    {ObjectForm::View, ObjectFill::Legend},             // 18 Strakes scantling
    {ObjectForm::View, ObjectFill::Legend},             // 19 Stiffeners scantling
    {ObjectForm::View, ObjectFill::Legend},             // 20 Transverse stiffening scantling
    {ObjectForm::View, ObjectFill::Legend},             // 21 Buckling
    {ObjectForm::View, ObjectFill::Legend},             // 22 Check ratio
    {ObjectForm::Checks, ObjectFill::Legend},           // 23 Check transverse stiffeners spacing
    {ObjectForm::View, ObjectFill::Legend},             // 24 Special Stiffener Types
    {ObjectForm::Checks, ObjectFill::Legend},           // 25 Check special stiffeners types
    {ObjectForm::View, ObjectFill::Legend},             // 26 Stresses
    {ObjectForm::Checks, ObjectFill::Legend},           // 27 Check brackets scantling
    {ObjectForm::Checks, ObjectFill::Legend},           // 28 Check brackets length
    {ObjectForm::Checks, ObjectFill::Legend},           // 29 Check effective spans
    {ObjectForm::Checks, ObjectFill::Legend},           // 30 Check transverse stiffeners scantling
    {ObjectForm::Checks, ObjectFill::Legend},           // 31 Check stiffeners span reduction
    {ObjectForm::View, ObjectFill::Legend},             // 32 Unknown
    {ObjectForm::View, ObjectFill::Legend},             // 33 Unknown
    {ObjectForm::View, ObjectFill::Legend},             // 34 Unknown
    {ObjectForm::Checks, ObjectFill::Legend},           // 35 Check stiffeners connection
    {ObjectForm::Checks, ObjectFill::Legend},           // 36 Check transverse stiffeners connection
}};

const ObjectKindRow& kindRowOf(std::int32_t kind)
{
  return kind >= 0 && kind < static_cast<std::int32_t>(ObjectKindTable.size()) ? ObjectKindTable[static_cast<std::size_t>(kind)]
                                                                               : ObjectKindTable[0];
}

// A caption or tooltip: a catalogue text by number, or a text of its own.
struct CommandButtonText
{
  int number = 0;
  const char* own = nullptr;

  std::string text() const { return own ? std::string(own) : DLL_GrKesp::GetResString(number); }
};

using PanelListCount = std::int16_t PanelRecord::*;

// A command's condition: always, never, the section's panels or
// compartments, or a list of the current panel, against a bound.
struct CommandCondition
{
  enum Subject { Always, Never, Panels, Compartments, PanelList } subject = Never;
  PanelListCount list = nullptr;
  bool belowLimit = false; // fewer than the element limit; else at least one

  bool holds(const SectionRecord& section) const
  {
    std::int16_t count = 0;
    switch (subject) {
    case Always:
      return true;
    case Never:
      return false;
    case Panels:
      count = section.NPanels;
      break;
    case Compartments:
      count = section.NComp;
      break;
    case PanelList:
      // A section without a current panel counts as an empty list.
      if (section.CurPanel >= 1 && section.CurPanel <= section.NPanels &&
          static_cast<std::size_t>(section.CurPanel) < section.Panels.size())
        count = section.Panels[static_cast<std::size_t>(section.CurPanel)].*list;
      break;
    }
    return belowLimit ? count < ElementLimit : count >= 1;
  }
};

constexpr CommandCondition alwaysOffered{CommandCondition::Always, nullptr, false};
constexpr CommandCondition neverOffered{CommandCondition::Never, nullptr, false};
constexpr CommandCondition fewerPanelsOffered{CommandCondition::Panels, nullptr, true};
constexpr CommandCondition somePanelOffered{CommandCondition::Panels, nullptr, false};
constexpr CommandCondition someCompartmentOffered{CommandCondition::Compartments, nullptr, false};
constexpr CommandCondition fewerInPanelList(PanelListCount list)
{
  return {CommandCondition::PanelList, list, true};
}
constexpr CommandCondition someInPanelList(PanelListCount list)
{
  return {CommandCondition::PanelList, list, false};
}

struct AddDeleteRow
{
  std::int32_t kind;
  CommandCondition add, remove;
  int press;
  CommandButtonText addCaption, addTip, deleteCaption, deleteTip;
};

// The special stiffener types of a panel are the zones of its second work
// list, which the drawing colours as special stiffener type zones.
const std::array<AddDeleteRow, 10> AddDeleteTable = {{
    {1, fewerPanelsOffered, somePanelOffered, 0, {.number = 820}, {.number = 821}, {.number = 822}, {.number = 823}},
    {2,
     fewerInPanelList(&PanelRecord::Nnode),
     someInPanelList(&PanelRecord::Nnode),
     1,
     {.number = 824},
     {.number = 825},
     {.number = 826},
     {.number = 827}},
    {3,
     fewerInPanelList(&PanelRecord::NStrake),
     someInPanelList(&PanelRecord::NStrake),
     2,
     {.number = 832},
     {.number = 833},
     {.number = 834},
     {.number = 835}},
    {4,
     fewerInPanelList(&PanelRecord::Nstigr),
     someInPanelList(&PanelRecord::Nstigr),
     3,
     {.number = 828},
     {.number = 829},
     {.number = 830},
     {.number = 831}},
    {5, alwaysOffered, someCompartmentOffered, 6, {.number = 848}, {.number = 849}, {.number = 850}, {.number = 851}},
    {6, alwaysOffered, someInPanelList(&PanelRecord::NTrans), 4, {.number = 836}, {.number = 837}, {.number = 838}, {.number = 839}},
    {9, alwaysOffered, someInPanelList(&PanelRecord::NSpan), 5, {.number = 840}, {.number = 841}, {.number = 842}, {.number = 843}},
    {11, alwaysOffered, someInPanelList(&PanelRecord::NDeckL), 7, {.number = 844}, {.number = 845}, {.number = 846}, {.number = 847}},
    {24,
     alwaysOffered,
     someInPanelList(&PanelRecord::NWork2),
     4,
     {.own = "New special stiff. type"},
     {.own = "Create a new stiffeners type on panel"},
     {.own = "Delete special stiff. type"},
     {.own = "Delete current stiffeners type"}},
    // Fatigue: its button pressed, no Add or Delete, the captions kept.
    {13, neverOffered, neverOffered, 8, {}, {}, {}, {}},
}};
} // namespace

ObjectForm FormOfKind(std::int32_t kind)
{
  return kindRowOf(kind).form;
}

ObjectFill FillOfKind(std::int32_t kind)
{
  return kindRowOf(kind).fill;
}

const char* DockTag(ObjectForm form)
{
  return form == ObjectForm::Compartment || form == ObjectForm::Checks ? "0" : "-1";
}

AddDeleteCommands AddDeleteCommandsOf(std::int32_t kind, const SectionRecord& section)
{
  AddDeleteCommands commands;
  for (const AddDeleteRow& row : AddDeleteTable) {
    if (row.kind != kind)
      continue;
    commands.known = true;
    commands.press = row.press;
    commands.add = row.add.holds(section);
    commands.remove = row.remove.holds(section);
    commands.captions = row.addCaption.number != 0 || row.addCaption.own != nullptr;
    if (commands.captions) {
      commands.addCaption = row.addCaption.text();
      commands.addTip = row.addTip.text();
      commands.deleteCaption = row.deleteCaption.text();
      commands.deleteTip = row.deleteTip.text();
    }
    break;
  }
  return commands;
}
} // namespace CtrlPhg
