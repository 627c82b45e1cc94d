// The figure this program gives a compartment is the one integrated by hand
// along its boundary, arcs included: every closed compartment of the
// example's sections, and the hopper tanks walked the other way round (the
// bilge arc at a stretch's end), show their centre within a millimetre in
// the dimensions dialog and in the report's table of dimensions, and a save
// writes it so.
#include "KespInMainTest.h"

#include "FIke2.h"
#include "FM_Compload.h"
#include "FM_LemKesp.h"
#include "GirderCase.h"
#include "HandFigures.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "ZqInput.h"
#include "report/MPrintData.h"
#include "report/MPrintData_Compartments.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {
class CompartmentFiguresShown : public KespInMainTest
{
protected:
  static SectionRecord& section() { return Kespin::state().Section; }

  // The centre the dimensions dialog shows for compartment c, the
  // compartment chosen in the form's list and the dialog opened with its
  // button, then cancelled.
  std::pair<double, double> shownCentre(int c)
  {
    FM_Compload& form = *Kespin::windows().compartment;
    QListWidgetItem* row = form.LI_comp->item(c - 1);
    if (row == nullptr) {
      ADD_FAILURE() << "compartment " << c << " not listed";
      return {};
    }
    QTest::mouseClick(form.LI_comp->viewport(), Qt::LeftButton, Qt::NoModifier, form.LI_comp->visualItemRect(row).center());
    EXPECT_EQ(section().CurComp, c);
    std::pair<double, double> shown{-1e9, -1e9};
    myAnswerModal = [&shown](QDialog& dialog) {
      auto& dimensions = static_cast<FM_LemKesp&>(dialog);
      shown = {dimensions.FTX_vcog[6]->value(), dimensions.FTX_vcog[7]->value()};
      dialog.findChild<QPushButton*>("BT_cancel")->click();
    };
    form.BT_Lem->click();
    myAnswerModal = nullptr;
    return shown;
  }

  // Started on item n: every closed compartment that uses computed values
  // shown and then saved with its hand figure. The count of compartments.
  int compareItem(int n)
  {
    FM_Main& window = restart(quoted(database()) + " " + std::to_string(n));
    window.ObjectButton(6);
    EXPECT_EQ(Kespin::state().ObjectKind, Kespin::KindCompartments);
    std::vector<std::pair<int, HandFigures::Figure>> hands;
    for (int c = 1; c <= section().NComp; ++c) {
      const CompartmentRecord& compartment = section().Compartments[std::size_t(c)];
      if (!HandFigures::closedCircuit(compartment) || compartment.UseCalcYZ == SuiteFalse)
        continue;
      SCOPED_TRACE(compartment.Name);
      const HandFigures::Figure hand = HandFigures::byHand(section(), compartment);
      EXPECT_GT(hand.area, 1.0);
      const auto [y, z] = shownCentre(c);
      EXPECT_NEAR(y, hand.y, 1e-3) << "in the dimensions dialog";
      EXPECT_NEAR(z, hand.z, 1e-3) << "in the dimensions dialog";
      hands.emplace_back(c, hand);
    }
    // The report's compartments chapter prints the centres shown, to the
    // millimetre.
    PrintSettings settings;
    settings.FontSize = 10;
    settings.FontName = "Arial";
    Draw::RecordingSurface printer{2100, 2970, 254};
    {
      PrintTarget target(printer, "test");
      MPrintData::ReportContext report{settings, section(), Kespin::state().Bsd, false, false};
      MPrintData::PrintCompartments(target, report);
    }
    std::vector<std::string> printed;
    for (const std::vector<std::string>& page : ReportPages::Recorded(printer))
      printed.insert(printed.end(), page.begin(), page.end());
    for (const auto& [c, hand] : hands) {
      SCOPED_TRACE(section().Compartments[std::size_t(c)].Name + " in the report");
      char y[32], z[32];
      std::snprintf(y, sizeof y, "%.3f", section().Compartments[std::size_t(c)].VcoG[6]);
      std::snprintf(z, sizeof z, "%.3f", section().Compartments[std::size_t(c)].VcoG[7]);
      EXPECT_TRUE(ReportPages::Has(printed, y)) << y;
      EXPECT_TRUE(ReportPages::Has(printed, z)) << z;
      EXPECT_NEAR(std::stod(y), hand.y, 1.5e-3);
      EXPECT_NEAR(std::stod(z), hand.z, 1.5e-3);
    }

    window.ME_Save_Click();
    EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
    SectionRecord saved;
    bool quiet = true;
    FIke2::ReadSection(database().string(), n, saved, true, quiet);
    for (const auto& [c, hand] : hands) {
      SCOPED_TRACE(saved.Compartments.at(std::size_t(c)).Name + " as saved");
      EXPECT_NEAR(saved.Compartments[std::size_t(c)].VcoG[6], hand.y, 1e-3);
      EXPECT_NEAR(saved.Compartments[std::size_t(c)].VcoG[7], hand.z, 1e-3);
    }
    return int(hands.size());
  }
};
} // namespace

TEST_F(CompartmentFiguresShown, EveryClosedCompartmentOfTheExample)
{
  EXPECT_GE(compareItem(1), 4);
  EXPECT_GE(compareItem(2), 2);
}

TEST_F(CompartmentFiguresShown, TheHopperTanksWalkedTheOtherWayRound)
{
  for (int n = 1; n <= 2; ++n) {
    SectionRecord read;
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(database().string(), n, read, true, quiet), 0.0f);
    int reversed = 0;
    for (int c = 1; c <= read.NComp; ++c) {
      CompartmentRecord& compartment = read.Compartments[std::size_t(c)];
      if (!HandFigures::closedCircuit(compartment) || compartment.Name.find("Hopper") == std::string::npos)
        continue;
      std::reverse(compartment.Np.begin() + 1, compartment.Np.begin() + 1 + HandFigures::pointCount(compartment));
      ++reversed;
    }
    ASSERT_GE(reversed, 1);
    ASSERT_EQ(FIke2::SaveSection(database().string(), read, n, false), database().string());
  }
  EXPECT_GE(compareItem(1), 4);
  EXPECT_GE(compareItem(2), 2);
}

// A girder's top typed 3 cm below the inner bottom is no corner of the tank
// beside it: the dialog, the report and the save give every compartment its
// hand figure, the tank its own box's centre.
TEST_F(CompartmentFiguresShown, AGirderTopJustBelowTheInnerBottom)
{
  ASSERT_TRUE(GirderCase::lowerGirderTop(database().string()));
  EXPECT_GE(compareItem(1), 4);
  SectionRecord saved;
  bool quiet = true;
  FIke2::ReadSection(database().string(), 1, saved, true, quiet);
  const CompartmentRecord* tank = GirderCase::compartmentNamed(saved, GirderCase::Tank);
  ASSERT_NE(tank, nullptr);
  EXPECT_NEAR(tank->VcoG[6], GirderCase::TankY, 1e-3);
  EXPECT_NEAR(tank->VcoG[7], GirderCase::TankZ, 1e-3);
}
