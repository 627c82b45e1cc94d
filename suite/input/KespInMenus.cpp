/*
 * Creates three popup menus on a form and carries out their commands on the section: aligning and
 * inserting nodes, placing welding joints, duplicating strakes and panels, and mirroring the whole
 * section. The commands do nothing while the filling flag is set. Those that edit at once save an
 * undo step before the change and finish with a refresh, whereas those that wait for the mouse set
 * a pointer and a mouse mode. A copied panel goes through AddPanelCopy, TransformPanel and
 * FixPanelRefs in that order, because the last one looks nodes up by their moved coordinates.
 * Lists are counted from 1.
 */
#include "KespInMenus.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "FM_Main.h"
#include "FM_PanelTransform.h"
#include "FM_StrakeMove.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "KespInView.h"
#include "MCCComp.h"
#include "McontrolsForms.h"
#include "Mkespin.h"
#include "NodeStrakeSupport.h"
#include "Outils.h"
#include "SectionWindows.h"
#include "Tracing_KespIn.h"
#include "ZqInput.h"
#include "ZqUtil32.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QMenu>

// The helpers live inside the namespace, so that no other source compiled
// in the same batch meets their names.
namespace KespInMenus {
namespace {
// Catalogue texts of the commands.
constexpr int AlignSegmentText = 969;
constexpr int MakeHorizontalText = 970;
constexpr int InsertNodeText = 971;
constexpr int MakeVerticalText = 973;
constexpr int DuplicateStrakeText = 982;
constexpr int PanelNumberText = 295;
constexpr int NextNodeNotLineMessage = 1016;
constexpr int NextStrakeTooSmallMessage = 1085;
// Arc angles of a mirrored node: the single nearest to 3.141593.
constexpr float MirrorAngle = 3.141593f;
// The colour entry of the nodes shown for a pick.
constexpr std::size_t PickNodeColour = 6;

// Checks the stored count and the real array size, since either may be the smaller one; nodeOf
// itself checks nothing.
bool validNode(const PanelRecord& panel, int k)
{
  return k >= 1 && k <= panel.Nnode && k < static_cast<int>(panel.Nodes.size());
}

NodeRecord& nodeOf(PanelRecord& panel, int k)
{
  return panel.Nodes[static_cast<std::size_t>(k)];
}

// The item counts of the section's lists, never beyond what the arrays hold.
int panelCount(const SectionRecord& section)
{
  return std::min<int>(section.NPanels, SuiteList::upperBound(section.Panels));
}

int nodeCount(const PanelRecord& panel)
{
  return std::min<int>(panel.Nnode, SuiteList::upperBound(panel.Nodes));
}

// The current panel with a current node, or null.
PanelRecord* panelWithNode()
{
  PanelRecord* panel = Kespin::currentPanel();
  return panel && validNode(*panel, panel->CurNode) ? panel : nullptr;
}

void nodeRefresh()
{
  Tracing::RefreshAfterEdit();
  CtrlPhg::RefreshNodeForm();
}

// One coordinate of a node and of its tangent point: Z and zT for the
// horizontal commands, Y and yT for the vertical ones.
struct Axis
{
  float NodeRecord::*value;
  float NodeShape::*tangent;
};

bool isTangentArc(const NodeRecord& node)
{
  return node.Shape.Cur == NodeShape::TangentCircle;
}

// Copies one coordinate from a neighbour to the current node, so that the piece between them runs
// parallel to an axis. The Axis argument selects z or y, which lets one body serve both commands.
// The first node has no previous neighbour and the last no next one, and in those cases the node
// stays as it is.
void alignWith(bool withNext, const Axis& axis, int changeText)
{
  if (Kespin::filling())
    return;
  NodeStrakeSupport::SaveUndo(changeText);
  PanelRecord* panel = panelWithNode();
  if (!panel)
    return;
  const int n = panel->CurNode;
  const int last = nodeCount(*panel);
  NodeRecord& node = nodeOf(*panel, n);
  if (withNext) {
    if (n >= last)
      return;
    // A straight piece that ends at a tangent arc lies on the line through
    // the arc's tangent point, not through the arc's end node.
    float reference = nodeOf(*panel, n + 1).*axis.value;
    // The bound keeps n + 2 inside the list: with 5 nodes, n = 3 may look at node 5, but n = 4 may
    // not look further than its neighbour.
    if (n < last - 1 && isTangentArc(nodeOf(*panel, n + 2)))
      reference = nodeOf(*panel, n + 2).Shape.*axis.tangent;
    node.*axis.value = reference;
    // The leg leaving an arc lies on the line from its tangent point through its end node, so both
    // need the same coordinate for the leg to be parallel to the axis.
    if (isTangentArc(node))
      node.Shape.*axis.tangent = reference;
  } else {
    if (n <= 1)
      return;
    const NodeRecord& previous = nodeOf(*panel, n - 1);
    // After an arc the straight piece continues the line from the arc's tangent point, so that
    // point is the reference rather than the arc's end node.
    node.*axis.value = isTangentArc(previous) ? previous.Shape.*axis.tangent : previous.*axis.value;
    // Node 2 has no node before its neighbour: its tangent point stays.
    if (isTangentArc(node) && n > 2)
      node.Shape.*axis.tangent = nodeOf(*panel, n - 2).*axis.value;
  }
  nodeRefresh();
}

// The name of a copy: the prefix before the name, cut to the 40 characters
// the name fields of a section file hold, so that the section still saves.
std::string copyName(const char* prefix, const std::string& name)
{
  constexpr int NameWidth = 40;
  // "Mirror of " takes 10 of the 40 characters, which leaves the first 30 of the old name; "Copy
  // of " leaves 32.
  return QString::fromStdString(prefix + name).left(NameWidth).toStdString();
}

std::string lowerCase(const std::string& text)
{
  return QString::fromStdString(text).toLower().toStdString();
}

std::string captionOf(const QAction& action)
{
  return action.text().toStdString();
}

// Positions within a list whose element 0 is unused: 1 .. count.
template <class T> int listCount(std::int16_t count, const std::vector<T>& list)
{
  return std::min<int>(count, SuiteList::upperBound(list));
}

// A zone's two limit references remapped; one that finds no node is (0, 0).
template <class Zone> void remapLimits(const SectionRecord& section, Zone& zone, int panel, const PanelTransform& t)
{
  // The four fields are gathered into two references because RemapNodeRef rewrites panel and node
  // together. The last argument 0 matches no node, as nodes start at 1, so no candidate is skipped
  // for being the zone's own.
  NodeRef first{zone.Ipan1, zone.Inod1};
  NodeRef second{zone.Ipan2, zone.Inod2};
  RemapNodeRef(section, first, panel, t, 0);
  RemapNodeRef(section, second, panel, t, 0);
  zone.Ipan1 = first.Ipan;
  zone.Inod1 = first.Inod;
  zone.Ipan2 = second.Ipan;
  zone.Inod2 = second.Inod;
}

// The count and the list are given as pointers to members, so the same loop serves zone lists of
// different types.
template <class Zone>
void remapZones(SectionRecord& section, int panel, std::int16_t PanelRecord::*count, std::vector<Zone> PanelRecord::*list,
                const PanelTransform& t)
{
  std::vector<Zone>& zones = section.Panels[static_cast<std::size_t>(panel)].*list;
  const int n = listCount(section.Panels[static_cast<std::size_t>(panel)].*count, zones);
  for (int k = 1; k <= n; ++k)
    remapLimits(section, zones[static_cast<std::size_t>(k)], panel, t);
}

QAction* addItem(QMenu& menu, const char* name, const char* caption)
{
  QAction* action = menu.addAction(QString::fromUtf8(caption));
  action->setObjectName(name);
  return action;
}

// The parent widget owns the menu, and PopUp later finds it by this object name.
QMenu* addMenu(QWidget& parent, const char* name, const char* caption)
{
  auto* menu = new QMenu(QString::fromUtf8(caption), &parent);
  menu->setObjectName(name);
  return menu;
}

QMenu* addSubMenu(QMenu& parent, const char* name, const char* caption)
{
  QMenu* menu = parent.addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  return menu;
}
} // namespace
} // namespace KespInMenus

