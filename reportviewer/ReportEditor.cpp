/*
 * Answers a document's requests for images from ReportImages first; names unknown there and other
 * kinds of resources go to QTextEdit's own loading.
 */
#include "ReportEditor.h"

#include "ReportImages.h"

#include <QTextDocument>
#include <QUrl>

ReportEditor::ReportEditor(QWidget* parent) : QTextEdit(parent)
{
  setAcceptRichText(true);
}

QVariant ReportEditor::loadResource(int type, const QUrl& name)
{
  if (type == QTextDocument::ImageResource) {
    const QImage image = ReportImages::image(name.toString());
    if (!image.isNull())
      return image;
  }
  return QTextEdit::loadResource(type, name);
}
