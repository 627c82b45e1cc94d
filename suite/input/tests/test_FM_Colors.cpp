// The colour dialogs: the three schemes read with their system colour codes,
// the samples of the chosen entries per device, the user and system colour
// choices, the preview that leaves the settings file alone, and OK that
// writes the file and gives the program its new screen colours.
#include "FM_Colors.h"
#include "FM_SysColor.h"
#include "KespIni.h"
#include "MkespinFixture.h"
#include "WinSysColors.h"
#include "TemporaryFolderScope.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <memory>

using namespace KespInCore;

namespace {
// Both lists of two schemes, for the comparisons below.
std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> lists(const ColorScheme& scheme)
{
  return {scheme.Color, scheme.Item};
}

constexpr std::uint32_t Blue = 0xFF0000u, Red = 0x0000FFu, Green = 0x00FF00u;
constexpr std::uint32_t SysButtonFace = 0x80000000u | WinSysColors::ButtonFace;

// The settings file holds a screen scheme whose Axis is the button face
// (a system colour) and whose Current Nodes are blue, a colour printer
// scheme whose Axis is red and whose Item 2 is green, and a black and white
// scheme of defaults.
class ColourForms : public KespInTest
{
protected:
  ColourForms()
  {
    WinSysColors::ResetSysColors();
    screen = testView().Colors;
    screen.Color[0] = SysButtonFace;
    screen.Color[3] = Blue;
    printer = testView().Colors;
    printer.Color[0] = Red;
    printer.Item[2] = Green;
    mono = testView().Colors;
    KespIni::WriteColors(file(), "Color Screen Colors", screen);
    KespIni::WriteColors(file(), "Color Printer Colors", printer);
    KespIni::WriteColors(file(), "B&W Printer Colors", mono);
  }

  static std::string file() { return Kespin::state().SettingsFile; }
  static QColor shown(const QFrame& sample) { return sample.palette().color(QPalette::Window); }
  static QColor qcolour(std::uint32_t c) { return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)); }
  static ColorScheme stored(const char* section)
  {
    ColorScheme scheme;
    KespIni::ReadColors(file(), section, scheme, true);
    return scheme;
  }
  // The next modal dialog answered by `answer`.
  void answerModal(std::function<void(QDialog&)> answer)
  {
    Kespin::services().ShowModal = [this, answer](QDialog& dialog) {
      modals.push_back(dialog.objectName().toStdString());
      answer(dialog);
    };
  }

  ColorScheme screen, printer, mono;
  std::vector<std::string> modals;
};
} // namespace

TEST_F(ColourForms, LoadsTheThreeSchemesWithTheirSystemColourCodes)
{
  FM_Colors form;
  EXPECT_EQ(form.windowTitle(), "Colors");
  EXPECT_EQ(form.Schemes[FM_Colors::Screen].Color[0], SysButtonFace) << "kept as a code";
  EXPECT_EQ(form.Schemes[FM_Colors::ColorPrinter].Color[0], Red);
  EXPECT_EQ(lists(form.Schemes[FM_Colors::BlackWhitePrinter]), lists(mono));
  EXPECT_EQ(form.CurrentDevice, FM_Colors::Screen);
  EXPECT_TRUE(form.OP_Device[FM_Colors::Screen]->isChecked());
  ASSERT_EQ(form.CB_Element[0]->count(), 28);
  EXPECT_EQ(form.CB_Element[0]->itemText(0), "Axis");
  EXPECT_EQ(form.CB_Element[0]->itemText(3), "Current Nodes");
  EXPECT_EQ(form.CB_Element[0]->itemText(27), "Current Stiff with bracket");
  ASSERT_EQ(form.CB_Element[1]->count(), 16);
  EXPECT_EQ(form.CB_Element[1]->itemText(15), "Item 15");
  // Entry 0 of both lists chosen: the Axis is a system colour.
  EXPECT_EQ(form.CB_Element[0]->currentIndex(), 0);
  EXPECT_EQ(shown(*form.SH_Element[0]), qcolour(WinSysColors::GetSysColor(WinSysColors::ButtonFace)));
  EXPECT_FALSE(form.LB_Element[0]->isHidden());
  EXPECT_EQ(form.LB_Element[0]->text(), "System color");
  EXPECT_EQ(shown(*form.SH_Element[1]), qcolour(screen.Item[0]));
  EXPECT_TRUE(form.LB_Element[1]->isHidden());
}

