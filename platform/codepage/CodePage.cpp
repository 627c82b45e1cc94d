#include "CodePage.h"

#include <QString>
#include <QTextCodec>

namespace
{
QTextCodec& codec(CodePage::Page page)
{
  // Both codecs are built into Qt; they are looked up once.
  static QTextCodec* const windows1252 = QTextCodec::codecForName("Windows-1252");
  static QTextCodec* const oem850 = QTextCodec::codecForName("IBM 850");
  return *(page == CodePage::Page::Windows1252 ? windows1252 : oem850);
}

QString fromPage(CodePage::Page page, const std::string& bytes)
{
  return codec(page).toUnicode(bytes.data(), static_cast<int>(bytes.size()));
}

// The UTF-8 text as UTF-16; nothing when it is not valid UTF-8. A byte-order
// mark is a character like any other, not a header to drop.
std::optional<QString> fromUtf8Checked(const std::string& text)
{
  QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
  QString decoded = QTextCodec::codecForMib(106)->toUnicode(text.data(), static_cast<int>(text.size()), &state);
  if (state.invalidChars != 0 || state.remainingChars != 0)
    return std::nullopt;
  return decoded;
}

std::string toPage(CodePage::Page page, const QString& text, int* invalid)
{
  QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
  const QByteArray bytes = codec(page).fromUnicode(text.constData(), text.size(), &state);
  *invalid = state.invalidChars;
  return bytes.toStdString();
}
} // namespace

std::string CodePage::toUtf8(Page page, const std::string& bytes)
{
  return fromPage(page, bytes).toStdString();
}

std::u16string CodePage::toUtf16(Page page, const std::string& bytes)
{
  const QString text = fromPage(page, bytes);
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

std::optional<std::string> CodePage::fromUtf8(Page page, const std::string& text)
{
  const std::optional<QString> decoded = fromUtf8Checked(text);
  if (!decoded)
    return std::nullopt;
  int invalid = 0;
  std::string bytes = toPage(page, *decoded, &invalid);
  if (invalid != 0)
    return std::nullopt;
  return bytes;
}

std::string CodePage::fromUtf8Replacing(Page page, const std::string& text)
{
  int invalid = 0;
  return toPage(page, QString::fromStdString(text), &invalid);
}