// Builds the menus as children of the form and connects each item to its command. The object names
// are keys: PopUp searches by them, so renaming a menu here means changing the callers of PopUp
// too.
void KespInMenus::Attach(FM_Menu& form)
{
  QMenu* node = addMenu(form, "ME_Node", "Tools");
  QMenu* horizontal = addSubMenu(*node, "ME_MakeHorizontal", "Make horizontal");
  QObject::connect(addItem(*horizontal, "ME_HorizPrev", "with previous node"), &QAction::triggered, [] { MakeHorizontal(false); });
  QObject::connect(addItem(*horizontal, "ME_HorizNext", "with next node"), &QAction::triggered, [] { MakeHorizontal(true); });
  QMenu* vertical = addSubMenu(*node, "ME_MakeVertical", "Make vertical");
  QObject::connect(addItem(*vertical, "ME_VertPrev", "with previous node"), &QAction::triggered, [] { MakeVertical(false); });
  QObject::connect(addItem(*vertical, "ME_VertNext", "with next node"), &QAction::triggered, [] { MakeVertical(true); });
  QMenu* align = addSubMenu(*node, "ME_AlignSegment", "Align segment");
  // The number handed to FixAndAlign selects the method: 0 projects the node, 1 keeps Y and 2
  // keeps Z.
  QObject::connect(addItem(*align, "ME_AlignSegmentProject", "Project node on segment"), &QAction::triggered, [] { FixAndAlign(0); });
  QObject::connect(addItem(*align, "ME_AlignSegmentFixZ", "Keep Z value, compute Y"), &QAction::triggered, [] { FixAndAlign(2); });
  QObject::connect(addItem(*align, "ME_AlignSegmentFixY", "Keep Y value, compute Z"), &QAction::triggered, [] { FixAndAlign(1); });
  QObject::connect(addItem(*node, "ME_InsertNode", "Insert node"), &QAction::triggered, [] { InsertNode(); });
  QObject::connect(addItem(*node, "ME_PosMouse", "Set position with mouse"), &QAction::triggered, [] { SetPositionWithMouse(); });

  QMenu* strake = addMenu(form, "ME_Strake", "Strakes");
  QObject::connect(addItem(*strake, "ME_StrakeOnNode", "Welding joint on node..."), &QAction::triggered, [] { WeldingJointOnNode(); });
  QObject::connect(addItem(*strake, "ME_StrakeDuplicate", "Duplicate strake"), &QAction::triggered, [] { DuplicateStrake(); });
  // The nodes are marked for the choice of the reference node first.
  QAction* absolute = addItem(*strake, "ME_StrakeAbsolute", "Welding joint position...");
  // The action is captured rather than its text, so the dialog title follows the caption as it
  // stands when the item is chosen.
  QObject::connect(absolute, &QAction::triggered, [absolute] {
    if (Kespin::filling())
      return;
    ShowNodesForPick();
    ShowStrakeMove(QString::fromStdString(Outils::CaptionToTitle(captionOf(*absolute))));
  });

  QMenu* panel = addMenu(form, "ME_Panel", "Panels");
  for (int index = 0; index < 2; ++index) {
    QAction* item =
        addItem(*panel, index == 0 ? "ME_PanelDuplicate_0" : "ME_PanelDuplicate_1", index == 0 ? "&Duplicate..." : "&Transform...");
    // Both captures are by value, because item and index are gone once the loop round ends.
    QObject::connect(item, &QAction::triggered, [item, index] { DuplicateOrTransformPanel(index == 1, captionOf(*item)); });
  }
  QAction* mirror = addItem(*panel, "ME_MirrorAll", "Duplicate and &mirror section");
  QObject::connect(mirror, &QAction::triggered, [mirror] { MirrorSection(captionOf(*mirror)); });
}

