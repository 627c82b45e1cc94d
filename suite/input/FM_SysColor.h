#pragma once
// FM_SysColor ("System Colors"): one of the 25 Windows system colours
// chosen from a list, its present colour shown in a sample. Its answer is
// its Tag: the chosen index as text, or "Cancel".

#include <QDialog>

class QFrame;
class QListWidget;
class QPushButton;

class FM_SysColor : public QDialog
{
  Q_OBJECT

public:
  explicit FM_SysColor(QWidget* parent = nullptr);

  // The number of system colours the list offers.
  static constexpr int Count = 25;

  // "Cancel", or the chosen index ("#0").
  QString tag() const;

  QListWidget* LI_Sys;
  QFrame* SH_Col;
  QPushButton* BT_Ok;
  QPushButton* BT_Cancel;

public slots:
  // The sample shows the system colour of the selected entry.
  void listClicked();
  // OK with an entry selected answers its index; OK with none answers
  // "Cancel", as nothing was chosen.
  void okClicked();
  void cancelClicked();
};
