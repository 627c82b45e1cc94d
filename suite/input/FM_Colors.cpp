/*
 * Edits three colour schemes in memory, one for each output device, and shows the chosen entry of
 * each of two lists as a sample. CurrentDevice and Selected together name the value being worked
 * on; selectedValue returns it by reference, so the colour dialogs write straight into the scheme
 * and elementChosen then shows the result. The schemes keep system colours as codes, while the
 * colours in the shared state are read back with the codes resolved. For that reason both preview
 * and Ok write a file first and then read it.
 */
#include "FM_Colors.h"

#include "DLL_GrKesp.h"
#include "FM_SysColor.h"
#include "KespInColours.h"
#include "KespInState.h"
#include "KespIni.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SectionWindows.h"
#include "Vbrt.h"
#include "WinSysColors.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr std::uint32_t SystemColourBit = 0x80000000u;

bool isSystemColour(std::uint32_t colour)
{
  // 0x80000005 is the code for system index 5; 0x000000FF has the high bit clear and is plain red.
  return (colour & SystemColourBit) != 0;
}

// The colour as it shows now: a system colour code resolved.
QColor shownColour(std::uint32_t colour)
{
  if (isSystemColour(colour))
    colour = WinSysColors::GetSysColor(static_cast<int>(colour & ~SystemColourBit));
  // Red is the low byte: 0x00FF8000 gives red 0, green 128 and blue 255.
  return QColor(int(colour & 0xFFu), int(colour >> 8 & 0xFFu), int(colour >> 16 & 0xFFu));
}

// The settings sections of the three devices (catalogue texts).
std::string deviceSection(int device)
{
  // Indexed by device and not in rising order: device 1 takes text 305 and device 2 takes 304. The
  // device must be 0, 1 or 2.
  static constexpr int sections[3] = {303, 305, 304};
  return DLL_GrKesp::GetResString(sections[device]);
}

std::string settingsFile()
{
  return Kespin::state().SettingsFile;
}

QPushButton* button(const char* caption, const QString& name, QWidget* parent)
{
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}
} // namespace

void ColourSample(QFrame& sample, std::uint32_t colour)
{
  QPalette palette = sample.palette();
  palette.setColor(QPalette::Window, shownColour(colour));
  sample.setPalette(palette);
}

