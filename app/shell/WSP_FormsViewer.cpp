/*
 * Turns signals of the action bus into what the summary frame displays: an HTML page in the
 * browser and, below it, the control panel or the stiffener plot. onActionSignalled sends
 * selection updates to onSelectionUpdated and user-interface actions to decodeAction, which looks
 * up the toolbar button or menu entry in a table of reactions. Pages are asked from
 * HtmlMan_Manager by URI, apart from the fixed Results Window page built here. A pane's pointer is
 * null while the pane does not exist, and the get and delete methods rely on that. The colour map
 * is a separate resource that refills itself from SK2D_ColorMapLegend when its page is requested.
 */
#include "WSP_FormsViewer.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "Graph_UltLongStiff.h"
#include "HtmlMan_Manager.h"
#include "HtmlRes_ColorMap.h"
#include "HtmlViewer_Browser.h"
#include "SK2D_ColorMapLegend.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SelMan_Manager.h"
#include "WSP_ActionGroup.h"
#include "WSP_ControlPanel.h"
#include "WSP_LinkSelection.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"
#include "WSP_Reaction.h"
#include "WSP_Toolbar.h"
#include "__mlException.h"

#include <QAction>
#include <QTextBrowser>
#include <QUrl>
#include <utility>

namespace {
using Error = ML::__mlException<ML::__mlError>;
using Fatal = ML::__mlException<ML::__mlFatal>;

// An entry of the Check or Results menu, at any depth of their submenus.
bool isColourViewEntry(const WSP_MainWindowBase& window, const QString& name)
{
  // findChild searches the whole object tree below the group, which is how entries of nested
  // submenus are found. A group the window does not have is skipped.
  for (const char* groupName : {"m_dagCheck", "m_dagResults"})
    if (const WSP_ActionGroup* group = window.group(groupName); group && group->findChild<QAction*>(name) != nullptr)
      return true;
  return false;
}
} // namespace

namespace {
// The legend page of the colour view shown on the sketch. Each colour view
// replaces the legend while it paints, before it announces itself to the
// selection, so the page reads the legend when it is asked for rather than
// keeping a copy that the announcement would reach too late.
class ShownColorMap : public HtmlRes_ColorMap
{
public:
  ShownColorMap() : HtmlRes_ColorMap("COLOR_MAP") {}

  // The title, value name and rows are taken anew from the current legend on each call, and the
  // base class then makes the page from them. An empty legend gives the Results Window page and
  // leaves the stored rows alone.
  QString __summary(const std::string& uri) const override
  {
    const SK2D_ColorMapLegend& legend = SK2D_ColorMapLegend::current();
    if (legend.isEmpty())
      return WSP_FormsViewer::resultsWindowPage();
    auto* self = const_cast<ShownColorMap*>(this); // a resource is asked through const calls
    self->setTitle(legend.title());
    self->setValueName(legend.valueName());
    // The object outlives a single request, so the rows added for an earlier one must go before
    // the current legend's rows are added.
    self->clearRows();
    for (const SK2D_ColorMapLegend::Row& row : legend.rows())
      self->addColorRow(row.colour, row.text);
    return HtmlRes_ColorMap::__summary(uri);
  }
};
} // namespace

// The browser is created first as a child of the splitter, so panes added later with addWidget
// come below it.
WSP_FormsViewer::WSP_FormsViewer(QWidget* parent) : QSplitter(Qt::Vertical, parent), myBrowser(new HtmlViewer_Browser(this))
{
  setFrameStyle(static_cast<int>(QFrame::StyledPanel) | static_cast<int>(QFrame::Plain));
  setLineWidth(2);
  myBrowser->setObjectName("summaryViewer");
  // QTextBrowser would otherwise follow a clicked link itself. With this off it only emits
  // anchorClicked, and the click ends in onFormsViewerLinkClicked.
  myBrowser->setOpenLinks(false);
  connect(myBrowser, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { onFormsViewerLinkClicked(url.toString()); });
  // A connection by signature text is matched at run time, not by the compiler, so a changed
  // signal or slot signature shows up only here. Without this connection the viewer would hear of
  // no selection and no command, hence the fatal exception.
  if (!connect(ActMan_Manager::self(), SIGNAL(actionSignalled(const ActMan_Action&)), this,
               SLOT(onActionSignalled(const ActMan_Action&))))
    throw Fatal() << "Html Viewer failed to connect action signal";
  setObjectName("KVB_FORMS_VIEWER");
  // A map is held from construction on, so even the first setColorMap with a new legend needs a
  // deleteColorMap before it.
  myColorMap = std::make_unique<ShownColorMap>();
  reset();
}

// Defined here because the unique_ptr needs the complete HtmlRes_ColorMap to delete it, and the
// header only declares that class.
WSP_FormsViewer::~WSP_FormsViewer() = default;

