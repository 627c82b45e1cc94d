/*
 * Provides the common frame of the HTML pages: page shells, headings, tables, links, tips and
 * number texts, together with access to the current section and ship. A page starts as a shell
 * with placeholders, which a composer then fills in place, with the object's content put in last.
 * Content comes in as a callback, so the wrappers can turn an exception into an error page, a
 * report row, a warning or a plain tip. The ship is reached through a source held in one shared
 * function object, which has to be set before a ship can be found.
 */
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"

#include "HtmlMan_Composer.h"
#include "HtmlMan_Manager.h"
#include "HtmlRes_LcaLco.h"
#include "HtmlRes_PageHeader.h"
#include "ML_Tracklog.h"
#include "NearestRounding.h"
#include "SM_GeomYZ_Point.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

namespace HtmlRes {

namespace {
// The source is a local static, created on first use, so it can be set from other start-up code
// regardless of initialisation order. It is returned by reference because setShipSource assigns
// through it.
std::function<SM_Tech_Ship*()>& shipSource()
{
  static std::function<SM_Tech_Ship*()> source;
  return source;
}

const char* const smy_head =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
    "<HTML>\n<HEAD>\n"
    "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">\n"
    "<TITLE></TITLE>\n"
    "<STYLE>\n"
    "<!--\n"
    "@page { size: 8.27in 11.69in; margin-left: 1.25in; margin-right: 1.25in; margin-top: 1in; margin-bottom: 1in }\n"
    "P { margin-bottom: 0.08in }\n"
    "TD P { margin-bottom: 0.08in }\n"
    "TH P { margin-bottom: 0.08in; font-style: italic }\n"
    "-->\n"
    "</STYLE>\n"
    "</HEAD>\n";

// The opening paragraph tag is also a search text: objectSummary looks for exactly this string to
// centre the title, so a change here must be made there too.
QString titleParagraph(const QString& title)
{
  return "<P STYLE=\"margin-bottom: 0in\"><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=6>" + title +
         "</FONT></FONT></FONT></P>\n";
}

const char* const smy_closing = "<P><FONT COLOR=\"#ffffff\">.</FONT></P>\n</BODY>\n</HTML>\n";

// The short header of the section summary: logo, rule and the ship's name.
const char* const smy_summaryHeader = "<P ALIGN=LEFT><IMG SRC=\"Zuvizevu\" ALIGN=LEFT HEIGHT=80></P>\n<BR CLEAR=ALL><HR>\n"
                                      "<P ALIGN=CENTER><B><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=6>myShipName"
                                      "</FONT></FONT></FONT></B></P>\n";
} // namespace

// Does not return. Callers such as currentSection rely on this and dereference right after their
// checks.
void fail(const std::string& message)
{
  StdStringBuffer buffer;
  buffer << message;
  throw Error(buffer);
}

// Gives null when no source has been set, and also when the source itself has no ship, so callers
// must test the result.
SM_Tech_Ship* ship()
{
  return shipSource() ? shipSource()() : nullptr;
}

void setShipSource(std::function<SM_Tech_Ship*()> source)
{
  shipSource() = std::move(source);
}

// The current section is the first one in the section set. An empty set and a null entry are told
// apart in the message, unlike in currentSectionOrInvalid, which reports both alike.
SM_Tech_Section& currentSection()
{
  const auto& sections = SM::SectionSet();
  if (sections.empty())
    fail("There is no section loaded");
  if (*sections.begin() == nullptr)
    fail("The current section is invalid (null)");
  return **sections.begin();
}

SM_Tech_Section& currentSectionOrInvalid()
{
  const auto& sections = SM::SectionSet();
  if (sections.empty() || *sections.begin() == nullptr)
    fail("Invalid section");
  return **sections.begin();
}

std::string sectionPath(const SM_Tech_Section& section)
{
  return ActMan_Uri::toPath(section);
}

// Both texts are escaped because a URI or message may hold markup characters, and they go in with
// one call so that a marker such as "%2" inside the URI is not replaced.
QString errorPage(const std::string& uri, const std::string& message)
{
  return HtmlMan_Manager::smy_qsErrorPage.arg(text(uri), text(message));
}

// Shows only the path of the URI. If the path cannot be taken from it, the page shows the whole
// URI with that error instead.
QString notYetImplemented(const std::string& uri)
{
  try {
    return errorPage(ActMan_Uri::path(uri), "Not yet implemented");
  } catch (const Error& e) {
    return errorPage(uri, e.text());
  }
}

// Catches the logger's Error only; another kind of exception passes on to the caller.
QString guarded(const std::string& uri, const std::function<QString()>& compose)
{
  try {
    return compose();
  } catch (const Error& e) {
    return errorPage(uri, e.text());
  }
}

// A report row is placed inside a larger page, so on an error only the body of the error page is
// returned, without its own head and closing tags.
QString reportRowOrError(const std::string& uri, const std::function<QString()>& compose)
{
  try {
    return compose();
  } catch (const Error& e) {
    QString page = errorPage(uri, e.text());
    return HtmlMan_Composer(page, false).extractBody();
  }
}

// A failure gives a null string, not an empty one, so the caller can tell a failed composition
// from one that had nothing to show.
QString warned(const std::function<QString()>& compose)
{
  try {
    return compose();
  } catch (const TextException& e) {
    ML_Tracklog::GetInstance()->AppendWarning(e.what(), false);
    return QString();
  }
}

// Asks the value callback for the view's text; a null text means that the view does not concern
// this object, and the base tip is returned. Otherwise the tip shows the value, or the "not
// computed" mark when the run or the member left the check out.
QString viewTip(const std::string& uri, const QString& base, const std::function<QString(unsigned view)>& value,
                std::uint32_t bendEfficiency, const std::function<std::string(unsigned view)>& memberCause)
{
  try {
    const std::string view = ActMan_Uri::findQueryValue(ActMan_Uri::queryVector(ActMan_Uri::query(uri)), "viewId");
    bool ok = false;
    const unsigned id = QString::fromStdString(view).toUInt(&ok, 10);
    // A query without a view number gives an empty text, which does not convert, so it ends here
    // as well.
    if (!ok)
      return base;
    // An object the view gives a value shows "not computed" when the last
    // run did not compute the view's check, whatever its record holds.
    QString shown;
    // The callback may be left empty; an empty cause means that the member itself was not left
    // out.
    const std::string cause = memberCause ? memberCause(id) : std::string();
    const bool memberLeftOut = !cause.empty();
    if (HtmlRes_RunSteps::current().viewComputed(id, bendEfficiency) && !memberLeftOut) {
      shown = value(id);
    } else {
      // A ratio whose stresses were never computed may refuse to be formed:
      // it belongs to the view all the same.
      bool refused = false;
      // The value is formed here only to learn whether the view concerns the object; its text is
      // then replaced by the mark. A refusal counts as a yes, while a null text stays null and
      // leads to the base tip.
      try {
        shown = value(id);
      } catch (const Error&) {
        refused = true;
      } catch (const TextException&) {
        refused = true;
      }
      if (!shown.isNull() || refused) {
        shown = HtmlMan_Composer::smy_notComputedMark;
        // The member's own cause; a step the run left out is said once,
        // by the message list.
        if (memberLeftOut && HtmlRes_RunSteps::current().viewComputed(id, bendEfficiency))
          shown += ": " + QString::fromStdString(cause).toHtmlEscaped();
      }
    }
    if (shown.isNull())
      return base;
    QString tip = tipTemplate();
    HtmlMan_Composer composer(tip, false);
    composer.setValue("myValue", shown);
    composer.setValue("myTechObject", base);
    return tip;
  } catch (const Error&) {
    return base;
  } catch (const TextException&) {
    return base;
  }
}

// Fills the section's summary from the shell and leaves its content empty. Without a usable
// section the error of currentSectionOrInvalid goes to the caller.
QString sectionSummary()
{
  const SM_Tech_Section& section = currentSectionOrInvalid();
  QString page = summaryPage("Section&nbsp; myId: myName", "mySectionSummary");
  // The header must be in place before the composer fills the values, as it brings the placeholder
  // for the ship's name with it.
  page.replace("__TAG_PageHeader__", smy_summaryHeader);
  HtmlMan_Composer composer(page, false);
  composer.setValue("myShipName", ship() ? text(ship()->getBSD().myShipName) : QString());
  composer.setValue("myId", static_cast<unsigned long>(section.Id()));
  composer.setValue("myName", text(section.getProperties().myName));
  composer.setValue("mySectionSummary", "");
  return page;
}

QString pageHeader(const std::string& path, const std::string& fragment)
{
  const HtmlRes_PageHeader header("__TAG_PageHeader__");
  return header.queryPage(ActMan_Uri::toUri(ActMan_Uri::scheme_select, "noAuth", path, "", fragment));
}

// Needs a loaded section for the page header, even though the object is given by its id. The id is
// filled before the content goes in, so a "myId" within the content is not replaced by it.
QString objectPage(const QString& title, const std::string& fragment, unsigned long id, const std::function<QString()>& content)
{
  QString page = outerPage(title, "myObjectContent");
  HtmlMan_Composer composer(page, false);
  composer.setValue("__TAG_PageHeader__", pageHeader(sectionPath(currentSection()), fragment));
  composer.setValue("myId", id);
  composer.setValue("myObjectContent", content());
  return page;
}

// Clears the page header instead of building one, so unlike objectPage it does not need a current
// section.
QString objectSummary(const QString& title, bool centred, unsigned long id, const std::function<QString()>& content)
{
  QString page = summaryPage(title, "myObjectContent");
  if (centred)
    page.replace("<P STYLE=\"margin-bottom: 0in\">", "<P ALIGN=CENTER STYLE=\"margin-bottom: 0in\">");
  HtmlMan_Composer composer(page, false);
  composer.setValue("__TAG_PageHeader__", "");
  composer.setValue("myId", id);
  composer.setValue("myObjectContent", content());
  return page;
}

// Runs just one of the two callbacks: results when the current section has them, data when the
// lookup gives null.
QString sectionCheckDefault(const std::function<QString()>& results, const std::function<QString()>& data)
{
  return currentSection().findResults() != nullptr ? results() : data();
}

// The composer can only replace a placeholder, so the value starts as the single letter "x" and
// the whole of it becomes the anchor.
QString link(const SM_Tech_Object& object, const QString& text)
{
  QString value = "x";
  HtmlMan_Composer(value, false).setAnchor("x", object, text);
  return value;
}

QString link(const std::string& target, const QString& text)
{
  QString value = "x";
  HtmlMan_Composer(value, false).setAnchor("x", target, text);
  return value;
}

QString loadCaseBlock(const std::string& path, const std::string& query, const std::string& fragment)
{
  const HtmlRes_LcaLco block("__TAG_lcalco__");
  return block.queryPage(ActMan_Uri::toUri(ActMan_Uri::scheme_select, "noAuth", path, query, fragment));
}

// Works on a copy of the path, since the fragment is appended in place.
QString dataLink(const std::string& path)
{
  std::string target = path;
  ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentData());
  return "<P>" +
         link(target, "<FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4><B> View Main Dimensions and "
                      "Features</B></FONT></FONT></FONT>") +
         "</P>\n";
}