TEST_F(ColourForms, TheDeviceShowsItsSchemeForTheSameEntries)
{
  FM_Colors form;
  form.CB_Element[0]->setCurrentIndex(3);
  EXPECT_EQ(shown(*form.SH_Element[0]), qcolour(Blue));
  EXPECT_TRUE(form.LB_Element[0]->isHidden());
  form.CB_Element[1]->setCurrentIndex(2);
  form.CB_Element[0]->setCurrentIndex(0);
  QTest::mouseClick(form.OP_Device[FM_Colors::ColorPrinter], Qt::LeftButton);
  EXPECT_EQ(form.CurrentDevice, FM_Colors::ColorPrinter);
  EXPECT_EQ(form.CB_Element[0]->currentIndex(), 0);
  EXPECT_EQ(shown(*form.SH_Element[0]), qcolour(Red));
  EXPECT_TRUE(form.LB_Element[0]->isHidden());
  EXPECT_EQ(shown(*form.SH_Element[1]), qcolour(Green));
  EXPECT_EQ(form.CB_Element[0]->count(), 28) << "the lists are not refilled";
}

TEST_F(ColourForms, TheUserColourEditsTheSelectedValueInPlace)
{
  FM_Colors form;
  form.CB_Element[1]->setCurrentIndex(4);
  answerModal([](QDialog& dialog) {
    auto& colours = dynamic_cast<QColorDialog&>(dialog);
    EXPECT_EQ(colours.currentColor(), qcolour(KespInCore::tableColour(4) ^ 0x00FFFFu)) << "starts from the value";
    colours.setCurrentColor(QColor(10, 20, 30));
    colours.accept();
  });
  QTest::mouseClick(form.BT_Change[1], Qt::LeftButton);
  EXPECT_EQ(modals, std::vector<std::string>{"ZqUtilChooseColor"});
  const std::uint32_t chosen = 10u | 20u << 8 | 30u << 16;
  EXPECT_EQ(form.Schemes[FM_Colors::Screen].Item[4], chosen);
  EXPECT_EQ(shown(*form.SH_Element[1]), QColor(10, 20, 30));

  // A system colour changed by the user becomes a plain colour; Cancel keeps it.
  answerModal([](QDialog& dialog) {
    dynamic_cast<QColorDialog&>(dialog).setCurrentColor(QColor(1, 2, 3));
    dialog.reject();
  });
  QTest::mouseClick(form.BT_Change[0], Qt::LeftButton);
  EXPECT_EQ(form.Schemes[FM_Colors::Screen].Color[0], SysButtonFace);
  answerModal([](QDialog& dialog) {
    dynamic_cast<QColorDialog&>(dialog).setCurrentColor(QColor(1, 2, 3));
    dialog.accept();
  });
  QTest::mouseClick(form.BT_Change[0], Qt::LeftButton);
  EXPECT_EQ(form.Schemes[FM_Colors::Screen].Color[0], 0x030201u);
  EXPECT_TRUE(form.LB_Element[0]->isHidden());
}

