#include "ActMan_History.h"

#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "SM.h"
#include "SM_Tech_Object.h"
#include "SafeFile.h"

#include <QDate>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTime>
#include <limits>
#include <vector>

namespace {
using Error = ML::__mlException<ML::__mlError>;

// The namespace of script files; readers ignore it.
const char* const theHistoryNamespace = "https://www.vandrelhull.org/History";

void warn(const std::string& text)
{
  ML_Tracklog::GetInstance()->AppendWarning(text.c_str(), false);
}
void inform(const std::string& text)
{
  ML_Tracklog::GetInstance()->AppendInfo(text.c_str(), false);
}

QString utf8ToQt(const std::string& text)
{
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}
std::string qtToUtf8(const QString& text)
{
  return text.toUtf8().toStdString();
}
// A file name as the file system spells it.
QString fileNameToQt(const std::string& fileName)
{
  return QFile::decodeName(QByteArray::fromStdString(fileName));
}

// Clears the navigating (replaying) flag however the start of a page (a
// script) ends: a slot that throws must not leave every later push keeping a
// stale forward stack.
class Navigating
{
public:
  explicit Navigating(bool& flag) : myFlag(flag) { myFlag = true; }
  ~Navigating() { myFlag = false; }
  Navigating(const Navigating&) = delete;
  Navigating& operator=(const Navigating&) = delete;

private:
  bool& myFlag;
};

// --- Versions ----------------------------------------------------------------

// One dot-separated part of a version: its leading decimal number (leading
// zeros dropped, so any length compares) and the text after it.
struct VersionPart
{
  std::string number;
  std::string rest;
};

VersionPart versionPart(const std::string& part)
{
  std::size_t digits = 0;
  while (digits < part.size() && part[digits] >= '0' && part[digits] <= '9')
    ++digits;
  std::string number = part.substr(0, digits);
  number.erase(0, std::min(number.find_first_not_of('0'), number.size()));
  return {number, part.substr(digits)};
}

std::vector<std::string> splitVersion(const std::string& version)
{
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t dot = version.find('.'); dot != std::string::npos; dot = version.find('.', start)) {
    parts.push_back(version.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(version.substr(start));
  return parts;
}

// True when version a is newer than version b, comparing part by part as
// numbers ("1.10.0" is newer than "1.8.0", "1.8" equals "1.8.0"); text after
// a part's number decides between equal numbers.
bool isNewer(const std::string& a, const std::string& b)
{
  const std::vector<std::string> pa = splitVersion(a), pb = splitVersion(b);
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    const VersionPart x = versionPart(i < pa.size() ? pa[i] : "0");
    const VersionPart y = versionPart(i < pb.size() ? pb[i] : "0");
    if (x.number.size() != y.number.size())
      return x.number.size() > y.number.size();
    if (x.number != y.number)
      return x.number > y.number;
    if (x.rest != y.rest)
      return x.rest > y.rest;
  }
  return false;
}

// --- Reading a script ----------------------------------------------------------

// A script failure with the file, and the line where there is one.
[[noreturn]] void fail(const std::string& text, const std::string& fileName, int line)
{
  Error error;
  error << text << " (file '" << fileName << "'";
  if (line > 0)
    error << ", line " << line;
  error << ")";
  throw error;
}

// The 1-based line of a character position of the text.
int lineAt(const QString& text, int position)
{
  return 1 + static_cast<int>(text.leftRef(position).count(QLatin1Char('\n')));
}

// The text of a script file. A declared encoding is honoured; without one a
// script is UTF-8, as this program writes it, unless its bytes are no UTF-8:
// then it is one of the original program's, which wrote Latin-1.
QString decodeScript(const QByteArray& bytes, const std::string& fileName)
{
  static const QRegularExpression declaration(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._-]+)["'])");
  const QRegularExpressionMatch declared = declaration.match(QString::fromLatin1(bytes.left(256)));
  if (declared.hasMatch()) {
    QTextCodec* codec = QTextCodec::codecForName(declared.captured(1).toLatin1());
    if (codec == nullptr)
      fail("Cannot complete reading history: unknown encoding '" + declared.captured(1).toStdString() + "'", fileName, 1);
    return codec->toUnicode(bytes);
  }
  QTextCodec::ConverterState state;
  const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
  return state.invalidChars == 0 ? text : QString::fromLatin1(bytes);
}