void KespInMenus::PopUp(const char* menuName)
{
  // A missing form or an unknown menu name gives null, and nothing pops up.
  FM_Menu* form = Kespin::windows().menu;
  if (QMenu* menu = form ? form->findChild<QMenu*>(menuName) : nullptr)
    menu->popup(QCursor::pos());
}

// Moves the current node onto the straight line between its two neighbours, so it needs a node on
// either side.
void KespInMenus::FixAndAlign(int mode)
{
  if (Kespin::filling())
    return;
  PanelRecord* panel = panelWithNode();
  if (!panel)
    return;
  const int n = panel->CurNode;
  if (n >= nodeCount(*panel) || n <= 1)
    return;
  // A piece is described by the node that ends it, so the shape of node n + 1 tells whether the
  // piece leaving the current node is straight. The check stands before SaveUndo, so a refused
  // command leaves no undo step.
  if (nodeOf(*panel, n + 1).Shape.Cur != NodeShape::Straight) {
    DLL_GrKesp::ShowErrorRes(NextNodeNotLineMessage);
    return;
  }
  NodeStrakeSupport::SaveUndo(AlignSegmentText);
  const NodeRecord& before = nodeOf(*panel, n - 1);
  const NodeRecord& after = nodeOf(*panel, n + 1);
  NodeRecord& node = nodeOf(*panel, n);
  if (mode == 0) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    ZqUtil32::GeneralLine(before.y, before.z, after.y, after.z, a, b, c);
    // The results go into separate variables because the node's own coordinates are still inputs
    // of the call. For neighbours (0, 0) and (10, 0), a node at (4, 1) is projected to (4, 0).
    float y = node.y, z = node.z;
    ZqUtil32::OrthoPoint(a, b, c, node.y, node.z, y, z);
    node.y = y;
    node.z = z;
  } else {
    // Here mode is 1 or 2 and names the coordinate that stays, Y or Z; the other one is taken from
    // the line through the neighbours.
    ZqUtil32::SegmentCut(before.y, before.z, after.y, after.z, mode, node.y, node.z, Kespin::state().Section.Tolerance);
  }
  nodeRefresh();
}

