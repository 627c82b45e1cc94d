#pragma once
// The about form of the suite programs: the title the caller sets with its
// icon, the rules in force, the support contact and, for an experimental
// build (revision 2000 or more), the warning not to use it for official
// calculations. The form's own unit is the centimetre.

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class FM_About : public QDialog
{
  Q_OBJECT

public:
  explicit FM_About(QWidget* parent = nullptr);

  // The caption of LB_Title index 0; index 1, its shadow, follows it.
  void setTitle(const QString& caption);
  void setIcon(const QPixmap& picture);

  static int twipsToPixels(int twips, int dotsPerInch);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void load();
  void placeTitle();
  int cm(double centimetres) const;

  std::array<QLabel*, 2> LB_Title;
  QLabel* LB_RuleEdition;
  QLabel* PIC_Icon;
  QLabel* IM_Zq;
  QLabel* IM_Pelk;
  QLabel* LB_Contact;
  QLineEdit* Text1;
  QLabel* LB_Warning1;
  QLabel* LB_Warning2;
  QPushButton* BT_Ok;
};
