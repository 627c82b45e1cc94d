#pragma once
// Fills the placeholders of a page template, editing the caller's text in
// place. Every setter replaces every occurrence of the placeholder in one
// left-to-right pass, so a value may hold the placeholder itself: a list grows
// by setting a row followed by the placeholder, and ends by setting it empty.
// A null placeholder changes nothing.
//
// With anchor values enabled (the constructor's flag) every value is written
// as a link whose target is its placeholder's name, which shows a template's
// placeholders on the page; the application never enables it.

#include <QString>
#include <string>
#include <type_traits>

class SM_Tech_Object;

// A nested query argument: the key, "&eq;" and the value in its 8-bit form.
std::string toNestedQueryArg(const char* key, const QString& value);

class HtmlMan_Composer
{
public:
  HtmlMan_Composer(QString& page, bool anchorValues);
  HtmlMan_Composer(const HtmlMan_Composer&) = delete;
  HtmlMan_Composer& operator=(const HtmlMan_Composer&) = delete;

  const QString& page() const { return myPage; }
  bool anchorValuesEnabled() const { return myAnchorValues; }

  // 8-bit texts are Latin-1.
  void setValue(const char* placeholder, const char* value);
  void setValue(const char* placeholder, const QString& value);
  void setValue(const char* placeholder, unsigned long value);
  // Fixed notation with that many decimals, rounded to nearest whatever the
  // caller's rounding mode (see fixed).
  void setValue(const char* placeholder, double value, int decimals);
  // The text of a number in fixed notation with that many decimals, rounded
  // to nearest whatever the caller's rounding mode. A value that rounds to
  // zero reads as zero: a person reads "-0.00" as a small negative value
  // that the page does not show.
  static QString fixed(double value, int decimals);
  // A floating-point value needs its decimals (it would be cut to a whole
  // number by the unsigned form).
  template <class F>
  requires std::is_floating_point_v<F>
  void setValue(const char* placeholder, F value) = delete;

  // A link to the target (a path, optionally with "?" query and "#" fragment,
  // or a model object's path) that comes back unchanged when clicked. Without
  // a text the link shows the last segment of the target's path (an
  // object's id).
  void setAnchor(const char* placeholder, const char* target, const QString& text = QString());
  void setAnchor(const char* placeholder, const std::string& target, const QString& text = QString());
  void setAnchor(const char* placeholder, const SM_Tech_Object& target, const QString& text = QString());

  // A checked value, fixed with 2 decimals (or those given), written in red
  // ("<FONT COLOR='RED'>%1</FONT>") when it breaks its limit; strict
  // comparisons of the unrounded numbers. A value or limit that is not a
  // number counts as broken: it is never shown as a pass. With anchor values
  // enabled the value is a link value and never red.
  // Red when |value| > |limit| (a permissible stress).
  void setValueAbsLimit(const char* placeholder, const double& value, const double& limit, int decimals = 2);
  // Red when value < limit (a required minimum).
  void setValueMinLimit(const char* placeholder, const double& value, const double& limit, int decimals = 2);
  // Red when value > limit (a usage ratio against 1.0).
  void setValueMaxLimit(const char* placeholder, const double& value, const double& limit, int decimals = 2);

  // The marks of a value the model leaves undefined, of one that does not
  // apply, and of one whose step of the rule run did not run.
  static const char* const smy_undefinedMark;
  static const char* const smy_unavailableMark;
  static const char* const smy_notComputedMark;
  void setUndefined(const char* placeholder);
  void setUnavailable(const char* placeholder);
  void setNotComputed(const char* placeholder);

  // The text between the page's body tags (the whole page when it has none).
  QString extractBody() const;

private:
  // The value as written: a link to `target` while anchor values are
  // enabled, else the value itself.
  QString __createAnchorValue(const QString& target, const QString& text) const;
  void replace(const char* placeholder, const QString& value);
  void setCheckedValue(const char* placeholder, double value, bool broken, int decimals);

  QString& myPage;
  bool myAnchorValues;
};
