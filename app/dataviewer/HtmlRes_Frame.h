#pragma once
// What every page resource of the data viewer shares: the current section and
// ship, the checks with their messages, the error and "Not yet implemented"
// pages, the section summary, the page header of a page, the HTML style of
// the templates, and the texts of names and numbers.
//
// Text read from a database (names, descriptions) goes through `text`, which
// escapes it: a name holding "<", "&" or a script tag shows as typed.

#include "ActMan_Uri.h"
#include "HtmlMan_Resource.h"
#include "SM.h"
#include "__mlException.h"

#include <QString>
#include <functional>
#include <string>

class SM_GeomYZ_Point;
class SM_Tech_Compartment;
class SM_Tech_Object;
class SM_Tech_Section;
class SM_Tech_Ship;

namespace HtmlRes {

using Error = ML::__mlException<ML::__mlError>;
using Fatal = ML::__mlException<ML::__mlFatal>;

// Throws the logger's error exception with the text.
[[noreturn]] void fail(const std::string& text);

// The application's ship (null before a project is opened). The program
// tells where to find it; without a source there is none.
SM_Tech_Ship* ship();
void setShipSource(std::function<SM_Tech_Ship*()> source);

// The first element of the section set: "There is no section loaded" when
// the set is empty, "The current section is invalid (null)" when it is null.
SM_Tech_Section& currentSection();
// The same with the single message "Invalid section" for either case.
SM_Tech_Section& currentSectionOrInvalid();
// The section's path ("SM_Tech_Section/<id>").
std::string sectionPath(const SM_Tech_Section& section);

// The object that the URI's path names at its first two segments, of class T:
// "The object is not of expected type" when it is of another class.
template <class T> T& resolve(const std::string& uri)
{
  T* object = dynamic_cast<T*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
  if (object == nullptr)
    fail("The object is not of expected type");
  return *object;
}

// The page manager's error page for the URI (or path) and the message.
QString errorPage(const std::string& uri, const std::string& message);
// The error page with the URI's path and "Not yet implemented".
QString notYetImplemented(const std::string& uri);
// The page of `compose`, or the error page with the URI and the text of a
// logger error thrown meanwhile.
QString guarded(const std::string& uri, const std::function<QString()>& compose);

// A report row of `compose`; for a logger error thrown meanwhile the body of
// the error page with the URI and its text, which the report shows in place
// of the rows.
QString reportRowOrError(const std::string& uri, const std::function<QString()>& compose);
// The row of `compose`; for a failure of the model its text as a warning in
// the message window and a null row, which the report leaves out.
QString warned(const std::function<QString()>& compose);

// The sketch's hover tip: the base tip and, under it, the value that `value`
// gives for the view the query item "viewId" names (a whole number). The base
// tip alone for a missing or malformed view, a view without a value (a null
// text) or any failure of the model or the logger.
// `bendEfficiency`: the member's, on which its local yielding ratios may
// rest (SM_Tech_RunSteps::viewComputed); `memberCause`: why the member's own
// check a view rests on was not made (SM_Tech_MemberChecks::viewCause), empty
// when it was: such a view reads "not computed" with that cause.
QString viewTip(const std::string& uri, const QString& base, const std::function<QString(unsigned view)>& value,
                std::uint32_t bendEfficiency = 0, const std::function<std::string(unsigned view)>& memberCause = {});

// The shared section summary: "Invalid section" when there is no current
// section; the ship's name and the title with the section's id and name.
QString sectionSummary();
// The linked page header for the path (the section's path, possibly with one
// more segment) asked with the fragment.
QString pageHeader(const std::string& path, const std::string& fragment);
// The default of a section-wide page: the checks of the current section,
// then `results` when the section has results, else `data`.
QString sectionCheckDefault(const std::function<QString()>& results, const std::function<QString()>& data);
// An object's page asked with the fragment: the outer page with the current
// section's page header, the title (its "myId" the object's id) and the
// content that `content` composes after them.
QString objectPage(const QString& title, const std::string& fragment, unsigned long id, const std::function<QString()>& content);
// An object's page of the summary frame: no page header, the title (its
// "myId" the object's id; centred when asked) and the content that `content`
// composes after them.
QString objectSummary(const QString& title, bool centred, unsigned long id, const std::function<QString()>& content);
// The default page of the resource's object of class T: its Results page
// when the object has results, else its Data page.
template <class T> QString objectDefault(const HtmlMan_Resource& resource, const std::string& uri)
{
  return guarded(uri, [&] {
    const T& object = resolve<T>(uri);
    return object.findResults() != nullptr ? resource.__results(uri) : resource.__data(uri);
  });
}

// ---- links ------------------------------------------------------------------

// A link to the object (its id as the text when none is given) or to a
// target.
QString link(const SM_Tech_Object& object, const QString& text = QString());
QString link(const std::string& target, const QString& text);
// The load-case links block asked for the path, query and fragment.
QString loadCaseBlock(const std::string& path, const std::string& query, const std::string& fragment);
// The " View Main Dimensions and Features" link to the path's Data page.
QString dataLink(const std::string& path);

// ---- texts ------------------------------------------------------------------

// A model text (a name, a description) escaped for a page.
QString text(const std::string& value);
// Fixed notation with that many decimals, rounded to nearest.
QString number(double value, int decimals);
// "(Y ; Z)" with 3 decimals each.
QString point(const SM_GeomYZ_Point& p);
// A ratio as a whole percentage truncated toward zero; "-" when it is not a
// finite number.
QString percent(double ratio);
// The points of a compartment's boundary in order, each as boundaryPoint
// gives it: the first segment's start and then every segment's end; "Empty"
// for a boundary without segments.
QString boundaryPoints(SM_Tech_Compartment& compartment);
// "(Y;Z) " with six significant digits each, rounded to nearest.
QString boundaryPoint(const SM_GeomYZ_Point& p);

// ---- templates --------------------------------------------------------------

// A whole page: head with the style block, "__TAG_PageHeader__", the title in
// the page-title style, a blank paragraph, the content, the closing full stop.
QString outerPage(const QString& title, const QString& content);
// The summary document: an empty head, the title, a blank paragraph, the
// content, the closing full stop; no page header.
QString summaryPage(const QString& title, const QString& content);
// A section heading (Tahoma 4, teal, bold).
QString heading(const QString& textHtml);
// A data table "Field", "Unit", "Value" with the given widths and rows.
QString dataTable(const QString& rows, int field = 60, int unit = 12, int value = 28);
// One data row: label and unit on light grey, the value on white.
QString dataRow(const QString& label, const QString& unit, const QString& value);
// A cell text in Tahoma 3; an empty text is a non-breaking space.
QString cellText(const QString& textHtml);
// The tip template ("myTechObject", a paragraph break, "myValue").
QString tipTemplate();

} // namespace HtmlRes
