/*
 * Shows the data page for the current selection or a pressed toolbar button, and saves or prints
 * it. Signalled actions arrive in onActionSignalled(), which passes selection updates and user
 * interface actions to different handlers. These fetch a page from the page manager into
 * myPendingPage, and refreshIfCurrent() puts it on screen only while the widget's tab is in front.
 * Saving therefore writes the pending page, while printing takes the text on display and insists
 * on the front tab.
 */
#include "HtmlViewer_Widget.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "HtmlMan_Manager.h"
#include "HtmlMan_Resource.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_Registry.h"
#include "ML_Tracklog.h"
#include "PrinterChoice.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SafeFile.h"
#include "SelMan_Manager.h"
#include "TabSys_Container.h"
#include "TabSys_Tab.h"
#include "WSP_HtmlEncoding.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"
#include "WSP_Reaction.h"
#include "WSP_Toolbar.h"
#include "WinPrompts.h"
#include "__mlException.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

namespace {
using Error = ML::__mlException<ML::__mlError>;
using Fatal = ML::__mlException<ML::__mlFatal>;

using WSP_Program::info;

// The tab page that holds the widget.
TabSys_Tab* owningTab(const QWidget* widget)
{
  // Starts at the parent and climbs until a tab is found; a widget outside any tab gives null,
  // which refreshIfCurrent() treats as not being in front.
  for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* tab = qobject_cast<TabSys_Tab*>(w))
      return tab;
  return nullptr;
}
} // namespace

HtmlViewer_Widget::HtmlViewer_Widget(QWidget* parent, const char* name) : HtmlViewer_Browser(parent)
{
  setObjectName(name ? name : "HtmlViewer_Widget");
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &HtmlViewer_Widget::onAnchorClicked);
  // Passed as a function, so the ship is looked up whenever it is asked for and not fixed at
  // construction.
  HtmlRes::setShipSource([] { return WSP_Program::currentShip(); });
  createResources();
}

HtmlViewer_Widget::~HtmlViewer_Widget()
{
  clear();
  // Taking resources from the back releases them in the reverse of their order in the list.
  while (!myResources.empty())
    myResources.pop_back();
}

void HtmlViewer_Widget::createResources()
{
  QPalette colours = palette();
  colours.setColor(QPalette::Base, QColor(255, 255, 220));
  setPalette(colours);
  // Connections by signature text are matched only at run time, so a changed signal or slot would
  // still compile. The result is checked to turn such a mismatch into a fatal error.
  if (!connect(ActMan_Manager::self(), SIGNAL(actionSignalled(const ActMan_Action&)), this,
               SLOT(onActionSignalled(const ActMan_Action&))))
    throw Fatal() << "Html Viewer failed to connect action signal";
  myResources = HtmlRes_Registry::createResources();
}

QString HtmlViewer_Widget::noDataLoadedPage()
{
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML>\n<BODY LANG=\"en-US\">\n"
         "<P><BR><FONT COLOR=\"#8a8a8a\"><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=6>No Data Loaded</FONT></FONT></FONT>"
         "</P>\n</BODY>\n</HTML>\n";
}

void HtmlViewer_Widget::clear()
{
  // The page is set before the refresh, which displays whatever is pending at that moment.
  myPendingPage = noDataLoadedPage();
  refreshIfCurrent();
}

void HtmlViewer_Widget::removeDocument()
{
  info("Removing existing HtmlViewer document...");
  clear();
  info("Existing HtmlViewer document removed");
  myModified = false;
}

void HtmlViewer_Widget::newDocument()
{
  removeDocument();
  info("Creating a new HtmlViewer document...");
  info("New HtmlViewer document created");
}

void HtmlViewer_Widget::save()
{
  ML_Tracklog::GetInstance()->AppendError("Save function is not yet implemented", false);
  myModified = false;
}

void HtmlViewer_Widget::refreshIfCurrent()
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  TabSys_Container* container = window ? window->getTabContainer() : nullptr;
  const TabSys_Tab* tab = owningTab(this);
  // When another tab is in front the page just stays pending; nothing is rendered, but saveHtml()
  // would already write it.
  if (container == nullptr || tab == nullptr || container->currentTab() != tab)
    return;
  // Override cursors are stacked, so this one needs exactly one matching restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setHtml(myPendingPage);
  QApplication::restoreOverrideCursor();
}

