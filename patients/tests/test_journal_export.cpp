// The structured export of the journal: each line of a copy of results read as caption, value
// and unit, and a document that reads back as the journal it was written from.

#include "patients/journal_export.h"
#include "testing/journal_from_json.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

using patients::CopyLine;
using patients::JournalEntry;
using testing::journalFromJson;

// Lets CopyLine travel through QTest's data columns and QFETCH, which need a type the meta-type
// system knows.
Q_DECLARE_METATYPE(CopyLine)

class TestJournalExport : public QObject
{
    Q_OBJECT

private slots:
    void copyLines_data();
    void copyLines();
    void titleAndStaleLineAreNoLines();
    void linesReadByTheirCaptions_data();
    void linesReadByTheirCaptions();
    void readBackEqualsTheJournal();
    void rowsFiguresInputsAndReasons();
    void streamedAsQtWritesIt_data();
    void streamedAsQtWritesIt();
    void notAnExport_data();
    void notAnExport();
};

// Each row feeds one line after a window title and expects it read into caption, value, unit and
// the improbable flag; no captions from the window are given, so the line is split by its text
// alone.
void TestJournalExport::copyLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<CopyLine>("expected");
    // Adds one row; unit and improbable default to empty and false, the most common case among the
    // rows.
    const auto row = [](const char *name, const QString &line, const QString &caption, const QString &value,
                         const QString &unit = QString(), bool improbable = false) {
        QTest::newRow(name) << line << CopyLine { caption, value, unit, improbable };
    };
    row("unit after a comma", QStringLiteral("Масса тела, кг: 70,5"), QStringLiteral("Масса тела"),
        QStringLiteral("70,5"), QStringLiteral("кг"));
    row("unit of several words", QStringLiteral("Сист. АД, мм рт. ст.: 120"), QStringLiteral("Сист. АД"),
        QStringLiteral("120"), QStringLiteral("мм рт. ст."));
    row("unit in brackets", QStringLiteral("Масса тела (кг): 70"), QStringLiteral("Масса тела"), QStringLiteral("70"),
        QStringLiteral("кг"));
    // Of two bracketed parts only the last one before the colon is the unit: "(рвоты)" stays in
    // the caption.
    row("last brackets are the unit", QStringLiteral("Прогноз потерь по зонду (рвоты) (мл\\сут): 200"),
        QStringLiteral("Прогноз потерь по зонду (рвоты)"), QStringLiteral("200"), QStringLiteral("мл\\сут"));
    row("group before the caption", QStringLiteral("Физиологические константы, Физ. потери жидкости (мл\\сут): 840"),
        QStringLiteral("Физиологические константы, Физ. потери жидкости"), QStringLiteral("840"),
        QStringLiteral("мл\\сут"));
    // The text after the last comma is not always a unit: here "нач." stays in the caption, the
    // value is 40 and the unit is empty.
    row("a word after a comma that is no unit", QStringLiteral("Увеличение объёма, нач.: 40"),
        QStringLiteral("Увеличение объёма, нач."), QStringLiteral("40"));
    // With two commas, the last part "г/л" is the unit and the part before it stays in the
    // caption.
    row("column and unit", QStringLiteral("Увеличение объёма, до, г/л: 120"), QStringLiteral("Увеличение объёма, до"),
        QStringLiteral("120"), QStringLiteral("г/л"));
    // A trailing " (!)" is taken off the value and sets improbable.
    row("improbable value", QStringLiteral("Масса тела, кг: 700 (!)"), QStringLiteral("Масса тела"),
        QStringLiteral("700"), QStringLiteral("кг"), true);
    // Nothing after the colon gives an empty value; the "*" after the bracketed unit is dropped
    // from the caption.
    row("empty input, required mark", QStringLiteral("Натрий плазмы (ммоль\\л)*:"), QStringLiteral("Натрий плазмы"),
        QString(), QStringLiteral("ммоль\\л"));
    // A line without ": " has no caption: the whole line, figures and unit included, is the value.
    row("chosen option without caption", QStringLiteral("нет ВЛ"), QString(), QStringLiteral("нет ВЛ"));
    row("figure that holds its caption", QStringLiteral("ОЦК 4900,0 мл."), QString(), QStringLiteral("ОЦК 4900,0 мл."));
    // A colon followed by text that is not a number still splits caption and value.
    row("text value with a colon inside the caption", QStringLiteral("Вегетативный индекс Кердо: Нормальный баланс"),
        QStringLiteral("Вегетативный индекс Кердо"), QStringLiteral("Нормальный баланс"));
}

