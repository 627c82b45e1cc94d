// One zone rule for a strake without a material of its own: for each zone
// case (its top or bottom at a zone's limit, deck and bottom strakes, zones
// of no height), the strake form of this program offers the zone's material
// as the strake's default, and the rules application imports the strake
// with that material and requires of it the net thickness it requires of
// the same strake given that material outright.
#include "KespInMainTest.h"

#include "FM_Strake.h"
#include "FiBSD2000.h"
#include "ImportedSection.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "ZoneCases.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace {
class ZoneMaterialsInFormAndRules : public KespInMainTest
{
protected:
  static SectionRecord& section() { return Kespin::state().Section; }

  // The default material the strake form offers for the case's strake,
  // reached as the engineer reaches it: the strakes shown, F6 to the panel,
  // a click on the strake in the form's list.
  std::string offeredDefault(const ZoneCases::Case& c)
  {
    FM_Main& window = startOnItem(1);
    window.resize(1200, 800);
    window.show();
    QApplication::setActiveWindow(&window);
    window.ObjectButton(2); // strakes
    EXPECT_EQ(Kespin::state().ObjectKind, Kespin::KindStrakes);
    for (int guard = 0; section().CurPanel != c.panel && guard < section().NPanels; ++guard) {
      QTest::keyClick(&window, Qt::Key_F6);
      QApplication::processEvents();
    }
    EXPECT_EQ(section().CurPanel, c.panel);
    FM_Strake& form = *Kespin::windows().strake;
    QListWidgetItem* row = form.LI_Strake->item(c.strake - 1);
    if (row == nullptr)
      return "<no strake " + std::to_string(c.strake) + " in the list>";
    QTest::mouseClick(form.LI_Strake->viewport(), Qt::LeftButton, Qt::NoModifier, form.LI_Strake->visualItemRect(row).center());
    EXPECT_EQ(section().Panels[std::size_t(c.panel)].CurStrake, c.strake);
    EXPECT_EQ(form.CB_Mat->currentIndex(), 0) << "the strake has no material of its own";
    const std::string offered = form.CB_Mat->itemText(0).toStdString();
    TheMain::End();
    emptyProgram();
    return offered;
  }

  struct Imported
  {
    std::uint32_t material = 0;
    double requiredNet = 0.0;
  };
  // The case's strake as the rules application imports it and what its
  // complete rule run requires of it.
  Imported imported(const ZoneCases::Case& c) const
  {
    ImportedSection rules(database().string(), 1);
    Imported found;
    if (rules.section() == nullptr) {
      ADD_FAILURE() << "not imported";
      return found;
    }
    const std::vector<SM_Tech_Strake*>& strakes = ImportedSection::panel(std::uint32_t(c.panel))->getStrakeList();
    if (strakes.size() < std::size_t(c.strake)) {
      ADD_FAILURE() << "strake " << c.strake << " missing";
      return found;
    }
    SM_Tech_Strake& strake = *strakes[std::size_t(c.strake - 1)];
    found.material = strake.material() ? std::uint32_t(strake.material()->Id()) : 0u;
    rules.calculate();
    found.requiredNet = strake.results()->myt_R_Net_local_yielding;
    return found;
  }

  std::string example() const { return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2"; }
};
} // namespace

TEST_F(ZoneMaterialsInFormAndRules, EveryZoneCaseGivesTheZonesMaterialAndItsRequiredThickness)
{
  BsdRecord bsd;
  FiBSD2000::ReadBsdFromDatabase(example(), bsd);
  // Three materials of their own names and strengths, or the cases could
  // not tell one zone from another.
  ASSERT_GE(bsd.SdN[9], 3);
  const std::string names[] = {"", FiBSD2000::GetMaterialName(1, bsd), FiBSD2000::GetMaterialName(2, bsd),
                               FiBSD2000::GetMaterialName(3, bsd)};
  ASSERT_NE(names[1], names[2]);
  ASSERT_NE(names[2], names[3]);
  ASSERT_NE(names[1], names[3]);

  for (const ZoneCases::Case& c : ZoneCases::cases()) {
    SCOPED_TRACE(c.what);
    std::filesystem::copy_file(example(), database(), std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(ZoneCases::saveEdited(database().string(), c, c.expected));
    const Imported given = imported(c);
    ASSERT_EQ(given.material, std::uint32_t(c.expected)) << "the material given outright";
    ASSERT_GT(given.requiredNet, 0.0);

    std::filesystem::copy_file(example(), database(), std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(ZoneCases::saveEdited(database().string(), c));
    EXPECT_EQ(offeredDefault(c), "(def : " + names[c.expected] + ")");
    const Imported byZone = imported(c);
    EXPECT_EQ(byZone.material, std::uint32_t(c.expected));
    EXPECT_DOUBLE_EQ(byZone.requiredNet, given.requiredNet);
  }
}