void HtmlViewer_Widget::onActionSignalled(const ActMan_Action& action)
{
  // Updates from other authorities are ignored; only the selection manager's own update changes
  // the page.
  if (action.schemeId() == ActMan_Uri::scheme_update && action.authority() == ActMan_Uri::toAuthority(*SelMan_Manager::self()))
    onSelectionUpdated();
  else if (action.schemeId() == ActMan_Uri::scheme_ui)
    decodeAction(action);
}

void HtmlViewer_Widget::onSelectionUpdated()
{
  const std::string uri = SelMan_Manager::self()->lastSelected();
  // An emptied selection gives a blank page, not the "No Data Loaded" page.
  if (uri.empty()) {
    myPendingPage = QString("");
    refreshIfCurrent();
    return;
  }
  // The pending page is assigned only after a query has succeeded, so an Error leaves the previous
  // page in place and the refresh below shows it again.
  try {
    std::string scheme, authority, path, query, fragment;
    ActMan_Uri::components(uri, scheme, authority, path, query, fragment);
    if (fragment.empty())
      myPendingPage = HtmlMan_Manager::self()->queryPage(uri);
    else {
      // Data and results fragments are queried with the URI as it is, a summary is rewritten
      // first, and any other fragment leaves both page and display untouched.
      const int id = ActMan_Uri::fragmentId(fragment);
      if (id == ActMan_Uri::fragment_data || id == ActMan_Uri::fragment_results)
        myPendingPage = HtmlMan_Manager::self()->queryPage(uri);
      else if (id == ActMan_Uri::fragment_summary) {
        // Parsed as an action only to get at its path and query. The new URI keeps these two,
        // names this widget as its authority and has no fragment.
        const ActMan_Action selected(uri, ActMan_Action::Statement);
        const ActMan_Action unframed(ActMan_Uri::scheme_select, *this, selected.path(), selected.query(), "",
                                     ActMan_Action::Statement);
        myPendingPage = HtmlMan_Manager::self()->queryPage(unframed.uri());
      } else
        return;
    }
  } catch (const Error&) {
  }
  refreshIfCurrent();
}

// Does not catch a failed query; for toolbar buttons the handler in decodeAction() does, and the
// old page stays.
void HtmlViewer_Widget::showPath(const std::string& path)
{
  const ActMan_Action select(ActMan_Uri::scheme_select, *this, path, "", "", ActMan_Action::Statement);
  myPendingPage = HtmlMan_Manager::self()->queryPage(select.uri());
  refreshIfCurrent();
}

void HtmlViewer_Widget::decodeAction(const ActMan_Action& action)
{
  try {
    WSP_MainWindowBase* window = WSP_Program::mainWindow();
    WSP_Toolbar* toolbar = window ? window->getToolbar() : nullptr;
    if (window == nullptr || toolbar == nullptr)
      return;
    // The toolbar is asked first, and the menu only if the action is none of its buttons.
    if (const std::optional<WSP_ToolbarButton> pressed = toolbar->decodeButton(action))
      showPageOf(*pressed);
    else if (const QAction* entry = window->menuEntry(action)) {
      using Row = WSP_Reaction<const char*, void (*)(HtmlViewer_Widget&, const ActMan_Action&)>;
      static const Row table[] = {
          {"m_acFileSaveAs", [](HtmlViewer_Widget& viewer, const ActMan_Action& save) { viewer.saveHtml(save); }},
          {"m_acFilePrint", [](HtmlViewer_Widget& viewer, const ActMan_Action&) { viewer.printDataTables(); }},
      };
      // Entries are matched by object name, so renaming a menu action means changing this table
      // too. A name that is not listed gives null and no reaction.
      if (const auto* react = Row::find(table, entry->objectName()))
        (*react)(*this, action);
    }
  } catch (const Error&) {
  }
}

