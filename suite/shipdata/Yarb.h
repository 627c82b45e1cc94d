#pragma once
// The transfer between the basic ship data record and the main window:
// filling the window, reading it back, the loading condition shown, the
// dredger entries, the material table's cell rules, the caption and the
// browse lock. The window keeps no copy: the record holds what was last
// read back, the window what was last filled in or typed.

#include <QColor>
#include <string>

struct BsdRecord;
class FM_Bsd;

namespace Yarb {
void FillForm(FM_Bsd& form, BsdRecord& record);
void ReadForm(FM_Bsd& form, BsdRecord& record);
void ShowDredgerData(FM_Bsd& form, const BsdRecord& record);
void ShowCondition(FM_Bsd& form, const BsdRecord& record, int condition);
void ReadCondition(FM_Bsd& form, BsdRecord& record, int condition);
// 1 + the index of the first condition chosen, 0 when none is.
int GetCurrentCondition(const FM_Bsd& form);
// Row i (1-based) of the material table: cells the type does not use
// locked, defaults where a cell holds 0 or when forced.
void SetMaterialRow(FM_Bsd& form, int row, int type, bool force);
void SetCaption(FM_Bsd& form);
void LockForBrowsing(FM_Bsd& form, const QColor& background);
// The program title: the application title with " KVB" and " MIL".
std::string ProgramTitle();
} // namespace Yarb
