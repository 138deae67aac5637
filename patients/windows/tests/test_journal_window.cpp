// The journal as a program keeps and shows it: a computation's entry is its copy of results,
// nothing is recorded without a current patient, a store that cannot take the entry is said
// once and the figures stay, a program killed right after its figures show keeps the entry;
// an entry the store cannot take (read-only, no room on the disk) leaves the journal and the
// patient as they were and the figures on the screen; the journal window groups, shows, filters, copies and marks. Run
// with "--compute-and-wait FILE" it is the program to kill: it computes for the patient ИБ-1 of FILE, says "shown" once
// the figures are on the screen and waits.

#include "desktop/clock.h"
#include "desktop/results_copy.h"
#include "patients/journal_export.h"
#include "patients/journal_rows.h"
#include "patients/patient_session.h"
#include "patients/patient_store.h"
#include "patients/windows/journal_record.h"
#include "patients/windows/journal_window.h"
#include "testing/journal_from_json.h"
#include "testing/named_control.h"
#include "testing/temporary_patients.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/stat.h>

using patients::JournalEntry;
using patients::JournalWindow;
using patients::PatientData;
using patients::PatientSession;
using patients::PatientStore;
using patients::Quantity;

namespace
{

// A calculator of one input and one figure, with the copy of results.
class Calculator : public QWidget
{
public:
    Calculator()
    {
        setObjectName(QStringLiteral("calc"));
        setWindowTitle(QStringLiteral("Расчет объема"));
        input = new QLineEdit(QStringLiteral("70,5"), this);
        input->setObjectName(QStringLiteral("mass"));
        output = new QLabel(this);
        output->setProperty(desktop::keyFigureProperty, true);
        auto *form = new QFormLayout(this);
        form->addRow(QStringLiteral("Масса тела, кг"), input);
        form->addRow(QStringLiteral("Объем крови, мл"), output);
        desktop::enableResultsCopy(this, [this] { return QList<QWidget *> { output }; });
    }
    QLineEdit *input;
    QLabel *output;
};

// Answers the next message box with BUTTON, keeping its text in *TOLD.
// The text of the list's item ROW, and the choice of it, as a click makes it.
QString itemText(const QListView *list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

void choose(QListView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

void answerNextBox(QObject *context, QString *told, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    QTimer::singleShot(0, context, [told, button] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *told = box->text();
            box->button(button)->click();
        }
    });
}

// Answers the next question for the reason of an error mark: keeps what it asks in *ASKED and
// whether it could be answered while the reason was empty in *OKWHILEEMPTY, types REASON and
// marks; with an empty REASON it gives up.
void answerReason(QObject *context, const QString &reason, QString *asked, bool *okWhileEmpty)
{
    QTimer::singleShot(0, context, [reason, asked, okWhileEmpty] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("journalMarkDialog"))
            return;
        *asked = dialog->labelText();
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        *okWhileEmpty = ok->isEnabled();
        auto *field = testing::control<QLineEdit>(dialog, "journalMarkReason");
        field->setText(QStringLiteral("   "));
        *okWhileEmpty = *okWhileEmpty || ok->isEnabled();
        if (reason.isEmpty()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        field->setText(reason);
        ok->click();
    });
}

JournalEntry entry(const QDateTime &time, const QString &program, const QString &window, const QString &text)
{
    JournalEntry made;
    made.time = time;
    made.program = program;
    made.window = window;
    made.text = text;
    return made;
}