QString WSP_FormsViewer::resultsWindowPage()
{
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML>\n<HEAD>\n"
         "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">\n<TITLE></TITLE>\n</HEAD>\n"
         "<BODY LANG=\"en-US\" BGCOLOR=\"#e8e8e8\">\n<P ALIGN=LEFT><IMG SRC=\"Zuvizevu\" ALIGN=LEFT HEIGHT=80></P>\n"
         "<BR CLEAR=ALL><HR>\n<P><FONT COLOR=\"#8a8a8a\"><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=6>Results Window "
         "</FONT></FONT></FONT></P>\n<P></P>\n</BODY>\n</HTML>\n";
}

// The colour map is kept: only the page and the two panes go.
void WSP_FormsViewer::clear()
{
  myBrowser->setHtml(QString(""));
  deleteControlPanel();
  deleteGraphUltLongStiff();
}

// Asking for the panel creates it. Code that only wants to know whether there is one must use
// hasControlPanel.
WSP_ControlPanel* WSP_FormsViewer::getControlPanel()
{
  if (myControlPanel == nullptr) {
    myControlPanel = new WSP_ControlPanel(this);
    addWidget(myControlPanel);
  }
  return myControlPanel;
}

void WSP_FormsViewer::deleteControlPanel()
{
  // The pointer is cleared first: the panel's destruction may reach back
  // here through the action bus.
  WSP_ControlPanel* panel = std::exchange(myControlPanel, nullptr);
  // Deleting null does nothing, so a call without a panel has no effect. Deleting the child widget
  // also takes it out of the splitter.
  delete panel;
}

Graph_UltLongStiff* WSP_FormsViewer::getGraphUltLongStiff()
{
  if (myGraphUltLongStiff == nullptr) {
    myGraphUltLongStiff = new Graph_UltLongStiff(this, nullptr);
    addWidget(myGraphUltLongStiff);
  }
  return myGraphUltLongStiff;
}

void WSP_FormsViewer::deleteGraphUltLongStiff()
{
  // As with the control panel, the member is null before the destructor runs, so
  // hasGraphUltLongStiff already answers false during the destruction.
  Graph_UltLongStiff* graph = std::exchange(myGraphUltLongStiff, nullptr);
  delete graph;
}

void WSP_FormsViewer::reset()
{
  clear();
  myBrowser->setHtml(resultsWindowPage());
}

// Ownership passes only at the last statement. When the exception is thrown, the new map still
// belongs to the caller and the held one stays in place.
void WSP_FormsViewer::setColorMap(HtmlRes_ColorMap* colorMap)
{
  if (colorMap == nullptr) {
    deleteColorMap();
    return;
  }
  if (myColorMap)
    throw Fatal() << "Invalid color map state";
  myColorMap.reset(colorMap);
}

void WSP_FormsViewer::deleteColorMap()
{
  myColorMap.reset();
}

// An update counts only when its authority is the selection manager's, while every action of the
// user-interface scheme goes on to decodeAction. Other actions are ignored.
void WSP_FormsViewer::onActionSignalled(const ActMan_Action& action)
{
  if (action.schemeId() == ActMan_Uri::scheme_update && action.authority() == ActMan_Uri::toAuthority(*SelMan_Manager::self()))
    onSelectionUpdated();
  else if (action.schemeId() == ActMan_Uri::scheme_ui)
    decodeAction(action);
}

// Derives the summary page's URI from the selected one. Without a fragment the summary fragment is
// appended, a data or results fragment is replaced by it, and a summary fragment is used as it
// stands. Any other fragment leaves the displayed page unchanged.
void WSP_FormsViewer::onSelectionUpdated()
{
  const std::string uri = SelMan_Manager::self()->lastSelected();
  if (uri.empty()) {
    myBrowser->setHtml(resultsWindowPage());
    return;
  }
  try {
    std::string scheme, authority, path, query, fragment;
    ActMan_Uri::components(uri, scheme, authority, path, query, fragment);
    std::string summary;
    if (fragment.empty())
      summary = uri + "#" + ActMan_Uri::toFragmentSummary();
    else {
      const int id = ActMan_Uri::fragmentId(fragment);
      // Adding 1 keeps the separator itself: in "abc#xyz" rfind gives 3, so the first 4 characters
      // "abc#" stay and the summary fragment follows them.
      if (id == ActMan_Uri::fragment_data || id == ActMan_Uri::fragment_results)
        summary = uri.substr(0, uri.rfind('#') + 1) + ActMan_Uri::toFragmentSummary();
      else if (id == ActMan_Uri::fragment_summary)
        summary = uri;
      else
        return;
    }
    // The page is queried before setHtml runs, so an Error from the query or from taking the URI
    // apart leaves the browser with its previous page.
    myBrowser->setHtml(HtmlMan_Manager::self()->queryPage(summary));
  } catch (const Error&) {
  }
}

// The action is built only to compose a select URI with this viewer as authority. It is not
// signalled here; the page is fetched directly with that URI.
void WSP_FormsViewer::showSectionSummary(const std::string& path)
{
  const ActMan_Action select(ActMan_Uri::scheme_select, *this, path, "", ActMan_Uri::toFragmentSummary(),
                             ActMan_Action::Statement);
  myBrowser->setHtml(HtmlMan_Manager::self()->queryPage(select.uri()));
}

