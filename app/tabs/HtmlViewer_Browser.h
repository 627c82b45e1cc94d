#pragma once
// A rich-text browser for the data pages: it shows the program's logo where
// a page asks for the picture "Zuvizevu", and hands followed links on
// without opening them.
#include <QTextBrowser>

class HtmlViewer_Browser : public QTextBrowser
{
  Q_OBJECT
public:
  explicit HtmlViewer_Browser(QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;
};
