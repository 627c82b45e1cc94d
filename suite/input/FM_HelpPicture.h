#pragma once
// FM_HelpPicture: a modal picture chooser. It browses a numbered series of
// explanatory pictures (the fatigue connection types, or the wheel
// configurations), shows under each the stress concentration factors or the
// configuration's name, and hands the chosen number back: after the dialog
// Tag() is "Cancel" when nothing was chosen, else PCurPic() holds the
// choice.

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QFrame;
class PictureBox;

class FM_HelpPicture : public QDialog
{
  Q_OBJECT

public:
  // The series shown.
  enum HelpType { ConnectionTypes = 0, WheelConfigurations = 1 };

  explicit FM_HelpPicture(QWidget* parent = nullptr);

  std::int16_t PCurPic() const { return myCurrent; }
  void setPCurPic(std::int16_t number) { myCurrent = number; }
  // The series and its bounds: connection types 1 to 13 (1 to 21 for the
  // common structural rules of bulk carriers), wheel configurations 0 to 2;
  // any other type keeps the bounds.
  void setPHelpType(std::int32_t type);
  std::int32_t helpType() const { return myHelpType; }
  // The watertight connection's factors are shown (connection types of the
  // 21 series).
  bool isWatertight() const { return myWatertight; }
  void setIsWatertight(bool watertight) { myWatertight = watertight; }

  // The current picture, its ordinal in the series, the browse buttons and
  // the text under it.
  void UpdateControls();
  // The text under the current picture.
  QString CoefficientText() const;
  // "Cancel" after Cancel, empty after Ok.
  QString Tag() const { return myTag; }

  PictureBox* PIC_Vrim = nullptr;
  QLabel* LB_Vrim = nullptr;
  std::array<QPushButton*, 2> BT_Vrim{};
  QLabel* LB_K = nullptr;
  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_cancel = nullptr;

public slots:
  // Previous (0) or next (1) picture.
  void browse(int index);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  std::int16_t myCurrent = 0;
  std::int16_t myLowest = 0;
  std::int16_t myHighest = 0;
  std::int32_t myHelpType = -1;
  bool myWatertight = false;
  // Set from the load until the caller's first UpdateControls, and while
  // it runs: a resize meanwhile draws nothing.
  bool myUpdating = true;
  QString myTag;
};
