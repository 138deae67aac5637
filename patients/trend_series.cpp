/*
 * Turns a patient's kept quantity histories and journal computations into chartable courses, each
 * a TrendItem with its points in time order. Each quantity with values becomes an item, and each
 * numeric key figure, grouped by program, window and caption, becomes another. The water-balance
 * figure also yields one point per local day through dailyBalances. figureNumber reads the
 * figures' text as numbers. pointsBetween and trendNumbersText later cut and render the finished
 * items, and the store overload of trendItems only gathers histories and the journal for the pure
 * one.
 */
#include "patients/trend_series.h"

#include "patients/patient_store.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace patients
{

QString TrendItem::key() const
{
    // A quantity item without a quantity takes the Mass key. A key figure joins program, window
    // and caption with line breaks. The daily balance leaves the switch and takes its one fixed
    // key.
    switch (kind) {
    case TrendKind::Quantity:
        return QStringLiteral("quantity:") + quantityKey(quantity.value_or(Quantity::Mass));
    case TrendKind::KeyFigure:
        return QStringLiteral("figure:") + program + u'\n' + window + u'\n' + caption;
    case TrendKind::DailyBalance:
        break;
    }
    return QStringLiteral("daily-balance");
}

std::optional<double> figureNumber(const QString &value, const QLocale &locale)
{
    QString text = value.trimmed();
    // Group separators the regional format writes (a no-break space in Russian) and a typed
    // minus sign read as the number they split.
    text.remove(QChar(0x00a0)).remove(QChar(0x202f)).remove(u' ');
    text.replace(QChar(0x2212), u'-');
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // With a Russian locale "-1103,75" reads here as -1103.75. A locale with a point as its
    // decimal mark fails, and the retry below turns the comma into a point and reads "-1103.75" in
    // the C locale.
    double number = locale.toDouble(text, &ok);
    if (!ok) {
        QString pointed = text;
        pointed.replace(u',', u'.');
        number = QLocale::c().toDouble(pointed, &ok);
    }
    // The C locale also accepts texts such as "inf" or "nan"; isfinite keeps those out of a chart.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

namespace
{

// "масса тела, кг" as a heading and its unit: "Масса тела", "кг".
std::pair<QString, QString> titleAndUnit(const QString &caption)
{
    // Only the first ", " splits, so a caption without one gives the whole caption as title and an
    // empty unit.
    const qsizetype comma = caption.indexOf(QLatin1String(", "));
    QString title = comma < 0 ? caption : caption.left(comma);
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return { title, comma < 0 ? QString() : caption.mid(comma + 2) };
}

// The middle of a local day, where its bar stands.
QDateTime middleOf(const QDate &day)
{
    // Local noon turned into UTC, so the bar stays mid-day whatever the zone's offset.
    return QDateTime(day, QTime(12, 0)).toUTC();
}

} // namespace

QList<DailyBalance> dailyBalances(const QList<TrendPoint> &points)
{
    QList<DailyBalance> days;
    // A point's day is asked of the system's time zone only when the point leaves the day before.
    QDate day;
    QDateTime dayStart;
    QDateTime nextDay;
    for (const TrendPoint &point : points) {
        if (point.erroneous)
            continue;
        // The cached bounds [dayStart, nextDay) let points of the same local day skip the zone
        // lookup; input must be oldest first or one day would be appended twice.
        if (!day.isValid() || point.time >= nextDay || point.time < dayStart) {
            day = point.time.toLocalTime().date();
            dayStart = QDateTime(day, QTime(0, 0)).toUTC();
            nextDay = QDateTime(day.addDays(1), QTime(0, 0)).toUTC();
        }
        if (days.isEmpty() || days.last().day != day)
            days.append(DailyBalance { day, 0, 0, 0, QDateTime() });
        DailyBalance &last = days.last();
        // The later computation of a day stands for it; of two at one time, the later written.
        if (!last.time.isValid() || point.time >= last.time) {
            last.balance = point.value;
            last.entryId = point.entryId;
            last.time = point.time;
        }
    }
    // Running sum, e.g. balances +500, -200, +100 give cumulative 500, 300, 400.
    double sum = 0;
    for (DailyBalance &day : days) {
        sum += day.balance;
        day.cumulative = sum;
    }
    return days;
}

QList<TrendItem> trendItems(const QuantityHistories &histories, const QList<JournalEntry> &journal,
    const QuantityRanges &ranges, const QLocale &locale)
{
    QList<TrendItem> items;
    for (std::size_t i = 0; i < quantityCount; ++i) {
        const Quantity quantity = Quantity(i);
        TrendItem item;
        item.kind = TrendKind::Quantity;
        item.quantity = quantity;
        std::tie(item.title, item.unit) = titleAndUnit(quantityCaption(quantity));
        item.range = ranges[i];
        // An empty value marks a removal and becomes no point, so the course neither ends nor
        // drops to zero there.
        for (const auto &[time, value] : histories[i]) {
            if (value)
                item.points.append(TrendPoint { time.toUTC(), *value, false, 0 });
        }
        // A stable sort keeps values of one time in the order the history gave them.
        std::stable_sort(item.points.begin(), item.points.end(),
            [](const TrendPoint &a, const TrendPoint &b) { return a.time < b.time; });
        if (!item.points.isEmpty())
            items.append(item);
    }

    // The journal comes newest first; its figures are charted oldest first.
    QList<const JournalEntry *> oldestFirst;
    for (const JournalEntry &entry : journal)
        oldestFirst.append(&entry);
    // Equal times are ordered by id, so points of one time keep the order they were written in.
    std::stable_sort(oldestFirst.begin(), oldestFirst.end(), [](const JournalEntry *a, const JournalEntry *b) {
        return a->time < b->time || (a->time == b->time && a->id < b->id);
    });
    // The QMap orders items by program, then window, then caption, and this is the order they are
    // appended in.
    QMap<std::tuple<QString, QString, QString>, TrendItem> figures;
    for (const JournalEntry *entry : std::as_const(oldestFirst)) {
        for (const JournalFigure &figure : entry->keyFigures) {
            const std::optional<double> number = figureNumber(figure.value, locale);
            if (!number)
                continue;
            // operator[] creates an empty item the first time a triple is seen; its first number
            // fills in the naming fields.
            TrendItem &item = figures[{ entry->program, entry->window, figure.caption }];
            if (item.points.isEmpty()) {
                item.kind = TrendKind::KeyFigure;
                item.program = entry->program;
                item.window = entry->window;
                item.caption = figure.caption;
                // A caption that is empty or repeats the window's name adds nothing to the title.
                item.title = figure.caption.isEmpty() || figure.caption == entry->window
                    ? entry->window
                    : entry->window + QStringLiteral(" — ") + figure.caption;
                item.unit = figure.unit;
            }
            // Erroneous entries stay in the figure's course, marked; dailyBalances skips them.
            item.points.append(
                TrendPoint { entry->time.toUTC(), *number, entry->markedErroneous.has_value(), entry->id });
        }
    }
    std::optional<TrendItem> balance;
    for (const TrendItem &item : std::as_const(figures)) {
        items.append(item);
        if (item.program == QLatin1String(balanceProgram) && item.window == QString::fromUtf8(balanceWindow)
            && item.caption == QString::fromUtf8(balanceCaption)) {
            balance = item;
        }
    }
    if (balance) {
        TrendItem daily;
        daily.kind = TrendKind::DailyBalance;
        daily.title = QStringLiteral("Суточный баланс");
        daily.unit = balance->unit;
        // Each day's point sits at local noon and carries the entry id of the computation chosen
        // for that day.
        for (const DailyBalance &day : dailyBalances(balance->points))
            daily.points.append(TrendPoint { middleOf(day.day), day.balance, false, day.entryId });
        if (!daily.points.isEmpty())
            items.append(daily);
    }
    return items;
}

QList<TrendItem> trendItems(PatientStore &store, qint64 id, const QuantityRanges &ranges, const QLocale &locale)
{
    QuantityHistories histories;
    for (std::size_t i = 0; i < quantityCount; ++i)
        histories[i] = store.history(id, Quantity(i));
    // Journal texts are not needed for charting, so the journal is read without them.
    return trendItems(histories, store.journal(id, PatientStore::Texts::Without), ranges, locale);
}

QList<TrendPoint> pointsBetween(const TrendItem &item, const QDate &first, const QDate &last)
{
    // The days' bounds as instants: a conversion of each point to local time would ask the
    // system's time zone once a point.
    const QDateTime from = first.isValid() ? QDateTime(first, QTime(0, 0)).toUTC() : QDateTime();
    // For first = last = one day this keeps points from that local midnight up to, but not
    // including, the next one.
    const QDateTime to = last.isValid() ? QDateTime(last.addDays(1), QTime(0, 0)).toUTC() : QDateTime();
    QList<TrendPoint> points;
    for (const TrendPoint &point : item.points) {
        if ((!from.isValid() || point.time >= from) && (!to.isValid() || point.time < to))
            points.append(point);
    }
    return points;
}

QString trendNumbersText(const QList<TrendItem> &items, const QLocale &locale)
{
    QLocale shown = locale;
    // Without group separators, large values carry no spaces or commas between their digits.
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList blocks;
    for (const TrendItem &item : items) {
        QStringList lines { item.unit.isEmpty() ? item.title : item.title + QStringLiteral(", ") + item.unit };
        for (const TrendPoint &point : item.points) {
            QString line = shown.toString(point.time.toLocalTime(), QLocale::ShortFormat) + u'\t'
                + shown.toString(point.value, 'g', 10) + u'\t' + item.unit;
            if (point.erroneous)
                line += QStringLiteral("\tошибочное");
            lines << line;
        }
        blocks << lines.join(u'\n');
    }
    // An empty list gives an empty text; otherwise the text ends with a line break.
    return blocks.isEmpty() ? QString() : blocks.join(QStringLiteral("\n\n")) + u'\n';
}

} // namespace patients