void TestJournalExport::copyLines()
{
    QFETCH(QString, line);
    QFETCH(CopyLine, expected);
    // Every line is preceded by a window title, which copyLines must not count, so exactly one
    // CopyLine is expected.
    const QList<CopyLine> lines = patients::copyLines(QStringLiteral("Окно — 13.12.2026 10:05\n") + line + u'\n');
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].caption, expected.caption);
    QCOMPARE(lines[0].value, expected.value);
    QCOMPARE(lines[0].unit, expected.unit);
    QCOMPARE(lines[0].improbable, expected.improbable);
}

// Here the window's own caption for the line is passed, so a ": " inside a value or inside a
// caption cannot mislead the split.
void TestJournalExport::linesReadByTheirCaptions_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("caption"); // as the window gave it; null: not known
    QTest::addColumn<CopyLine>("expected");
    QTest::newRow("a name holding \": \"")
        << QStringLiteral("Ф.И.О.: Петров: Иван") << QStringLiteral("Ф.И.О.")
        << CopyLine { QStringLiteral("Ф.И.О."), QStringLiteral("Петров: Иван"), QString(), false };
    // A given caption is still split further: its last comma part "мл" becomes the unit, leaving
    // "Режим: ИВЛ" as the caption read.
    QTest::newRow("a caption holding \": \"")
        << QStringLiteral("Режим: ИВЛ, мл: 500") << QStringLiteral("Режим: ИВЛ, мл")
        << CopyLine { QStringLiteral("Режим: ИВЛ"), QStringLiteral("500"), QStringLiteral("мл"), false };
    // Only the " (!)" after the value sets improbable; the one inside the given caption is kept as
    // text.
    QTest::newRow("a caption holding \" (!)\"")
        << QStringLiteral("Оценка (!): 12 (!)") << QStringLiteral("Оценка (!)")
        << CopyLine { QStringLiteral("Оценка (!)"), QStringLiteral("12"), QString(), true };
    QTest::newRow("a value ending in \":\" with its caption")
        << QStringLiteral("Комментарий: см. выше:") << QStringLiteral("Комментарий")
        << CopyLine { QStringLiteral("Комментарий"), QStringLiteral("см. выше:"), QString(), false };
    // The given caption holds the bracketed unit and the "*" mark; both are still separated from
    // the caption read, and the value is empty.
    QTest::newRow("an empty value") << QStringLiteral("Натрий плазмы (ммоль\\л)*:")
                                    << QStringLiteral("Натрий плазмы (ммоль\\л)*")
                                    << CopyLine { QStringLiteral("Натрий плазмы"), QString(),
                                           QStringLiteral("ммоль\\л") };
    // An empty, not null, caption says the window gave no caption, so the ": " inside is part of
    // the value.
    QTest::newRow("a chosen option holding \": \"")
        << QStringLiteral("вариант: второй") << QStringLiteral("")
        << CopyLine { QString(), QStringLiteral("вариант: второй"), QString(), false };
    // A null caption means the caption is not known, and the line is split as copyLines splits it
    // without captions.
    QTest::newRow("a line given whole") << QStringLiteral(
        "Индекс: 0,8") << QString() << CopyLine { QStringLiteral("Индекс"), QStringLiteral("0,8"), QString(), false };
}