// Answers every message box shown while it lives, keeping their texts in order.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(QObject *context)
    {
        QObject::connect(&m_timer, &QTimer::timeout, context, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                told.append(box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start(0);
    }
    QStringList told;

private:
    QTimer m_timer;
};

// What keeps a store from writing, put on the store's own connection: SQLite's own answers to
// a file that refuses to be written and to a disk with no room, which a test run as root
// cannot get from the file system.
enum class Fault { QueryOnly, OpenedReadOnly, DiskFull };

// Puts FAULT on the store's connection; returns what lifts it again (empty when it could not
// be put).
std::function<bool()> impose(PatientStore &store, Fault fault)
{
    QSqlDatabase db = QSqlDatabase::database(store.connectionName(), false);
    if (!db.isOpen())
        return {};
    switch (fault) {
    case Fault::QueryOnly:
        if (!QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only = 1")))
            return {};
        return [db]() mutable { return QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only = 0")); };
    case Fault::OpenedReadOnly: {
        const QString options = db.connectOptions();
        db.close();
        db.setConnectOptions(options + QStringLiteral(";QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return {};
        // Lifted by opening it as the store does; the store's per-connection settings (foreign
        // keys, zeroed deletions) are not restored, which no check here depends on.
        return [db, options]() mutable {
            db.close();
            db.setConnectOptions(options);
            return db.open();
        };
    }
    case Fault::DiskFull: {
        // The page limit holds for this connection alone, and for as long as it is open.
        QSqlQuery pages(db);
        if (!pages.exec(QStringLiteral("PRAGMA page_count")) || !pages.next())
            return {};
        const qint64 used = pages.value(0).toLongLong();
        if (!pages.exec(QStringLiteral("PRAGMA max_page_count")) || !pages.next())
            return {};
        const qint64 limit = pages.value(0).toLongLong();
        pages.finish();
        // Both numbers are SQLite's own, never a value from outside.
        if (!QSqlQuery(db).exec(QStringLiteral("PRAGMA max_page_count = %1").arg(used + 1)))
            return {};
        return [db, limit]() mutable {
            return QSqlQuery(db).exec(QStringLiteral("PRAGMA max_page_count = %1").arg(limit));
        };
    }
    }
    return {};
}

int computeAndWait(const QString &file)
{
    PatientSession session(file, false, nullptr);
    if (!session.choose(QStringLiteral("ИБ-1")))
        return 1;
    Calculator calculator;
    calculator.show();
    if (!QTest::qWaitForWindowExposed(&calculator))
        return 1;
    calculator.output->setText(QStringLiteral("5288"));
    if (!patients::recordComputation(&calculator))
        return 1;
    calculator.repaint();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestJournalWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entryIsTheCopy();
    void noPatientNothingRecorded();
    void busyStoreSaidOnce();
    void unwrittenEntrySaidOnce_data();
    void unwrittenEntrySaidOnce();
    void killedProgramKeepsItsEntry();
    void entriesByDayNewestFirst();
    void filterByProgramAndWindow();
    void copyEntryAndDay();
    void jsonExportTheUsersAlone_data();
    void jsonExportTheUsersAlone();
    void markErroneousKeepsTheEntry();
    void onePieceOfWorkIsOneRow();
    void longJournalReadAsScrolled();
    void entriesOfAnotherProgramShowAtOnce();

private:
    void fillJournal();

    PatientSession &session() { return m_patients->session(); }

    std::unique_ptr<testing::TemporaryPatients> m_patients;
};

void TestJournalWindow::init()
{
    desktop::stopClockAt(QDateTime(QDate(2026, 12, 13), QTime(10, 15)));
    m_patients = std::make_unique<testing::TemporaryPatients>();
    QVERIFY(m_patients->addAndChoose(QStringLiteral("ИБ-1")));
}

void TestJournalWindow::cleanup()
{
    m_patients.reset();
}

void TestJournalWindow::entryIsTheCopy()
{
    Calculator calculator;
    calculator.output->setText(QStringLiteral("5288"));
    QVERIFY(patients::recordComputation(&calculator));
    const QList<JournalEntry> journal = session().store().journal(session().currentId());
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0].text, desktop::resultsCopyText(&calculator, desktop::clockNow()));
    QCOMPARE(journal[0].text,
        QStringLiteral("Расчет объема — %1\nМасса тела, кг: 70,5\nОбъем крови, мл: 5288\n")
            .arg(QLocale().toString(desktop::clockNow(), QLocale::ShortFormat)));
    QCOMPARE(journal[0].captions, QStringList({ QStringLiteral("Масса тела, кг"), QStringLiteral("Объем крови, мл") }));
    QCOMPARE(journal[0].window, QStringLiteral("Расчет объема"));
    QCOMPARE(journal[0].program, QCoreApplication::applicationName());
    QCOMPARE(journal[0].time, desktop::clockNow().toUTC());
}

void TestJournalWindow::noPatientNothingRecorded()
{
    session().release();
    Calculator calculator;
    calculator.output->setText(QStringLiteral("5288"));
    QVERIFY(patients::recordComputation(&calculator));
    QVERIFY(session().choose(QStringLiteral("ИБ-1")));
    QCOMPARE(session().store().journal(session().currentId()).size(), 0);
}

void TestJournalWindow::busyStoreSaidOnce()
{
    Calculator calculator;
    calculator.output->setText(QStringLiteral("5288"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(session().store().file());
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
        QString told;
        answerNextBox(this, &told);
        QVERIFY(!patients::recordComputation(&calculator));
        QVERIFY2(told.contains(QStringLiteral("не записаны в журнал")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("занята")), qPrintable(told));
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(calculator.output->text(), QStringLiteral("5288"));
    QCOMPARE(session().store().journal(session().currentId()).size(), 0);
}

void TestJournalWindow::unwrittenEntrySaidOnce_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("query only") << Fault::QueryOnly << QStringLiteral("только для чтения");
    QTest::newRow("opened read-only") << Fault::OpenedReadOnly << QStringLiteral("только для чтения");
    QTest::newRow("disk full") << Fault::DiskFull << QStringLiteral("нет места");
}

void TestJournalWindow::unwrittenEntrySaidOnce()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    PatientStore &store = session().store();
    const qint64 id = session().currentId();
    PatientData data;
    data.caseNumber = QStringLiteral("ИБ-1");
    data.name = QStringLiteral("Пациент");
    data.value(Quantity::Mass) = 70.5;
    QVERIFY(store.update(session().currentKey(), data));
    const patients::Patient before = *store.find(data.caseNumber);

    Calculator calculator;
    calculator.output->setText(QStringLiteral("5288"));
    QVERIFY(patients::recordComputation(&calculator));
    // Figures that need pages of their own: a full disk cannot take them in the room left on
    // a page already there.
    const QString figures = QStringLiteral("5288 ").repeated(3000);
    calculator.output->setText(figures);

    std::function<bool()> lift = impose(store, fault);
    QVERIFY(lift);
    {
        BoxAnswerer answerer(this);
        QVERIFY(!patients::recordComputation(&calculator));
        QTRY_COMPARE(answerer.told.size(), 1);
        QTest::qWait(20); // a second box would show now
        QCOMPARE(answerer.told.size(), 1);
        const QString &told = answerer.told.first();
        QVERIFY2(told.startsWith(QStringLiteral("Результаты расчета показаны, но не записаны в журнал пациента.\n")),
            qPrintable(told));
        QVERIFY2(told.contains(reason), qPrintable(told));
    }
    QCOMPARE(calculator.output->text(), figures);
    QVERIFY(lift());

    QCOMPARE(store.journal(id).size(), 1);
    const patients::Patient after = *store.find(data.caseNumber);
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.value(Quantity::Mass)->value, before.value(Quantity::Mass)->value);
    QCOMPARE(after.value(Quantity::Mass)->time, before.value(Quantity::Mass)->time);
    QCOMPARE(store.history(id, Quantity::Mass).size(), 1);

    // Once the store can be written again, the next computation is on the journal whole.
    QVERIFY2(patients::recordComputation(&calculator), qPrintable(store.problem()));
    const QList<JournalEntry> journal = store.journal(id);
    QCOMPARE(journal.size(), 2);
    QCOMPARE(journal[0].text, desktop::resultsCopyText(&calculator, desktop::clockNow()));
}

void TestJournalWindow::killedProgramKeepsItsEntry()
{
    QProcess program;
    program.start(
        QCoreApplication::applicationFilePath(), { QStringLiteral("--compute-and-wait"), session().store().file() });
    QVERIFY(program.waitForStarted());
    QByteArray said;
    while (!said.contains("shown\n") && program.waitForReadyRead(30000))
        said += program.readAllStandardOutput();
    QCOMPARE(said, QByteArray("shown\n"));
    program.kill();
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);

    const QList<JournalEntry> journal = session().store().journal(session().currentId());
    QCOMPARE(journal.size(), 1);
    QVERIFY(journal[0].text.endsWith(QStringLiteral("Объем крови, мл: 5288\n")));
}

// Three entries on 12 December, two on the 13th, local noon so that no zone moves a day.
void TestJournalWindow::fillJournal()
{
    const QDateTime twelfth(QDate(2026, 12, 12), QTime(12, 0));
    const QDateTime thirteenth(QDate(2026, 12, 13), QTime(12, 0));
    const struct {
        QDateTime time;
        const char *program;
        const char *window;
    } rows[] = {
        { twelfth, "tavrel", "Инфузионная терапия" },
        { twelfth.addSecs(600), "fluids", "Гиповолемия" },
        { twelfth.addSecs(1200), "tavrel", "Шкала SOFA" },
        { thirteenth, "tavrel", "Инфузионная терапия" },
        { thirteenth.addSecs(60), "cardio_assess", "Оценка адаптации" },
    };
    int n = 0;
    for (const auto &row : rows) {
        JournalEntry made = entry(row.time.toUTC(), QString::fromUtf8(row.program), QString::fromUtf8(row.window),
            QStringLiteral("%1 — запись %2\nМасса тела, кг: 70,5\n").arg(QString::fromUtf8(row.window)).arg(++n));
        QVERIFY(session().appendToJournal(made));
    }
}

void TestJournalWindow::entriesByDayNewestFirst()
{
    fillJournal();
    JournalWindow window(session());
    auto *list = testing::control<QListView>(&window, "journalEntries");
    QStringList shown;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        shown << itemText(list, row);
    const QLocale locale;
    const auto at
        = [&locale](int hour, int minute) { return locale.toString(QTime(hour, minute), QLocale::ShortFormat); };
    QCOMPARE(shown,
        QStringList({ locale.toString(QDate(2026, 12, 13), QLocale::ShortFormat),
            at(12, 1) + QStringLiteral("  cardio_assess — Оценка адаптации"),
            at(12, 0) + QStringLiteral("  tavrel — Инфузионная терапия"),
            locale.toString(QDate(2026, 12, 12), QLocale::ShortFormat),
            at(12, 20) + QStringLiteral("  tavrel — Шкала SOFA"), at(12, 10) + QStringLiteral("  fluids — Гиповолемия"),
            at(12, 0) + QStringLiteral("  tavrel — Инфузионная терапия") }));
    // The newest entry is chosen at first and shown whole; another chosen shows instead.
    auto *text = testing::control<QPlainTextEdit>(&window, "journalText");
    QCOMPARE(text->toPlainText(), QStringLiteral("Оценка адаптации — запись 5\nМасса тела, кг: 70,5\n"));
    choose(list, 5);
    QCOMPARE(text->toPlainText(), QStringLiteral("Гиповолемия — запись 2\nМасса тела, кг: 70,5\n"));
    // A new entry shows at once.
    JournalEntry later = entry(QDateTime(QDate(2026, 12, 13), QTime(13, 0)).toUTC(), QStringLiteral("fluids"),
        QStringLiteral("Гиповолемия"), QStringLiteral("новая\n"));
    QVERIFY(session().appendToJournal(later));
    QCOMPARE(itemText(list, 1), at(13, 0) + QStringLiteral("  fluids — Гиповолемия"));
}

void TestJournalWindow::filterByProgramAndWindow()
{
    fillJournal();
    JournalWindow window(session());
    auto *list = testing::control<QListView>(&window, "journalEntries");
    auto *program = testing::control<QComboBox>(&window, "journalProgram");
    auto *windows = testing::control<QComboBox>(&window, "journalWindow");
    QCOMPARE(program->count(), 4); // all, and the three programs
    program->setCurrentText(QStringLiteral("tavrel"));
    QCOMPARE(list->model()->rowCount(), 5); // two days, three entries
    windows->setCurrentText(QStringLiteral("Шкала SOFA"));
    QCOMPARE(list->model()->rowCount(), 2);
    QVERIFY(itemText(list, 1).endsWith(QStringLiteral("tavrel — Шкала SOFA")));
    program->setCurrentIndex(0);
    windows->setCurrentIndex(0);
    QCOMPARE(list->model()->rowCount(), 7);
}

void TestJournalWindow::copyEntryAndDay()
{
    fillJournal();
    JournalWindow window(session());
    auto *list = testing::control<QListView>(&window, "journalEntries");
    choose(list, 4);
    QTest::mouseClick(testing::control<QPushButton>(&window, "journalCopyEntry"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Шкала SOFA — запись 3\nМасса тела, кг: 70,5\n"));
    QTest::mouseClick(testing::control<QPushButton>(&window, "journalCopyDay"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
        QStringLiteral("Инфузионная терапия — запись 1\nМасса тела, кг: 70,5\n\n"
                       "Гиповолемия — запись 2\nМасса тела, кг: 70,5\n\n"
                       "Шкала SOFA — запись 3\nМасса тела, кг: 70,5\n"));
}

void TestJournalWindow::jsonExportTheUsersAlone_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("entries");
    QTest::newRow("whole stay") << "journalJsonStay" << 5;
    QTest::newRow("the chosen day") << "journalJsonDay" << 2;
}

// The export is written entry by entry, whole, and readable by the user alone whatever the umask.
void TestJournalWindow::jsonExportTheUsersAlone()
{
    QFETCH(QString, button);
    QFETCH(int, entries);
    fillJournal();
    JournalWindow window(session());
    QTemporaryDir folder;
    QString file = folder.filePath(button + QStringLiteral(".json"));
    QTimer answering;
    connect(&answering, &QTimer::timeout, this, [&file] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        }
    });
    answering.start(10);
    QTemporaryDir settings;
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    const mode_t previous = ::umask(022);
    QVERIFY(testing::control<QPushButton>(&window, button.toLatin1().constData())->isEnabled());
    QTest::mouseClick(testing::control<QPushButton>(&window, button.toLatin1().constData()), Qt::LeftButton);
    ::umask(previous);
    answering.stop();
    qputenv("XDG_CONFIG_HOME", configHome);
    // Nothing but the file is kept: no folder of the export in any settings.
    QCOMPARE(QDir(settings.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // The dialog may keep the name it proposed; the folder is the one chosen.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    file = folder.filePath(files.constFirst());
    struct stat status {
    };
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), 0600);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const std::optional<QList<JournalEntry>> read = testing::journalFromJson(written.readAll());
    QVERIFY(read);
    QCOMPARE(read->size(), entries);
    for (const JournalEntry &entry : *read)
        QCOMPARE(entry.text, session().store().journalText(entry.id).value_or(QString()));
}

void TestJournalWindow::markErroneousKeepsTheEntry()
{
    fillJournal();
    JournalWindow window(session());
    auto *list = testing::control<QListView>(&window, "journalEntries");
    auto *mark = testing::control<QPushButton>(&window, "journalMarkErroneous");
    choose(list, 2);
    // Given up: nothing is marked.
    QString asked;
    bool okWhileEmpty = true;
    answerReason(this, QString(), &asked, &okWhileEmpty);
    QTest::mouseClick(mark, Qt::LeftButton);
    QVERIFY(!asked.isEmpty());
    QVERIFY(!okWhileEmpty);
    QVERIFY(!session().store().journal(session().currentId())[1].markedErroneous);
    QVERIFY(mark->isEnabled());

    asked.clear();
    okWhileEmpty = true;
    answerReason(this, QStringLiteral("масса другого пациента"), &asked, &okWhileEmpty);
    QTest::mouseClick(mark, Qt::LeftButton);
    QVERIFY2(asked.startsWith(QStringLiteral("Отметить запись как ошибочную?")), qPrintable(asked));
    QVERIFY(!okWhileEmpty);

    const QList<JournalEntry> journal = session().store().journal(session().currentId());
    QCOMPARE(journal.size(), 5);
    QVERIFY(journal[1].markedErroneous);
    QCOMPARE(*journal[1].markedErroneous, desktop::clockNow().toUTC());
    QCOMPARE(journal[1].markReason, QStringLiteral("масса другого пациента"));
    QCOMPARE(journal[1].text, QStringLiteral("Инфузионная терапия — запись 4\nМасса тела, кг: 70,5\n"));
    QCOMPARE(list->currentIndex().row(), 2);
    QVERIFY(list->model()->index(2, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    QVERIFY(itemText(list, 2).endsWith(QStringLiteral("(ошибочная)")));
    auto *text = testing::control<QPlainTextEdit>(&window, "journalText");
    QTextCursor inEntry(text->document());
    inEntry.setPosition(3);
    QVERIFY(inEntry.charFormat().fontStrikeOut());
    QTextCursor inMark(text->document()->lastBlock().previous());
    inMark.movePosition(QTextCursor::EndOfBlock);
    QVERIFY(!inMark.charFormat().fontStrikeOut());
    QVERIFY2(text->toPlainText().endsWith(
                 QStringLiteral("Запись отмечена как ошибочная %1. Причина: масса другого пациента\n")
                     .arg(QLocale().toString(journal[1].markedErroneous->toLocalTime(), QLocale::ShortFormat))),
        qPrintable(text->toPlainText()));
    QVERIFY(!mark->isEnabled());
}

// The computations of one opening of a window are one row with the last figure and the count
// of entries, unfolded into its entries on request; another opening is another row. Each entry
// keeps its opening, key figure and inputs.
void TestJournalWindow::onePieceOfWorkIsOneRow()
{
    const QString program = QCoreApplication::applicationName();
    {
        Calculator calculator;
        for (const char *figure : { "5000", "5100", "5288" }) {
            calculator.output->setText(QString::fromLatin1(figure));
            QVERIFY(patients::recordComputation(&calculator));
        }
    }
    Calculator again;
    again.input->setText(QStringLiteral("80"));
    again.output->setText(QStringLiteral("6000"));
    QVERIFY(patients::recordComputation(&again));

    const QList<JournalEntry> journal = session().store().journal(session().currentId());
    QCOMPARE(journal.size(), 4);
    QCOMPARE(journal[1].opening, journal[3].opening);
    QVERIFY(journal[0].opening != journal[1].opening && !journal[0].opening.isEmpty());
    QCOMPARE(journal[0].keyFigures,
        QList<patients::JournalFigure>(
            { { QStringLiteral("Объем крови"), QStringLiteral("6000"), QStringLiteral("мл") } }));
    QCOMPARE(journal[0].inputs,
        std::optional(QList<patients::JournalInput>({ { QStringLiteral("mass"), QStringLiteral("80") } })));

    JournalWindow window(session());
    auto *list = testing::control<QListView>(&window, "journalEntries");
    auto *unfold = testing::control<QPushButton>(&window, "journalUnfold");
    const auto items = [list] {
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << itemText(list, row);
        return shown;
    };
    const QString at = QLocale().toString(desktop::clockNow().time(), QLocale::ShortFormat);
    const QString day = QLocale().toString(desktop::clockNow().date(), QLocale::ShortFormat);
    QCOMPARE(items(),
        QStringList({ day, at + QStringLiteral("  %1 — Расчет объема — 6000 мл").arg(program),
            at + QStringLiteral("  %1 — Расчет объема — 5288 мл · 3 изменения").arg(program) }));
    QVERIFY(!unfold->isEnabled()); // the newest row is one entry
    choose(list, 2);
    QVERIFY(unfold->isEnabled());
    auto *text = testing::control<QPlainTextEdit>(&window, "journalText");
    QVERIFY(text->toPlainText().endsWith(QStringLiteral("Объем крови, мл: 5288\n")));
    QTest::mouseClick(unfold, Qt::LeftButton);
    const QString indent(8, u' ');
    QCOMPARE(items().mid(3),
        QStringList({ indent + at + QStringLiteral("  5288 мл"), indent + at + QStringLiteral("  5100 мл"),
            indent + at + QStringLiteral("  5000 мл") }));
    QCOMPARE(unfold->text(), QStringLiteral("Скрыть изменения"));
    choose(list, 5);
    QVERIFY(text->toPlainText().endsWith(QStringLiteral("Объем крови, мл: 5000\n")));
    // Folded again from one of its entries: the row is chosen.
    QTest::mouseClick(unfold, Qt::LeftButton);
    QCOMPARE(items().size(), 3);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(unfold->text(), QStringLiteral("Показать изменения"));
}

// A journal longer than a page of the list: the list holds a page at first and reads the rest as
// it is scrolled, the pieces of work that go over a page's end kept whole, as the whole journal
// read at once groups them.
// What another program on this computer appends to the patient's journal, or marks there,
// shows in the open window within a second, the entry chosen here staying chosen.
void TestJournalWindow::entriesOfAnotherProgramShowAtOnce()
{
    fillJournal();
    JournalWindow window(session());
    window.show();
    auto *list = testing::control<QListView>(&window, "journalEntries");
    auto *text = testing::control<QPlainTextEdit>(&window, "journalText");
    choose(list, 5);
    QCOMPARE(text->toPlainText(), QStringLiteral("Гиповолемия — запись 2\nМасса тела, кг: 70,5\n"));

    patients::PatientStore otherProgram(m_patients->storeFile());
    JournalEntry appended = entry(QDateTime(QDate(2026, 12, 13), QTime(13, 0)).toUTC(), QStringLiteral("fluids"),
        QStringLiteral("Гиповолемия"), QStringLiteral("из другой программы\n"));
    QVERIFY(otherProgram.appendToJournal(session().currentKey(), appended));
    const QString time = QLocale().toString(QTime(13, 0), QLocale::ShortFormat);
    QTRY_COMPARE_WITH_TIMEOUT(itemText(list, 1), time + QStringLiteral("  fluids — Гиповолемия"), 1000);
    QCOMPARE(text->toPlainText(), QStringLiteral("Гиповолемия — запись 2\nМасса тела, кг: 70,5\n"));

    QVERIFY(otherProgram.markErroneous(session().currentKey(), appended.id, QStringLiteral("не тот пациент")));
    QTRY_VERIFY_WITH_TIMEOUT(itemText(list, 1).endsWith(QStringLiteral("(ошибочная)")), 1000);
}

void TestJournalWindow::longJournalReadAsScrolled()
{
    const QDateTime start = QDateTime(QDate(2026, 12, 13), QTime(8, 0)).toUTC();
    for (int i = 0; i < 500; ++i) {
        JournalEntry made = entry(start.addSecs(i * 60), QStringLiteral("tavrel"), QStringLiteral("Шкала SOFA"),
            QStringLiteral("Шкала SOFA — запись %1\n").arg(i));
        made.opening = QStringLiteral("opening-%1").arg(i / 7); // pieces of work of seven entries
        made.keyFigures = { { QStringLiteral("Сумма"), QString::number(i), QString() } };
        QVERIFY(session().appendToJournal(made));
    }
    QStringList expected;
    QList<JournalEntry> oldestFirst = session().store().journal(session().currentId(), PatientStore::Texts::Without);
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    const QList<patients::JournalRow> rows = patients::journalRows(oldestFirst);
    for (qsizetype r = rows.size() - 1; r >= 0; --r) {
        expected << QLocale().toString(rows[r].last().time.toLocalTime().time(), QLocale::ShortFormat)
                + QStringLiteral("  tavrel — ") + patients::rowHeadline(rows[r]);
    }
    QCOMPARE(rows.size(), 72);

    JournalWindow window(session());
    auto *list = testing::control<QListView>(&window, "journalEntries");
    QAbstractItemModel *model = list->model();
    QVERIFY(model->rowCount() < 1 + rows.size());
    QVERIFY(model->canFetchMore({}));
    while (model->canFetchMore({}))
        model->fetchMore({});
    QStringList shown;
    for (int row = 1; row < model->rowCount(); ++row)
        shown << itemText(list, row);
    QCOMPARE(itemText(list, 0), QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat));
    QCOMPARE(shown, expected);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--compute-and-wait"))
        return computeAndWait(arguments[2]);
    TestJournalWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_journal_window.moc"
