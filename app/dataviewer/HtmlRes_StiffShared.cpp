#include "HtmlRes_StiffShared.h"

#include "ActMan_Uri.h"
#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_LcaLco.h"
#include "NearestRounding.h"
#include "SM_Tech.h"
#include "SM_Tech_OneSidePressures.h"
#include "SM_Tech_Scantling.h"
#include "SM_Tech_Stiffener.h"
#include "TextException.h"

namespace HtmlRes_Stiff {

namespace {
template <std::size_t N> QString pick(const char* const (&texts)[N], int index)
{
  return index >= 0 && index < static_cast<int>(N) ? QString(texts[index]) : QString();
}

QString widthAttribute(int width)
{
  return width > 0 ? QString(" WIDTH=%1%").arg(width) : QString();
}

QString spans(int colspan, int rowspan)
{
  QString attributes;
  if (colspan > 1)
    attributes += QString(" COLSPAN=%1").arg(colspan);
  if (rowspan > 1)
    attributes += QString(" ROWSPAN=%1").arg(rowspan);
  return attributes;
}
} // namespace

QString typeName(int type)
{
  static const char* const names[] = {"FLAT", "BULB", "ANGLE", "T-BAR"};
  return pick(names, type - 1);
}

QString standardName(int standard)
{
  static const char* const names[] = {"DIN", "AFNOR", "BS", "JIS", "OTHER"};
  return pick(names, standard - 1);
}

QString materialName(int kind)
{
  static const char* const names[] = {"Not set", "Steel", "Stainless Steel", "Aluminium Rolled", "Aluminium Extruded"};
  return pick(names, kind);
}

SM_Tech_Material* materialOrNull(const SM_Tech_Stiffener& stiffener)
{
  try {
    return stiffener.material();
  } catch (const TextException&) {
    return nullptr;
  }
}

void setText(HtmlMan_Composer& composer, const char* placeholder, const QString& text)
{
  if (text.isNull())
    composer.setUndefined(placeholder);
  else
    composer.setValue(placeholder, text);
}

void setUnavailable(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders)
{
  for (const char* placeholder : placeholders)
    composer.setUnavailable(placeholder);
}

void setUndefined(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders)
{
  for (const char* placeholder : placeholders)
    composer.setUndefined(placeholder);
}

void setWebFlange(HtmlMan_Composer& composer, const SM_Tech_Scantling& s, const char* web, const char* flange)
{
  switch (s.type()) {
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_Bulb:
    composer.setValue(web, s.tWeb(), 2);
    composer.setValue(flange, "---");
    break;
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
    composer.setValue(web, s.tWeb(), 2);
    composer.setValue(flange, s.tFlange(), 2);
    break;
  default:
    setUndefined(composer, {web, flange});
    break;
  }
}

std::string loadCaseTarget(const SM_Tech_Object& object, int lca)
{
  std::string target = ActMan_Uri::toPath(object);
  const char* ref = HtmlPres_LoadCase::toRef(lca);
  ActMan_Uri::appendQuery(target, toNestedQueryArg("lca", QString(ref ? ref : "")));
  return ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentResults());
}

std::string loadingCondTarget(const SM_Tech_Object& object, int lco)
{
  std::string target = ActMan_Uri::toPath(object);
  const char* ref = HtmlPres_LoadingCond::toRef(lco);
  ActMan_Uri::appendQuery(target, toNestedQueryArg("lco", QString(ref ? ref : "")));
  return ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentResults());
}

void setCaseLinks(HtmlMan_Composer& composer, const SM_Tech_Object& object, const char* lcoPlaceholder, const char* lcaPlaceholder,
                  int lca, int lco)
{
  composer.setAnchor(lcoPlaceholder, loadingCondTarget(object, lco), HtmlPres_LoadingCond::toShortString(lco));
  composer.setAnchor(lcaPlaceholder, loadCaseTarget(object, lca), HtmlPres_LoadCase::toShortString(lca));
}

void setGoverning(HtmlMan_Composer& composer, const SM_Tech_Object& object, const SM_Tech_OneSidePressures* pressure, int condition,
                  int lca, int lco, const Governing& p)
{
  if (pressure == nullptr) {
    setUnavailable(composer, {p.ps, p.pw, p.source, p.lco, p.lca});
    return;
  }
  composer.setValue(p.ps, pressure->myPs, 2);
  composer.setValue(p.pw, pressure->myPw, 2);
  setCaseLinks(composer, object, p.lco, p.lca, lca, lco);
  // The source holds compartment names: set last, so that no later
  // placeholder is looked for inside them.
  composer.setValue(p.source, HtmlPres_PressureSource::toHtml(pressure->myOrigin, condition));
}

void setMinWeb(HtmlMan_Composer& composer, double actual, double required)
{
  const double rounded = SM_Tech::roundnear05(required);
  composer.setValueMinLimit("myt_web_A_Net_min", actual, rounded);
  composer.setValue("my_rounded_t_web_R_Net_min", rounded, 2);
  composer.setValue("myt_web_R_Net_min", required, 2);
}

QString fatigueLife(double life)
{
  if (life > 50.0)
    return "50+";
  const NearestRounding nearest;
  return QString::number(life, 'g', 6);
}

QString loadCaseBlock(const SM_Tech_Object& object, const std::string& fragment)
{
  const HtmlRes_LcaLco block("__TAG_lcalco__");
  return block.queryPage(ActMan_Uri::toUri(ActMan_Uri::scheme_select, "noAuth", ActMan_Uri::toPath(object), "", fragment));
}

QString headingParagraph(const QString& textHtml)
{
  return "<FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4><B>" + textHtml + "</B></FONT></FONT></FONT>";
}

QString dataLink(const SM_Tech_Object& object)
{
  std::string target = ActMan_Uri::toPath(object);
  ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentData());
  QString link = "__TAG_Link__";
  HtmlMan_Composer(link, false).setAnchor("__TAG_Link__", target, headingParagraph(" View Main Dimensions and Features"));
  return "<P>" + link + "</P>\n";
}

QString sectionRow(const QString& text, int span)
{
  return QString("<TR><TD COLSPAN=%1 BGCOLOR=\"#e6e6e6\" ALIGN=CENTER>").arg(span) + HtmlRes::cellText("<B>" + text + "</B>") +
         "</TD></TR>\n";
}

QString labelCell(const QString& text, int colspan, int width)
{
  return "<TD" + widthAttribute(width) + spans(colspan, 1) + " BGCOLOR=\"#e6e6e6\">" + HtmlRes::cellText(text) + "</TD>";
}

QString valueCell(const QString& text, int colspan, int width)
{
  return "<TD" + widthAttribute(width) + spans(colspan, 1) + " BGCOLOR=\"#ffffff\" ALIGN=CENTER>" + HtmlRes::cellText(text) + "</TD>";
}

QString headCell(const QString& text, int colspan, int rowspan, int width)
{
  return "<TH" + widthAttribute(width) + spans(colspan, rowspan) + " BGCOLOR=\"#cccccc\">" + HtmlRes::cellText(text) + "</TH>";
}

QString reportCell(const QString& text, int colspan, int rowspan, int width)
{
  return "<TD" + widthAttribute(width) + spans(colspan, rowspan) + " BGCOLOR=\"#ffffff\" ALIGN=CENTER><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=3>" +
         (text.isEmpty() ? QString("&nbsp;") : text) + "</FONT></FONT></TD>";
}

} // namespace HtmlRes_Stiff
