// Deck loads given in the running program: added from the main window,
// described in the deck-load form and the wheel-load dialog, saved, read
// back, and taken in by the rules application's import.
#include "AsyncExceptionEnabler.h"
#include "FIke2.h"
#include "FM_DeckL.h"
#include "FM_Main.h"
#include "FM_Wheel.h"
#include "Filter_KE2.h"
#include "KespInMainTest.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
class DeckLoadsInMain : public KespInMainTest
{
protected:
  static void typeInto(ZqInput& box, const QString& text)
  {
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }
  // A new deck load from `from` to `to` of the current panel, of the type
  // at list item `item`.
  static void addDeckLoad(FM_Main& window, FM_DeckL& form, const char* from, const char* to, int item)
  {
    trigger(window, "ME_Add");
    typeInto(*form.FTX_inode[0], from);
    typeInto(*form.FTX_inode[1], to);
    form.typeChosen(item);
  }
  // The deck loads of the item as stored, without the drawing colour.
  std::vector<DeckLoadRecord> storedDeckLoads(int panel)
  {
    SectionRecord read;
    bool quiet = true;
    EXPECT_GT(FIke2::ReadSection(database().string(), 1, read, true, quiet), 0.0f);
    return deckLoads(read, panel);
  }
  static std::vector<DeckLoadRecord> deckLoads(const SectionRecord& section, int panel)
  {
    const PanelRecord& p = section.Panels[static_cast<std::size_t>(panel)];
    std::vector<DeckLoadRecord> loads(p.DeckLoads.begin() + 1, p.DeckLoads.begin() + 1 + p.NDeckL);
    for (DeckLoadRecord& load : loads)
      load.Colour = 0;
    return loads;
  }
  // The deck loads the rules application creates on import, all panels.
  std::vector<SM_Tech_DeckLoad> importedDeckLoads()
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    std::vector<SM_Tech_DeckLoad> found;
    {
      SM_Tech_Ship ship;
      {
        AsyncExceptionEnabler traps;
        Filter_KE2(database().string(), &ship).Load(1);
      }
      for (const SM_Tech_Section* section : SM::SectionSet())
        for (const SM_Tech_Panel* panel : section->getPanelList())
          for (const SM_Tech_DeckLoad& load : panel->getDeckLoadList())
            found.push_back(load);
    }
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    return found;
  }
};
} // namespace

TEST_F(DeckLoadsInMain, ACargoDeckAndAWheelLoadSaveAndImport)
{
  FM_Main& window = startOnItem(1);
  trigger(window, "ME_DeckLoad");
  FM_DeckL* form = Kespin::windows().deckLoad;
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->isHidden()) << "the deck-load kind shows its own form";
  const std::int16_t panel = Kespin::state().Section.CurPanel;
  ASSERT_GE(panel, 1);

  // A cargo deck over the whole bottom, 2.5 t/m².
  addDeckLoad(window, *form, "1", "9", 0);
  typeInto(*form->FTX_Load, "2.5");
  // A wheel load with its axle data and wheel-load details.
  addDeckLoad(window, *form, "2", "8", 4);
  typeInto(*form->FTX_Load, "12");
  typeInto(*form->FTX_Wheel, "4");
  form->OP_LiftTrunck->click();
  myAnswerModal = [](QDialog& dialog) {
    auto* wheel = qobject_cast<FM_Wheel*>(&dialog);
    ASSERT_NE(wheel, nullptr);
    wheel->FTX_TyrArea->setText("0.125");
    wheel->FTX_nWhEpp->setText("2");
    wheel->OP_Stiff[1]->click();
    wheel->FTX_dAxle->setText("1.8");
    wheel->CB_WhConfig->setCurrentIndex(1);
    wheel->FTX_dWhGroup->setText("0.45");
    QTest::mouseClick(wheel->BT_Ok, Qt::LeftButton);
  };
  QTest::mouseClick(form->BT_Wheel, Qt::LeftButton);
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Wheel"});

  const std::vector<DeckLoadRecord> edited = deckLoads(Kespin::state().Section, panel);
  ASSERT_EQ(edited.size(), 2u);
  EXPECT_EQ(edited[0].Type, 1);
  EXPECT_FLOAT_EQ(edited[0].Load, 2.5f);
  EXPECT_EQ(edited[1].Type, DeckLoadRecord::WheelLoad);
  EXPECT_EQ(edited[1].Wheel, 4);
  EXPECT_EQ(edited[1].LiftTruck, SuiteTrue);
  EXPECT_EQ(edited[1].AxleCase, 1);
  EXPECT_EQ(edited[1].WhConfig, 1);
  EXPECT_FLOAT_EQ(edited[1].dWhGroup, 0.45f);

  window.ME_Save_Click();
  EXPECT_FALSE(Kespin::state().SectionModified);
  EXPECT_EQ(storedDeckLoads(panel), edited) << "every field is stored and read back";

  // The rules application takes the cargo deck in, in kN/m², over a range
  // of the panel; the wheel load is not a uniform cargo.
  const std::vector<SM_Tech_DeckLoad> imported = importedDeckLoads();
  ASSERT_EQ(imported.size(), 1u);
  EXPECT_NEAR(imported[0].myCargoLoad, 25.0, 1e-4);
  EXPECT_GT(imported[0].myEnd - imported[0].myStart, 1.0);
}
