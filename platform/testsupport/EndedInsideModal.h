#pragma once
// A program ended as when its display goes away while a modal dialog is
// open: the toolkit calls exit() from inside the dialog's event loop, and the
// process ends through the static destructors with the dialog still on the
// stack of the command that opened it. Run inside a death test: the process
// ends with status 1 when nothing of the program is deleted on the way out.
// A static that owned the main window would delete it, and with it the
// dialog: the status then says which (a dialog freed from the stack is heap
// corruption, an abort at best).

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

namespace EndedInsideModal {
inline constexpr int Ended = 1;
inline constexpr int NoDialog = 4;
inline constexpr int DialogDeleted = 5;
inline constexpr int WindowDeleted = 6;
inline constexpr int DialogReturned = 7;

// `open` opens a modal dialog through the program's own command (a click,
// a key) with the real modal loop; `window` is the program's main window.
inline void EndWhileOpen(QWidget& window, const std::function<void()>& open)
{
  QObject::connect(&window, &QObject::destroyed, [] { std::_Exit(WindowDeleted); });
  // The command may let events run before its dialog opens: look again
  // until the dialog is there, for two seconds at most.
  auto* watch = new QTimer;
  auto* waited = new int(0);
  QObject::connect(watch, &QTimer::timeout, [waited] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) {
      if (++*waited > 200)
        std::_Exit(NoDialog);
      return;
    }
    QObject::connect(dialog, &QObject::destroyed, [] { std::_Exit(DialogDeleted); });
    std::exit(Ended);
  });
  watch->start(10);
  open();
  std::_Exit(DialogReturned);
}
} // namespace EndedInsideModal
