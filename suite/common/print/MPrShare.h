#pragma once
// MPrShare: the front page every printed report of the suite programs may
// begin with: the program's logo, the product title, the ship's name and
// builder, and at the foot the user, the organisation and the login name.

#include "BsdRecord.h"
#include "PrintTarget.h"
#include "SettingsRecords.h"

class FM_About;
class QImage;

namespace MPrShare {
// Prints the front page on the target's current page, which the caller has
// prepared (PrintUtilities::InitPage); no new page is started afterwards.
// The basic ship data are only read: the page prints the name and builder
// trimmed, the record keeps them as they are.
void PrintFrontPage(PrintTarget& target, const BsdRecord& bsd, const FM_About& about, const PrintSettings& settings);
// The same with the logo picture itself.
void PrintFrontPage(PrintTarget& target, const BsdRecord& bsd, const QImage& logo, const PrintSettings& settings);
// The logo picture of the about form.
QImage AboutLogo(const FM_About& about);
} // namespace MPrShare
