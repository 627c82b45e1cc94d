/*
 * Wraps an HtmlViewer_Widget as a tab page and forwards the document operations to it. The
 * constructor builds the widget, gives it an empty document and then wires the signals; a followed
 * link goes from the widget through OnLinkClicked to WSP_LinkSelection, which does the selecting.
 */
#include "TabSys_HtmlViewer.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "HtmlViewer_Widget.h"
#include "ML_Tracklog.h"
#include "WSP_LinkSelection.h"
#include "__mlException.h"

TabSys_HtmlViewer::TabSys_HtmlViewer(QWidget* parent, const QString& caption) : TabSys_Tab(parent, caption)
{
  setObjectName("TabSys_HtmlViewer");
  ML_Tracklog::GetInstance()->AppendInfo("Initializing HtmlViewer forms...", false);
  myWidget = new HtmlViewer_Widget(this, "HtmlViewer_Widget");
  newDocument();
  setCentralWidget(myWidget);
  // Connections written with SIGNAL and SLOT are matched by text at run time, so a mismatch shows
  // only as a false result. It is turned into a fatal exception here, as links would otherwise
  // silently do nothing.
  if (!connect(myWidget, SIGNAL(linkClicked(const QString&)), this, SLOT(OnLinkClicked(const QString&))))
    throw ML::__mlException<ML::__mlFatal>() << "Html Viewer failed to connect linkClicked signal during its tab construction";
  if (!connect(ActMan_Manager::self(), SIGNAL(actionSignalled(const ActMan_Action&)), this,
               SLOT(onActionSignalled(const ActMan_Action&))))
    throw ML::__mlException<ML::__mlFatal>() << "Html Viewer failed to connect action signal during its tab construction";
  ML_Tracklog::GetInstance()->AppendInfo("HtmlViewer forms ready", false);
}

bool TabSys_HtmlViewer::isModified()
{
  return myWidget != nullptr && myWidget->isModified();
}

void TabSys_HtmlViewer::refresh()
{
  // Called when the page comes to the front, which is when a page composed in the background gets
  // displayed.
  if (myWidget != nullptr)
    myWidget->refreshIfCurrent();
}

bool TabSys_HtmlViewer::newDocument()
{
  if (myWidget != nullptr)
    myWidget->newDocument();
  return true;
}

bool TabSys_HtmlViewer::saveDocument(const QString&)
{
  if (myWidget != nullptr)
    myWidget->save();
  return true;
}

bool TabSys_HtmlViewer::printDocument()
{
  if (myWidget != nullptr)
    myWidget->printDataTables();
  return true;
}

bool TabSys_HtmlViewer::closeDocument()
{
  if (myWidget != nullptr)
    myWidget->removeDocument();
  return true;
}

void TabSys_HtmlViewer::OnLinkClicked(const QString& link)
{
  WSP_LinkSelection::selectLink(*this, link);
}
