#pragma once
// The database item chooser: the items of one kind of the current database
// (sections, bulkhead arrangements or torsion models, fixed for each
// program), with a preview of the highlighted section. It hides itself and
// leaves the chosen item number as its tag, or "Cancel".

#include "BsdRecord.h"

#include <QDialog>
#include <string>

class PictureBoxControl;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class FM_SelSec : public QDialog
{
  Q_OBJECT

public:
  // `kind`: 0 sections, 1 bulkhead arrangements, 2 torsion models.
  FM_SelSec(const std::string& databasePath, int kind, QWidget* parent = nullptr);

  QString tag() const { return myTag; }
  // The preview of the highlighted item, as a click on it draws it.
  void ItemClicked();

  QListWidget* LI_Sections;
  QLabel* LB_Sections;
  QCheckBox* OP_Preview;
  PictureBoxControl* PIC_Section;
  QLabel* LB_X;
  QPushButton* BT_Ok;
  QPushButton* BT_Cancel;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void okClicked();
  void close(const QString& tag);
  void drawPreview();

  std::string myPath;
  int myKind;
  BsdRecord myBsd;
  QString myTag = QStringLiteral("Cancel");
};
