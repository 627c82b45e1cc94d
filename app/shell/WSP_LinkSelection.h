#pragma once
// A link clicked on a page selects the object it names: with Ctrl held in
// the main window the object is added to the selection, otherwise it
// replaces it. The summary viewer and the "Data Viewer" page follow links
// alike.

class QObject;
class QString;

namespace WSP_LinkSelection {
// Starts the selection actions with the sender as their authority.
void selectLink(const QObject& sender, const QString& link);
} // namespace WSP_LinkSelection
