#pragma once

class QKeyEvent;
class QLineEdit;

// Applies FilterNumberKey to a key typed into a numeric text box. Returns true when the key
// was handled here (dropped, or replaced by a full stop) and must go no further. Keys that
// type no printable character (Backspace, arrows, Ctrl+V) pass untouched, so a paste is
// not filtered.
bool filterTypedNumberKey(QLineEdit *box, const QKeyEvent *event);