void KespInMenus::MakeHorizontal(bool withNext)
{
  alignWith(withNext, {&NodeRecord::z, &NodeShape::zT}, MakeHorizontalText);
}

void KespInMenus::MakeVertical(bool withNext)
{
  alignWith(withNext, {&NodeRecord::y, &NodeShape::yT}, MakeVerticalText);
}

// Inserts nothing itself: it saves the undo step and arms the mouse mode, and the insertion is
// left to the mouse handling.
void KespInMenus::InsertNode()
{
  if (Kespin::filling())
    return;
  NodeStrakeSupport::SaveUndo(InsertNodeText);
  Mcontrols::IBeamPointer();
  Kespin::state().MouseMode = Kespin::MouseInsertNode;
}

void KespInMenus::SetPositionWithMouse()
{
  if (Kespin::filling())
    return;
  Mcontrols::CrossPointer();
  Kespin::state().MouseMode = Kespin::MousePlaceNode;
}

// The nodes are made visible first, since the user has to pick one of them with the mouse.
void KespInMenus::WeldingJointOnNode()
{
  if (Kespin::filling())
    return;
  ShowNodesForPick();
  Mcontrols::PickPointer();
  Kespin::state().MouseMode = Kespin::MouseWeldOnNode;
}

// Puts a copy of the current strake right after it and makes the copy current. For a strake with
// Cot 4 the copy takes its width from the next strake, so the joints beyond stay where they are.
void KespInMenus::DuplicateStrake()
{
  if (Kespin::filling())
    return;
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  const int k = panel->CurStrake;
  const int strakes = listCount(panel->NStrake, panel->Strakes);
  if (k < 1 || k > strakes)
    return;
  // The last strake has no next strake to give up the copy's width.
  if (k == strakes) {
    DLL_GrKesp::ShowErrorRes(NextStrakeTooSmallMessage);
    return;
  }
  // Captures the variable panel by reference, so after panel is fetched again below the same
  // lambda reads the new pointer.
  const auto strake = [&](int j) -> StrakeRecord& { return panel->Strakes[static_cast<std::size_t>(j)]; };
  // Send is the end of a strake measured along the panel, so the first strake starts at 0 and the
  // others where the previous one ends.
  const float previousEnd = k > 1 ? strake(k - 1).Send : 0.0f;
  // Compares the widths as differences of ends: with ends at 2.0, 3.5 and 4.5 the current strake
  // is 1.5 wide and the next only 1.0, so the copy is refused.
  if (strake(k).Cot == 4 && strake(k).Send - previousEnd > strake(k + 1).Send - strake(k).Send) {
    DLL_GrKesp::ShowErrorRes(NextStrakeTooSmallMessage);
    return;
  }
  NodeStrakeSupport::SaveUndo(DuplicateStrakeText);
  // The steps below count on a new entry after the current strake, with the former next strake
  // moved from k + 1 to k + 2.
  Mkespin::InsertStrake(section, true);
  panel = Kespin::currentPanel();
  panel->CurStrake = static_cast<std::int16_t>(k + 1);
  // Overwrites the new entry with the whole record, width included. With a width of 1.5 and a next
  // strake of 2.0, that next strake keeps 0.5.
  strake(k + 1) = strake(k);
  if (strake(k + 1).Cot == 4)
    strake(k + 2).Wid -= strake(k + 1).Wid;
  Mkespin::RecomputeAndRefresh();
}