// The one element of that tag holding a text, checked as the script reader
// requires; returns its text.
std::string uniqueText(const QDomDocument& document, const char* tag, const std::string& notFound, const std::string& isNull,
                       const std::string& fileName)
{
  const QDomNodeList found = document.elementsByTagName(tag);
  if (found.count() != 1)
    fail(notFound, fileName, found.count() > 1 ? found.at(1).lineNumber() : document.documentElement().lineNumber());
  const QDomNode text = found.at(0).firstChild();
  if (!text.isText())
    fail(isNull, fileName, found.at(0).lineNumber());
  return qtToUtf8(text.toText().data());
}
} // namespace

// --- Stacks and navigation -------------------------------------------------------

void ActMan_History::push(const ActMan_Action& action)
{
  if (myBackStack.size() >= smy_uMaxDepth) {
    myBackStack.popOldest();
    ++myDropped;
  }
  myBackStack.push(action);
  if (!myNavigating)
    myFwdStack.clear();
}

ActMan_Action ActMan_History::top() const
{
  return myBackStack.top();
}

void ActMan_History::startNavigated(ActMan_Action page)
{
  Navigating navigating(myNavigating);
  page.__setType(ActMan_Action::FollowUp);
  ActMan_Manager::self()->actionStart(page);
}

void ActMan_History::back()
{
  if (myBackStack.size() <= 1) {
    warn("Cannot load previous page: history is empty");
    return;
  }
  myFwdStack.push(myBackStack.top());
  myBackStack.pop();
  const ActMan_Action page = myBackStack.top();
  myBackStack.pop();
  startNavigated(page);
}

void ActMan_History::fwd()
{
  if (myFwdStack.empty() || myBackStack.empty()) {
    warn("Cannot load next page: history is empty");
    return;
  }
  startNavigated(myFwdStack.top());
  myFwdStack.pop();
}

SM_Tech_Object* ActMan_History::nextObject(int offset) const
{
  if (myBackStack.empty())
    return nullptr;
  try {
    const std::string path = myBackStack.top().path();
    const SM_Tech_Object* current = ActMan_Uri::techObject(path, 0);
    const long long id = static_cast<long long>(current->Id()) + offset;
    if (id < 0 || id > std::numeric_limits<SM_Id>::max())
      return nullptr;
    SM_Tech_Object* next = SM::genericFindObject(("class " + ActMan_Uri::techType(path, 0)).c_str(), static_cast<SM_Id>(id));
    return next && next->isValid() ? next : nullptr;
  } catch (const Error&) {
    return nullptr; // the top names no model object
  }
}

bool ActMan_History::canGoNext(int offset) const
{
  return nextObject(offset) != nullptr;
}

void ActMan_History::next(int offset)
{
  const SM_Tech_Object* object = nextObject(offset);
  if (!object) {
    warn("Cannot select item next to selected one: either there is no item currently selected, or there is no item next to it");
    return;
  }
  const ActMan_Action& current = myBackStack.top();
  ActMan_Manager* manager = ActMan_Manager::self();
  const ActMan_Action selection(current.schemeId(), *manager->qObject(), ActMan_Uri::toPath(*object), current.query(), current.fragment(),
                                ActMan_Action::FollowUp);
  manager->actionStart(selection);
}

void ActMan_History::prev()
{
  next(-1);
}

void ActMan_History::home()
{
  myBackStack.clear();
  myFwdStack.clear();
  myDropped = 0;
}

void ActMan_History::pop()
{
  if (myBackStack.empty()) {
    warn("Cannot pop last page: history is empty");
    return;
  }
  myBackStack.pop();
}

void ActMan_History::chop()
{
  if (!myBackStack.empty())
    myBackStack.popOldest();
}

void ActMan_History::clearHistory()
{
  myBackStack.clear();
  myDropped = 0;
}

void ActMan_History::clearFwdHistory()
{
  myFwdStack.clear();
}

