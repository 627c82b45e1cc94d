#pragma once
// FM_Colors ("Colors"): the drawing colours of the three output devices
// (screen, colour printer, black-and-white printer), each scheme 28 drawing
// colours and 16 check colours. A colour is an RGB value or a Windows system
// colour code (the high bit set, the system index in the low bits), kept as
// a code in the settings file. The dialog previews a scheme on the section
// view without touching the settings file; OK writes the three schemes
// there and redraws with the screen's; Cancel changes nothing.

#include "SettingsRecords.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class FM_Colors : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Colors(QWidget* parent = nullptr);

  // The devices, by index of OP_Device and of the schemes.
  enum Device { Screen = 0, ColorPrinter = 1, BlackWhitePrinter = 2 };
  // The two element groups: drawing colours, check colours.
  enum Group { Drawing = 0, Check = 1 };

  // The value a group's selected entry holds on the current device.
  std::uint32_t& selectedValue(int group);

  std::array<ColorScheme, 3> Schemes;
  std::int16_t CurrentDevice = Screen;
  std::array<std::int16_t, 2> Selected{};

  std::array<QComboBox*, 2> CB_Element{};
  std::array<QFrame*, 2> SH_Element{};
  std::array<QLabel*, 2> LB_Element{};
  std::array<QPushButton*, 1> BT_System{};
  std::array<QPushButton*, 2> BT_Change{};
  std::array<QRadioButton*, 3> OP_Device{};
  QPushButton* BT_Preview;
  QPushButton* BT_Ok;
  QPushButton* BT_Cancel;

public slots:
  // An entry chosen in group g: its value shown in the sample, "System
  // color" shown for a system colour code.
  void elementChosen(int group);
  void deviceChosen(int device);
  // The colour dialog edits the selected value of group g.
  void changeClicked(int group);
  // The system colour dialog chooses the selected drawing colour.
  void systemClicked();
  // The current device's scheme drawn on the section view once.
  void previewClicked();
  void okClicked();
  void cancelClicked();

private:
  void placeOverPanelChooser();
};

// The frame's background becomes the 32-bit colour (red in the low byte),
// a system colour code shown as the system colour it stands for.
void ColourSample(QFrame& sample, std::uint32_t colour);

// The colour dialog on one 32-bit colour (red in the low byte), shown
// modally: OK puts the chosen colour in place; Cancel leaves it as it was.
// True when a colour was chosen.
bool ZqUtilChooseColor(std::uint32_t& colour, QWidget* parent = nullptr);

// The main window's colour command: FM_Colors shown modally.
void ShowColorsDialog(QWidget* parent);