void HtmlViewer_Widget::showPageOf(WSP_ToolbarButton button)
{
  // The page a button shows: a list of objects, or a page of the section.
  struct Page
  {
    const char* path;
    bool ofSection;
  };
  using B = WSP_ToolbarButton;
  using Row = WSP_Reaction<B, Page>;
  static const Row table[] = {
      {B::Panels, {"__PANELS_REF__", false}},
      {B::Nodes, {"__NODES_REF__", false}},
      {B::Compartments, {"__COMP_REF__", false}},
      {B::Strakes, {"__STRAKES_REF__", false}},
      {B::LongStiffs, {"__LONG_REF__", false}},
      {B::TransvStiffs, {"__TRANSV_REF__", false}},
      {B::Epps, {"__EPPS_REF__", false}},
      {B::GeomProperties, {"__Section_Geom_Results_REF__", true}},
      {B::SectModuli, {"__Section_Moduli_Results_REF__", true}},
  };
  // Buttons without a row here have no page of their own, and the display stays as it is.
  const Page* page = Row::find(table, button);
  if (page == nullptr)
    return;
  if (!page->ofSection) {
    showPath(page->path);
    return;
  }
  // Without a section the path names none, and the page says so.
  const auto& sections = SM::SectionSet();
  // A null first entry is treated like an empty set, so it is never dereferenced.
  std::string sectionPath =
      sections.empty() || *sections.begin() == nullptr ? std::string("SM_Tech_Section/0") : ActMan_Uri::toPath(**sections.begin());
  showPath(ActMan_Uri::appendPath(sectionPath, page->path));
}

bool HtmlViewer_Widget::saveHtml(const ActMan_Action& action)
{
  std::string name = ActMan_Uri::unescapeArg(action.query());
  // A replayed save asks before replacing a file, as the menu command does.
  if (WSP_MainWindowBase* window = WSP_Program::mainWindow()) {
    // The window may return another name than it was given, so its answer replaces the query's. No
    // answer means the save was given up, which ends here without an error entry. If there is no
    // main window, the name is used as it came.
    const std::optional<std::string> target = window->htmlFileToWrite(name);
    if (!target)
      return false;
    name = *target;
  }
  info("Saving Html to filr '" + name + "'...");
  // The empty name is tested first, so nothing is encoded or written for it. The text is stored as
  // Windows-1252 bytes, not as Unicode.
  if (name.empty() || !SafeFile::replaceContents(name, WSP_HtmlEncoding::windows1252(myPendingPage).toStdString())) {
    ML_Tracklog::GetInstance()->AppendError(("Cannot save file:" + name).c_str(), false);
    return false;
  }
  info("Html saved.");
  return true;
}

namespace {
// The printed pages are cut every body height. The breaks a page asks for
// are meant for the written report (each page of it on a sheet of its own);
// honoured here they would leave the first sheet blank and its header apart
// from its tables.
void withoutForcedBreaks(QTextDocument& document)
{
  // Only blocks that ask for a break are rewritten; the others keep their format untouched.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    if (format.pageBreakPolicy() != QTextFormat::PageBreak_Auto) {
      format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
      QTextCursor(block).setBlockFormat(format);
    }
  }
  // Tables are frames in Qt and carry a break policy of their own, which the loop over blocks does
  // not reach. The list works as a stack, so nested tables are visited without recursion.
  std::vector<QTextFrame*> frames{document.rootFrame()};
  while (!frames.empty()) {
    QTextFrame* frame = frames.back();
    frames.pop_back();
    QTextFrameFormat format = frame->frameFormat();
    if (format.pageBreakPolicy() != QTextFormat::PageBreak_Auto) {
      format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
      frame->setFrameFormat(format);
    }
    for (QTextFrame* child : frame->childFrames())
      frames.push_back(child);
  }
}
} // namespace

