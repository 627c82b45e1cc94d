#pragma once
// The Tools menus of the docked node, strake and panel forms: pop-up menus
// kept on the menu form and shown at the pointer by the forms' Tools
// buttons, and the commands behind them (node alignment, the mouse picks
// they start, strake duplication, panel duplication, transformation and the
// mirrored copy of a half section).

#include "SectionRecord.h"

#include <string>

class FM_Menu;

namespace KespInMenus {
// A move of a panel: the mirror about Y = 0 first, then the offsets.
struct PanelTransform
{
  float dY = 0.0f, dZ = 0.0f; // m
  bool mirror = false;
};

// The menus ME_Node, ME_Strake and ME_Panel built on the menu form.
void Attach(FM_Menu& form);
// The named menu of the program's menu form popped up at the pointer;
// nothing without the form.
void PopUp(const char* menuName);

// Node menu. Align segment: 0 the foot of the perpendicular on the line
// through the neighbours, 1 keep Y and compute Z, 2 keep Z and compute Y.
void FixAndAlign(int mode);
void MakeHorizontal(bool withNext);
void MakeVertical(bool withNext);
void InsertNode();
void SetPositionWithMouse();

// Strake menu.
void WeldingJointOnNode();
void DuplicateStrake();

// Panel menu: `caption` is the menu item's caption; `transform` false
// duplicates the current panel, true moves it.
void DuplicateOrTransformPanel(bool transform, const std::string& caption);
void MirrorSection(const std::string& caption);

// Full copies appended as the last element; the index of the copy. The
// panel copy becomes the current panel.
int AddPanelCopy(SectionRecord& section, int panel);
int AddCompartmentCopy(SectionRecord& section, int compartment);
// Every node of the panel moved (arcs, tangent points and corrugations
// with it); a mirror also exchanges the sides of its stiffener groups.
void TransformPanel(SectionRecord& section, int panel, const PanelTransform& t, bool clearIntersections);
// The node references held by a moved or copied panel pointed at the
// nodes lying where they should now be.
void FixPanelRefs(SectionRecord& section, int panel, const PanelTransform& t);
// The reference pointed at the first node (not node (panel, node) itself,
// not a node that takes another's place) at the transformed position of
// the node it names, else at its untransformed position; (0, 0) and false
// when neither holds a node.
bool RemapNodeRef(const SectionRecord& section, NodeRef& ref, int panel, const PanelTransform& t, int node, bool secondTry = false);
// The section drawn with every node and node number in one colour.
void ShowNodesForPick();
} // namespace KespInMenus
