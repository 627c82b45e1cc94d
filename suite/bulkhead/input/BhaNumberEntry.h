#pragma once
// A numeric box of the arrangement editors. The value is taken when the
// user has finished entering it (Enter, or the focus leaving the box after
// an edit), not at each keystroke: storing a value refreshes the editor,
// which would rewrite a number still being typed, and the box's bounds
// judge the whole number, not its first digit. A text that is not wholly a
// number, or a number beyond the bounds, is refused: nothing is stored, the
// box shows the stored value again and keeps the focus.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class ZqInput;

class BhaNumberEntry : public QObject
{
  Q_OBJECT

public:
  // `store` receives an accepted number; `restore` puts the stored value
  // back into the box.
  BhaNumberEntry(ZqInput& box, QWidget& form, std::function<void(double)> store, std::function<void()> restore);

  // The box's bounds, which the entered number must respect (within half
  // of the last shown decimal, the number then held within them).
  void setBounds(double minimum, double maximum);
  void clearBounds();

  // Takes what the user typed since the last entry: true when it was stored
  // or nothing was typed, false when it was refused.
  bool finish();

  // The number a text reads as wholly, blanks around it allowed; nothing
  // for an empty text, a word, "12abc", or a value that is not finite.
  static std::optional<double> ReadNumber(const QString& text);

private:
  ZqInput& myBox;
  QWidget& myForm;
  std::function<void(double)> myStore;
  std::function<void()> myRestore;
  std::optional<double> myMinimum, myMaximum;
};