// Asks for an offset and a mirror option, then applies them to the current panel or to a copy of
// it. The filling flag is set while the dialog is open, which blocks the other commands;
// cancelling clears it here, and otherwise that is left to RecomputeAndRefresh.
void KespInMenus::DuplicateOrTransformPanel(bool transform, const std::string& caption)
{
  if (Kespin::filling())
    return;
  SectionRecord& section = Kespin::state().Section;
  if (!Kespin::currentPanel())
    return;
  Kespin::setFilling(true);
  // The same text titles the dialog and names the undo step.
  const std::string title =
      Outils::CaptionToTitle(caption) + " " + lowerCase(DLL_GrKesp::FormatRes(PanelNumberText, {static_cast<int>(section.CurPanel)}));
  PanelTransform t;
  bool clearIntersections = false;
  {
    FM_PanelTransform dialog(Kespin::windows().main);
    dialog.setWindowTitle(QString::fromStdString(title));
    // A duplicate starts with an offset of -1 in both directions, as an unmoved copy would lie
    // exactly on its source. A transform keeps the values the dialog starts with.
    if (!transform)
      for (ZqInput* box : dialog.FTX_m)
        box->setValue(-1.0);
    Kespin::showModal(dialog);
    QApplication::processEvents();
    // Cancelling is reported through the dialog's Tag property, not through the result of
    // showModal.
    if (dialog.property("Tag").toString() == "Cancel") {
      Kespin::setFilling(false);
      return;
    }
    // The answers are copied out here because the dialog and its boxes are destroyed at the end of
    // this block.
    t.dY = static_cast<float>(dialog.FTX_m[0]->value());
    t.dZ = static_cast<float>(dialog.FTX_m[1]->value());
    t.mirror = dialog.OP_Miror->isChecked();
    clearIntersections = dialog.OP_RemoveInter->isChecked();
  }
  Mkespin::SaveUndo(title);
  const int target = transform ? section.CurPanel : AddPanelCopy(section, section.CurPanel);
  // Taken only after AddPanelCopy, which resizes the panel list and may move its elements.
  PanelRecord& panel = section.Panels[static_cast<std::size_t>(target)];
  panel.Name = copyName(t.mirror ? "Mirror of " : "Copy of ", panel.Name);
  // The coordinates have to be moved before the references are fixed: FixPanelRefs looks for nodes
  // and plates at the panel's new place.
  TransformPanel(section, target, t, clearIntersections);
  FixPanelRefs(section, target, t);
  Mkespin::RecomputeAndRefresh();
}

