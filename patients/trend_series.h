#pragma once

#include "patients/journal_entry.h"
#include "patients/patient_record.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace patients
{

class PatientStore;

// One value of a course: a kept value of a quantity or a key figure of a computation.
struct TrendPoint {
    QDateTime time; // UTC
    double value = 0;
    bool erroneous = false; // its journal entry is marked erroneous
    qint64 entryId = 0; // the journal entry that holds it; 0 for a kept value of a quantity

    friend bool operator==(const TrendPoint &, const TrendPoint &) = default;
};

// The values an adult intensive-care patient plausibly has, shaded behind a course.
struct TrendRange {
    double lowest = 0;
    double highest = 0;

    friend bool operator==(const TrendRange &, const TrendRange &) = default;
};

// The plausible range of each quantity a patient carries, indexed by Quantity; none where a
// quantity has none.
using QuantityRanges = std::array<std::optional<TrendRange>, quantityCount>;

// What a course is made of: a kept quantity, a key figure of a window, or the daily water
// balance worked out of the water-balance computations.
enum class TrendKind { Quantity, KeyFigure, DailyBalance };

// One thing that can be charted for a patient, with its points oldest first.
struct TrendItem {
    TrendKind kind = TrendKind::Quantity;
    std::optional<Quantity> quantity; // for a quantity
    QString program; // for a key figure: the program, window and caption that name it
    QString window;
    QString caption;
    QString title; // as the list and the chart's heading show it
    QString unit; // empty where the figure has none
    std::optional<TrendRange> range;
    QList<TrendPoint> points;

    // What tells the item from every other of the patient, the same from one reading to the next.
    QString key() const;
};

// The kept values of each quantity, oldest first, as PatientStore::history gives them (an
// empty value: removed at that time), indexed by Quantity.
using QuantityHistories = std::array<QList<std::pair<QDateTime, std::optional<double>>>, quantityCount>;

// The key figure the daily balance is worked out of: tavrel's water balance.
inline constexpr char balanceProgram[] = "tavrel";
inline constexpr char balanceWindow[] = "Гидробаланс";
inline constexpr char balanceCaption[] = "Гидробаланс";

// A key figure's value as a number: the journal keeps it as the window showed it, in the
// regional format of the computer that wrote it ("-1103,75", "2 460"); a point is taken as
// well. None for a text that is no number (a class "III", a message).
std::optional<double> figureNumber(const QString &value, const QLocale &locale);

// The chartable items of a patient: every quantity with a value, in the order of Quantity,
// then every key figure of every window with a number on the journal, by program, window and
// caption, then the daily balance when the water balance was computed. A removed value ends
// nothing: it is no point. Key figures whose values are no numbers are left out.
QList<TrendItem> trendItems(const QuantityHistories &histories, const QList<JournalEntry> &journal,
    const QuantityRanges &ranges, const QLocale &locale);

// The same read from STORE for the patient ID; what could be read when the store fails
// (PatientStore::problem says why).
QList<TrendItem> trendItems(PatientStore &store, qint64 id, const QuantityRanges &ranges, const QLocale &locale);

// A day's water balance: the balance of the day's last computation that is not marked
// erroneous (days in the computer's time zone), and the sum of every day's balance up to it.
struct DailyBalance {
    QDate day;
    double balance = 0;
    double cumulative = 0;
    qint64 entryId = 0;
    QDateTime time; // the computation's (UTC)

    friend bool operator==(const DailyBalance &, const DailyBalance &) = default;
};

// The daily balances of the water-balance figure's POINTS (oldest first), oldest first; a day
// without a computation has none and adds nothing.
QList<DailyBalance> dailyBalances(const QList<TrendPoint> &points);

// The points of ITEM whose local day lies from FIRST to LAST, both included (an invalid date:
// no bound on that side).
QList<TrendPoint> pointsBetween(const TrendItem &item, const QDate &first, const QDate &last);

// The numbers of ITEMS as text, for the clipboard: for each item its title and unit, then one
// line per point: its local time, value and unit separated by tabs, "ошибочное" after an
// erroneous value; a blank line between items.
QString trendNumbersText(const QList<TrendItem> &items, const QLocale &locale);

} // namespace patients
