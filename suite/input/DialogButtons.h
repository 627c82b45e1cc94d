#pragma once
// The "&Ok" and "&Cancel" buttons of the section input program's dialogs,
// right-aligned in one row.

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace DialogButtons {
// How the dialog answers the Enter key.
enum class Enter {
  Ok,       // Ok is the default button, which Enter in a box presses once
            // the box's number is taken
  NextBox,  // no button answers it: the boxes take it to move on
};

// Makes the two buttons (object names "BT_Ok" and `cancelName`) on the
// dialog and returns their row, for the caller's layout.
QHBoxLayout* OkCancelRow(QWidget& dialog, QPushButton*& ok, QPushButton*& cancel, Enter enter,
                         const char* cancelName = "BT_Cancel");
} // namespace DialogButtons