TEST_F(ColourForms, TheSystemColourDialogChoosesACode)
{
  FM_Colors form;
  struct Case
  {
    const char* what;
    int entry;       // the drawing colour edited
    int preselected; // the list entry selected when the dialog shows
    int choose;      // the entry the user selects, -1 none
    bool ok;
    std::uint32_t result;
  };
  const Case cases[] = {
      {"another system colour", 0, WinSysColors::ButtonFace, 5, true, 0x80000005u},
      {"a system colour for a plain colour", 3, -1, 13, true, 0x8000000Du},
      {"Cancel", 3, -1, 7, false, Blue},
      // Without a selection OK counts as Cancel: no value with all 32 bits set.
      {"OK without a selection", 3, -1, -1, true, Blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.Schemes[FM_Colors::Screen].Color = screen.Color;
    form.CB_Element[0]->setCurrentIndex(c.entry);
    answerModal([&c](QDialog& dialog) {
      auto& system = dynamic_cast<FM_SysColor&>(dialog);
      EXPECT_EQ(system.windowTitle(), "System Colors");
      ASSERT_EQ(system.LI_Sys->count(), 25);
      EXPECT_EQ(system.LI_Sys->item(24)->text(), "ToolTip back");
      EXPECT_EQ(system.LI_Sys->currentRow(), c.preselected);
      system.LI_Sys->setCurrentRow(c.choose);
      if (c.choose >= 0) {
        EXPECT_EQ(system.SH_Col->palette().color(QPalette::Window), qcolour(WinSysColors::GetSysColor(c.choose)));
      }
      QTest::mouseClick(c.ok ? system.BT_Ok : system.BT_Cancel, Qt::LeftButton);
      EXPECT_EQ(system.tag(), c.ok && c.choose >= 0 ? QString::number(c.choose) : QString("Cancel"));
    });
    QTest::mouseClick(form.BT_System[0], Qt::LeftButton);
    EXPECT_EQ(form.Schemes[FM_Colors::Screen].Color[static_cast<std::size_t>(c.entry)], c.result);
    EXPECT_EQ(form.LB_Element[0]->isHidden(), (c.result & 0x80000000u) == 0);
  }
}

TEST_F(ColourForms, PreviewDrawsTheCurrentDeviceOnceAndLeavesTheSettingsAlone)
{
  const std::string before = ScratchDir::read(file());
  const ColorScheme programColours = Kespin::state().Colors;
  ScratchDir temporary;
  {
    TemporaryFolderScope temporaryFolder(temporary.path());
    FM_Colors form;
    form.OP_Device[FM_Colors::ColorPrinter]->setChecked(true);
    QTest::mouseClick(form.BT_Preview, Qt::LeftButton);
    // The drawing took the printer's colours; the program keeps its own.
    EXPECT_EQ(Kespin::state().View.Colors.Color[0], Red);
    EXPECT_EQ(Kespin::state().View.Colors.Item[2], Green);
    EXPECT_EQ(lists(Kespin::state().Colors), lists(programColours));
    EXPECT_EQ(temporary.entries(), 0u) << "the preview's file is gone";

    // A system colour is resolved for the drawing, as every drawing paints
    // it (light grey for the button face, seen on white).
    form.OP_Device[FM_Colors::Screen]->setChecked(true);
    QTest::mouseClick(form.BT_Preview, Qt::LeftButton);
    EXPECT_EQ(Kespin::state().View.Colors.Color[0], KespIni::ResolveSystemColor(0x80000000u | WinSysColors::ButtonFace));
    EXPECT_EQ(Kespin::state().View.Colors.Color[0], 0xC0C0C0u);
    EXPECT_EQ(Kespin::state().View.Colors.Color[3], Blue);
    QTest::mouseClick(form.BT_Cancel, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
  }
  EXPECT_EQ(ScratchDir::read(file()), before);
  Mkespin::RefreshViews();
  EXPECT_EQ(lists(Kespin::state().View.Colors), lists(programColours)) << "the next redraw uses the program's colours";
}

TEST_F(ColourForms, OkWritesTheThreeSchemesAndTakesTheScreenColours)
{
  FM_Colors form;
  form.Schemes[FM_Colors::Screen].Color[5] = 0x80000008u;
  form.Schemes[FM_Colors::Screen].Item[1] = 0x123456u;
  form.Schemes[FM_Colors::ColorPrinter].Color[1] = Green;
  form.Schemes[FM_Colors::BlackWhitePrinter].Item[0] = Red;
  QTest::mouseClick(form.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(lists(stored("Color Screen Colors")), lists(form.Schemes[FM_Colors::Screen]));
  EXPECT_EQ(lists(stored("Color Printer Colors")), lists(form.Schemes[FM_Colors::ColorPrinter]));
  EXPECT_EQ(lists(stored("B&W Printer Colors")), lists(form.Schemes[FM_Colors::BlackWhitePrinter]));
  const std::string text = ScratchDir::read(file());
  EXPECT_NE(text.find("Color5=&h80000008"), std::string::npos) << "a system colour stays a code";
  EXPECT_NE(text.find("Color3=&hFF0000"), std::string::npos);
  // The program draws with the screen's colours, system colours resolved.
  const ColorScheme& colours = Kespin::state().Colors;
  EXPECT_EQ(colours.Color[0], KespIni::ResolveSystemColor(0x80000000u | WinSysColors::ButtonFace));
  EXPECT_EQ(colours.Color[5], KespIni::ResolveSystemColor(0x80000008u));
  EXPECT_EQ(colours.Color[5], WinSysColors::GetSysColor(8)) << "the window text's black, as it is";
  EXPECT_EQ(colours.Item[1], 0x123456u);
  EXPECT_EQ(lists(Kespin::state().View.Colors), lists(colours));
}

TEST_F(ColourForms, CancelWritesNothing)
{
  const std::string before = ScratchDir::read(file());
  const ColorScheme programColours = Kespin::state().Colors;
  FM_Colors form;
  form.Schemes[FM_Colors::Screen].Color[3] = Red;
  QTest::mouseClick(form.BT_Cancel, Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(ScratchDir::read(file()), before);
  EXPECT_EQ(lists(Kespin::state().Colors), lists(programColours));
}
