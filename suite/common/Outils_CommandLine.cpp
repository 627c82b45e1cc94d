#include "CommandLineQuotes.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWindow>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
std::string lowered(std::string text)
{
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void blankOut(std::string& line, std::size_t from, std::size_t to)
{
  for (std::size_t i = from; i < to && i < line.size(); ++i)
    line[i] = ' ';
}

void raiseProgramWindow();

// The running instance of a program holds its lock file and listens on a
// local socket beside it; a second start connects there, which brings the
// running instance's window forward, and ends.
struct InstanceLock
{
  int fd = -1;
  pid_t holder = 0; // a child made by fork is another process
  std::string socketPath;
  QPointer<QLocalServer> server;

  void listen()
  {
    QCoreApplication* application = QCoreApplication::instance();
    if (server || socketPath.empty() || !application)
      return;
    auto* local = new QLocalServer(application);
    local->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket left there is that of an instance gone.
    QLocalServer::removeServer(QString::fromStdString(socketPath));
    if (!local->listen(QString::fromStdString(socketPath))) {
      delete local;
      return;
    }
    QObject::connect(local, &QLocalServer::newConnection, local, [local] {
      while (QLocalSocket* peer = local->nextPendingConnection()) {
        peer->disconnectFromServer();
        peer->deleteLater();
        raiseProgramWindow();
      }
    });
    server = local;
  }
};

// The window that bears the program's title (or, failing one, the first
// that begins with it) is brought forward and activated.
void raiseProgramWindow()
{
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return;
  const QString title = QString::fromStdString(SuiteProgram::state().Title);
  QWindow* chosen = nullptr;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isVisible() && window->title() == title) {
      chosen = window;
      break;
    }
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (!chosen && window->isVisible() && !title.isEmpty() && window->title().startsWith(title))
      chosen = window;
  if (!chosen)
    return;
  if (chosen->windowState() & Qt::WindowMinimized)
    chosen->showNormal();
  chosen->raise();
  chosen->requestActivate();
}

// The second start's knock on the running instance's socket: a plain
// connection is the request, so that no application object is needed.
void askToRaise(const std::string& path)
{
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path)
    return;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    // The first instance may close its end at once: a write to a closed
    // socket must fail, not end this program with SIGPIPE.
    const char request[] = "raise\n";
    [[maybe_unused]] const ssize_t written = ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL);
  }
  ::close(fd);
}
} // namespace

bool Outils::ExtractSwitch(std::string& commandLine, const std::string& switchText, bool exactCase)
{
  if (switchText.empty())
    return false;
  const std::size_t at = exactCase ? commandLine.find(switchText) : lowered(commandLine).find(lowered(switchText));
  if (at == std::string::npos)
    return false;
  const std::size_t after = at + switchText.size();
  if (after < commandLine.size() && commandLine[after] != ' ')
    return false;
  blankOut(commandLine, at, after);
  commandLine = Trim(commandLine);
  return true;
}

std::string Outils::SplitCommandLine(const std::string& commandLine, bool& debug, bool& military, std::vector<std::string>& arguments,
                                     bool exactCase)
{
  std::string line = commandLine;
  debug = ExtractSwitch(line, "/d", exactCase);
  military = ExtractSwitch(line, "/mil", exactCase);
  std::vector<std::string> found;
  // Quoted arguments first, in the order they stand.
  for (;;) {
    std::size_t open = line.find('"');
    if (open == std::string::npos)
      open = line.find('\'');
    if (open == std::string::npos)
      break;
    std::size_t close = CommandLineQuotes::closingQuote(line, open);
    if (close == std::string::npos && line[open] == '"')
      close = line.find('\'', open + 1);
    const std::size_t end = close == std::string::npos ? line.size() : close;
    found.push_back(line.substr(open + 1, end - open - 1));
    blankOut(line, open, end + 1);
    line = Trim(line);
  }
  // Then the words.
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(line.find(' ', i), line.size());
    found.push_back(line.substr(i, end - i));
    i = end;
  }
  for (std::size_t k = 0; k < arguments.size(); ++k)
    arguments[k] = k + 1 < found.size() ? found[k + 1] : std::string();
  return found.empty() ? std::string() : found.front();
}

