#pragma once
// The preferences dialog of the suite programs that draw sections: the
// working folder, the editing preferences and the screen and printer
// drawing sizes. OK writes them all to the settings file and gives the
// screen sizes to the program's screen drawing options; Cancel changes
// nothing. The program hands over its records and what it does to rescale
// and redraw its section view.

#include "DrawingRecords.h"
#include "SettingsRecords.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ZqInput;

struct PreferencesHost
{
  ConfigSettings* config = nullptr;
  ViewOptions* screenView = nullptr;
  std::string settingsFile;
  std::function<void()> rescaleSectionPicture; // fit the section picture to the section, scroll bars
  std::function<void()> refreshViews;          // redraw every view
};

class FM_Pref : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Pref(const PreferencesHost& host, QWidget* parent = nullptr);

  // The size controls from, and into, record `device` (0 screen, 1
  // printer); another device is a range error (std::out_of_range).
  void ShowSizes(int device);
  void GetSizes(int device);
  const DisplaySizes& sizes(int device) const;

private:
  void load();
  void deviceClicked(int index);
  void previewClicked();
  void okClicked();
  int shownDevice() const;

  PreferencesHost myHost;
  std::array<DisplaySizes, 2> mySizes;
  std::array<std::string, 2> mySizeSections;

  QLineEdit* TX_Path;
  ZqInput* TX_Radius;
  ZqInput* TX_Mouse;
  ZqInput* TX_Zoom;
  QCheckBox* OP_Bak;
  std::array<QRadioButton*, 2> OP_Device;
  QComboBox* CB_Font;
  ZqInput* TX_Panel;
  ZqInput* TX_Node;
  ZqInput* TX_Axis;
  ZqInput* TX_Stiff;
  ZqInput* TX_Margin;
  ZqInput* TX_Factor;
  QPushButton* BT_Preview;
  QPushButton* BT_Ok;
  QPushButton* BT_cancel;
};