// Mirrors in passes: first all panels are copied and moved, then the references of the copies are
// fixed, and the compartments follow, since their circuits refer to nodes of the new panels.
void KespInMenus::MirrorSection(const std::string& caption)
{
  if (Kespin::filling())
    return;
  SectionRecord& section = Kespin::state().Section;
  Kespin::setFilling(true);
  // AddPanelCopy makes each copy the current panel, so the user's choice is kept here and restored
  // at the end.
  const std::int16_t current = section.CurPanel;
  Mkespin::SaveUndo(Outils::CaptionToTitle(caption));
  PanelTransform mirror;
  mirror.mirror = true;

  // Counted once before the loop, which lengthens the list; testing the live count would mirror
  // the copies again.
  const int panels = panelCount(section);
  for (int i = 1; i <= panels; ++i) {
    const int copy = AddPanelCopy(section, i);
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(copy)];
    panel.Name = copyName("Mirror of ", panel.Name);
    TransformPanel(section, copy, mirror, false);
  }
  // Waits until all copies exist, because a reference in one copy may need the mirror image of a
  // later panel. With 3 panels the copies are 4 to 6.
  for (int i = panels + 1; i <= panelCount(section); ++i)
    FixPanelRefs(section, i, mirror);

  const int compartments = listCount(section.NComp, section.Compartments);
  for (int k = 1; k <= compartments; ++k) {
    CompartmentRecord& compartment = section.Compartments[static_cast<std::size_t>(k)];
    if (!MCCComp::IsCentred(compartment, 0)) {
      // Adding a compartment may move the list, so the reference held above must not be used
      // afterwards; the copy is reached through a new one.
      const int copy = AddCompartmentCopy(section, k);
      CompartmentRecord& added = section.Compartments[static_cast<std::size_t>(copy)];
      added.Name = copyName("Mirror of ", added.Name);
      continue;
    }
    // A centred compartment runs over both halves: the mirror images of
    // its circuit backwards, then the circuit itself. An entry with node 0
    // ends the circuit; what follows it is kept after the new circuit.
    std::vector<NodeRef>& np = compartment.Np;
    if (np.empty())
      continue;
    // For entries A, B, C and then one with node 0, end stops at 4: the circuit is A, B, C and the
    // tail starts at the closing entry.
    std::size_t end = 1;
    while (end < np.size() && np[end].Inod != 0)
      ++end;
    const std::vector<NodeRef> circuit(np.begin() + 1, np.begin() + static_cast<std::ptrdiff_t>(end));
    const std::vector<NodeRef> tail(np.begin() + static_cast<std::ptrdiff_t>(end), np.end());
    std::vector<NodeRef> joined{np[0]};
    // Going backwards joins the halves at the circuit's first node: A, B, C becomes C', B', A', A,
    // B, C, where the dash marks a mirror image.
    for (auto it = circuit.rbegin(); it != circuit.rend(); ++it) {
      NodeRef image = *it;
      RemapNodeRef(section, image, 0, mirror, 0);
      joined.push_back(image);
    }
    joined.insert(joined.end(), circuit.begin(), circuit.end());
    std::vector<NodeRef> kept{joined[0]};
    // A node on the centre line is its own image, so A' and A may be the same reference; one of
    // two equal neighbours is dropped, giving C', B', A, B, C. Equal entries further apart remain.
    for (std::size_t j = 1; j < joined.size(); ++j)
      if (!(joined[j] == joined[j - 1]))
        kept.push_back(joined[j]);
    kept.insert(kept.end(), tail.begin(), tail.end());
    np = kept;
  }
  // Only the compartments added above are treated here; the centred ones were completed in place.
  for (int k = compartments + 1; k <= listCount(section.NComp, section.Compartments); ++k) {
    CompartmentRecord& compartment = section.Compartments[static_cast<std::size_t>(k)];
    // The mirror changes the sign of these entries alone; the rest of VcoG is kept from the
    // source.
    for (const std::size_t breadth : {6u, 11u, 13u, 15u, 17u})
      compartment.VcoG[breadth] = -compartment.VcoG[breadth];
    for (std::size_t j = 1; j < compartment.Np.size(); ++j)
      if (compartment.Np[j].Inod != 0)
        RemapNodeRef(section, compartment.Np[j], 0, mirror, 0);
  }
  section.CurPanel = current;
  Mkespin::RecomputeAndRefresh();
}

// Appends a copy, makes it the current panel and returns its index. An index outside the array
// throws through at().
int KespInMenus::AddPanelCopy(SectionRecord& section, int panel)
{
  // Copied by value, because resizing the list may move its elements and leave a reference to the
  // source dangling.
  const PanelRecord copy = section.Panels.at(static_cast<std::size_t>(panel));
  SuiteList::resize(section.NPanels, section.Panels, static_cast<std::int16_t>(panelCount(section) + 1));
  section.Panels[static_cast<std::size_t>(section.NPanels)] = copy;
  section.CurPanel = section.NPanels;
  return section.NPanels;
}

// Works like AddPanelCopy, with the copy taken before the resize, but leaves the current panel
// alone.
int KespInMenus::AddCompartmentCopy(SectionRecord& section, int compartment)
{
  const CompartmentRecord copy = section.Compartments.at(static_cast<std::size_t>(compartment));
  const int count = listCount(section.NComp, section.Compartments);
  SuiteList::resize(section.NComp, section.Compartments, static_cast<std::int16_t>(count + 1));
  section.Compartments[static_cast<std::size_t>(section.NComp)] = copy;
  return section.NComp;
}

