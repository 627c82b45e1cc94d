// Compartments described in the program reach the rules application: a
// compartment added in the main window, named and given a circuit in the
// compartment form and its dimensions in their dialog, is saved, read back
// and imported with its boundary nodes and centroid.
#include "KespInMainTest.h"

#include "FIke2.h"
#include "FM_Compload.h"
#include "FM_LemKesp.h"
#include "ImportedSection.h"
#include "Mgeneral.h"
#include "Mkespin.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Node.h"
#include "ZqInput.h"
#include "TypedText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>

namespace CompartmentsInRules {
// The importer keeps the line end of a name line (a CR of the CR LF that
// the database is written with); the name is what comes before it.
SM_Tech_Compartment* importedNamed(const std::string& name)
{
  for (SM_Tech_Compartment* compartment : SM::CompartmentSet()) {
    std::string imported = compartment->getName();
    while (!imported.empty() && (imported.back() == '\r' || imported.back() == '\n'))
      imported.pop_back();
    if (imported == name)
      return compartment;
  }
  return nullptr;
}

using SavedCompartments = KespInMainTest;

TEST_F(SavedCompartments, ACompartmentDescribedInTheFormIsImportedWithItsCircuitAndCentroid)
{
  FM_Main& window = startOnItem(1);
  SectionRecord& section = Kespin::state().Section;
  ASSERT_GE(section.NComp, 1);
  const std::string firstName = section.Compartments[1].Name;
  const std::string circuit = Mgeneral::NodeListText(section, section.Compartments[1]);
  const int before = section.NComp;

  window.ObjectButton(6);
  ASSERT_EQ(Kespin::state().ObjectKind, Kespin::KindCompartments);
  window.AddDelete(0);
  ASSERT_EQ(section.NComp, before + 1);
  FM_Compload& form = *Kespin::windows().compartment;
  form.FTX_Name->selectAll();
  QTest::keyClicks(form.FTX_Name, "Wing tank copy");
  QTest::keyClick(form.FTX_Name, Qt::Key_Return);
  form.FTX_circuit->clear();
  QTest::keyClicks(form.FTX_circuit, QString::fromStdString(circuit));
  QTest::keyClick(form.FTX_circuit, Qt::Key_Return);
  const CompartmentRecord& added = section.Compartments[static_cast<std::size_t>(section.NComp)];
  ASSERT_EQ(added.Name, "Wing tank copy");
  ASSERT_EQ(added.Np, section.Compartments[1].Np) << circuit;
  myAnswerModal = [](QDialog& dialog) {
    auto& dimensions = static_cast<FM_LemKesp&>(dialog);
    // A compartment has a length, a breadth and a height: Ok asks for all.
    for (const auto& [field, value] : {std::pair{1, "25"}, {3, "10"}, {10, "8"}}) {
      dimensions.FTX_vcog[std::size_t(field)]->setText(value);
      emit dimensions.FTX_vcog[std::size_t(field)]->changed();
    }
    dialog.findChild<QPushButton*>("BT_ok")->click();
  };
  form.BT_Lem->click();
  ASSERT_FLOAT_EQ(added.VcoG[1], 25.0f);
  const float yG = added.VcoG[6], zG = added.VcoG[7];

  window.ME_Save_Click();
  ASSERT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
  SectionRecord read;
  bool quiet = true;
  FIke2::ReadSection(database().string(), 1, read, true, quiet);
  ASSERT_EQ(read.NComp, before + 1);
  const CompartmentRecord& back = read.Compartments[static_cast<std::size_t>(read.NComp)];
  EXPECT_EQ(back.Name, "Wing tank copy");
  EXPECT_EQ(back.Np, added.Np);
  EXPECT_FLOAT_EQ(back.VcoG[1], 25.0f);
  EXPECT_NEAR(back.VcoG[6], yG, 1e-3);
  EXPECT_NEAR(back.VcoG[7], zG, 1e-3);

  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  SM_Tech_Compartment* copy = importedNamed("Wing tank copy");
  SM_Tech_Compartment* original = importedNamed(firstName);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(original, nullptr);
  EXPECT_FALSE(copy->getNodeList().empty());
  EXPECT_EQ(copy->getNodeList(), original->getNodeList()) << "the same circuit, the same nodes";
  EXPECT_EQ(copy->hasClosedNodeList(), original->hasClosedNodeList());
  const SM_GeomYZ_Point centroid = copy->getCentroid();
  EXPECT_NEAR(centroid.Y(), original->getCentroid().Y(), 1e-9);
  EXPECT_NEAR(centroid.Z(), original->getCentroid().Z(), 1e-9);
  EXPECT_NEAR(centroid.Z(), zG, 0.05) << "the rules application finds the centre the program computed";
}
} // namespace CompartmentsInRules

namespace CompartmentsInRules {
// Item 1 is a full section (both sides drawn). A compartment from the centre
// line out and back, open there: the bottom from node 5 (y 0) to node 7
// (y 5.46), up the girder to node 27 and back along the inner bottom to node
// 26 (y 0). It is the box 5.46 m by 1.8 m beside the centre line, whose
// centre lies off it; the rules application finds the same centre.
TEST_F(SavedCompartments, AFullSectionCompartmentOpenAtTheCentreLineHasItsOwnCentre)
{
  FM_Main& window = startOnItem(1);
  SectionRecord& section = Kespin::state().Section;
  ASSERT_EQ(section.Main.SymFlag, 1) << "a full section";
  window.ObjectButton(6);
  window.AddDelete(0);
  FM_Compload& form = *Kespin::windows().compartment;
  form.FTX_Name->selectAll();
  QTest::keyClicks(form.FTX_Name, "Centre box");
  QTest::keyClick(form.FTX_Name, Qt::Key_Return);
  form.FTX_circuit->clear();
  QTest::keyClicks(form.FTX_circuit, "5 7 27 26");
  QTest::keyClick(form.FTX_circuit, Qt::Key_Return);
  const CompartmentRecord& added = section.Compartments[static_cast<std::size_t>(section.NComp)];
  ASSERT_EQ(added.Name, "Centre box");
  ASSERT_GE(added.Np.size(), 5u);
  EXPECT_EQ(added.Np[1], (NodeRef{1, 5}));
  EXPECT_EQ(added.Np[4], (NodeRef{8, 3})) << "back on the centre line";
  ASSERT_NE(added.UseCalcYZ, SuiteFalse);
  Mkespin::RecomputeAndRefresh();
  EXPECT_NEAR(added.VcoG[6], 2.73f, 1e-4) << "not on the centre line";
  EXPECT_NEAR(added.VcoG[7], 0.9f, 1e-4);

  window.ME_Save_Click();
  ASSERT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
  SectionRecord read;
  bool quiet = true;
  FIke2::ReadSection(database().string(), 1, read, true, quiet);
  const CompartmentRecord& back = read.Compartments[static_cast<std::size_t>(read.NComp)];
  ASSERT_EQ(back.Name, "Centre box");
  EXPECT_NEAR(back.VcoG[6], 2.73f, 1e-4) << "saved";

  ImportedSection imported(database().string(), 1);
  ASSERT_NE(imported.section(), nullptr);
  SM_Tech_Compartment* copy = importedNamed("Centre box");
  ASSERT_NE(copy, nullptr);
  const SM_GeomYZ_Point centroid = copy->getCentroid();
  EXPECT_NEAR(centroid.Y(), added.VcoG[6], 1e-3) << "the rules application finds the centre the program computed";
  EXPECT_NEAR(centroid.Z(), added.VcoG[7], 1e-3);
}
} // namespace CompartmentsInRules