bool ZqUtilChooseColor(std::uint32_t& colour, QWidget* parent)
{
  QColorDialog dialog(shownColour(colour), parent);
  dialog.setObjectName("ZqUtilChooseColor");
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  Kespin::showModal(dialog);
  if (dialog.result() != QDialog::Accepted)
    return false;
  const QColor chosen = dialog.currentColor();
  // Built from the three components, so accepting the dialog on a system colour code stores an RGB
  // value in place of the code.
  colour = WinSysColors::rgb(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

void ShowColorsDialog(QWidget* parent)
{
  FM_Colors dialog(parent);
  Kespin::showModal(dialog);
}

FM_Colors::FM_Colors(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Colors");
  setWindowTitle("Colors");

  auto* grid = new QGridLayout(this);
  const char* const groupCaptions[2] = {"Colors :", "Check Colors :"};
  for (int g = 0; g < 2; ++g) {
    auto* panel = new QGroupBox(groupCaptions[g], this);
    auto* inner = new QGridLayout(panel);
    // A reference to the member's slot, so that the assignment below fills the array itself.
    QComboBox*& list = CB_Element[static_cast<std::size_t>(g)];
    list = new QComboBox(panel);
    list->setObjectName(QString("CB_Element_%1").arg(g));
    list->setMinimumContentsLength(26);
    inner->addWidget(list, 0, 0, 1, 2);
    QFrame*& sample = SH_Element[static_cast<std::size_t>(g)];
    sample = new QFrame(panel);
    sample->setObjectName(QString("SH_Element_%1").arg(g));
    sample->setFrameShape(QFrame::Box);
    sample->setMinimumSize(64, 32);
    // Without this the frame would not paint the Window colour that ColourSample puts in its
    // palette.
    sample->setAutoFillBackground(true);
    inner->addWidget(sample, 1, 0);
    QLabel*& system = LB_Element[static_cast<std::size_t>(g)];
    system = new QLabel("System color", panel);
    system->setObjectName(QString("LB_Element_%1").arg(g));
    inner->addWidget(system, 1, 1);
    auto* buttons = new QHBoxLayout;
    // Only the drawing colours get this button, which is why systemClicked works on that group
    // without being told.
    if (g == Drawing) {
      BT_System[0] = button("&Sys. Color...", "BT_System_0", panel);
      buttons->addWidget(BT_System[0]);
      connect(BT_System[0], &QPushButton::clicked, this, &FM_Colors::systemClicked);
    }
    QPushButton*& change = BT_Change[static_cast<std::size_t>(g)];
    change = button(g == Drawing ? "&User Color..." : "&Change...", QString("BT_Change_%1").arg(g), panel);
    buttons->addWidget(change);
    inner->addLayout(buttons, 2, 0, 1, 2);
    grid->addWidget(panel, g, 0);
    connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, g] { elementChosen(g); });
    connect(change, &QPushButton::clicked, this, [this, g] { changeClicked(g); });
  }

  auto* devices = new QGroupBox("Device :", this);
  auto* deviceColumn = new QVBoxLayout(devices);
  const char* const deviceCaptions[3] = {"Screen", "Color Printer", "Black && White Printer"};
  for (int d = 0; d < 3; ++d) {
    QRadioButton*& option = OP_Device[static_cast<std::size_t>(d)];
    option = new QRadioButton(deviceCaptions[d], devices);
    option->setObjectName(QString("OP_Device_%1").arg(d));
    deviceColumn->addWidget(option);
    // A change of device toggles two buttons, one off and one on; only the one going on counts.
    connect(option, &QRadioButton::toggled, this, [this, d](bool on) {
      if (on)
        deviceChosen(d);
    });
  }
  deviceColumn->addStretch(1);
  grid->addWidget(devices, 0, 1);

  auto* commands = new QVBoxLayout;
  BT_Preview = button("&Preview", "BT_Preview", this);
  BT_Ok = button("OK", "BT_Ok", this);
  BT_Ok->setDefault(true);
  BT_Cancel = button("&Cancel", "BT_Cancel", this);
  for (QPushButton* b : {BT_Preview, BT_Ok, BT_Cancel})
    commands->addWidget(b);
  commands->addStretch(1);
  grid->addLayout(commands, 1, 1);
  connect(BT_Preview, &QPushButton::clicked, this, &FM_Colors::previewClicked);
  connect(BT_Ok, &QPushButton::clicked, this, &FM_Colors::okClicked);
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_Colors::cancelClicked);

  // The schemes as the settings file holds them, system colours as codes.
  for (int d = 0; d < 3; ++d)
    KespIni::ReadColors(settingsFile(), deviceSection(d), Schemes[static_cast<std::size_t>(d)], true);
  CurrentDevice = Screen;
  // This fires deviceChosen while both lists are still empty, so elementChosen returns at once on
  // index -1.
  OP_Device[Screen]->setChecked(true);
  const ColorScheme& scheme = Schemes[Screen];
  // One entry for each value, so a list index is also the index into Color or Item. The lists are
  // not rebuilt for another device, so its scheme must be at least as long as the screen's.
  for (std::size_t i = 0; i < scheme.Color.size(); ++i)
    CB_Element[Drawing]->addItem(QString::fromStdString(KespInColours::ColourName(static_cast<int>(i))));
  for (std::size_t i = 0; i < scheme.Item.size(); ++i)
    CB_Element[Check]->addItem(QString::fromStdString(DLL_GrKesp::FormatRes(289, {static_cast<int>(i)})));
  // Adding the first entry selected it and showed its sample.

  adjustSize();
  Outils::CenterForm(*this);
  placeOverPanelChooser();
}

