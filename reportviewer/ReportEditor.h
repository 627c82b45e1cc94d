#pragma once
// One document of the report viewer: a rich-text editor whose images by
// name ("Zuvizevu", the icons) come from the viewer's picture store.
#include <QTextEdit>

class ReportEditor : public QTextEdit
{
  Q_OBJECT
public:
  explicit ReportEditor(QWidget* parent = nullptr);

  QVariant loadResource(int type, const QUrl& name) override;
};
