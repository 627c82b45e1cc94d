#pragma once
// The page window of the section programs: its callers draw report pages and
// previews on its pictures, and wait until one of its buttons is pressed;
// the form's tag then holds that button's index. The form neither prints
// nor closes itself.

#include <QStringList>
#include <QWidget>
#include <vector>

class PictureBoxControl;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class FM_PrintScreen : public QWidget
{
  Q_OBJECT

public:
  // One button of BT_Print for each caption, indexed from 0.
  explicit FM_PrintScreen(const QStringList& buttonCaptions, QWidget* parent = nullptr);

  PictureBoxControl& PIC_Print() const { return *myPrint; }
  PictureBoxControl& PIC_Store() const { return *myStore; }
  PictureBoxControl& Picture2() const { return *myPicture2; }
  QPushButton& BT_Print(int index) const;
  int buttonCount() const { return static_cast<int>(myButtons.size()); }

  // Sized to show the whole page picture and the buttons, within the
  // screen's free area (the page then scrolls, the buttons stay in sight),
  // and centred there.
  void FitToPage();

  // The index of the last button pressed, as text; empty before any.
  const QString& tag() const { return myTag; }
  void setTag(const QString& tag) { myTag = tag; }

private:
  void buttonClicked(int index);

  QScrollArea* myPage;
  QHBoxLayout* myButtonRow;
  PictureBoxControl* myPrint;
  PictureBoxControl* myStore;
  PictureBoxControl* myPicture2;
  std::vector<QPushButton*> myButtons;
  QString myTag;
};