void TestJournalExport::linesReadByTheirCaptions()
{
    QFETCH(QString, line);
    QFETCH(QString, caption);
    QFETCH(CopyLine, expected);
    // One caption per line of results, here the single line after the title.
    const QList<CopyLine> lines
        = patients::copyLines(QStringLiteral("Окно — 13.12.2026 10:05\n") + line + u'\n', QStringList { caption });
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].caption, expected.caption);
    QCOMPARE(lines[0].value, expected.value);
    QCOMPARE(lines[0].unit, expected.unit);
    QCOMPARE(lines[0].improbable, expected.improbable);
}

// A title holding ": " and the warning line that the inputs changed after calculation yield no
// CopyLine; only the mass line remains.
void TestJournalExport::titleAndStaleLineAreNoLines()
{
    const QList<CopyLine> lines = patients::copyLines(QStringLiteral(
        "Окно: расчет — 13.12.2026 10:05\nМасса тела, кг: 70\nВнимание: исходные данные изменены после расчета.\n"));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].caption, QStringLiteral("Масса тела"));
}

// Three entries kept newest first are exported and read back unchanged, with quotes, backslashes
// and tabs in their text, milliseconds in their times and one erroneous mark.
void TestJournalExport::readBackEqualsTheJournal()
{
    QList<JournalEntry> journal;
    // The 250 ms on the start checks that times are exported with their milliseconds.
    const QDateTime start(QDate(2026, 12, 13), QTime(7, 0, 0, 250), Qt::UTC);
    for (int i = 0; i < 3; ++i) {
        JournalEntry entry;
        entry.id = 10 + i;
        entry.time = start.addSecs(600 * i);
        entry.program = i == 1 ? QStringLiteral("fluids") : QStringLiteral("tavrel");
        entry.window = QStringLiteral("Окно «%1»").arg(i);
        // %1 puts the index into both the title and the mass, so every entry's text differs; the
        // last line holds characters JSON must escape.
        entry.text = QStringLiteral("Окно «%1» — 13.12.2026\nМасса тела, кг: 70,%1 (!)\n\"кавычки\" и \\ \t\n").arg(i);
        if (i == 2)
            entry.markedErroneous = start.addSecs(7200);
        // prepend makes the list newest first: index 0 is i = 2, written 1200 s after start and
        // marked 7200 s after start.
        journal.prepend(entry);
    }
    const QByteArray json = patients::journalJson(QStringLiteral("ИБ-1"), QStringLiteral("Иванов"), journal);
    // journalFromJson is the tests' own reader of the document; it must return exactly the list
    // given.
    const std::optional<QList<JournalEntry>> read = journalFromJson(json);
    QVERIFY(read);
    QCOMPARE(*read, journal);

    // What a hospital system reads without knowing the copy's format.
    const QJsonObject document = QJsonDocument::fromJson(json).object();
    QCOMPARE(document.value(QStringLiteral("patient")).toObject().value(QStringLiteral("caseNumber")).toString(),
        QStringLiteral("ИБ-1"));
    // first() of entries is the newest, i = 2: 7:00:00.250 plus 1200 s gives 7:20:00.250 UTC,
    // written with its milliseconds and a Z.
    const QJsonObject newest = document.value(QStringLiteral("entries")).toArray().first().toObject();
    QCOMPARE(newest.value(QStringLiteral("time")).toString(), QStringLiteral("2026-12-13T07:20:00.250Z"));
    QCOMPARE(newest.value(QStringLiteral("markedErroneous")).toString(), QStringLiteral("2026-12-13T09:00:00.250Z"));
    // Its first item is the mass line read as copyLines reads it: caption, "70,2" for i = 2, "кг",
    // and improbable from the "(!)".
    const QJsonObject mass = newest.value(QStringLiteral("items")).toArray().first().toObject();
    QCOMPARE(mass.value(QStringLiteral("caption")).toString(), QStringLiteral("Масса тела"));
    QCOMPARE(mass.value(QStringLiteral("value")).toString(), QStringLiteral("70,2"));
    QCOMPARE(mass.value(QStringLiteral("unit")).toString(), QStringLiteral("кг"));
    QCOMPARE(mass.value(QStringLiteral("improbable")).toBool(), true);
}