void FM_Colors::placeOverPanelChooser()
{
  const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  const QWidget* chooser = Kespin::windows().panelChooser;
  if (!main || !chooser)
    return;
  // Centres the dialog on the chooser's width at the right edge of the main window. With widths
  // 1000, 200 and 300 for window, chooser and dialog, left is 800 - 50 = 750, and both centres lie
  // at 900. Only x changes; y stays as CenterForm set it.
  const int left = main->width() - chooser->width() + (chooser->width() - width()) / 2;
  move(main->mapToGlobal(QPoint(left, 0)).x(), y());
}

std::uint32_t& FM_Colors::selectedValue(int group)
{
  // The reference belongs to the device and entry current at the time of the call; take a new one
  // after either changes.
  ColorScheme& scheme = Schemes[static_cast<std::size_t>(CurrentDevice)];
  std::vector<std::uint32_t>& values = group == Drawing ? scheme.Color : scheme.Item;
  return values[static_cast<std::size_t>(Selected[static_cast<std::size_t>(group)])];
}

void FM_Colors::elementChosen(int group)
{
  const int index = CB_Element[static_cast<std::size_t>(group)]->currentIndex();
  if (index < 0)
    return;
  Selected[static_cast<std::size_t>(group)] = static_cast<std::int16_t>(index);
  const std::uint32_t value = selectedValue(group);
  ColourSample(*SH_Element[static_cast<std::size_t>(group)], value);
  LB_Element[static_cast<std::size_t>(group)]->setVisible(isSystemColour(value));
}

void FM_Colors::deviceChosen(int device)
{
  // Set before the samples are refreshed, since selectedValue reads it. The chosen entries stay
  // the same across devices.
  CurrentDevice = static_cast<std::int16_t>(device);
  elementChosen(Drawing);
  elementChosen(Check);
}

void FM_Colors::changeClicked(int group)
{
  ZqUtilChooseColor(selectedValue(group), this);
  // The list index has not changed, so no signal would refresh the sample. After Cancel this just
  // shows the old value again.
  elementChosen(group);
}

void FM_Colors::systemClicked()
{
  std::uint32_t& value = selectedValue(Drawing);
  FM_SysColor system(this);
  // The row is the system index held in the low bits; an RGB value selects no row.
  system.LI_Sys->setCurrentRow(isSystemColour(value) ? static_cast<int>(value & ~SystemColourBit) : -1);
  Kespin::showModal(system);
  const QString tag = system.tag();
  // A tag other than "Cancel" is read as the system index: "5" is stored as 0x80000005.
  if (tag != "Cancel")
    value = static_cast<std::uint32_t>(Vbrt::val(tag.toStdString())) | SystemColourBit;
  elementChosen(Drawing);
}

void FM_Colors::previewClicked()
{
  Kespin::State& s = Kespin::state();
  // A copy, not a reference, because ReadColors overwrites the shared colours below. They are put
  // back right after the redraw, so a later redraw shows the old ones.
  const ColorScheme kept = s.Colors;
  // The preview goes through a file of its own, so that the colours are
  // resolved as a drawing reads them while the settings file stays as it is.
  const std::string temporary = Outils::GetTempFileName();
  // The section name only has to match between the write and the read, so one serves whichever
  // device is current.
  const std::string section = DLL_GrKesp::GetResString(304);
  KespIni::WriteColors(temporary, section, Schemes[static_cast<std::size_t>(CurrentDevice)]);
  KespIni::ReadColors(temporary, section, s.Colors, false);
  Mkespin::RefreshViews();
  s.Colors = kept;
  Outils::ExKill(temporary);
}

void FM_Colors::okClicked()
{
  for (int d = 0; d < 3; ++d)
    KespIni::WriteColors(settingsFile(), deviceSection(d), Schemes[static_cast<std::size_t>(d)]);
  // Reads the screen's scheme whichever device is chosen, after the write, so that drawing gets
  // resolved colours and not codes.
  KespIni::ReadColors(settingsFile(), deviceSection(Screen), Kespin::state().Colors, false);
  Mkespin::RefreshViews();
  accept();
}

void FM_Colors::cancelClicked()
{
  // There is nothing to undo: the edits live in Schemes, which goes with the dialog.
  reject();
}
