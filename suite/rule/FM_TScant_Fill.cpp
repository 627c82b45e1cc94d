// What the transverse stiffener results window shows: the current span of
// the current stiffening, its governing modulus and shear area with their
// load entries, and the stiffener's data. Every index read from the run or
// section record (panel, stiffening, span, load entry, modulus position) is
// checked first: an index out of its list shows empty values.
#include "FM_TScant.h"

#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "KespulState.h"
#include "LocalResultCause.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "ResultLabels.h"

#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

namespace {
template <class T> const T* tscantItem(const std::vector<T>& list, int index)
{
  return index >= 1 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

template <class T> T* tscantItem(std::vector<T>& list, int index)
{
  return index >= 1 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// A section modulus: the usual pattern, in the exponent form from ten
// thousand on.
QString tscantModulus(float value)
{
  return PrintUtilities::FormatExp(value, 10000.0f, "#0.00");
}

const KespRule::TransLoadResult* tscantEntry(const KespRule::TransSpanResult& span, int entry)
{
  return entry <= span.EntryCount ? tscantItem(span.Entries, entry) : nullptr;
}

QString tscantCaseName(const KespRule::TransLoadResult* entry)
{
  return entry ? QString::fromStdString(CRuleKernel::LoadCaseName(entry->LoadCase, entry->Variant)) : QString();
}

// The pressure kind, its blanks cut, and the case name, without a blank at
// the end.
QString tscantCaseText(const KespRule::TransLoadResult* entry)
{
  if (entry == nullptr)
    return {};
  std::string text = entry->Kind;
  text.erase(text.find_last_not_of(' ') + 1);
  text += ' ';
  text += CRuleKernel::LoadCaseName(entry->LoadCase, entry->Variant);
  text.erase(text.find_last_not_of(' ') + 1);
  return QString::fromStdString(text);
}

// The static and the wave pressure of the entry's first group.
QString tscantPressure(const KespRule::TransLoadResult* entry, int which)
{
  return entry ? ResultLabels::Fmt(entry->Points[1][static_cast<std::size_t>(which)]) : QString();
}

// Where along a multi-span stiffener the governing value lies.
QString tscantPlace(bool multiSpan, int position)
{
  static const char* const places[] = {"", "Start", "End", "Between"};
  return multiSpan && position >= 1 && position <= 3 ? QLatin1String(places[position]) : QString();
}

// The net modulus at a position: 1 the span start, 2 its end, 3 the point
// of largest moment.
QString tscantNetModulus(const KespRule::TransSpanResult& span, int position)
{
  switch (position) {
  case 1: return tscantModulus(span.NetModulusStart);
  case 2: return tscantModulus(span.NetModulusEnd);
  case 3: return tscantModulus(span.MaxModulus);
  default: return {};
  }
}

void tscantSet(QLabel* label, const QString& text, bool show = true)
{
  Outils::SetControlText(*label, text, show);
}
} // namespace

void FM_TScant::RefreshTrans()
{
  Kespul::State& s = Kespul::state();
  SectionRecord& section = s.Section;
  int p = section.CurPanel;
  PanelRecord* panel = p >= 1 && p <= section.NPanels ? tscantItem(section.Panels, p) : nullptr;
  int t = 0;
  if (panel == nullptr) {
    p = 1;
    panel = section.NPanels >= 1 ? tscantItem(section.Panels, 1) : nullptr;
  } else {
    t = panel->CurTrans;
  }
  const int count = panel ? panel->NTrans : 0;
  if (t < 1 || t > count)
    t = count > 0 ? 1 : 0;
  if (panel != nullptr) {
    section.CurPanel = static_cast<std::int16_t>(p);
    panel->CurTrans = static_cast<std::int16_t>(t);
  }

  int n = 0;
  int span = 0;
  KespRule::TransResult* result = nullptr;
  if (t > 0)
    if (KespRule::PanelResultSet* set = tscantItem(s.Engine.Run.PanelResults, p))
      result = tscantItem(set->Transverses, t);
  if (t == 0) {
    TX_Trans->setText(QStringLiteral("no stiff"));
    ClearValues();
    // No stiffening, no profile of the one shown before.
    LB_Gen[15]->setText(QStringLiteral("Stiff Type"));
  } else if (result == nullptr) {
    // A stiffening without results (the run made none for it).
    TX_Trans->setText(QStringLiteral("Stiff N° %1").arg(t));
    ClearValues();
  } else {
    span = result->CurrentSpan;
    n = result->SpanCount;
    if (span < 1 || span > n)
      span = 1;
    result->CurrentSpan = static_cast<std::int16_t>(span);
    QString caption = QStringLiteral("Stiff N° %1").arg(t);
    if (n > 1)
      caption += QStringLiteral(" Span N° %1").arg(span);
    TX_Trans->setText(caption);
    std::int16_t shown = static_cast<std::int16_t>(t);
    ShowTransverseResults(*result, section, s.Bsd, shown);
  }
  BT_NextSpan->setVisible(n > 1);
  BT_PrevSpan->setVisible(n > 1);
  const bool ok = result != nullptr && result->Skip == 0;
  BT_NextSpan->setEnabled(span < n && ok);
  BT_PrevSpan->setEnabled(span >= 2 && ok);
}

void FM_TScant::ShowTransverseResults(const KespRule::TransResult& result, const SectionRecord& section, const BsdRecord& bsd,
                                      std::int16_t& t)
{
  using ResultLabels::Fmt;
  if (Kespul::state().Engine.Run.Options.RunFlags[6])
    if (const std::string cause = KespRule::LocalResultCause::TransverseStiffener(result); !cause.empty()) {
      showNotComputed(result, section, bsd, t, cause);
      return;
    }
  // A computed stiffening keeps no cause of one shown before.
  for (QLabel* cell : {TXT_Gen[4], TXT_Gen[7], TXT_Gen[9], TXT_Mod[0], TXT_Shear[0]})
    cell->setToolTip(QString());
  const KespRule::TransSpanResult* span = result.Skip > 0 ? nullptr : tscantItem(result.Spans, result.CurrentSpan);
  if (span == nullptr || result.CurrentSpan > result.SpanCount) {
    ClearValues();
    return;
  }
  const PanelRecord* panel = tscantItem(section.Panels, section.CurPanel);
  const TransStiffRecord* stiffening = panel ? tscantItem(panel->Trans, t) : nullptr;
  const std::int32_t profile = stiffening ? stiffening->Scant[1].Type : 0;
  const QString bending = panel ? Fmt(panel->Bending) : QString();
  const QString material = stiffening ? QString::fromStdString(FiBSD2000::GetMaterialName(stiffening->Mater, bsd)) : QString();

  ColourValues(*span);
  const bool wOn = span->ModulusPosition > 0 && span->ModulusEntry > 0;
  const bool aOn = span->ShearPosition > 0 && span->ShearEntry > 0;
  const int m = span->ModulusPosition;

  if (!wOn || !aOn) {
    ClearValues();
    tscantSet(TXT_Data[0], bending);
    tscantSet(TXT_Data[1], material);
    tscantSet(TXT_Data[6], Fmt(span->NetWeb));
    tscantSet(TXT_Data[7], Fmt(span->GrossWeb));
    tscantSet(TXT_Gen[9], Fmt(span->MinimumWeb));
    tscantSet(TXT_Gen[10], Fmt(span->NetWeb));
    // The profile is the stiffening's own: it must not keep the name of
    // what was shown before.
    showProfile(profile);
    return;
  }

  const KespRule::TransLoadResult* modulusEntry = tscantEntry(*span, span->ModulusEntry);
  const KespRule::TransLoadResult* shearEntry = tscantEntry(*span, span->ShearEntry);

  tscantSet(TXT_Gen[0], tscantModulus(span->GrossModulus), wOn);
  tscantSet(TXT_Gen[1], tscantModulus(span->ProfileLimit), wOn);
  tscantSet(TXT_Gen[3], m < 1 ? QString() : tscantNetModulus(*span, m), wOn);
  const bool minGoverns = Outils::IsGreater(span->MinimumModulus, span->LoadModulus);
  if (minGoverns) {
    tscantSet(TXT_Gen[5], QStringLiteral("MIN"), wOn);
    tscantSet(TXT_Gen[4], tscantModulus(span->MinimumModulus), wOn);
  } else {
    tscantSet(TXT_Gen[4], tscantModulus(span->RequiredModulus), wOn);
    tscantSet(TXT_Gen[5], tscantCaseName(modulusEntry), wOn);
  }
  tscantSet(TXT_Gen[6], Fmt(span->NetShearArea), aOn);
  tscantSet(TXT_Gen[7], Fmt(span->RequiredShearArea), aOn);
  tscantSet(TXT_Gen[8], tscantCaseName(shearEntry), aOn);
  tscantSet(TXT_Gen[9], Fmt(span->MinimumWeb));
  tscantSet(TXT_Gen[10], Fmt(span->NetWeb));

  // The Modulus tab.
  tscantSet(TXT_Mod[0], tscantModulus(span->RequiredModulus), wOn);
  if (minGoverns) {
    tscantSet(TXT_Mod[1], QStringLiteral("MINIMUM"), wOn);
    tscantSet(TXT_Mod[2], QStringLiteral(" "), wOn);
    tscantSet(TXT_Mod[3], QStringLiteral(" "), wOn);
  } else {
    tscantSet(TXT_Mod[1], tscantCaseText(modulusEntry), wOn);
    tscantSet(TXT_Mod[2], tscantPressure(modulusEntry, 3), wOn);
    tscantSet(TXT_Mod[3], tscantPressure(modulusEntry, 4), wOn);
  }
  tscantSet(TXT_Mod[4], tscantPlace(result.MultiSpan, m), wOn);
  tscantSet(TXT_Mod[5], PrintUtilities::FormatNumber(result.Spacing), wOn);
  tscantSet(TXT_Mod[6], PrintUtilities::FormatNumber(span->Length), wOn);

  // The Shear Area tab: a shear place is the start or the end.
  tscantSet(TXT_Shear[0], Fmt(span->RequiredShearArea), aOn);
  tscantSet(TXT_Shear[1], tscantCaseText(shearEntry), aOn);
  tscantSet(TXT_Shear[2], tscantPressure(shearEntry, 3), aOn);
  tscantSet(TXT_Shear[3], tscantPressure(shearEntry, 4), aOn);
  tscantSet(TXT_Shear[4], span->ShearPosition <= 2 ? tscantPlace(result.MultiSpan, span->ShearPosition) : QString(), aOn);
  tscantSet(TXT_Shear[5], PrintUtilities::FormatNumber(result.Spacing), aOn);
  tscantSet(TXT_Shear[6], PrintUtilities::FormatNumber(span->Length), aOn);

  // The Data tab.
  tscantSet(TXT_Data[0], bending);
  tscantSet(TXT_Data[1], material);
  const std::vector<float>* net = nullptr;
  if (const auto* scantlings = tscantItem(Kespul::state().Engine.Run.Net, section.CurPanel))
    net = &scantlings->Strakes;
  const StrakeRecord* strake = panel ? tscantItem(panel->Strakes, span->Strake) : nullptr;
  const float* netThickness = net ? tscantItem(*net, span->Strake) : nullptr;
  tscantSet(TXT_Data[2], netThickness ? Fmt(*netThickness) : QString());
  tscantSet(TXT_Data[3], strake ? Fmt(strake->Th) : QString());
  showProfile(profile);
  tscantSet(TXT_Data[6], Fmt(span->NetWeb));
  tscantSet(TXT_Data[7], Fmt(span->GrossWeb));
  if (profile == 3 || profile == 4) {
    tscantSet(TXT_Data[4], Fmt(span->NetFlange));
    tscantSet(TXT_Data[5], Fmt(span->GrossFlange));
  }
}

// A stiffening the transverse step could not check: its requirements read
// "N.C." with the cause, and only its own data stand beside them.
void FM_TScant::showNotComputed(const KespRule::TransResult& result, const SectionRecord& section, const BsdRecord& bsd, std::int16_t t,
                                const std::string& cause)
{
  ClearValues();
  const PanelRecord* panel = tscantItem(section.Panels, section.CurPanel);
  const TransStiffRecord* stiffening = panel ? tscantItem(panel->Trans, t) : nullptr;
  if (panel)
    tscantSet(TXT_Data[0], ResultLabels::Fmt(panel->Bending));
  if (stiffening)
    tscantSet(TXT_Data[1], QString::fromStdString(FiBSD2000::GetMaterialName(stiffening->Mater, bsd)));
  showProfile(stiffening ? stiffening->Scant[1].Type : 0);
  if (const KespRule::TransSpanResult* span = tscantItem(result.Spans, result.CurrentSpan)) {
    tscantSet(TXT_Data[6], ResultLabels::Fmt(span->NetWeb));
    tscantSet(TXT_Data[7], ResultLabels::Fmt(span->GrossWeb));
  }
  for (QLabel* cell : {TXT_Gen[4], TXT_Gen[7], TXT_Gen[9], TXT_Mod[0], TXT_Shear[0]})
    ResultLabels::ShowFigure(cell, QString(), cause);
}

void FM_TScant::showProfile(std::int32_t type)
{
  LB_Gen[15]->setText(QString::fromStdString(MHyperShared::ProfileTypeName(type)));
  const bool flange = type == 3 || type == 4;
  for (QLabel* label : {LB_Gen[11], LB_Gen[18], TXT_Data[5], TXT_Data[4]})
    label->setVisible(flange);
}

void FM_TScant::ColourValues(const KespRule::TransSpanResult& span)
{
  Outils::SetRedIf(*TXT_Gen[4], Outils::IsGreater(span.ModulusRatio, 1.0f));
  Outils::SetRedIf(*TXT_Gen[7], Outils::IsGreater(span.ShearRatio, 1.0f));
  Outils::SetRedIf(*TXT_Gen[9], Outils::IsGreater(span.WebRatio, 1.0f));
}

void FM_TScant::ClearValues()
{
  // The tooltip goes with the text: a cell emptied keeps no cause of a
  // stiffening shown before.
  const auto clear = [](auto& cells) {
    for (QLabel* cell : cells) {
      cell->clear();
      cell->setToolTip(QString());
    }
  };
  clear(TXT_Gen);
  clear(TXT_Mod);
  clear(TXT_Shear);
  clear(TXT_Data);
}