std::string Outils::CommandLineFromArguments(int argc, const char* const* argv)
{
  std::string line;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!line.empty())
      line += ' ';
    line += argument.find(' ') == std::string::npos ? argument : "\"" + argument + "\"";
  }
  return line;
}

std::string Outils::DesktopName()
{
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_ID"})
    if (const char* value = std::getenv(variable); value && *value)
      return value;
  return {};
}

bool Outils::CheckSingleInstance()
{
  static InstanceLock lock;
  SuiteProgram::State& program = SuiteProgram::state();
  if (lock.fd >= 0 && lock.holder == ::getpid()) {
    lock.listen(); // an application made since the lock was taken
    return false;
  }
  std::string name = CleanName(program.Title);
  if (name.empty())
    name = std::filesystem::path(SuiteProgram::ProgramFolder()).filename().string();
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::filesystem::path folder = runtime && *runtime ? runtime : std::filesystem::temp_directory_path().string();
  // One instance per desktop: the same user on another display runs one
  // there too, instead of raising a window nobody sees.
  std::string lockName = "VandrelHull-" + std::to_string(::getuid());
  if (const std::string desktop = DesktopName(); !desktop.empty()) {
    lockName += "-";
    for (const char c : desktop)
      lockName += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  lockName += "-";
  lockName += name;
  const std::string base = (folder / lockName).string();
  const int fd = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0)
    return false; // nothing to lock with: let the program run
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lock.fd = fd; // held until the program ends
    lock.holder = ::getpid();
    lock.socketPath = base + ".raise";
    lock.listen();
    return false;
  }
  const bool other = errno == EWOULDBLOCK;
  ::close(fd);
  if (other) {
    askToRaise(base + ".raise");
    program.Title = "...duplicate instance";
  }
  return other;
}

std::string Outils::FormatVersion()
{
  const SuiteProgram::State& program = SuiteProgram::state();
  std::string text = std::to_string(program.Major);
  text += '.';
  text += std::to_string(program.Minor);
  const int revision = program.Revision;
  static const char letters[] = "abcdefghilmno"; // no "j" or "k"
  if (revision >= 100 && revision <= 1399)
    text += letters[revision / 100 - 1];
  else if (revision >= 2000 && revision <= 2099)
    text += " t" + std::to_string(revision - 2000);
  if (program.Major == 0 || program.DebugMode) {
    text += " (r";
    text += std::to_string(revision);
    text += ')';
  }
  return text;
}

std::string Outils::FormatVersion(float version)
{
  if (version == 0.0f)
    return "Unknown ver.";
  return Vbrt::format(version, "#0.0###");
}

Outils::Failure Outils::Failure::from(const std::exception& error)
{
  Failure failure;
  failure.Description = error.what();
  // The numbers the runtime gave the failures the layers raise.
  if (failure.Description == "Overflow")
    failure.Number = 6;
  else if (failure.Description == "File not found")
    failure.Number = 53;
  failure.Source = SuiteProgram::state().Title;
  return failure;
}

void Outils::ReportError(const std::string& procedureText, const Failure& failure)
{
  if (!SuiteProgram::state().DebugMode)
    return;
  std::string text = "Error ";
  text += std::to_string(failure.Number);
  text += " : \r";
  text += failure.Description;
  text += "\rin ";
  text += procedureText;
  if (failure.Line != 0) {
    text += " line ";
    text += std::to_string(failure.Line);
  }
  text += "\rContinue ?";
  std::string title = failure.Source;
  title += " error";
  if (WinPrompts::message({text, title, WinPrompts::Buttons::YesNo, WinPrompts::Icon::Exclamation}) == WinPrompts::Answer::No)
    SuiteProgram::EndProgram();
}
