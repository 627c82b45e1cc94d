#include "MPrShare.h"

#include "FM_About.h"
#include "Outils.h"
#include "PrintUtilities.h"

#include <QImage>
#include <QLabel>

namespace {
// The product's title on the page is its settings file's name.
constexpr const char* SettingsFileName = "VandrelHull.ini";
constexpr double LogoWidth = 3.5; // cm

// A text of the user's own (a ship's name, a user name) printed as it
// stands: its markers are doubled so that none raises, lowers or changes
// the letter after it.
QString literal(const std::string& text)
{
  QString escaped;
  for (const QChar c : QString::fromStdString(text)) {
    escaped += c;
    if (c == u'^' || c == u'_' || c == u'~')
      escaped += c;
  }
  return escaped;
}
} // namespace

QImage MPrShare::AboutLogo(const FM_About& about)
{
  const auto* logo = about.findChild<const QLabel*>("IM_Zq");
  return logo ? logo->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

void MPrShare::PrintFrontPage(PrintTarget& target, const BsdRecord& bsd, const FM_About& about, const PrintSettings& settings)
{
  PrintFrontPage(target, bsd, AboutLogo(about), settings);
}

void MPrShare::PrintFrontPage(PrintTarget& target, const BsdRecord& bsd, const QImage& logo, const PrintSettings& settings)
{
  if (!logo.isNull() && logo.width() > 0) {
    const double height = LogoWidth * logo.height() / logo.width();
    const double left = (target.ScaleLeft() + target.ScaleWidth() - LogoWidth) / 2.0;
    target.PaintPicture(logo, left, 0.0, left + LogoWidth, height);
  }
  const double textHeight = target.TextHeight(QStringLiteral("\u00C9g"));
  target.CurrentY = target.ScaleHeight() / 2.0 - 4.0 * textHeight;
  const std::string fileName = SettingsFileName;
  PrintUtilities::PrintTitle(target, literal(fileName.substr(0, fileName.rfind('.'))).toUpper(), std::nullopt, 8);
  PrintUtilities::PrintTitle(target, literal(Outils::Trim(bsd.Ident[1])), std::nullopt, 5);
  PrintUtilities::PrintTitle(target, literal(Outils::Trim(bsd.Ident[2])), std::nullopt, 3);
  target.CurrentY = target.ScaleHeight() - 5.0 * textHeight;
  PrintUtilities::PrintTitle(target, QStringLiteral("User : ") + literal(settings.User), std::nullopt, 0);
  PrintUtilities::PrintTitle(target, QStringLiteral("Organisation : ") + literal(settings.Organisation), std::nullopt, 0);
  if (!settings.LastLogin.empty())
    PrintUtilities::PrintTitle(target, QStringLiteral("Login : ") + literal(settings.LastLogin), std::nullopt, 0);
}
