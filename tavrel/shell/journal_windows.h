#pragma once

#include "patients/windows/journal_reopen.h"

#include <QList>
#include <QString>

class CalculatorWindow;

// A window of the main menu that an entry of the journal opens again: its title, as the journal
// names it, and its opening (the open one, else a new one).
struct JournalWindowOpening {
    QString title;
    CalculatorWindow *(*open)();
};

// Every window of the main menu, by title.
QList<JournalWindowOpening> journalWindowOpenings();

// How tavrel opens its windows again from the journal: those of the main menu (the nutrition
// follow-ups open from the needs' window, the reference windows compute nothing), each
// computing as its compute button does.
patients::WindowReopener journalReopener();
