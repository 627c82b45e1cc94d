#pragma once
// A numeric box of the arrangement editors. The value is stored when the
// user has entered it (Enter, or the focus leaving the box), not at each
// keystroke: storing a value refreshes the editor, which would rewrite a
// number still being typed, and the box's bounds judge the whole number, not
// its first digit. The box's own rule (ZqInput) refuses a text that is not
// wholly a number within the bounds: nothing is stored, a warning names the
// box, the box shows the stored value again and keeps the focus. Enter after
// an accepted value moves the focus to the next control of the editor.

#include <QObject>
#include <functional>

class QWidget;
class ZqInput;

class BhaNumberEntry : public QObject
{
  Q_OBJECT

public:
  // `store` receives an accepted number.
  BhaNumberEntry(ZqInput& box, QWidget& form, std::function<void(double)> store);

  // The box's bounds, which the entered number must respect (within half
  // of the last shown decimal, the number then held within them).
  void setBounds(double minimum, double maximum);
  void clearBounds();

  // Enters what the user typed since the last entry: true when it was stored
  // or nothing was typed, false when it was refused.
  bool finish();

private:
  ZqInput& myBox;
};