// Every entry of a day stays in the document, each saying which row of the journal window it
// belongs to (the id of the row's first entry), with its key figures, inputs and mark's reason.
void TestJournalExport::rowsFiguresInputsAndReasons()
{
    QList<JournalEntry> day;
    const QDateTime start(QDate(2026, 12, 13), QTime(7, 0), Qt::UTC);
    // Each row of made becomes one entry, ids 20 to 25 a minute apart; a reason also marks the
    // entry erroneous an hour after it was written.
    const struct {
        const char *window;
        const char *opening;
        const char *reason; // the entry is marked erroneous with it
    } made[] = {
        { "SOFA", "a", nullptr },
        { "SOFA", "a", nullptr },
        { "SOFA", "a", "не тот пациент" },
        { "SOFA", "a", nullptr },
        { "Glasgow", "b", nullptr },
        { "SOFA", "a", nullptr },
    };
    for (const auto &each : made) {
        JournalEntry entry;
        // day.size() before appending gives both the id offset and the minute, so ids run 20, 21,
        // ... and the key figure "Сумма" holds 0, 1, ....
        entry.id = 20 + day.size();
        entry.time = start.addSecs(60 * day.size());
        entry.program = QStringLiteral("tavrel");
        entry.window = QString::fromUtf8(each.window);
        entry.opening = QString::fromUtf8(each.opening);
        entry.text = entry.window + QStringLiteral(" — 13.12.2026\n");
        entry.keyFigures = { { QStringLiteral("Сумма"), QString::number(day.size()), QString() } };
        entry.inputs = QList<patients::JournalInput> { { QStringLiteral("Combo1"), QStringLiteral("< 400") } };
        if (each.reason) {
            entry.markedErroneous = entry.time.addSecs(3600);
            entry.markReason = QString::fromUtf8(each.reason);
        }
        day << entry;
    }
    JournalEntry older; // kept before inputs were
    // With id 19, a minute before the rest and no opening, it is prepended as the first entry and
    // forms a row of its own.
    older.id = 19;
    older.time = start.addSecs(-60);
    older.program = QStringLiteral("tavrel");
    older.window = QStringLiteral("SOFA");
    older.text = QStringLiteral("SOFA — 13.12.2026\n");
    day.prepend(older);

    // An empty patient name is allowed in the export.
    const QByteArray json = patients::journalJson(QStringLiteral("ИБ-1"), QString(), day);
    // Openings, key figures, inputs and reasons survive the round trip as well.
    QCOMPARE(journalFromJson(json), std::optional(day));
    const QJsonArray entries = QJsonDocument::fromJson(json).object().value(QStringLiteral("entries")).toArray();
    QList<qint64> rows;
    for (const QJsonValue &entry : entries)
        rows << entry.toObject().value(QStringLiteral("row")).toInteger();
    // Worked: 19 stands alone, having no opening; 20 and 21 share SOFA/a; 22 is marked and stands
    // alone; 23 starts anew after the mark; 24 is another window; 25 follows it, so SOFA/a starts
    // a new row.
    QCOMPARE(rows, QList<qint64>({ 19, 20, 20, 22, 23, 24, 25 }));
    // Index 3 is id 22, the marked entry, whose key figure was made while day held two entries,
    // hence "2".
    const QJsonObject marked = entries[3].toObject();
    QCOMPARE(marked.value(QStringLiteral("markReason")).toString(), QStringLiteral("не тот пациент"));
    // An entry without a reason gives a markReason equal to a default QJsonValue, not to any
    // string.
    QCOMPARE(entries[1].toObject().value(QStringLiteral("markReason")), QJsonValue());
    const QJsonObject figure = marked.value(QStringLiteral("keyFigures")).toArray().first().toObject();
    QCOMPARE(figure.value(QStringLiteral("caption")).toString(), QStringLiteral("Сумма"));
    QCOMPARE(figure.value(QStringLiteral("value")).toString(), QStringLiteral("2"));
    // Entry 0, the older one whose inputs are unset, exports inputs as a default QJsonValue rather
    // than an array, so unknown inputs differ from an empty list.
    QCOMPARE(entries[0].toObject().value(QStringLiteral("inputs")), QJsonValue());
    // Inputs are exported as objects whose "text" holds what was typed, "< 400" kept as given.
    QCOMPARE(marked.value(QStringLiteral("inputs")).toArray().first().toObject().value(QStringLiteral("text")),
        QJsonValue(QStringLiteral("< 400")));
}

