#include "TabSys_HtmlViewer.h"

#include "ML_Tracklog.h"
#include "WSP_FormsWindow.h"
#include "WSP_NotAvailable.h"

#include <QTextBrowser>

TabSys_HtmlViewer::TabSys_HtmlViewer(QWidget* parent, const QString& caption)
    : TabSys_Tab(parent, caption), myBrowser(new QTextBrowser(this))
{
  setObjectName("TabSys_HtmlViewer");
  myBrowser->setObjectName("HtmlViewer_Widget");
  setCentralWidget(myBrowser);
  newDocument();
}

bool TabSys_HtmlViewer::isModified()
{
  return myBrowser != nullptr && myBrowser->document()->isModified();
}

bool TabSys_HtmlViewer::newDocument()
{
  if (myBrowser == nullptr)
    return false;
  ML_Tracklog::GetInstance()->AppendInfo("Creating a new HtmlViewer document...", false);
  myBrowser->setHtml(WSP_FormsWindow::blankPage());
  myBrowser->document()->setModified(false);
  ML_Tracklog::GetInstance()->AppendInfo("New HtmlViewer document created", false);
  return true;
}

bool TabSys_HtmlViewer::saveDocument(const QString&)
{
  if (myBrowser != nullptr) {
    ML_Tracklog::GetInstance()->AppendError("Save function is not yet implemented", false);
    myBrowser->document()->setModified(false);
  }
  return true;
}

bool TabSys_HtmlViewer::printDocument()
{
  if (myBrowser == nullptr)
    return false;
  WSP_NotAvailable::post(tr("Printing the data pages"));
  return true;
}

bool TabSys_HtmlViewer::closeDocument()
{
  if (myBrowser == nullptr)
    return false;
  ML_Tracklog::GetInstance()->AppendInfo("Removing existing HtmlViewer document...", false);
  myBrowser->clear();
  ML_Tracklog::GetInstance()->AppendInfo("Existing HtmlViewer document removed", false);
  return true;
}
