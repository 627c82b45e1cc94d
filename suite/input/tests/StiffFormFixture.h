#pragma once
// The stiffener form on the small section: panel 1 (8 m along Z = 0, its
// bending efficiency 90) holds group 1 from node 1 with three stiffeners
// (two flat bars 200×10, a bulb 220×11) and group 2 continuing from it with
// two T bars 300×12 100×15, the first with brackets at one end, the second
// with a soft toe. The ship has two materials. Group 1 is current and its
// stiffeners selected.
#include "CtrlStiff.h"
#include "FM_Stiff.h"
#include "MkespinFixture.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <initializer_list>
#include <memory>

namespace KespInCore {
class StiffFormTest : public KespInTest
{
protected:
  StiffFormTest()
  {
    Kespin::State& s = Kespin::state();
    s.ObjectKind = Kespin::KindStiffeners;
    s.Bsd.SdN[9] = 2;
    s.Bsd.MaterialIndexes[1] = 1.0f;
    s.Bsd.MaterialIndexes[2] = 2.0f;
    s.Bsd.MatProps[1][1] = 235.0f;
    s.Bsd.MatProps[2][1] = 355.0f;
    s.Section = stiffenedSection();
    Kespin::windows().stiff = form.get();
    CtrlStiff::RecomputeStiffeners();
    CtrlStiff::ShowStiffForm(true);
  }
  ~StiffFormTest() override { Kespin::windows().stiff = nullptr; }

  static SectionRecord stiffenedSection()
  {
    SectionRecord section = smallSection();
    PanelRecord& bottom = section.Panels[1];
    bottom.Bending = 90.0f;
    StiffGroupRecord& first = SuiteList::append(bottom.Nstigr, bottom.Groups);
    first.Ipan = 1;
    first.Inod = 1;
    first.Start = 1.0f;
    first.Spac = 1.0f;
    first.Cot = 4;
    first.Side = 1;
    first.Flange = 1;
    for (const ScantlingRecord scant : {ScantlingRecord{1, 200.0f, 10.0f, 0.0f, 0.0f}, ScantlingRecord{1, 200.0f, 10.0f, 0.0f, 0.0f},
                                        ScantlingRecord{2, 220.0f, 11.0f, 0.0f, 0.0f}}) {
      StiffenerRecord& stiffener = SuiteList::append(first.Nstiff, first.Stiffeners);
      stiffener.Scant = scant;
      stiffener.Beff = -1;
      stiffener.Selected = SuiteTrue;
    }
    StiffGroupRecord& second = SuiteList::append(bottom.Nstigr, bottom.Groups);
    second = first;
    second.Inod = 0;
    second.Cot = 1;
    second.Dir = 2;
    second.Side = 2;
    second.Flange = -1;
    SuiteList::resize(second.Nstiff, second.Stiffeners, 2);
    for (StiffenerRecord& stiffener : second.Stiffeners) {
      stiffener.Scant = {4, 300.0f, 12.0f, 100.0f, 15.0f};
      stiffener.Mater = 2;
      stiffener.Beff = 95;
      stiffener.Selected = SuiteFalse;
    }
    second.Stiffeners[1].Bracket = 1;
    second.Stiffeners[1].BrLen = 0.3f;
    second.Stiffeners[1].BrScant = {1, 150.0f, 10.0f, 0.0f, 0.0f};
    second.Stiffeners[2].TypeConn = 1;
    bottom.CurGroup = 1;
    return section;
  }

  static SectionRecord& section() { return Kespin::state().Section; }
  static PanelRecord& panel() { return section().Panels[1]; }
  static StiffGroupRecord& group(int g) { return panel().Groups[static_cast<std::size_t>(g)]; }
  static StiffenerRecord& stiffener(int g, int i) { return group(g).Stiffeners[static_cast<std::size_t>(i)]; }

  ZqInput& box(int i) const { return *form->FTX_Stiff[static_cast<std::size_t>(i)]; }
  QString line(int k) const { return form->LI_Stiff->item(k - 1)->text(); }

  // Exactly the stiffeners numbered so selected in the list, as a user's
  // clicks leave it.
  void select(std::initializer_list<int> numbers) const
  {
    form->LI_Stiff->clearSelection();
    for (const int k : numbers)
      form->LI_Stiff->item(k - 1)->setSelected(true);
  }
  // A value the user entered into box i: the box's text typed over, then
  // entered as the box is left; the box tells one change when it takes it.
  void enter(int i, const QString& text) const
  {
    box(i).selectAll();
    if (text.isEmpty())
      QTest::keyClick(&box(i), Qt::Key_Delete);
    else
      QTest::keyClicks(&box(i), text);
    box(i).commit();
  }
  // The user's click on button b of a toolbar.
  static void click(ZqToolbar& toolbar, int b) { toolbar.findChild<QToolButton*>(QString("Btn_%1").arg(b))->click(); }
  // The user's choice of item i of a combo box.
  static void choose(QComboBox& combo, int i)
  {
    combo.setCurrentIndex(i);
    emit combo.activated(i);
  }
  static std::vector<bool> pressed(const ZqToolbar& toolbar)
  {
    std::vector<bool> states;
    for (int b = 0; b < toolbar.Btns(); ++b)
      states.push_back(toolbar.BtnValue(b));
    return states;
  }

  std::unique_ptr<FM_Stiff> form = std::make_unique<FM_Stiff>();
};
} // namespace KespInCore