// Mirrors about y = 0 first and shifts afterwards: with mirror and dY = 2, a node at y = 5 goes to
// -5 + 2 = -3. References to other nodes are not touched here; FixPanelRefs corrects them
// afterwards.
void KespInMenus::TransformPanel(SectionRecord& section, int panel, const PanelTransform& t, bool clearIntersections)
{
  PanelRecord& p = section.Panels.at(static_cast<std::size_t>(panel));
  const float s = t.mirror ? -1.0f : 1.0f;
  for (int k = 1; k <= nodeCount(p); ++k) {
    NodeRecord& node = nodeOf(p, k);
    NodeShape& shape = node.Shape;
    node.y = s * node.y + t.dY;
    node.z += t.dZ;
    if (t.mirror) {
      // Mirroring left to right turns an angle a into pi - a: 0.5 becomes 2.641593.
      shape.a1 = MirrorAngle - shape.a1;
      shape.a2 = MirrorAngle - shape.a2;
    }
    // The radius is signed, and a mirrored arc bends the other way, so its sign turns with the
    // mirror.
    shape.R *= s;
    shape.cY = s * shape.cY + t.dY;
    shape.cZ += t.dZ;
    shape.yT = s * shape.yT + t.dY;
    shape.zT += t.dZ;
    // Corr may be null even for a corrugation, hence the second test; the two heights change sign
    // with the mirror.
    if (shape.Cur == NodeShape::Corrugation && shape.Corr) {
      shape.Corr->h0 *= s;
      shape.Corr->h1 *= s;
    }
    // With 0 here, FixPanelRefs treats the node as free and ties it only if another node stands at
    // the same place.
    if (clearIntersections)
      node.Inter = 0;
  }
  if (t.mirror)
    for (int g = 1; g <= listCount(p.Nstigr, p.Groups); ++g) {
      StiffGroupRecord& group = p.Groups[static_cast<std::size_t>(g)];
      // Swaps the sides 1 and 2; a value other than 1 becomes 1.
      group.Side = group.Side == 1 ? 2 : 1;
    }
}

// Gives the nodes, stiffener groups and zones of a moved panel references that fit its new place.
// It expects TransformPanel to have run already and takes the same transform, because the nodes
// referred to are looked up where that transform would carry them.
void KespInMenus::FixPanelRefs(SectionRecord& section, int panel, const PanelTransform& t)
{
  const std::size_t i = static_cast<std::size_t>(panel);
  const float tolerance = section.Tolerance;
  // A free node is joined to a node at its own (already moved) place.
  const PanelTransform inPlace;
  for (int n = 1; n <= nodeCount(section.Panels.at(i)); ++n) {
    NodeRecord node = section.Panels[i].Nodes[static_cast<std::size_t>(n)];
    NodeRef ref{node.Ipan, node.Inod};
    // Inter 3 marks a node tied to another node. If no node stands at the moved place of its
    // partner, the tie is given up.
    if (node.Inter == 3) {
      if (!RemapNodeRef(section, ref, panel, t, n))
        node.Inter = 0;
    } else if (node.Inter == 1 || node.Inter == 2) {
      // A node with Inter 1 or 2 refers to a plate, so the old reference is discarded and the
      // panels are searched for one that passes through the node. The first panel that qualifies
      // is taken.
      ref = {};
      for (int q = 1; q <= panelCount(section); ++q) {
        float s = 0.0f;
        std::int16_t plate = 0;
        if (!GrKesp::YZToS(section.Panels[static_cast<std::size_t>(q)], node.y, node.z, s, &plate, tolerance))
          continue;
        // On its own panel the node lies on the pieces that end and start
        // at it (a piece is numbered by the node that ends it); neither is
        // another plate.
        if (q == panel && (plate == n || plate == n + 1))
          continue;
        ref = {static_cast<std::int16_t>(q), plate};
        break;
      }
      if (ref.Inod == 0)
        node.Inter = 0;
    } else {
      // The search starts from the node itself with no movement, and passing n keeps the node from
      // being found as its own partner.
      ref = {static_cast<std::int16_t>(panel), static_cast<std::int16_t>(n)};
      if (RemapNodeRef(section, ref, panel, inPlace, n))
        node.Inter = 3;
    }
    node.Ipan = ref.Ipan;
    node.Inod = ref.Inod;
    // Stored before the next round because RemapNodeRef passes over nodes with Inter 3: once node
    // 2 is tied to node 5, node 5 cannot be tied back to node 2.
    section.Panels[i].Nodes[static_cast<std::size_t>(n)] = node;
  }

  PanelRecord& p = section.Panels[i];
  for (int g = 1; g <= listCount(p.Nstigr, p.Groups); ++g) {
    StiffGroupRecord& group = p.Groups[static_cast<std::size_t>(g)];
    NodeRef start{group.Ipan, group.Inod};
    // The result is not tested: a start node that is not found leaves the group with reference (0,
    // 0).
    RemapNodeRef(section, start, panel, t, 0);
    group.Ipan = start.Ipan;
    group.Inod = start.Inod;
  }
  remapZones(section, panel, &PanelRecord::NDeckL, &PanelRecord::DeckLoads, t);
  remapZones(section, panel, &PanelRecord::NSpan, &PanelRecord::Spans, t);
  remapZones(section, panel, &PanelRecord::NTrans, &PanelRecord::Trans, t);
}

