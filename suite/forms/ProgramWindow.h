#pragma once
// A window a suite program holds for its whole run (its main window, its
// splash): made by the program's start-up, deleted by its end (End, or a
// test's clean-up), reached from anywhere in the program meanwhile.
//
// The holder never deletes the window at the end of the process. A program
// can be ended by exit() from inside a modal dialog's event loop: the X
// server gone, the toolkit ends the process there. A static that owned the
// window would then delete it among the static destructors, after the
// application's own end, and with it its children, among them the dialog
// that lives on the stack of the command that opened it: a free of a stack
// address and an abort instead of the end the toolkit asked for. So the
// holder keeps a guarded pointer only; an end that skips the program's End
// leaves the window to the process's end.

#include <QPointer>

template <class Window> class ProgramWindow
{
public:
  ProgramWindow() = default;
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;
  // Deletes nothing (see above).
  ~ProgramWindow() = default;

  Window* get() const { return myWindow.data(); }
  explicit operator bool() const { return !myWindow.isNull(); }
  Window& operator*() const { return *myWindow.data(); }
  Window* operator->() const { return myWindow.data(); }

  // A new window, the one held before deleted first.
  Window& make()
  {
    reset();
    auto* window = new Window;
    myWindow = window;
    return *window;
  }
  // The window handed to the caller, who deletes it; nothing held after.
  Window* release()
  {
    Window* window = myWindow.data();
    myWindow.clear();
    return window;
  }
  // The window deleted now; nothing held after.
  void reset() { delete release(); }

private:
  QPointer<Window> myWindow;
};
