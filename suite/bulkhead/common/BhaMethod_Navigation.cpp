// The steps of the result windows through the current bulkhead's strakes
// and their elementary plate panels, its ordinary stiffeners and their
// spans, and the EPP under a point of the results drawing. They change the
// arrangement's navigation fields and the results' CurEpp and CurSpan only.

#include "BhaMethod.h"

#include <cstddef>

namespace {
template <class T> bool inList(const std::vector<T>& list, int index)
{
  return index >= 1 && static_cast<std::size_t>(index) < list.size();
}

int upper(const auto& list)
{
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// The current bulkhead, null when there is none to step through.
BulkheadRecord* currentBulkhead(BhaRecord& bha)
{
  return inList(bha.Bulkheads, bha.CurBulkhead) ? &bha.Bulkheads[static_cast<std::size_t>(bha.CurBulkhead)] : nullptr;
}

// The result of strake `number` of bulkhead `b`; null before a run or for
// another arrangement than the one computed.
BhaStrakeResult* strakeResult(BhaResults& results, int b, int number)
{
  if (!inList(results.Bulkheads, b))
    return nullptr;
  auto& strakes = results.Bulkheads[static_cast<std::size_t>(b)].Strakes;
  return inList(strakes, number) ? &strakes[static_cast<std::size_t>(number)] : nullptr;
}

BhaStiffenerResult* stiffenerResult(BhaResults& results, int b, int s)
{
  if (!inList(results.Bulkheads, b))
    return nullptr;
  auto& stiffeners = results.Bulkheads[static_cast<std::size_t>(b)].Stiffeners;
  return inList(stiffeners, s) ? &stiffeners[static_cast<std::size_t>(s)] : nullptr;
}

// The band and strake the steps start from: 0 is taken as the first, as
// the result windows show it; false when they do not name a strake.
bool currentStrake(const BulkheadRecord& bulkhead, int& band, int& strake)
{
  band = bulkhead.CurBand == 0 ? 1 : bulkhead.CurBand;
  if (!inList(bulkhead.Bands, band))
    return false;
  const StrakeBandRecord& record = bulkhead.Bands[static_cast<std::size_t>(band)];
  strake = record.CurStrake == 0 ? 1 : record.CurStrake;
  return inList(record.Strakes, strake);
}

// The strake after (`forward`) or before the given one, through the bands
// in a ring; bands without strakes are passed over.
void stepStrake(const BulkheadRecord& bulkhead, int& band, int& strake, bool forward)
{
  const int bands = upper(bulkhead.Bands);
  const auto strakesOf = [&](int b) { return upper(bulkhead.Bands[static_cast<std::size_t>(b)].Strakes); };
  strake += forward ? 1 : -1;
  for (int tries = 0; tries <= bands; ++tries) {
    if (strake >= 1 && strake <= strakesOf(band))
      return;
    band = forward ? (band >= bands ? 1 : band + 1) : (band <= 1 ? bands : band - 1);
    strake = forward ? 1 : strakesOf(band);
  }
}

void writeStrake(BhaRecord& bha, BhaResults& results, int band, int strake, int epp)
{
  BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(bha.CurBulkhead)];
  bulkhead.CurBand = band;
  StrakeBandRecord& record = bulkhead.Bands[static_cast<std::size_t>(band)];
  record.CurStrake = static_cast<std::int16_t>(strake);
  if (BhaStrakeResult* r = strakeResult(results, bha.CurBulkhead, record.Strakes[static_cast<std::size_t>(strake)].Number))
    r->CurEpp = static_cast<std::int16_t>(epp);
}

void stepEpp(BhaRecord& bha, BhaResults& results, bool byEpp, bool forward)
{
  const BulkheadRecord* bulkhead = currentBulkhead(bha);
  int band = 0;
  int strake = 0;
  if (!bulkhead || !currentStrake(*bulkhead, band, strake))
    return;
  const auto resultAt = [&](int b, int s) {
    return strakeResult(results, bha.CurBulkhead, bulkhead->Bands[static_cast<std::size_t>(b)].Strakes[static_cast<std::size_t>(s)].Number);
  };
  const BhaStrakeResult* r = resultAt(band, strake);
  const int current = r ? r->CurEpp : 0;
  if (byEpp && r && forward && current < r->NbEpp) {
    writeStrake(bha, results, band, strake, current + 1);
    return;
  }
  if (byEpp && r && !forward && current >= 2) {
    writeStrake(bha, results, band, strake, current - 1);
    return;
  }
  stepStrake(*bulkhead, band, strake, forward);
  int epp = 1;
  if (!forward) {
    const BhaStrakeResult* entered = resultAt(band, strake);
    epp = entered ? entered->NbEpp : 0;
  }
  writeStrake(bha, results, band, strake, epp);
}

void stepStiffener(BhaRecord& bha, bool forward)
{
  BulkheadRecord* bulkhead = currentBulkhead(bha);
  if (!bulkhead)
    return;
  const int count = upper(bulkhead->Stiffeners);
  if (count < 1)
    return;
  const int s = BhaMethod::FindSelectedStiffener(*bulkhead);
  if (s != 0)
    bulkhead->Stiffeners[static_cast<std::size_t>(s)].ResultSwitch = SuiteFalse;
  int next = 0;
  if (s == 0)
    next = forward ? 1 : count;
  else if (forward)
    next = s >= count ? 1 : s + 1;
  else
    next = s <= 1 ? count : s - 1;
  bulkhead->Stiffeners[static_cast<std::size_t>(next)].ResultSwitch = SuiteTrue;
}

void stepSpan(BhaRecord& bha, BhaResults& results, bool forward)
{
  BulkheadRecord* bulkhead = currentBulkhead(bha);
  if (!bulkhead)
    return;
  const int s = BhaMethod::FindSelectedStiffener(*bulkhead);
  BhaStiffenerResult* r = s == 0 ? nullptr : stiffenerResult(results, bha.CurBulkhead, s);
  if (!r)
    return;
  if (forward) {
    if (r->CurSpan < r->NbSpan)
      ++r->CurSpan;
  } else {
    if (r->CurSpan == 0)
      return;
    if (r->CurSpan > 1)
      --r->CurSpan;
  }
  const SecondaryStiffRecord& stiffener = bulkhead->Stiffeners[static_cast<std::size_t>(s)];
  if (inList(stiffener.Spans, r->CurSpan))
    bulkhead->CurLevel = stiffener.Spans[static_cast<std::size_t>(r->CurSpan)].Level;
}
} // namespace