// Makes plain text fit for HTML, so "A<B" becomes "A&lt;B". Text that already holds markup must
// not pass through here, or its tags would show as characters.
QString text(const std::string& value)
{
  return QString::fromStdString(value).toHtmlEscaped();
}

QString number(double value, int decimals)
{
  return HtmlMan_Composer::fixed(value, decimals);
}

QString point(const SM_GeomYZ_Point& p)
{
  return QString("(%1 ; %2)").arg(number(p.Y(), 3), number(p.Z(), 3));
}

// Uses the default number format with six significant digits, so 12.3456789 reads 12.3457, whereas
// point gives three fixed decimals. The trailing blank separates the points when they are joined.
QString boundaryPoint(const SM_GeomYZ_Point& p)
{
  const NearestRounding nearest;
  return QString("(%1;%2) ").arg(p.Y()).arg(p.Z());
}

// Takes the start of the first segment and then the end of each one, so three segments give four
// points, and a closed boundary repeats its first point at the end. This holds only if each
// segment starts where the one before it ended.
QString boundaryPoints(SM_Tech_Compartment& compartment)
{
  const auto& segments = compartment.segmentList();
  if (segments.empty())
    return "Empty";
  QString text = boundaryPoint(*segments.front()->p1());
  for (const SM_GeomYZ_Segment* segment : segments)
    text += boundaryPoint(*segment->p2());
  return text;
}

