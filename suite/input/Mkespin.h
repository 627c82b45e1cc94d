#pragma once
// Mkespin: the bookkeeping every edit of the section goes through (one level
// of undo, the modified mark, the light and the full refresh), a new empty
// section, and the strake and panel removals that renumber what refers to
// them.
//
// An edit runs: nothing while the busy flag is set; SaveUndo with its change
// text; the change; RefreshViews, or RecomputeAndRefresh when geometry or
// the lists of objects changed.

#include "SectionRecord.h"

#include <string>

namespace Mkespin {
// Before an edit: the whole section copied into the undo copy, the Undo
// command enabled and captioned "&Undo " + the change text, the section
// marked modified and the caption updated. The keys of one value typed
// into one box (the same change on the same object, the focus still there)
// are one edit: only the first takes the copy.
void SaveUndo(const std::string& changeText);
// The other half: the undo copy back over the section, the Undo command
// disabled and captioned "&Undo ", then the full refresh. The modified mark
// and the undo copy stay. Nothing when no undo copy is held.
void Undo();
// The undo copy emptied and the Undo command disabled: a new or opened
// section must not be replaced by the copy of the one edited before.
void ForgetUndo();
// The modified mark (the caption's "*") on or off; the caption is updated.
void SetModified(bool modified);
// "&Undo " followed by the change text.
std::string UndoCaption(const std::string& changeText);

// The light refresh: the busy flag cleared, the caption, the drawing
// options and colours, the section view redrawn (message 1066 instead when
// the section has no drawing extent).
void RefreshViews();
// The full refresh after a structural edit, an undo or a load: the section
// recomputed, the docked form refilled, the panel chooser synchronised,
// the views redrawn.
void RecomputeAndRefresh();
// Replaces the section by an empty one of that name (undo copy emptied).
void NewSection(const std::string& name);
// The animated display of the section view, until the busy flag clears.
void PaintSection();

// Splits the current strake of the current panel (see the definition).
void InsertStrake(SectionRecord& section, bool keepWidth);
// Removes strake `strake` of panel `panel`; the next one takes its width.
void RemoveStrake(std::vector<PanelRecord>& panels, int panel, int strake);
// Removes panel p and re-points every node reference of the section.
void DeletePanel(std::vector<PanelRecord>& panels, int p, std::int16_t& panelCount, std::vector<CompartmentRecord>& compartments,
                 int compartmentCount);
// One reference after the deletion of panel p: (0, 0) when it named p,
// one panel lower when it named a later panel.
void ShiftNodeRef(int p, NodeRef& ref);
// Default radius of an arc node, default tangent point and radius of a
// tangent-circle node (nodes 1-based in the panel's list).
void DefaultArcRadius(std::vector<NodeRecord>& nodes, int n, float tolerance);
void DefaultTangentCircle(std::vector<NodeRecord>& nodes, int n, float tolerance);
} // namespace Mkespin
