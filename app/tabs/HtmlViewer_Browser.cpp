/*
 * Answers one picture name with the program's logo at 80 by 80 and leaves every other resource to
 * the standard browser.
 */
#include "HtmlViewer_Browser.h"

#include "WSP_Images.h"

#include <QTextDocument>
#include <QUrl>

HtmlViewer_Browser::HtmlViewer_Browser(QWidget* parent) : QTextBrowser(parent)
{
  setOpenLinks(false);
}

QVariant HtmlViewer_Browser::loadResource(int type, const QUrl& name)
{
  if (type == QTextDocument::ImageResource && name.toString() == "Zuvizevu")
    return WSP_Images::pixmap("logo", QSize(80, 80)).toImage();
  return QTextBrowser::loadResource(type, name);
}
