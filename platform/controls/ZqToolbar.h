#pragma once
// The indexed toolbar of the suite's forms: buttons addressed by index from
// 0, each enabled or not and, for a two-state button, pressed or not. A
// click is told whether the user clicked or code pressed the button.

#include <QToolBar>
#include <vector>

class QToolButton;

class ZqToolbar : public QToolBar
{
  Q_OBJECT

public:
  explicit ZqToolbar(QWidget* parent = nullptr);

  // Adds a button at the end and returns its index.
  int addButton(const QString& text, bool twoState = true);

  // Number of buttons.
  int Btns() const;
  // An index outside 0 .. Btns() - 1 throws std::out_of_range.
  bool BtnEnabled(int index) const;
  void setBtnEnabled(int index, bool enabled);
  // Pressed, for a two-state button; a one-state button is never pressed.
  bool BtnValue(int index) const;
  // Pressing a button by code raises its click as the user's click does;
  // a button already in that state raises nothing.
  void setBtnValue(int index, bool pressed);
  // The button's caption and tooltip.
  QString BtnCaption(int index) const;
  void setBtnCaption(int index, const QString& caption);
  QString BtnToolTip(int index) const;
  void setBtnToolTip(int index, const QString& tip);
  // The two-state buttons as one group: pressing one releases the others,
  // and a click on the pressed one leaves it pressed and tells nothing.
  // Code may still release every button.
  void setExclusive(bool exclusive);

signals:
  void buttonClicked(int index);

private:
  void releaseOthers(int index);
  bool myExclusive = false;
  QToolButton& button(int index) const;

  std::vector<QToolButton*> myButtons;
};
