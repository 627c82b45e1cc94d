#pragma once
// CtrlStiff: the longitudinal stiffeners of the current panel for the
// section input program: the one-line texts of the stiffener lists, filling
// and selecting those lists, adding and deleting stiffener groups,
// recomputing the stiffeners' places after an edit, and filling the
// stiffener and fatigue forms.
//
// The stiffeners of a panel are numbered 1, 2, 3 ... group after group;
// line k - 1 of every stiffener list is the stiffener numbered k.

#include "SectionRecord.h"

#include <cstdint>
#include <functional>
#include <string>

class QListWidget;

namespace CtrlStiff {
// What the lists show (the index of the stiffener form's list-mode box).
enum StiffListMode : int { ListScantling = 0, ListSpecial = 1, ListBrackets = 2 };

// One list line: the group column (the group's index on its first
// stiffener, blanks on the others), the stiffener number, a blank, and the
// short scantling text, or "no bracket" when `bracket` is 0.
std::string StiffListText(const ScantlingRecord& profile, int group, int indexInGroup, int number, int bracket);
// The material-and-efficiency line of a stiffener as a scantling of kind
// 100: its material number in the web height, its efficiency in the web
// thickness.
ScantlingRecord MaterialEfficiencyProfile(const StiffenerRecord& stiffener);
// The line of a stiffener in a list mode: its scantling, its material and
// efficiency, or its bracket.
std::string StiffLineText(const StiffenerRecord& stiffener, int group, int indexInGroup, int number, int mode);
// The stiffener numbered `number` on the panel (line number - 1 of every
// stiffener list), with its group and index in the group; null when the
// panel has no stiffener so numbered.
StiffenerRecord* StiffenerOfNumber(PanelRecord& panel, int number, std::int16_t* group = nullptr, std::int16_t* index = nullptr);
// Each stiffener selected in a stiffener list, first line to last:
// visit(number, group, index in group, stiffener) answers false to stop.
void ForEachSelectedStiffener(const QListWidget& list, PanelRecord& panel,
                              const std::function<bool(int, std::int16_t, std::int16_t, StiffenerRecord&)>& visit);
// The list refilled with the stiffeners of the current panel in the mode.
void FillStiffList(QListWidget& list, int mode);
// Line number - 1 rewritten from the arguments.
void UpdateStiffListItem(QListWidget& list, int number, int group, int indexInGroup, const ScantlingRecord& profile, int bracket);
// The list lines selected as the stiffeners' selection flags say.
void SyncStiffListSelection(QListWidget& list);

// The stiffeners of the current panel placed again and the views redrawn.
void RecomputeStiffeners();
// A group appended to the current panel, continuing the previous one.
void AddStiffGroup();
// The current group of the current panel removed; nothing when the panel
// has no current group.
void DeleteStiffGroup();

// The stiffener form filled: the list (when `refill`), its selection, the
// group and the selected stiffeners.
void ShowStiffForm(bool refill);
// The fatigue form filled: its list, its selection and the fatigue data.
void ShowFatigueForm();
} // namespace CtrlStiff
