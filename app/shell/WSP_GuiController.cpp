/*
 * Stores an automatic-open request from the command line in the program state and catches
 * exceptions that escape event handling. notify wraps Qt's dispatch and passes a failure to
 * reportCurrentException, which sorts it by type, logs it and shows a box for the two text kinds.
 */
#include "WSP_GuiController.h"

#include "AsyncException.h"
#include "GuiTextException.h"
#include "ML_Tracklog.h"
#include "TextException.h"
#include "WSP_QtPrompts.h"
#include "__mlException.h"

#include <QDebug>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

WSP_GuiController::WSP_GuiController(int& argc, char** argv) : QApplication(argc, argv)
{
  // QApplication has been constructed by now and has removed the options it recognises from argc
  // and argv, so the count tested is that of the remaining arguments.
  WSP_Program::state().autoOpen = readCommandLine(argc, argv);
}

WSP_Program::AutoOpenRequest WSP_GuiController::readCommandLine(int argc, const char* const* argv)
{
  WSP_Program::AutoOpenRequest request;
  if (argc != 4 || argv == nullptr || argv[1] == nullptr || argv[2] == nullptr || argv[3] == nullptr)
    return request;
  if (QString::fromLocal8Bit(argv[1]).compare("/KVB", Qt::CaseInsensitive) != 0)
    return request;
  request.fileName = std::string(argv[2]).substr(0, 1023);
  // The id as "%lu" reads it: blanks, an optional sign, digits; the rest is
  // left. Only a number read sets the request.
  const std::string idText = std::string(argv[3]).substr(0, 31);
  // strtoul stops at the first character that does not fit: "12abc" gives 12. If nothing could be
  // converted, end stays equal to begin, which tells a missing number from a real 0.
  const char* begin = idText.c_str();
  char* end = nullptr;
  errno = 0;
  const unsigned long id = std::strtoul(begin, &end, 10);
  if (end == begin)
    return request;
  request.sectionId = static_cast<std::uint32_t>(id);
  request.flag = true;
  return request;
}

bool WSP_GuiController::notify(QObject* receiver, QEvent* event)
{
  if (receiver == nullptr)
    return false;
  // Qt's event loop is not made for exceptions passing through it, so they have to stop here.
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportCurrentException(receiver);
    return true;
  }
}

namespace {
void restoreCursor()
{
  if (QApplication::overrideCursor() != nullptr)
    QApplication::restoreOverrideCursor();
}

// The log entry is made before the box is shown.
void showCritical(const char* title, const QString& text)
{
  ML_Tracklog::GetInstance()->AppendError((QString(title) + ": " + text).toUtf8().constData(), false);
  WSP_QtPrompts::showOk(title, text, WinPrompts::Icon::Critical);
}

void dumpTreeOf(QObject* receiver)
{
  if (receiver != nullptr)
    receiver->dumpObjectTree();
}

// Tests the stored exception against one logger type by rethrowing it. A mismatch is caught here
// and gives false, so the caller can try the next tag.
template <class Tag> bool postLoggerMessage(const std::exception_ptr& failure)
{
  try {
    std::rethrow_exception(failure);
  } catch (const ML::__mlException<Tag>& message) {
    message.log();
    return true;
  } catch (...) {
    return false;
  }
}
} // namespace

void WSP_GuiController::reportCurrentException(QObject* receiver)
{
  // Done before any box opens, so that the user does not meet it with a busy cursor.
  restoreCursor();
  // The pointer keeps the exception alive and lets it be thrown repeatedly: once for the handlers
  // below, then once per logger type tried.
  const std::exception_ptr failure = std::current_exception();
  // Handlers are tried from top to bottom, so the general std::exception one must stay below the
  // specific ones.
  try {
    std::rethrow_exception(failure);
  } catch (const GuiTextException& error) {
    showCritical("GUI Exception", error.qtext());
    dumpTreeOf(receiver);
  } catch (const TextException& error) {
    showCritical("DML Exception", QString::fromUtf8(error.what()));
  } catch (const AsyncException& fault) {
    ML_Tracklog::GetInstance()->AppendError((std::string("Processor fault in a command: ") + fault.what()).c_str(), false);
  } catch (const std::exception& error) {
    ML_Tracklog::GetInstance()->AppendError((std::string("Unexpected failure in a command: ") + error.what()).c_str(), false);
  } catch (...) {
    // The chain ends at the first matching type, so a message is logged once.
    if (postLoggerMessage<ML::__mlHint>(failure) || postLoggerMessage<ML::__mlInfo>(failure) ||
        postLoggerMessage<ML::__mlWarning>(failure) || postLoggerMessage<ML::__mlError>(failure) ||
        postLoggerMessage<ML::__mlFatal>(failure))
      return;
    ML_Tracklog::GetInstance()->AppendError("Unexpected failure in a command of unknown kind", false);
  }
}
