// Fatigue data entered in the running program, with and without "/KVB":
// saved into the database, read back by the program and imported by the
// rules application with the connection type, b, watertight flag and Xf
// given in the form.
#include "AsyncExceptionEnabler.h"
#include "FIke2.h"
#include "FM_Fat.h"
#include "Filter_KE2.h"
#include "KespInMainTest.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Ship.h"
#include "ZqInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace {
// The fatigue data of stiffener `index` of group `group` on panel 1 as
// the rules application imports item 1; nullopt when it has none.
std::optional<SM_Tech_FatigueData> importedFatigue(const std::string& database, std::uint32_t group, std::uint32_t index)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  std::optional<SM_Tech_FatigueData> found;
  {
    SM_Tech_Ship ship;
    {
      AsyncExceptionEnabler traps;
      Filter_KE2(database, &ship).Load(1);
    }
    if (const SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), 1))
      if (const SM_Tech_LongStiffener* stiffener = panel->nthLongStiffInGr(group, index))
        if (stiffener->fatigueData().myOwner != nullptr)
          found = stiffener->fatigueData();
  }
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return found;
}

class FatigueSave : public KespInMainTest
{
protected:
  // The fatigue form shown on panel 1 with its stiffeners 1 and 2 (group 1)
  // selected, given connection type 7 and b 45 mm.
  FM_Fat& enterFatigue(FM_Main& window)
  {
    trigger(window, "ME_Fatigue");
    FM_Fat* form = Kespin::windows().fatigue;
    if (!form || form->isHidden())
      throw std::runtime_error("the fatigue form is not shown");
    EXPECT_EQ(Kespin::state().Section.CurPanel, 1);
    form->LI_Stiff->item(0)->setSelected(true);
    form->LI_Stiff->item(1)->setSelected(true);
    form->CB_Type->setCurrentIndex(7);
    emit form->CB_Type->activated(7);
    type(*form, *form->FTX_Fat[FM_Fat::BoxB], "45");
    return *form;
  }
  static void type(FM_Fat& form, ZqInput& box, const QString& text)
  {
    QApplication::setActiveWindow(form.window());
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }
  // Item 1 as the program reads it again.
  SectionRecord savedSection() const
  {
    SectionRecord section;
    bool quiet = true;
    EXPECT_GT(FIke2::ReadSection(database().string(), 1, section, true, quiet), 0.0f);
    return section;
  }
  static const StiffenerRecord& stiffenerOf(const SectionRecord& section, int index)
  {
    return section.Panels[1].Groups[1].Stiffeners[static_cast<std::size_t>(index)];
  }
};
} // namespace

TEST_F(FatigueSave, FatigueDataAreSavedAndImported)
{
  FM_Main& window = startOnItem(1);
  enterFatigue(window);
  window.ME_Save_Click();
  EXPECT_TRUE(myBoxes.messages.empty());

  const SectionRecord saved = savedSection();
  for (const int index : {1, 2}) {
    SCOPED_TRACE(index);
    const StiffenerRecord& stiffener = stiffenerOf(saved, index);
    ASSERT_TRUE(stiffener.Fatigue.has_value());
    EXPECT_EQ(stiffener.Fatigue->CoTyp, 7);
    EXPECT_FLOAT_EQ(stiffener.Fatigue->b, 45.0f);
    EXPECT_FLOAT_EQ(stiffener.Fatigue->Km, 1.0f);
  }
  EXPECT_FALSE(stiffenerOf(saved, 3).Fatigue.has_value());

  const std::optional<SM_Tech_FatigueData> imported = importedFatigue(database().string(), 1, 2);
  ASSERT_TRUE(imported.has_value());
  EXPECT_EQ(static_cast<int>(imported->myDetailType), 7);
  EXPECT_DOUBLE_EQ(imported->my_b, 45.0);
  EXPECT_DOUBLE_EQ(imported->myKm, 1.0);
  EXPECT_FALSE(importedFatigue(database().string(), 1, 3).has_value());
}

TEST_F(FatigueSave, UnderKvbTheWatertightFlagAndXfAreSavedAndImported)
{
  FM_Main& window = start("/KVB " + quoted(database()) + " 1");
  FM_Fat& form = enterFatigue(window);
  ASSERT_EQ(form.CB_Type->count(), 22);
  form.CB_Type->setCurrentIndex(19);
  emit form.CB_Type->activated(19);
  form.CK_Watertight->setFocus();
  form.CK_Watertight->click();
  type(form, *form.FTX_Fat[FM_Fat::BoxXf], "0.25");
  window.ME_Save_Click();

  const StiffenerRecord& stiffener = stiffenerOf(savedSection(), 1);
  ASSERT_TRUE(stiffener.Fatigue.has_value());
  EXPECT_EQ(stiffener.Fatigue->CoTyp, 19);
  EXPECT_EQ(stiffener.Fatigue->Watertight, SuiteTrue);
  EXPECT_FLOAT_EQ(stiffener.Fatigue->FatExtra, 0.25f);

  const std::optional<SM_Tech_FatigueData> imported = importedFatigue(database().string(), 1, 1);
  ASSERT_TRUE(imported.has_value());
  EXPECT_EQ(static_cast<int>(imported->myDetailType), 19);
  EXPECT_TRUE(imported->myIsWatertight);
  EXPECT_NEAR(imported->myXf, 0.25, 1e-6);
}