// The toolbar is asked first, and the menu only when no button matches. Without a main window or a
// toolbar nothing is decoded, menu entries included.
void WSP_FormsViewer::decodeAction(const ActMan_Action& action)
{
  try {
    WSP_MainWindowBase* window = WSP_Program::mainWindow();
    WSP_Toolbar* toolbar = window ? window->getToolbar() : nullptr;
    if (window == nullptr || toolbar == nullptr)
      return;
    if (const std::optional<WSP_ToolbarButton> pressed = toolbar->decodeButton(action))
      reactToButton(*pressed);
    else if (const QAction* entry = window->menuEntry(action))
      reactToEntry(*window, *entry, action);
  } catch (const Error&) {
  }
}

void WSP_FormsViewer::reactToButton(WSP_ToolbarButton button)
{
  using Reaction = void (*)(WSP_FormsViewer&, const std::string& sectionPath);
  // Lambdas without captures convert to plain function pointers, so one reaction can serve several
  // rows of a static table. The viewer comes in as a parameter because there is no captured this.
  static constexpr Reaction objectView = [](WSP_FormsViewer& viewer, const std::string&) {
    viewer.deleteGraphUltLongStiff();
    viewer.deleteControlPanel();
    viewer.showSectionSummary("__PANELS_REF__");
  };
  // The run, views-menu and zoom buttons leave the frame as it is.
  using B = WSP_ToolbarButton;
  using Row = WSP_Reaction<B, Reaction>;
  // The geometry and section modulus rows change only the page and keep whichever pane is open.
  // The other rows remove the plot, and only Pressures opens the control panel.
  static const Row table[] = {
      {B::GenerateReport, objectView},
      {B::Panels, objectView},
      {B::Nodes, objectView},
      {B::Compartments, objectView},
      {B::Strakes, objectView},
      {B::LongStiffs, objectView},
      {B::TransvStiffs, objectView},
      {B::Epps, objectView},
      {B::Pressures,
       [](WSP_FormsViewer& viewer, const std::string&) {
         // The plot goes before the panel is made, so the two do not share the frame. The plot's
         // menu entry in reactToEntry does the reverse.
         viewer.deleteGraphUltLongStiff();
         viewer.getControlPanel();
         viewer.showSectionSummary("__PANELS_REF__");
       }},
      {B::GeomProperties,
       [](WSP_FormsViewer& viewer, const std::string& section) { viewer.showSectionSummary(section + "/__Section_Geom_Results_REF__"); }},
      {B::SectModuli,
       [](WSP_FormsViewer& viewer, const std::string& section) { viewer.showSectionSummary(section + "/__Section_Moduli_Results_REF__"); }},
  };
  const Reaction* react = Row::find(table, button);
  if (react == nullptr)
    return;
  // The first section of the set supplies the path. With an empty set or a null first entry the
  // fallback applies, and the geometry button then asks for
  // "SM_Tech_Section/0/__Section_Geom_Results_REF__".
  const auto& sections = SM::SectionSet();
  const std::string sectionPath =
      sections.empty() || *sections.begin() == nullptr ? std::string("SM_Tech_Section/0") : ActMan_Uri::toPath(**sections.begin());
  (*react)(*this, sectionPath);
}

void WSP_FormsViewer::reactToEntry(const WSP_MainWindowBase& window, const QAction& entry, const ActMan_Action& action)
{
  using Reaction = void (*)(WSP_FormsViewer&, const ActMan_Action&);
  static constexpr Reaction restart = [](WSP_FormsViewer& viewer, const ActMan_Action&) { viewer.reset(); };
  using Row = WSP_Reaction<const char*, Reaction>;
  // Rows are matched by the object name of the QAction, so renaming an action in the window
  // without changing its row here drops the reaction with no error.
  static const Row table[] = {
      {"m_acFileClose", restart},
      {"m_acFileExit", restart},
      {"m_acFileNew", restart},
      // File Open resets on its follow-up without query, once the section
      // has loaded: a load that fails leaves the summary of the open project.
      {"m_acFileOpen",
       [](WSP_FormsViewer& viewer, const ActMan_Action& open) {
         if (open.query().empty())
           viewer.reset();
       }},
      {"m_acUltLongStiffGraphs",
       [](WSP_FormsViewer& viewer, const ActMan_Action&) {
         viewer.deleteControlPanel();
         viewer.getGraphUltLongStiff();
         viewer.showSectionSummary("__PANELS_REF__");
       }},
  };
  const QString name = entry.objectName();
  if (const Reaction* react = Row::find(table, name))
    (*react)(*this, action);
  else if (isColourViewEntry(window, name)) {
    // Colour views have no row of their own. They lose both panes, while the page in the browser
    // is not touched here.
    deleteGraphUltLongStiff();
    deleteControlPanel();
  }
}

void WSP_FormsViewer::onFormsViewerLinkClicked(const QString& link)
{
  WSP_LinkSelection::selectLink(*this, link);
}
