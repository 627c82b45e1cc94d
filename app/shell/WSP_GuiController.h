#pragma once
// The application object of the rules application: it reads the command line
// with which the shell program starts it for one section, and it stands
// around the handling of every event, so that a failing command shows what
// went wrong and leaves the program running.
//
// A failure that escapes an event handler is caught here, whatever it is:
//   - a text exception of the model or the rules (TextException):
//     a critical box "DML Exception" with its text;
//   - a Qt string of the windows: a critical box "GUI Exception" with the
//     text, and the receiver's object tree on the debug output;
//   - a message of the logger: posted with its own severity;
//   - a floating-point trap or another processor fault: an error naming it;
//   - any other exception: an error saying so.
// Every one of them is also posted to the message window, and the override
// cursor a failed command set is taken off (one level). The event then
// counts as handled.
#include "WSP_Program.h"

#include <QApplication>

class WSP_GuiController : public QApplication
{
  Q_OBJECT
public:
  // Builds the QApplication, then records an automatic open when the command
  // line asks for one (see readCommandLine).
  WSP_GuiController(int& argc, char** argv);
  ~WSP_GuiController() override = default;

  bool notify(QObject* receiver, QEvent* event) override;

  // The command line "/KVB <section input file> <section id>" (the switch in
  // any case, the id an unsigned decimal number) asks to open that section.
  // Any other count of arguments or first argument asks nothing. The file
  // name (at most 1023 characters kept) is stored even when the id (at most
  // 31 characters read) is no number; only a number sets the flag.
  static WSP_Program::AutoOpenRequest readCommandLine(int argc, const char* const* argv);

  // What notify does with a failure being handled: shows and posts it, as
  // described above. Called inside a catch block.
  static void reportCurrentException(QObject* receiver);
};