// Cuts the percentage instead of rounding it: 0.996 gives 99.6 and shows 99, so a ratio clearly
// below one does not read as 100. Values that are not finite, or beyond 2.0e9 once scaled, show a
// dash, which keeps the conversion to an integer in range.
QString percent(double ratio)
{
  const NearestRounding nearest;
  double scaled = ratio * 100.0;
  if (!std::isfinite(scaled) || std::fabs(scaled) > 2.0e9)
    return "-";
  // A ratio of 0.29 is 28.999999999999996 once scaled: a whole percentage
  // missed by the last bits of the product is that percentage, not the one
  // below it.
  const double whole = std::nearbyint(scaled);
  // The tolerance is relative above 1 and absolute below it. For 28.999999999999996 the gap is
  // about 4e-15 against 2.9e-8, so it becomes 29; for 99.999 the gap of 0.001 is far too large and
  // 99 remains.
  if (std::fabs(scaled - whole) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
    scaled = whole;
  return QString::number(static_cast<long long>(std::trunc(scaled)));
}

// Leaves the page header placeholder in the page, so the caller has to fill or clear it. The
// content may itself be a placeholder, as objectPage uses it.
QString outerPage(const QString& title, const QString& content)
{
  return QString(smy_head) + "<BODY LANG=\"en-US\" DIR=\"LTR\">\n__TAG_PageHeader__\n" + titleParagraph(title) + "<P><BR></P>\n" + content +
         "\n" + smy_closing;
}

// Has the same placeholder and title as outerPage but an empty head, so the print margins and
// paragraph styles do not apply.
QString summaryPage(const QString& title, const QString& content)
{
  return QString("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML>\n<HEAD></HEAD>\n"
                 "<BODY LANG=\"en-US\" DIR=\"LTR\">\n__TAG_PageHeader__\n") +
         titleParagraph(title) + "<P><BR></P>\n" + content + "\n" + smy_closing;
}

QString heading(const QString& textHtml)
{
  return "<P><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4><B>" + textHtml + "</B></FONT></FONT></FONT></P>\n";
}

// An empty text becomes a non-breaking space, so that the cell still has content. The text is
// taken as HTML and is not escaped here.
QString cellText(const QString& textHtml)
{
  return "<FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=3>" + (textHtml.isEmpty() ? QString("&nbsp;") : textHtml) + "</FONT></FONT>";
}

// Each width is used twice, as a relative column width and as a percentage, so 20 gives "20*" and
// "20%". The rows are appended after the markers are replaced, so percent signs in them do no
// harm.
QString dataTable(const QString& rows, int field, int unit, int value)
{
  return QString("<TABLE WIDTH=100% BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0>\n"
                 "<COL WIDTH=%1*><COL WIDTH=%2*><COL WIDTH=%3*>\n"
                 "<THEAD><TR>"
                 "<TH WIDTH=%1% BGCOLOR=\"#cccccc\">%4</TH>"
                 "<TH WIDTH=%2% BGCOLOR=\"#cccccc\">%5</TH>"
                 "<TH WIDTH=%3% BGCOLOR=\"#cccccc\">%6</TH></TR></THEAD>\n<TBODY>\n")
             .arg(field)
             .arg(unit)
             .arg(value)
             .arg(cellText("Field"), cellText("Unit"), cellText("Value")) +
         rows + "</TBODY>\n</TABLE>\n";
}

// Gives three cells to match the columns of dataTable. Label, unit and value are inserted as HTML,
// which lets a value be a link but leaves the escaping to the caller.
QString dataRow(const QString& label, const QString& unit, const QString& value)
{
  return "<TR><TD BGCOLOR=\"#e6e6e6\">" + cellText(label) + "</TD><TD BGCOLOR=\"#e6e6e6\" ALIGN=CENTER>" + cellText(unit) +
         "</TD><TD BGCOLOR=\"#ffffff\">" + cellText(value) + "</TD></TR>\n";
}

// The two words are placeholders for the tip functions: the object's line comes first and the
// value below it. Renaming one here means renaming it in each function that fills a tip.
QString tipTemplate()
{
  return "<HTML><BODY>myTechObject<BR>myValue</BODY></HTML>";
}

} // namespace HtmlRes