// With 4 entries, entry 2 is marked and entry 3 has only its title line, so no items.
void TestJournalExport::streamedAsQtWritesIt_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no entry") << 0;
    QTest::newRow("one entry") << 1;
    QTest::newRow("several entries, one marked, one without lines") << 4;
}

// Written one entry at a time, the document is the one Qt writes whole, byte for byte.
void TestJournalExport::streamedAsQtWritesIt()
{
    QFETCH(int, count);
    const QDateTime start(QDate(2026, 12, 13), QTime(7, 0), Qt::UTC);
    QList<JournalEntry> journal;
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.id = i + 1;
        entry.time = start.addSecs(60 * i);
        entry.program = QStringLiteral("fluids");
        entry.window = QStringLiteral("Окно");
        entry.text = i == 3
            ? QStringLiteral("Окно — 13.12.2026\n")
            : QStringLiteral("Окно — 13.12.2026\nМасса тела, кг: 7%1\n[скобки] {и} \"кавычки\"\n").arg(i);
        if (i == 2)
            entry.markedErroneous = start.addSecs(3600);
        journal << entry;
    }
    // at is the generator's position: each call hands out the next entry, and std::nullopt after
    // the last ends the document.
    qsizetype at = 0;
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(patients::writeJournalJson(out, QStringLiteral("ИБ-1"), QStringLiteral("Иванов"),
        [&]() { return at < journal.size() ? std::optional<JournalEntry>(journal[at++]) : std::nullopt; }));
    QJsonParseError error;
    const QJsonDocument read = QJsonDocument::fromJson(out.data(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The streamed bytes must equal Qt's indented rendering of what they parse to, so key order,
    // spacing and escaping all match Qt's.
    QCOMPARE(QString::fromUtf8(out.data()), QString::fromUtf8(read.toJson(QJsonDocument::Indented)));
    QCOMPARE(journalFromJson(out.data()), std::optional<QList<JournalEntry>>(journal));

    // A buffer opened read-only cannot be written, so writeJournalJson must report failure; at is
    // reset so the generator starts over.
    QBuffer full;
    QVERIFY(full.open(QIODevice::ReadOnly));
    at = 0;
    QVERIFY(!patients::writeJournalJson(full, QStringLiteral("ИБ-1"), QStringLiteral("Иванов"),
        [&]() { return at < journal.size() ? std::optional<JournalEntry>(journal[at++]) : std::nullopt; }));
}

// Inputs journalFromJson must refuse: no bytes, plain text, and JSON whose format is another's.
void TestJournalExport::notAnExport_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("Окно — 13.12.2026");
    QTest::newRow("another document") << QByteArray(R"({"format": "other", "entries": []})");
}

void TestJournalExport::notAnExport()
{
    QFETCH(QByteArray, json);
    QVERIFY(!journalFromJson(json));
}

// No QApplication object is made: only parsing and JSON are exercised.
QTEST_APPLESS_MAIN(TestJournalExport)
#include "test_journal_export.moc"
