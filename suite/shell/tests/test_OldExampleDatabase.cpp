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
#include <span>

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
// Every value the old records of the shipped example hold comes back, read
// from the database the shell wrote: main data, panels, strakes and their
// materials, stiffener groups, scantlings and materials, the side frames'
// spacing, kind of profile and brackets, and the compartments.
TEST_F(OldExampleInTheShell, TheConvertedSectionsHoldEveryValueOfTheirOldRecords)
{
  const std::filesystem::path dos = myScratch / "dos";
  std::filesystem::create_directories(dos);
  const std::filesystem::path old = dos / "old_bulk_carrier.kes";
  std::filesystem::copy_file(ShippedOldExample, old);
  FM_Inport::Player user([](FM_Inport& form) {
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  });
  start(quoted(old));
  const std::string created = (dos / "old_bulk_carrier.ke2").string();
  const KespRecords records[] = {OldExample::MidshipSection("MIDSHIP FR. 129, HOLD NO.5", 108.5f, 16.5f),
                                 OldExample::MidshipSection("FR. 100, HOLD NO.4", 83.72f, 16.0f)};
  for (int item = 1; item <= 2; ++item) {
    SCOPED_TRACE("item " + std::to_string(item));
    const KespRecords& r = records[item - 1];
    const ZqKesp32::SectionGeometryRecord& g = r.geometry;
    SectionRecord s;
    bool quiet = true;
    ASSERT_NE(FIke2::ReadSection(created, item, s, false, quiet), 0.0f);

    EXPECT_EQ(s.Main.Name, std::string(r.main.Name.data()));
    EXPECT_FLOAT_EQ(s.Main.SectX, r.main.SectX);
    for (std::size_t i = 1; i <= 3; ++i) {
      EXPECT_FLOAT_EQ(s.Main.SdX[i], r.main.SdX[i - 1]);
      EXPECT_EQ(s.Main.Mat[i], r.main.Mat[i - 1]);
      for (std::size_t j = 1; j <= 2; ++j)
        EXPECT_FLOAT_EQ(s.Main.BS[i][j], r.main.BS[3 * (j - 1) + i - 1]);
    }
    EXPECT_FLOAT_EQ(s.Main.Mext[1], r.main.Mext[0]);
    EXPECT_FLOAT_EQ(s.Main.Mext[2], r.main.Mext[1]);
    EXPECT_FLOAT_EQ(s.Main.BWav1, r.main.BWav[0]);
    EXPECT_FLOAT_EQ(s.Main.BWav2, r.main.BWav[1]);

    ASSERT_EQ(s.NPanels, g.PanelCount);
    int strakesBefore = 0;
    for (int p = 1; p <= g.PanelCount; ++p) {
      SCOPED_TRACE("panel " + std::to_string(p));
      const PanelRecord& panel = s.Panels[std::size_t(p)];
      const std::size_t q = std::size_t(p - 1);
      EXPECT_EQ(Outils::Trim(panel.Name), std::string(g.PanelName[q].data()));
      EXPECT_FLOAT_EQ(panel.Bending, g.PanelBending[q]);
      EXPECT_FLOAT_EQ(panel.SpanS, g.PanelSpanS[q]);
      EXPECT_FLOAT_EQ(panel.SpanL, g.PanelSpanL[q]);
      ASSERT_EQ(panel.NStrake, g.PanelStrakeCount[q]);
      for (int k = 1; k <= panel.NStrake; ++k) {
        const std::size_t e = std::size_t(g.PanelFirstStrake[q] + k - 2);
        const StrakeRecord& strake = panel.Strakes[std::size_t(k)];
        EXPECT_FLOAT_EQ(strake.Wid, g.StrakeWid[e]);
        EXPECT_FLOAT_EQ(strake.Th, g.StrakeTh[e]);
        // Strakes are numbered across the section in the material zones.
        std::int16_t material = 0;
        for (int z = 0; z < ZqKesp32::KespRecordZones; ++z)
          if (g.StrakeMatFrom[std::size_t(z)] <= strakesBefore + k && strakesBefore + k <= g.StrakeMatTo[std::size_t(z)])
            material = g.StrakeMat[std::size_t(z)];
        EXPECT_EQ(strake.Material, material) << "strake " << k;
      }
      strakesBefore += panel.NStrake;
      ASSERT_EQ(panel.Nstigr, g.PanelGroupCount[q]);
      for (int k = 1; k <= panel.Nstigr; ++k) {
        const std::size_t e = std::size_t(g.PanelFirstGroup[q] + k - 2);
        const StiffGroupRecord& group = panel.Groups[std::size_t(k)];
        ASSERT_EQ(group.Nstiff, g.GroupNStiff[e]);
        EXPECT_FLOAT_EQ(group.Start, g.GroupStart[e]);
        EXPECT_FLOAT_EQ(group.Spac, g.GroupSpac[e]);
      }
      // One scantling group per panel in the example, over all its
      // stiffeners; profile codes 1 flat bar, 2 angle, 3 bulb, 4 T bar.
      static constexpr std::int32_t types[] = {5, 1, 3, 2, 4};
      for (int k = 1; k <= panel.Nstigr; ++k)
        for (const StiffenerRecord& stiffener : std::span(panel.Groups[std::size_t(k)].Stiffeners).subspan(1)) {
          const std::size_t e = std::size_t(g.PanelFirstScant[q] - 1);
          EXPECT_EQ(stiffener.Scant.Type, types[g.ScantType[e]]);
          EXPECT_FLOAT_EQ(stiffener.Scant.hweb, g.ScantHweb[e]);
          EXPECT_FLOAT_EQ(stiffener.Scant.tweb, g.ScantTweb[e]);
          EXPECT_FLOAT_EQ(stiffener.Scant.hflan, g.ScantHflan[e]);
          EXPECT_FLOAT_EQ(stiffener.Scant.tflan, g.ScantTflan[e]);
          const int zone = g.PanelStiffMatCount[q] > 0 ? g.PanelFirstStiffMat[q] - 1 : -1;
          EXPECT_EQ(stiffener.Mater, zone >= 0 ? g.StiffMat[std::size_t(zone)] : 0);
        }
      ASSERT_EQ(panel.NTrans, g.PanelTransCount[q]);
      for (int k = 1; k <= panel.NTrans; ++k) {
        const std::size_t e = std::size_t(g.PanelFirstTrans[q] + k - 2);
        const TransStiffRecord& frame = panel.Trans[std::size_t(k)];
        EXPECT_FLOAT_EQ(frame.Spac, g.TransSpac[e]);
        EXPECT_FLOAT_EQ(frame.BrackLen[2], g.TransBrLen1[e]);
        EXPECT_FLOAT_EQ(frame.BrackLen[3], g.TransBrLen2[e]);
        EXPECT_EQ(frame.Scant[1].Type, g.TransProfile[e] == 0 ? 1 : 3);
        EXPECT_NE(frame.Inod1, 0) << "the frame's first node";
        EXPECT_NE(frame.Inod2, 0) << "the frame's last node";
      }
    }
    ASSERT_EQ(s.NComp, r.compartmentCount);
    for (int c = 1; c <= s.NComp; ++c) {
      const CompartmentRecord& compartment = s.Compartments[std::size_t(c)];
      const std::size_t m = std::size_t(c - 1);
      EXPECT_EQ(compartment.Type, r.compartments.CompType[m]);
      EXPECT_EQ(compartment.VloaT, r.compartments.CompVloaT[m]);
      std::size_t points = 0;
      while (points < r.compartments.CompNode.size() && r.compartments.CompNode[points][m] != 0)
        ++points;
      EXPECT_EQ(compartment.Np.size() - 1, points) << "compartment " << c;
    }
  }
}
} // namespace