void BhaMethod::NextEpp(BhaRecord& bha, BhaResults& results, bool byEpp)
{
  stepEpp(bha, results, byEpp, true);
}

void BhaMethod::PreviousEpp(BhaRecord& bha, BhaResults& results, bool byEpp)
{
  stepEpp(bha, results, byEpp, false);
}

void BhaMethod::NextStiffener(BhaRecord& bha)
{
  stepStiffener(bha, true);
}

void BhaMethod::PreviousStiffener(BhaRecord& bha)
{
  stepStiffener(bha, false);
}

void BhaMethod::NextSpan(BhaRecord& bha, BhaResults& results)
{
  stepSpan(bha, results, true);
}

void BhaMethod::PreviousSpan(BhaRecord& bha, BhaResults& results)
{
  stepSpan(bha, results, false);
}

std::int16_t BhaMethod::FindSelectedStiffener(const BulkheadRecord& bulkhead)
{
  for (std::size_t s = 1; s < bulkhead.Stiffeners.size(); ++s)
    if (bulkhead.Stiffeners[s].ResultSwitch != SuiteFalse)
      return static_cast<std::int16_t>(s);
  return 0;
}

std::int16_t BhaMethod::EppAtPoint(const BhaCellGrid& cells, float y, float z, const BhaStrakeResult& strake)
{
  for (std::size_t e = 1; e < strake.Epp.size(); ++e) {
    const BhaEppResult& epp = strake.Epp[e];
    if (cells.hasCell(epp.CellY, epp.CellZ) && IsPointInPolygon(cells.cell(epp.CellY, epp.CellZ).Contour, y, z))
      return static_cast<std::int16_t>(e);
  }
  return 1;
}
