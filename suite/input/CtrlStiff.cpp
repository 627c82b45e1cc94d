/*
 * Turns the stiffeners of the current panel into list lines, carries selection between the lists
 * and the records, and adds or removes the panel's stiffener groups. One walk over the panel hands
 * out the running number that ties a stiffener to its list row, and both filling and selecting use
 * it; the way back from a number to a record goes through GrKesp::RelStiff. Filling and selecting
 * raise the shared filling flag and lower it when done, so a caller that still needs it has to
 * raise it again. Groups and stiffeners are stored from index 1.
 */
#include "CtrlStiff.h"

#include "FM_Fat.h"
#include "FM_Stiff.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Mkespin.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>

namespace {
// Every stiffener of the panel in numbering order: (group, index in group,
// number, stiffener).
template <class Visit> void forEachStiffener(PanelRecord& panel, Visit&& visit)
{
  // Not reset between groups: groups of 2 and 3 stiffeners give 1, 2 and then 3, 4, 5.
  int number = 0;
  // Bounded by both the recorded count and the vector: with Nstigr 3 and a Groups of size 3, only
  // groups 1 and 2 are visited.
  for (int g = 1; g <= panel.Nstigr && static_cast<std::size_t>(g) < panel.Groups.size(); ++g) {
    StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
    for (int i = 1; i <= group.Nstiff && static_cast<std::size_t>(i) < group.Stiffeners.size(); ++i)
      visit(g, i, ++number, group.Stiffeners[static_cast<std::size_t>(i)]);
  }
}

// The busy flag set for a step; each step's callee may clear it.
void stiffListBusy()
{
  Kespin::setFilling(true);
}
} // namespace

