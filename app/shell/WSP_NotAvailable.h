#pragma once
// Commands whose window or dialog the program does not have yet (result
// views, data pages, report, scripts, exports) say so in the message window
// instead of doing nothing.
#include <QString>

namespace WSP_NotAvailable {
// Posts the warning "<what> is not available yet." to the message logger.
void post(const QString& what);
QString text(const QString& what);
} // namespace WSP_NotAvailable
