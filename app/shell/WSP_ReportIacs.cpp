// The IACS text tables: one tab-separated file for the strakes and one for
// the longitudinal stiffeners, a fixed header and one line per selected
// object in ascending order of ids. The lines are the objects' "IacsReport"
// pages; when nothing of a kind is selected, the user may select them all.
#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "HtmlMan_Composer.h"
#include "HtmlMan_Manager.h"
#include "SM.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SelMan_Manager.h"
#include "TextException.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"
#include "WSP_ReportController.h"
#include "WSP_ReportTemplates.h"
#include "WinPrompts.h"
#include "__mlException.h"

#include <QDate>
#include <QDir>
#include <QTextCodec>
#include <QTime>
#include <algorithm>
#include <vector>

namespace {
using Error = ML::__mlException<ML::__mlError>;
constexpr const char* strakeKind = "SM_Tech_Strake";
constexpr const char* stiffenerKind = "SM_Tech_LongStiffener";

std::string kindOf(const std::string& uri)
{
  return ActMan_Uri::techType(ActMan_Uri::path(uri), 0);
}

// The sender of the select-all actions.
const QObject& sender()
{
  if (WSP_MainWindowBase* window = WSP_Program::mainWindow())
    return *window;
  return *SelMan_Manager::self();
}

// Selects every object the visit reaches, as one gesture of the selection
// manager (recorded in the history like a selection by the user).
template <class Visit> void selectAll(Visit visit)
{
  ActMan_Manager* bus = ActMan_Manager::self();
  bus->actionStart(SelMan_Manager::action_startSel(sender()));
  visit([&](const SM_Tech_Object& object) {
    ActMan_Manager::start(ActMan_Uri::scheme_select, sender(), ActMan_Uri::toPath(object), "", "");
  });
  bus->actionStart(SelMan_Manager::action_stopSel(sender()));
}

void addStrakesToSel()
{
  const SM_Tech_Section& section = **SM::SectionSet().begin();
  selectAll([&](auto select) {
    for (const SM_Tech_Panel* panel : section.getPanelList())
      for (const SM_Tech_Strake* strake : panel->getStrakeList())
        select(*strake);
  });
}

void addLongStiffsToSel()
{
  const SM_Tech_Section& section = **SM::SectionSet().begin();
  selectAll([&](auto select) {
    for (const SM_Tech_Panel* panel : section.getPanelList())
      for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          select(*stiffener);
  });
}

// A text of the basic ship data as one line of the header: a line end the
// database left in it would break the table's layout, and the blanks that
// pad its field are no part of it.
QString headerLine(const std::string& text)
{
  QString line = QString::fromStdString(text);
  line.remove('\r');
  line.remove('\n');
  return line.trimmed();
}

// The table's 8-bit text: the code page of the engineers' files.
QByteArray tableBytes(const QString& text)
{
  return QTextCodec::codecForName("Windows-1252")->fromUnicode(text);
}
} // namespace

bool WSP_ReportController::selectionHolds(const std::string& kind)
{
  for (const std::string& uri : SelMan_Manager::self()->selection) {
    try {
      if (kindOf(uri) == kind)
        return true;
    } catch (const Error&) {
      // a page without a kind
    }
  }
  return false;
}

bool WSP_ReportController::compareByTechId(const std::string& kind, const std::string& a, const std::string& b)
{
  try {
    const std::string pathA = ActMan_Uri::path(a);
    const std::string pathB = ActMan_Uri::path(b);
    if (ActMan_Uri::techType(pathA, 0) == kind && ActMan_Uri::techType(pathB, 0) == kind)
      return std::stoul(ActMan_Uri::techId(pathA, 0)) < std::stoul(ActMan_Uri::techId(pathB, 0));
  } catch (const Error&) {
  } catch (const std::logic_error&) {
    // an id that is no number
  }
  return a < b;
}

void WSP_ReportController::buildIacsText(const char* kind, QString& text)
{
  const SM_Tech_Ship* ship = WSP_Program::currentShip();
  if (ship == nullptr)
    return;
  const bool strakes = std::string(kind) == strakeKind;
  if (!selectionHolds(kind)) {
    WinPrompts::Message box;
    box.title = strakes ? "Automatic selection of strakes" : "Automatic selection of longitudinals";
    box.text = strakes ? "<B>WARNING:</B><P>The current selection does not include any strake.<P>Do you want to include all of them in "
                         "the IACS files?"
                       : "<B>WARNING:</B><P>The current selection does not include any longitudinal stiffener.<P>Do you want to include "
                         "all of them in the IACS files?";
    box.buttons = WinPrompts::Buttons::YesNo;
    box.icon = WinPrompts::Icon::Exclamation;
    if (WinPrompts::message(box) == WinPrompts::Answer::Yes)
      strakes ? addStrakesToSel() : addLongStiffsToSel();
  }

  text = strakes ? WSP_ReportTemplates::iacsStrakeHeader() : WSP_ReportTemplates::iacsStiffenerHeader();
  HtmlMan_Composer composer(text, false);
  composer.setValue("my_Date", QDate::currentDate().toString(Qt::TextDate));
  composer.setValue("my_Time", QTime::currentTime().toString(Qt::TextDate));
  composer.setValue("my_AppName", QString("%1 version %2").arg(WSP_Program::ProductName, WSP_Program::Version));
  composer.setValue("my_ShipName", headerLine(ship->getBSD().myShipName));
  composer.setValue("my_ShipBuilder", headerLine(ship->getBSD().myShipBuilder));

  const std::set<std::string>& selection = SelMan_Manager::self()->selection;
  std::vector<std::string> sorted(selection.begin(), selection.end());
  const std::string kindName = kind;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const std::string& a, const std::string& b) { return compareByTechId(kindName, a, b); });
  for (const std::string& uri : sorted) {
    try {
      if (kindOf(uri) != kindName)
        continue;
      const QString line = HtmlMan_Manager::self()->queryPage(withFragment(uri, ActMan_Uri::fragment_iacsReport));
      if (!line.isEmpty())
        text += line;
    } catch (const Error&) {
      // an entry that cannot be read is left out
    }
  }
  text += "\r\n"; // the last line ends like the others
}

void WSP_ReportController::buildIacsStrakeText()
{
  if (iacsStrakes)
    buildIacsText(strakeKind, strakeText);
}

void WSP_ReportController::buildIacsStiffenerText()
{
  if (iacsStiffeners)
    buildIacsText(stiffenerKind, stiffenerText);
}

void WSP_ReportController::writeIacsFiles(const QString& outputFolder)
{
  if (!iacs)
    return;
  if (SM::SectionSet().empty())
    throw TextException("Invalid section found in HtmlPres_IacsFiles::toString");
  // The tables' header names the ship; without one there is nothing to write.
  if (WSP_Program::currentShip() == nullptr)
    throw TextException("Cannot write the IACS files: no ship loaded");
  folder = outputFolder;
  buildIacsStrakeText();
  buildIacsStiffenerText();

  const QString base = reportBase(folder);
  // Both tables share one suffix, whichever of them is written.
  const QString suffix = freeSuffix(base, {".strake.txt", ".stiff.txt"});
  QStringList written;
  if (iacsStrakes) {
    written << base + suffix + ".strake.txt";
    writeFile(written.back(), tableBytes(strakeText));
  }
  if (iacsStiffeners) {
    written << base + suffix + ".stiff.txt";
    writeFile(written.back(), tableBytes(stiffenerText));
  }
  reportWritten(written, QDir(outputDirectory(folder)).absolutePath(), base, true);
}