namespace CtrlStiff {
std::string StiffListText(const ScantlingRecord& profile, int group, int indexInGroup, int number, int bracket)
{
  std::string line;
  // Both columns pad a single digit with a blank: stiffener 7, the first of group 2, starts with "
  // 2  7 ", and the next one with three blanks and " 8 ". A number of three digits widens its line
  // by one place.
  if (indexInGroup == 1) {
    const std::string digits = std::to_string(group);
    line = (digits.size() == 1 ? " " : "") + digits + " ";
  } else {
    line = "   ";
  }
  const std::string digits = std::to_string(number);
  line += (digits.size() == 1 ? " " : "") + digits + " ";
  if (bracket != 0)
    line += MHyperShared::ProfileToText(profile, Kespin::state().Bsd, false, true);
  else
    line += "no bracket";
  return line;
}

std::string StiffLineText(const StiffenerRecord& stiffener, int group, int indexInGroup, int number, int mode)
{
  // Only the bracket mode passes the stiffener's own flag, so "no bracket" cannot appear in the
  // others. Any other mode, such as -1 from a box without a choice, gives the scantling line.
  switch (mode) {
  case ListSpecial:
    return StiffListText(MaterialEfficiencyProfile(stiffener), group, indexInGroup, number, 1);
  case ListBrackets:
    return StiffListText(stiffener.BrScant, group, indexInGroup, number, stiffener.Bracket);
  default:
    return StiffListText(stiffener.Scant, group, indexInGroup, number, 1);
  }
}

ScantlingRecord MaterialEfficiencyProfile(const StiffenerRecord& stiffener)
{
  ScantlingRecord profile;
  profile.Type = MHyperShared::PlateScantling;
  // The two values only borrow these float fields to travel through the common scantling text; the
  // result is not a real profile.
  profile.hweb = static_cast<float>(stiffener.Mater);
  profile.tweb = static_cast<float>(stiffener.Beff);
  return profile;
}

StiffenerRecord* StiffenerOfNumber(PanelRecord& panel, int number, std::int16_t* group, std::int16_t* index)
{
  // Starting from 0 makes a result that RelStiff leaves unset count as not found. The caller's
  // group and index are written only on success.
  std::int16_t g = 0, i = 0;
  GrKesp::RelStiff(static_cast<std::int16_t>(number), panel, g, i);
  if (g < 1 || i < 1 || static_cast<std::size_t>(g) >= panel.Groups.size())
    return nullptr;
  std::vector<StiffenerRecord>& stiffeners = panel.Groups[static_cast<std::size_t>(g)].Stiffeners;
  if (static_cast<std::size_t>(i) >= stiffeners.size())
    return nullptr;
  if (group)
    *group = g;
  if (index)
    *index = i;
  return &stiffeners[static_cast<std::size_t>(i)];
}

void ForEachSelectedStiffener(const QListWidget& list, PanelRecord& panel,
                              const std::function<bool(int, std::int16_t, std::int16_t, StiffenerRecord&)>& visit)
{
  // Goes by the rows selected in the widget, not by the records' Selected flags. A selected row
  // whose number has no stiffener is skipped without ending the walk.
  for (int number = 1; number <= list.count(); ++number) {
    if (!list.item(number - 1)->isSelected())
      continue;
    std::int16_t g = 0, i = 0;
    if (StiffenerRecord* stiffener = StiffenerOfNumber(panel, number, &g, &i); stiffener && !visit(number, g, i, *stiffener))
      return;
  }
}

void FillStiffList(QListWidget& list, int mode)
{
  // Raised before clear(), because emptying a list can emit selection signals that handlers would
  // take for the user's. Without a current panel the list ends up empty.
  stiffListBusy();
  list.hide();
  list.clear();
  if (PanelRecord* panel = Kespin::currentPanel()) {
    QStringList lines;
    forEachStiffener(*panel, [&](int g, int i, int number, const StiffenerRecord& stiffener) {
      lines << QString::fromStdString(StiffLineText(stiffener, g, i, number, mode));
    });
    list.addItems(lines);
  }
  list.show();
  Kespin::setFilling(false);
}

void UpdateStiffListItem(QListWidget& list, int number, int group, int indexInGroup, const ScantlingRecord& profile, int bracket)
{
  // item() gives null for a row outside the list, so number 0 or one past the last line changes
  // nothing.
  if (QListWidgetItem* item = list.item(number - 1))
    item->setText(QString::fromStdString(StiffListText(profile, group, indexInGroup, number, bracket)));
}

void SyncStiffListSelection(QListWidget& list)
{
  PanelRecord* panel = Kespin::currentPanel();
  if (list.count() < 1 || !panel)
    return;
  stiffListBusy();
  forEachStiffener(*panel, [&](int, int, int number, const StiffenerRecord& stiffener) {
    // The list may hold fewer lines than the panel has stiffeners; item() would be null for the
    // rest.
    if (number - 1 < list.count()) {
      QListWidgetItem* item = list.item(number - 1);
      const bool selected = stiffener.Selected != 0;
      if (item->isSelected() != selected)
        item->setSelected(selected);
    }
  });
  Kespin::setFilling(false);
}

void RecomputeStiffeners()
{
  Kespin::State& s = Kespin::state();
  if (!Kespin::currentPanel())
    return;
  MHyperShared::TraceMessage(0);
  MCompute::ComputePanelStiffeners(s.Section, s.Section.CurPanel, MCompute::DefWebLoc(s.Section), s.Section.Tolerance);
  Mkespin::RefreshViews();
}

void AddStiffGroup()
{
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  const std::int16_t n = static_cast<std::int16_t>(panel->Nstigr + 1);
  SuiteList::resize(panel->Nstigr, panel->Groups, n);
  panel->CurGroup = n;
  // Taken after the resize, since growing the vector can move the groups. Slot 0 is not used, so
  // group n sits at index n.
  StiffGroupRecord& group = panel->Groups[static_cast<std::size_t>(n)];
  // The first group keeps what this sets; a later one then has its placing overwritten from the
  // group before.
  MCompute::InitStiffGroup(group, section);
  if (n > 1) {
    // The new group continues from the last stiffener of the previous one,
    // placed and spaced as it.
    const StiffGroupRecord& previous = panel->Groups[static_cast<std::size_t>(n - 1)];
    group.Ipan = previous.Ipan;
    group.Start = previous.Start;
    group.Spac = previous.Spac;
    group.Cot = previous.Cot;
    group.Dir = previous.Dir;
    group.Side = previous.Side;
    group.Flange = previous.Flange;
    group.Inod = 0;
  }
  Minul::MarkGroupStiffeners(section);
  // Delivers the waiting events before returning, so other handlers may run inside this call.
  QCoreApplication::processEvents();
}

void DeleteStiffGroup()
{
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  // Without a current group (a selection over several groups) there is
  // nothing to delete.
  if (!panel || panel->CurGroup < 1 || panel->CurGroup > panel->Nstigr)
    return;
  MCompute::RemoveStiffGroup(section, section.CurPanel, panel->Groups, panel->CurGroup, panel->Nstigr);
  // Deleting the last of 3 groups moves the current one from 3 to 2. When no group is left it
  // becomes 1, which the check above then rejects because it exceeds Nstigr 0.
  if (panel->CurGroup > panel->Nstigr)
    panel->CurGroup = panel->Nstigr;
  if (panel->CurGroup == 0)
    panel->CurGroup = 1;
  Minul::MarkGroupStiffeners(section);
}

void ShowStiffForm(bool refill)
{
  FM_Stiff* form = Kespin::windows().stiff;
  if (!form)
    return;
  stiffListBusy();
  if (refill)
    FillStiffList(*form->LI_Stiff, form->CB_Tab->currentIndex());
  // Raised again before each step, as FillStiffList and SyncStiffListSelection lower it on their
  // way out. The list is filled before its selection, which can only act on rows already there.
  stiffListBusy();
  SyncStiffListSelection(*form->LI_Stiff);
  stiffListBusy();
  form->DisplayStiffGroup();
  stiffListBusy();
  form->DisplayStiffScant();
  Kespin::setFilling(false);
}

void ShowFatigueForm()
{
  FM_Fat* form = Kespin::windows().fatigue;
  if (!form)
    return;
  FillStiffList(*form->LI_Stiff, ListScantling);
  SyncStiffListSelection(*form->LI_Stiff);
  form->DisplayStiffFat();
}
} // namespace CtrlStiff