// Replaces a reference by the first node found at the place where t carries the node it names. The
// panel and node arguments name the one node that must not be matched. Returns false with ref
// cleared to (0, 0) when nothing is found; a reference with node 0 is returned unchanged.
bool KespInMenus::RemapNodeRef(const SectionRecord& section, NodeRef& ref, int panel, const PanelTransform& t, int node, bool secondTry)
{
  if (ref.Inod == 0)
    return false;
  const NodeRecord named = FIke2::GetNode(section, ref);
  const float s = t.mirror ? -1.0f : 1.0f;
  const float y = s * named.y + t.dY;
  const float z = named.z + t.dZ;
  for (int q = 1; q <= panelCount(section); ++q) {
    const PanelRecord& p = section.Panels[static_cast<std::size_t>(q)];
    for (int k = 1; k <= nodeCount(p); ++k) {
      const NodeRecord& candidate = p.Nodes[static_cast<std::size_t>(k)];
      // Nodes that are themselves tied to another are passed over, so a reference leads straight
      // to a free-standing node and not to a chain of ties.
      if ((q == panel && k == node) || candidate.Inter == 3)
        continue;
      if (ZqUtil32::IsSamePoint(y, z, candidate.y, candidate.z, section.Tolerance)) {
        ref = {static_cast<std::int16_t>(q), static_cast<std::int16_t>(k)};
        return true;
      }
    }
  }
  // With nothing at the moved place, the unmoved one is tried: a partner at y = 3 without a
  // counterpart at y = -3 is still found at 3. The flag secondTry limits this to one repeat, and
  // ref still holds its old value here because the loops change it only on a match.
  if (!secondTry && RemapNodeRef(section, ref, panel, PanelTransform{}, node, true))
    return true;
  ref = {};
  return false;
}

// Paints all nodes in one colour, clears their marks and turns on the display of nodes and their
// numbers. These settings stay in the records and the view until something else changes them.
void KespInMenus::ShowNodesForPick()
{
  Kespin::State& s = Kespin::state();
  const std::vector<std::uint32_t>& colours = s.Colors.Color;
  // Falls back to colour 0 when the table is too short to hold the entry.
  const std::uint32_t colour = PickNodeColour < colours.size() ? colours[PickNodeColour] : 0u;
  for (int p = 1; p <= panelCount(s.Section); ++p) {
    PanelRecord& panel = s.Section.Panels[static_cast<std::size_t>(p)];
    for (int k = 1; k <= nodeCount(panel); ++k) {
      nodeOf(panel, k).Colour = static_cast<std::int32_t>(colour);
      nodeOf(panel, k).Mark = 0.0f;
    }
  }
  s.View.Nodes = SuiteTrue;
  s.View.NodeNumbers = SuiteTrue;
  // Without an open section view the colours are still stored and only the redraw is left out.
  if (FM_Graph* graph = Kespin::windows().graph)
    KespInView::RedrawSectionView(*graph);
}
