#include "CodePage.h"

#include <QChar>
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

// The UTF-8 text as UTF-16, each malformed sequence a replacement character;
// whether it was valid UTF-8 in `valid`. A byte-order mark is a character
// like any other, not a header to drop.
QString decodeUtf8(const std::string& text, bool& valid)
{
  QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
  QString decoded = QTextCodec::codecForMib(106)->toUnicode(text.data(), static_cast<int>(text.size()), &state);
  valid = state.invalidChars == 0 && state.remainingChars == 0;
  if (state.remainingChars != 0)
    decoded += QChar::ReplacementCharacter; // a sequence cut at the end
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
  bool valid = false;
  const QString decoded = decodeUtf8(text, valid);
  if (!valid)
    return std::nullopt;
  int invalid = 0;
  std::string bytes = toPage(page, decoded, &invalid);
  if (invalid != 0)
    return std::nullopt;
  return bytes;
}

std::string CodePage::fromUtf8Replacing(Page page, const std::string& text)
{
  bool valid = false;
  const QString decoded = decodeUtf8(text, valid);
  // Each character the page cannot hold becomes one "?": the codec would
  // drop some of them (a byte-order mark), and would write two for a
  // character outside the basic plane.
  QString held;
  for (const uint code : decoded.toUcs4()) {
    const QChar c(code);
    // Both pages hold ASCII as it is; asking the codec costs a converter
    // per character, which the result files' long lines felt.
    held += code < 0x80 || (code <= 0xFFFF && codec(page).canEncode(c)) ? c : QChar('?');
  }
  int invalid = 0;
  return toPage(page, held, &invalid);
}