bool ActMan_History::canGoBack() const
{
  return myBackStack.size() > 1;
}
bool ActMan_History::canGoFwd() const
{
  return !myFwdStack.empty() && !myBackStack.empty();
}
bool ActMan_History::canGoPrev() const
{
  return canGoNext(-1);
}

// --- Commands ---------------------------------------------------------------------

int ActMan_History::commandId(const std::string& word)
{
  for (int id = 0; id < smy_commandCount; ++id)
    if (word == smy_commands[id])
      return id;
  throw Error() << "Cannot find Command Id for '" << word << "'";
}

bool ActMan_History::execCmd(const ActMan_Action& action)
{
  if (action.scheme() != ActMan_Uri::smy_schemes[ActMan_Uri::scheme_history])
    return false;
  switch (commandId(action.path())) {
  case cmd_Back:
    back();
    return true;
  case cmd_Fwd:
    fwd();
    return true;
  case cmd_Next:
    next(1);
    return true;
  case cmd_Prev:
    next(-1);
    return true;
  case cmd_Home:
    home();
    return true;
  case cmd_Pop:
    pop();
    return true;
  case cmd_Chop:
    chop();
    return true;
  case cmd_ClearHistory:
    clearHistory();
    return true;
  case cmd_ClearFwdHistory:
    clearFwdHistory();
    return true;
  default: // Push is not carried out
    return false;
  }
}

namespace {
ActMan_Action historyAction(const QObject& sender, ActMan_History::command_e command)
{
  return ActMan_Action(ActMan_Uri::scheme_history, sender, ActMan_History::smy_commands[command], "", "", ActMan_Action::Statement);
}
} // namespace

ActMan_Action ActMan_History::action_back(const QObject& sender)
{
  return historyAction(sender, cmd_Back);
}
ActMan_Action ActMan_History::action_fwd(const QObject& sender)
{
  return historyAction(sender, cmd_Fwd);
}
ActMan_Action ActMan_History::action_next(const QObject& sender)
{
  return historyAction(sender, cmd_Next);
}
ActMan_Action ActMan_History::action_prev(const QObject& sender)
{
  return historyAction(sender, cmd_Prev);
}
ActMan_Action ActMan_History::action_home(const QObject& sender)
{
  return historyAction(sender, cmd_Home);
}
ActMan_Action ActMan_History::action_push(const QObject& sender)
{
  return historyAction(sender, cmd_Push);
}
ActMan_Action ActMan_History::action_pop(const QObject& sender)
{
  return historyAction(sender, cmd_Pop);
}
ActMan_Action ActMan_History::action_chop(const QObject& sender)
{
  return historyAction(sender, cmd_Chop);
}
ActMan_Action ActMan_History::action_clearHistory(const QObject& sender)
{
  return historyAction(sender, cmd_ClearHistory);
}
ActMan_Action ActMan_History::action_clearFwdHistory(const QObject& sender)
{
  return historyAction(sender, cmd_ClearFwdHistory);
}

// --- Script files ------------------------------------------------------------------

void ActMan_History::dumpXml_general(QDomDocument& document, QDomElement& element, const std::string& appName,
                                     const std::string& appVersion) const
{
  QDomElement general = document.createElement("GeneralInfo");
  element.appendChild(general);
  const std::pair<const char*, QString> fields[] = {{"AppName", utf8ToQt(appName)},
                                                    {"AppVersion", utf8ToQt(appVersion)},
                                                    {"Date", QDate::currentDate().toString(Qt::TextDate)},
                                                    {"Time", QTime::currentTime().toString(Qt::TextDate)}};
  for (const auto& [tag, text] : fields) {
    QDomElement field = document.createElement(tag);
    field.appendChild(document.createTextNode(text));
    general.appendChild(field);
  }
}

void ActMan_History::dumpXml_action(QDomDocument& document, QDomElement& element, const ActMan_Action& action) const
{
  element.appendChild(action.toDomElement(document));
}