void HtmlViewer_Widget::printDataTables()
{
  WSP_MainWindowBase* window = WSP_Program::mainWindow();
  TabSys_Container* container = window ? window->getTabContainer() : nullptr;
  const TabSys_Tab* current = container ? container->currentTab() : nullptr;
  // Being in the front tab is not enough; the widget must also be that tab's central widget.
  if (current == nullptr || current->centralWidget() != this) {
    ML_Tracklog::GetInstance()->AppendWarning("Data tables cannot be printed now", false);
    ML_Tracklog::GetInstance()->AppendHint("Promote Data Viewer to foreground to enable printing", false);
    return;
  }
  // On a machine without a printer the tables go to a PDF file.
  QPrinter printer(QPrinter::HighResolution);
  // Coordinates now start at the paper's corner instead of the printable area, which is why the
  // margins are worked out by hand below.
  printer.setFullPage(true);
  const bool toPdf = PrinterChoice::installedPrinters().empty();
  bool refused = false; // too wide for a portrait page: the user was told
  // Handed to PrinterChoice::print(), which supplies the device. Returning false reports that the
  // page was not printed.
  const auto paint = [&](QPrinter& device) {
    QFont font = this->font();
    font.setPointSize(10);
    // Laid out in the printer's own units: laid out for the screen, the
    // text would be drawn a dozen times too small on a high-resolution page.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(font);
    // The pictures the browser shows (the logo) come from the browser's own
    // store: the printed document is given them.
    const QString html = toHtml();
    static const QRegularExpression picture("<img[^>]*\\bsrc=\"([^\"]+)\"", QRegularExpression::CaseInsensitiveOption);
    // The pictures are added before setHtml(), so they are available when the layout needs their
    // size.
    for (auto found = picture.globalMatch(html); found.hasNext();) {
      const QUrl name(found.next().captured(1));
      document.addResource(QTextDocument::ImageResource, name, loadResource(QTextDocument::ImageResource, name));
    }
    document.setHtml(html);
    withoutForcedBreaks(document);
    const auto bodyOf = [&device] {
      // The factor is in inches, as it multiplies dots per inch: at 600 dots the margin is 472
      // units. The same margin is used on all four sides.
      const int margin = static_cast<int>(device.logicalDpiY() * 0.7874015748031495);
      return QRect(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
    };
    // Besides answering, this sets the document's page size to the given body, and the page count
    // later depends on it. The ideal width exceeds the body when something, such as a wide table,
    // cannot be wrapped to fit.
    const auto tooWide = [&document](const QRect& body) {
      document.setPageSize(QSizeF(body.width(), body.height()));
      return document.idealWidth() > body.width();
    };
    // A PDF file has no set-up dialog in which to turn the page: tables
    // too wide for a portrait page go on landscape pages.
    if (toPdf && device.pageLayout().orientation() == QPageLayout::Portrait && tooWide(bodyOf()))
      device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
      return false;
    // Measured again, because the page may have been turned since the first measurement.
    const QRect body = bodyOf();
    // tooWide() has to stay the first operand: it sets the page size also for landscape pages,
    // which the orientation test would otherwise skip. A landscape page that is still too wide is
    // printed all the same.
    if (tooWide(body) && device.pageLayout().orientation() == QPageLayout::Portrait) {
      device.abort();
      // Keeps the error entry at the end from reporting a second time what this message box says.
      refused = true;
      WinPrompts::Message box;
      box.title = "Printing warning";
      box.text = "Current page exceeds printing area limits ( current page orientation is Portrait). \r"
                 "Please try to select Landscape orientation in the printer setup dialog";
      box.buttons = WinPrompts::Buttons::OK;
      box.icon = WinPrompts::Icon::Exclamation;
      WinPrompts::message(box);
      return false;
    }
    const int pages = document.pageCount();
    for (int n = 1; n <= pages; ++n) {
      // Starting the painter has already opened the first sheet, so a new one is needed only from
      // the second page on.
      if (n > 1)
        device.newPage();
      painter.save();
      // The document is one tall strip, shifted up by the pages already printed. With a top of 472
      // and a height of 6000, page 3 moves by -11528, so its start at 12000 lands on 472.
      painter.translate(body.left(), body.top() - (n - 1) * body.height());
      document.drawContents(&painter, QRectF(0, (n - 1) * body.height(), body.width(), body.height()));
      painter.restore();
      // After the restore, coordinates are those of the sheet again, so the number sits in the
      // bottom margin, right-aligned with the body.
      painter.setFont(font);
      const QString number = QString::number(n);
      painter.drawText(body.right() - painter.fontMetrics().horizontalAdvance(number),
                       body.bottom() + painter.fontMetrics().ascent() + 5, number);
    }
    return painter.end();
  };
  // Only a failed outcome is logged, and not when the user has already been told that the page is
  // too wide.
  if (PrinterChoice::print(printer, PrinterChoice::dialogOver(this), paint) == PrinterChoice::Outcome::Failed && !refused)
    ML_Tracklog::GetInstance()->AppendError("Cannot print data tables: the printer or file cannot be written", false);
}

void HtmlViewer_Widget::onAnchorClicked(const QUrl& url)
{
  // Links are not opened here; the address goes on as text for whoever is connected to the signal.
  emit linkClicked(url.toString());
}
