/*
 * Writes values, links and marks into a page template by replacing placeholder names in the
 * caller's text. The value setters turn their argument into text, optionally wrap it in a link
 * named after the placeholder, and end in one replace step. Links set explicitly go straight to
 * that step, so they are not wrapped a second time. Checked values are compared with their limit
 * before rounding and coloured afterwards. As the page is a reference to the caller's string, each
 * call changes it at once and the order of calls matters.
 */
#include "HtmlMan_Composer.h"

#include "ActMan_Uri.h"
#include "NearestRounding.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

const char* const HtmlMan_Composer::smy_undefinedMark = "<I>undef.</I>";
const char* const HtmlMan_Composer::smy_unavailableMark = "<I>n.a.</I>";
const char* const HtmlMan_Composer::smy_notComputedMark = "<I>not computed</I>";

namespace {
// A link whose target the browser hands back as written.
QString link(const QString& target, const QString& text)
{
  return "<A HREF=\"" + target.toHtmlEscaped() + "\">" + text + "</A>";
}

// The last segment of the target's path: the id of an object's path.
QString defaultLinkText(const QString& target)
{
  // Without "?" or "#" indexOf gives -1, and left(-1) keeps the whole text.
  // "SM_Tech_Section/1#Data" is cut to "SM_Tech_Section/1" and shows "1".
  const QString path = target.left(target.indexOf(QRegularExpression("[?#]")));
  const QStringList segments = path.split('/', Qt::SkipEmptyParts);
  return (segments.isEmpty() ? target : segments.last()).toHtmlEscaped();
}
} // namespace

HtmlMan_Composer::HtmlMan_Composer(QString& page, bool anchorValues) : myPage(page), myAnchorValues(anchorValues) {}

// Matching is by plain, case-sensitive substring, so setting "myId" also changes the start of a
// longer name such as "myIdList". An empty placeholder must be kept out, because Qt would insert
// the value around every character.
void HtmlMan_Composer::replace(const char* placeholder, const QString& value)
{
  if (placeholder && *placeholder)
    myPage.replace(QLatin1String(placeholder), value);
}

QString HtmlMan_Composer::__createAnchorValue(const QString& target, const QString& text) const
{
  return myAnchorValues ? link(target, text) : text;
}

void HtmlMan_Composer::setValue(const char* placeholder, const QString& value)
{
  if (placeholder)
    replace(placeholder, __createAnchorValue(QString::fromLatin1(placeholder), value));
}

void HtmlMan_Composer::setValue(const char* placeholder, const char* value)
{
  // The program's texts (names read from the database among them) are UTF-8.
  setValue(placeholder, QString::fromUtf8(value));
}

void HtmlMan_Composer::setValue(const char* placeholder, unsigned long value)
{
  setValue(placeholder, QString::number(value));
}

// A negative count of decimals is taken as 0. The sign is removed only when all digits are zero:
// -0.001 with 2 decimals gives "-0.00" and then "0.00", while -0.01 keeps its sign.
QString HtmlMan_Composer::fixed(double value, int decimals)
{
  const NearestRounding nearest;
  QString text = QString::number(value, 'f', std::max(decimals, 0));
  static const QRegularExpression negativeZero("^-0(\\.0*)?$");
  if (negativeZero.match(text).hasMatch())
    text.remove(0, 1);
  return text;
}

void HtmlMan_Composer::setValue(const char* placeholder, double value, int decimals)
{
  setValue(placeholder, fixed(value, decimals));
}

void HtmlMan_Composer::setAnchor(const char* placeholder, const char* target, const QString& text)
{
  const QString qTarget = QString::fromLatin1(target);
  // Tests for null, not for empty: a caller that passes an empty text gets a link without text,
  // not the default one.
  replace(placeholder, link(qTarget, text.isNull() ? defaultLinkText(qTarget) : text));
}

void HtmlMan_Composer::setAnchor(const char* placeholder, const std::string& target, const QString& text)
{
  setAnchor(placeholder, target.c_str(), text);
}

void HtmlMan_Composer::setAnchor(const char* placeholder, const SM_Tech_Object& target, const QString& text)
{
  setAnchor(placeholder, ActMan_Uri::toPath(target), text);
}

// The marks pass through setValue, so they too become links while anchor values are enabled.
void HtmlMan_Composer::setUndefined(const char* placeholder)
{
  setValue(placeholder, smy_undefinedMark);
}
void HtmlMan_Composer::setUnavailable(const char* placeholder)
{
  setValue(placeholder, smy_unavailableMark);
}
void HtmlMan_Composer::setNotComputed(const char* placeholder)
{
  setValue(placeholder, smy_notComputedMark);
}

// The opening tag may carry attributes, and case does not matter. When the closing tag is missing,
// the length -1 makes mid return everything up to the end.
QString HtmlMan_Composer::extractBody() const
{
  static const QRegularExpression open("<BODY[^>]*>", QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression close("</BODY\\s*>", QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch start = open.match(myPage);
  if (!start.hasMatch())
    return myPage;
  const int from = start.capturedEnd();
  const int to = myPage.indexOf(close, from);
  return myPage.mid(from, to < 0 ? -1 : to - from);
}

// The colour depends on the caller's verdict, not on the printed text: 1.004 against a maximum of
// 1.0 prints as a red "1.00".
void HtmlMan_Composer::setCheckedValue(const char* placeholder, double value, bool broken, int decimals)
{
  if (placeholder == nullptr)
    return;
  const QString text = fixed(value, decimals);
  if (myAnchorValues)
    replace(placeholder, __createAnchorValue(QString::fromLatin1(placeholder), text));
  else
    replace(placeholder, broken ? QString("<FONT COLOR='RED'>%1</FONT>").arg(text) : text);
}

namespace {
// Each ordered comparison with NaN is false, so without this test a NaN value or limit would count
// as kept.
bool eitherNaN(double value, double limit)
{
  return std::isnan(value) || std::isnan(limit);
}
} // namespace

// Signs are dropped on both sides: -250 against 200 is red, while -200 against 200 is not, because
// equality keeps the limit.
void HtmlMan_Composer::setValueAbsLimit(const char* placeholder, const double& value, const double& limit, int decimals)
{
  setCheckedValue(placeholder, value, eitherNaN(value, limit) || std::fabs(value) > std::fabs(limit), decimals);
}

void HtmlMan_Composer::setValueMinLimit(const char* placeholder, const double& value, const double& limit, int decimals)
{
  setCheckedValue(placeholder, value, eitherNaN(value, limit) || value < limit, decimals);
}

void HtmlMan_Composer::setValueMaxLimit(const char* placeholder, const double& value, const double& limit, int decimals)
{
  setCheckedValue(placeholder, value, eitherNaN(value, limit) || value > limit, decimals);
}

// Key "lca" with value "__lca_H1_REF__" gives "lca&eq;__lca_H1_REF__"; a null key counts as empty.
std::string toNestedQueryArg(const char* key, const QString& value)
{
  return std::string(key ? key : "") + "&eq;" + value.toLatin1().toStdString();
}
