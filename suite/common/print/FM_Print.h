#pragma once
// The print dialog of every text report of the suite programs: the report's
// chapters, the printer (the installed ones and "PDF file"), the fonts, the
// margins, the start page and the user identification. The caller adds the
// chapters, shows the dialog and reads its tag once it has hidden itself:
// "Ok" (print on the printer), "Preview" or "Cancel". Ok and Preview write
// the controls into the caller's print settings; Cancel leaves them as they
// were.

#include "SettingsRecords.h"

#include <QDialog>
#include <array>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class ZqInput;

class FM_Print : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Print(PrintSettings& settings, QWidget* parent = nullptr);

  // A chapter of the report, its number the item's data.
  void AddChapter(const QString& name, int chapter);
  void PreviewEnabled(bool enabled);
  const QString& tag() const { return myTag; }

  // The record shown in the controls, and the controls read back into it.
  void FillControls(const PrintSettings& settings);
  void GetControls(PrintSettings& settings) const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void load();
  void selectAll(bool selected);
  void okClicked();
  void previewClicked();
  void close(const QString& tag, const PrintSettings& chosen);
  bool marginsAccepted(const PrintSettings& chosen);
  bool goOn(std::string warning);
  QWidget* pageTab();
  QWidget* userTab();

  PrintSettings& mySettings;
  QString myTag;
  QListWidget* LI_Print;
  std::array<QPushButton*, 2> BT_All;
  QTabWidget* SSTab1;
  QComboBox* CB_Printer;
  QComboBox* CB_Font;
  ZqInput* TX_FontSize;
  QComboBox* CB_Symbol;
  ZqInput* TX_StartPage;
  std::array<ZqInput*, 3> TX_Margin;
  QGroupBox* FR_Margins;
  QLabel* PIC_FootBot;
  std::array<QLineEdit*, 2> TX_User;
  QPushButton* BT_Ok;
  QPushButton* BT_Preview;
  QPushButton* BT_Cancel;
};
