#include "SuiteStart.h"

#include "SuiteProgram.h"
#include "QtPrompts.h"
#include "WinPrompts.h"

#include <QApplication>
#include <QEvent>
#include <clocale>
#include <memory>
#include <utility>

namespace {
struct RunState
{
  bool ended = false;
  int status = 0;
  bool looping = false;
  std::unique_ptr<QtPrompts> prompts;
};

RunState& run()
{
  static RunState state;
  return state;
}
} // namespace

void SuiteStart::Begin(const Identity& identity, std::function<QWidget*()> boxOwner)
{
  std::setlocale(LC_NUMERIC, "C");
  RunState& r = run();
  r.ended = false;
  r.status = 0;
  // A handler already in place answers for the program (a test's script);
  // otherwise the boxes are real windows over the main window.
  if (!WinPrompts::installed()) {
    // A box of a control that does not know the program (a numeric box's
    // refusal) carries no title: it takes the program's.
    r.prompts = std::make_unique<QtPrompts>(std::move(boxOwner), [] { return SuiteProgram::state().Title; });
    WinPrompts::setHandler(r.prompts.get());
  }
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = identity.Title;
  program.Major = identity.Major;
  program.Minor = identity.Minor;
  program.Revision = identity.Revision;
  const int checkStatus = identity.CheckEndStatus;
  SuiteProgram::SetEndHandler([checkStatus] { RequestEnd(checkStatus); });
}

void SuiteStart::RequestEnd(int status)
{
  RunState& r = run();
  r.ended = true;
  r.status = status;
  // Quitting outside the loop would leave Qt's "quit now" set, and the next
  // modal dialog would close before it opened.
  if (r.looping)
    QApplication::exit(status);
}

bool SuiteStart::Ended()
{
  return run().ended;
}

int SuiteStart::EndStatus()
{
  return run().status;
}

int SuiteStart::Exec()
{
  RunState& r = run();
  if (r.ended)
    return r.status;
  r.looping = true;
  const int status = QApplication::exec();
  r.looping = false;
  // The quit the toolkit posts as the last window closes may still wait in
  // the queue: run by a later loop it would set Qt's "quit now", and every
  // modal dialog after it would close before it opened.
  QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
  return r.ended ? r.status : status;
}

void SuiteStart::Finish()
{
  RunState& r = run();
  if (r.prompts && WinPrompts::handler() == r.prompts.get())
    WinPrompts::setHandler(nullptr);
  r.prompts.reset();
  SuiteProgram::SetEndHandler({});
  r.ended = false;
  r.status = 0;
}
