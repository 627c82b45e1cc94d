// The old database of the examples: the shipped file is the one its writer
// makes through the old-database library, and the shell started on it, as
// the README says (`Kesp2000 old_bulk_carrier.kes`), converts its sections
// into a new text database it then shows. An old database without ship data
// is refused naming the file and the reason.

#include "FIke2.h"
#include "FM_Inport.h"
#include "FiBSD2000.h"
#include "KespFile.h"
#include "MKespShellDatabase.h"
#include "Outils.h"
#include "OldExampleDatabase.h"
#include "PictureBoxControl.h"
#include "ShellTest.h"

#include <QListWidget>
#include <QPushButton>

namespace {
const std::string ShippedOldExample = std::string(VH_EXAMPLES_DIR) + "/old_bulk_carrier.kes";

TEST(OldExampleDatabase, TheShippedFileIsTheOneItsWriterWrites)
{
  ScratchDir scratch;
  const std::string written = (scratch.path() / "old_bulk_carrier.kes").string();
  ASSERT_EQ(OldExample::Write(written), "");
  EXPECT_EQ(ScratchDir::read(written), ScratchDir::read(ShippedOldExample))
      << "write it again: build/tests/WriteOldExample examples/old_bulk_carrier.kes";
}

using OldExampleInTheShell = ShellTest;

TEST_F(OldExampleInTheShell, StartedOnTheShippedFileTheShellConvertsItsSections)
{
  const std::filesystem::path dos = myScratch / "dos";
  std::filesystem::create_directories(dos);
  const std::filesystem::path old = dos / "old_bulk_carrier.kes";
  std::filesystem::copy_file(ShippedOldExample, old);
  std::vector<std::string> offered;
  FM_Inport::Player user([&](FM_Inport& form) {
    const QListWidget& list = form.sections();
    for (int i = 0; i < list.count(); ++i)
      offered.push_back(list.item(i)->text().toStdString() + (list.item(i)->isSelected() ? " *" : ""));
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  });
  FM_Main& window = start(quoted(old));
  window.show();
  window.resize(1000, 700);
  EXPECT_EQ(offered, (std::vector<std::string>{"MIDSHIP FR. 129, HOLD NO.5 *", "FR. 100, HOLD NO.4 *"}));
  const std::string created = (dos / "old_bulk_carrier.ke2").string();
  // The old database keeps no scantlings or material of the side frames:
  // the one box after the conversion says so, naming the panel.
  ASSERT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(boxTexts()[0].rfind("The database " + created + " was written from " + old.string() + ".\rNot carried over", 0), 0u)
      << boxTexts()[0];
  EXPECT_NE(boxTexts()[0].find("'MIDSHIP FR. 129, HOLD NO.5': transverse stiffenings of SIDE SHELL: the old database holds no profile"),
            std::string::npos)
      << boxTexts()[0];
  EXPECT_EQ(KespShell::state().Config.CurrentDb, created);
  QTreeWidget& list = itemList(window);
  ASSERT_EQ(list.topLevelItemCount(), 2);
  EXPECT_EQ(list.topLevelItem(0)->text(1), "108.500");
  EXPECT_EQ(list.topLevelItem(1)->text(1), "83.720");
  const BsdRecord& ship = KespShell::state().Bsd;
  EXPECT_EQ(Outils::Trim(ship.Ident[1]), "VANDREL TRADER");
  EXPECT_TRUE(FiBSD2000::IsBsdComplete(ship));

  // The sections read back whole, and the first is drawn.
  SectionRecord section;
  bool quiet = true;
  ASSERT_NE(FIke2::ReadSection(created, 1, section, false, quiet), 0.0f);
  EXPECT_EQ(section.NPanels, 7);
  EXPECT_EQ(section.NComp, 2);
  EXPECT_EQ(section.Panels[1].NStrake, 3);
  EXPECT_EQ(section.Panels[1].Groups[1].Nstiff, 16);
  // The position codes the old records hold come with every node: the rules
  // give the plating and the longitudinals their local criteria.
  for (int p = 1; p <= section.NPanels; ++p)
    for (int k = 1; k <= section.Panels[std::size_t(p)].Nnode; ++k)
      EXPECT_GT(section.Panels[std::size_t(p)].Nodes[std::size_t(k)].PCod, 0) << section.Panels[std::size_t(p)].Name << " node " << k;
  EXPECT_EQ(section.Panels[1].Nodes[2].PCod, 2);  // bottom
  EXPECT_EQ(section.Panels[3].Nodes[2].PCod, 6);  // upper deck
  EXPECT_EQ(section.Panels[5].Nodes[2].PCod, 10); // inner bottom
  selectItem(window, 1);
  const QImage drawn = child<PictureBoxControl>(window, "PIC_Section")->image();
  EXPECT_LT(countColour(drawn, drawn.rect(), Qt::white), drawn.width() * drawn.height() - 200) << "the section is drawn";
}

// An old database that holds sections but no ship data: the conversion is
// refused, the warning naming the file, the library's word and the reason.
TEST_F(OldExampleInTheShell, AnOldDatabaseWithoutShipDataIsRefusedSayingSo)
{
  const std::filesystem::path old = work() / "nodata.kes";
  writeKes(old.string(), {OldExample::MidshipSection("MIDSHIP", 108.5f, 16.5f)}, nullptr);
  FM_Inport::Player user([](FM_Inport& form) {
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  });
  start(quoted(old));
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Import from " + old.string() +
                                                 " failed (returned value : 2)\rThe old database holds no basic ship data."});
  EXPECT_FALSE(std::filesystem::exists(work() / "nodata.ke2"));
}
} // namespace