void ActMan_History::dumpXml(const std::string& fileName, const std::string& appName, const std::string& appVersion) const
{
  QDomDocument document;
  document.appendChild(document.createProcessingInstruction("xml", "version=\"1.0\" standalone=\"yes\""));
  QDomElement root = document.createElement("History");
  root.setAttribute("xmlns", theHistoryNamespace);
  document.appendChild(root);
  dumpXml_general(document, root, appName, appVersion);
  QDomElement actions = document.createElement("Actions");
  root.appendChild(actions);
  for (const ActMan_Action& action : myBackStack)
    dumpXml_action(document, actions, action);

  // UTF-8 (XML's encoding when none is declared) with the CR LF line ends of
  // the original program's files. The reader turns CR LF back into LF, as XML
  // does; a carriage return of a text is written as a character reference,
  // which no line-end handling touches, so every text reads back as it was.
  QString text = document.toString(2);
  text.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
  QByteArray bytes = text.toUtf8();
  bytes.replace("\n", "\r\n");
  if (!SafeFile::replaceContents(fileName, bytes.toStdString()))
    throw Error() << "Cannot write file '" << fileName << "'";

  if (myDropped > 0)
    warn("Script file '" + fileName + "' is incomplete: the history kept only the latest " + std::to_string(smy_uMaxDepth) +
         " actions and dropped the " + std::to_string(myDropped) + " before them");
}

void ActMan_History::loadXml(const std::string& fileName, const std::string& appName, const std::string& appVersion) const
{
  QFile file(fileNameToQt(fileName));
  if (!file.open(QIODevice::ReadOnly))
    throw Error() << "Cannot open file '" << fileName << "'";
  QString text = decodeScript(file.readAll(), fileName);
  file.close();

  // Entities are refused before any parser sees them: a script never
  // declares one, and an entity declared after the ones that use it gets past
  // the parser's own expansion limit.
  const int entity = text.indexOf(QLatin1String("<!ENTITY"));
  if (entity >= 0)
    fail("Cannot complete reading history: the script declares entities in a document type declaration, which scripts never hold",
         fileName, lineAt(text, entity));

  // Line ends as XML reads them: CR LF and a lone CR become LF, so that the
  // CR LF this program writes gives back the line feeds of a text and adds
  // no carriage return to it.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

  QDomDocument document;
  QString message;
  int line = 0, column = 0;
  if (!document.setContent(text, &message, &line, &column))
    throw Error() << "Cannot complete reading history: " << qtToUtf8(message) << " at line " << line << ", col " << column << " (file '"
                  << fileName << "')";

  inform("XML reading complete. Checking application name and version...");
  const std::string name = uniqueText(document, "AppName", "Cannot execute actions: Application name not found",
                                      "Cannot execute actions: Application name is null", fileName);
  if (name != appName)
    fail("Cannot execute actions: Application name does not match", fileName, document.elementsByTagName("AppName").at(0).lineNumber());
  const std::string version = uniqueText(document, "AppVersion", "Cannot execute actions: Application Version not found",
                                         "Cannot execute actions: Application Version is null", fileName);
  if (isNewer(version, appVersion))
    fail("Cannot execute actions: Application Version in XML is newer than executable's", fileName,
         document.elementsByTagName("AppVersion").at(0).lineNumber());
  inform("Application name and version checked. Starting execution of actions...");

  const QDomNodeList elements = document.elementsByTagName(ActMan_Action::smy_xmlActionTag);
  if (elements.isEmpty())
    fail("Cannot execute actions: there are no actions", fileName, document.documentElement().lineNumber());

  // Every action is read before the first is started: a file with one bad
  // action runs none of them.
  std::vector<ActMan_Action> actions;
  actions.reserve(static_cast<std::size_t>(elements.count()));
  for (int i = 0; i < elements.count(); ++i) {
    const QDomElement element = elements.at(i).toElement();
    try {
      actions.emplace_back(document, element);
    } catch (const Error& error) {
      fail(error.text(), fileName, element.lineNumber());
    }
  }

  ActMan_Manager* manager = ActMan_Manager::self();
  Navigating replaying(myReplaying);
  for (const ActMan_Action& action : actions) {
    inform("Starting action " + action.uri());
    manager->actionStart(action);
  }
}
