#include "patients/patient_store.h"

#include "desktop/clock.h"
#include "patients/journal_text.h"
#include "patients/ward_connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace patients
{

namespace
{

// SQLite's result codes the store tells apart.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteReadOnly = 8;
constexpr int sqliteFull = 13;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;
constexpr int sqliteError = 1;
constexpr int sqlitePermission = 3;
constexpr int sqliteNoMemory = 7;
constexpr int sqliteIoError = 10;
constexpr int sqliteCannotOpen = 14;
constexpr int sqliteConstraint = 19;
constexpr int sqliteAuthorization = 23;
constexpr int sqliteForeignKeyViolation = 787; // SQLITE_CONSTRAINT_FOREIGNKEY
constexpr int sqliteUniqueViolation = 2067; // SQLITE_CONSTRAINT_UNIQUE

// The ward server's SQLSTATEs the store tells apart.
const QLatin1String serverUniqueViolation("23505");
const QLatin1String serverForeignKeyViolation("23503");
const QLatin1String serverNoPrivilege("42501");
const QLatin1String serverNoSuchTable("42P01");

// How long a store that another program is writing is waited for.
constexpr int busyTimeoutMs = 5000;

// The schema, one step per version: step i brings version i to version i + 1. A new version
// adds a step here and never changes an earlier one, so that every older store can be brought
// up to date. Steps run with foreign keys off, so that a step may build a table anew.
using MigrationStep = std::vector<const char *>;
const std::vector<MigrationStep> &migrationSteps()
{
    static const std::vector<MigrationStep> steps = {
        { // 0 -> 1
            "CREATE TABLE patients ("
            " id INTEGER PRIMARY KEY,"
            " case_number TEXT NOT NULL UNIQUE,"
            " name TEXT NOT NULL DEFAULT '',"
            " sex TEXT CHECK (sex IN ('M', 'F')),"
            " age_years INTEGER,"
            " height_cm REAL,"
            " admitted TEXT NOT NULL,"
            " discharged TEXT,"
            " search_text TEXT NOT NULL)",
            "CREATE TABLE measurements ("
            " id INTEGER PRIMARY KEY,"
            " patient_id INTEGER NOT NULL REFERENCES patients (id) ON DELETE CASCADE,"
            " quantity TEXT NOT NULL,"
            " value REAL,"
            " taken TEXT NOT NULL)",
            "CREATE INDEX measurements_by_patient ON measurements (patient_id, quantity, id)",
            "CREATE INDEX patients_by_admission ON patients (admitted, id)" },
        { // 1 -> 2: the journal of computations; an entry is never changed, only marked erroneous once
            "CREATE TABLE journal ("
            " id INTEGER PRIMARY KEY,"
            " patient_id INTEGER NOT NULL REFERENCES patients (id) ON DELETE CASCADE,"
            " written TEXT NOT NULL,"
            " program TEXT NOT NULL,"
            " window TEXT NOT NULL,"
            " text TEXT NOT NULL,"
            " marked_erroneous TEXT)",
            "CREATE INDEX journal_by_patient ON journal (patient_id, written, id)",
            "CREATE TRIGGER journal_kept_as_written BEFORE UPDATE OF id, patient_id, written, program, window, text "
            "ON journal BEGIN SELECT RAISE(ABORT, 'journal entries are kept as written'); END",
            "CREATE TRIGGER journal_marked_once BEFORE UPDATE OF marked_erroneous ON journal "
            "WHEN OLD.marked_erroneous IS NOT NULL BEGIN SELECT RAISE(ABORT, 'journal entry already marked'); END" },
        { // 2 -> 3: a patient's id is never given to another patient (AUTOINCREMENT), so that a
          // program still holding an erased patient's id cannot write for a patient entered
          // later; the file is marked as the store's own (PatientStore::applicationId).
            "CREATE TABLE patients_kept ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " case_number TEXT NOT NULL UNIQUE,"
            " name TEXT NOT NULL DEFAULT '',"
            " sex TEXT CHECK (sex IN ('M', 'F')),"
            " age_years INTEGER,"
            " height_cm REAL,"
            " admitted TEXT NOT NULL,"
            " discharged TEXT,"
            " search_text TEXT NOT NULL)",
            "INSERT INTO patients_kept (id, case_number, name, sex, age_years, height_cm, admitted, discharged, "
            "search_text) SELECT id, case_number, name, sex, age_years, height_cm, admitted, discharged, search_text "
            "FROM patients",
            "DROP TABLE patients", "ALTER TABLE patients_kept RENAME TO patients",
            "CREATE INDEX patients_by_admission ON patients (admitted, id)", "PRAGMA application_id = 1229149540" },
        { // 3 -> 4: each entry keeps the captions its window gave the lines of its text, so that
          // an export reads a line by its caption, whatever the value holds
            "ALTER TABLE journal ADD COLUMN captions TEXT", "DROP TRIGGER journal_kept_as_written",
            "CREATE TRIGGER journal_kept_as_written BEFORE UPDATE OF id, patient_id, written, program, window, text, "
            "captions ON journal BEGIN SELECT RAISE(ABORT, 'journal entries are kept as written'); END" },
        { // 4 -> 5: each entry's opening of its window, key figures and inputs (JSON arrays), and the
          // reason of its error mark, given with the mark alone
            "ALTER TABLE journal ADD COLUMN opening TEXT NOT NULL DEFAULT ''",
            "ALTER TABLE journal ADD COLUMN key_figures TEXT NOT NULL DEFAULT '[]'",
            "ALTER TABLE journal ADD COLUMN inputs TEXT", "ALTER TABLE journal ADD COLUMN mark_reason TEXT",
            "DROP TRIGGER journal_kept_as_written",
            "CREATE TRIGGER journal_kept_as_written BEFORE UPDATE OF id, patient_id, written, program, window, text, "
            "captions, opening, key_figures, inputs ON journal "
            "BEGIN SELECT RAISE(ABORT, 'journal entries are kept as written'); END",
            "CREATE TRIGGER journal_marked_with_reason BEFORE UPDATE OF marked_erroneous, mark_reason ON journal "
            "WHEN NEW.marked_erroneous IS NULL OR trim(coalesce(NEW.mark_reason, '')) = '' "
            "OR OLD.marked_erroneous IS NOT NULL "
            "BEGIN SELECT RAISE(ABORT, 'a journal entry is marked once, with a reason'); END" },
    };
    return steps;
}

// The tables every store of the current schema holds: one without them is damaged.
const char *const storeTables[] = { "patients", "measurements", "journal" };

// Stores of versions up to this one carry no mark and are known by their schema: a file
// without the mark is ours only when it holds exactly what the steps up to its version make.
constexpr int lastUnmarkedVersion = 2;

QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Reads a time the store wrote (timeText); read by hand, since a journal of thousands of
// entries is read whole when it opens and Qt's general reading costs most of that.
QDateTime timeFrom(const QVariant &value)
{
    // The ward's server gives its timestamptz as times.
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime().toUTC();
    const QString text = value.toString();
    const auto number
        = [&text](qsizetype from, qsizetype length) { return QStringView(text).mid(from, length).toInt(); };
    if (text.size() == 24 && text[4] == u'-' && text[10] == u'T' && text[19] == u'.' && text[23] == u'Z') {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

QVariant sexValue(Sex sex)
{
    switch (sex) {
    case Sex::Male:
        return QStringLiteral("M");
    case Sex::Female:
        return QStringLiteral("F");
    case Sex::Unknown:
        break;
    }
    return QVariant(QMetaType(QMetaType::QString));
}

Sex sexFrom(const QVariant &value)
{
    const QString text = value.toString();
    if (text == QLatin1String("M"))
        return Sex::Male;
    if (text == QLatin1String("F"))
        return Sex::Female;
    return Sex::Unknown;
}

// A text as the store keeps it: Qt binds a null QString as NULL, where an empty text is meant.
QString textValue(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

template <typename T> QVariant optionalValue(const std::optional<T> &value, QMetaType::Type type)
{
    return value ? QVariant(*value) : QVariant(QMetaType(type));
}

QString searchText(const PatientData &data)
{
    return (data.caseNumber + QLatin1Char('\n') + data.name).normalized(QString::NormalizationForm_C).toCaseFolded();
}

// An entry's key figures and inputs as the store keeps them: compact JSON arrays of objects.
QString figuresText(const QList<JournalFigure> &figures)
{
    QJsonArray array;
    for (const JournalFigure &figure : figures) {
        array.append(QJsonObject { { QStringLiteral("caption"), figure.caption },
            { QStringLiteral("value"), figure.value }, { QStringLiteral("unit"), figure.unit } });
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<JournalFigure> figuresFrom(const QVariant &value)
{
    QList<JournalFigure> figures;
    const QString text = value.toString();
    // An entry without key figures (one kept before they were) costs no reading: the journal is
    // read whole when its window opens.
    if (text.isEmpty() || text == QLatin1String("[]"))
        return figures;
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue &item : array) {
        const QJsonObject object = item.toObject();
        figures << JournalFigure { object.value(QStringLiteral("caption")).toString(),
            object.value(QStringLiteral("value")).toString(), object.value(QStringLiteral("unit")).toString() };
    }
    return figures;
}

QVariant inputsValue(const std::optional<QList<JournalInput>> &inputs)
{
    if (!inputs)
        return QVariant(QMetaType(QMetaType::QString));
    QJsonArray array;
    for (const JournalInput &input : *inputs) {
        array.append(
            QJsonObject { { QStringLiteral("control"), input.control }, { QStringLiteral("text"), input.text } });
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

std::optional<QList<JournalInput>> inputsFrom(const QSqlQuery &query, int column)
{
    if (query.isNull(column))
        return std::nullopt;
    QList<JournalInput> inputs;
    const QJsonArray array = QJsonDocument::fromJson(query.value(column).toString().toUtf8()).array();
    for (const QJsonValue &item : array) {
        const QJsonObject object = item.toObject();
        inputs << JournalInput { object.value(QStringLiteral("control")).toString(),
            object.value(QStringLiteral("text")).toString() };
    }
    return inputs;
}

int userVersion(QSqlDatabase &db, bool *ok)
{
    QSqlQuery query(db);
    *ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    return *ok ? query.value(0).toInt() : -1;
}

bool exec(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    return query.exec(statement);
}

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates the file for the owner alone before SQLite opens it, so that it is never readable
// by others; with TIGHTEN (a file known for a store of ours) makes one that is so private.
bool makePrivateFile(const QString &file, bool tighten, QString &problem)
{
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        problem = QStringLiteral("Не удалось открыть файл картотеки пациентов «%1»: %2.").arg(file, reasonOf(errno));
        return false;
    }
    struct stat status {
    };
    if (tighten && ::fstat(fd, &status) == 0 && (status.st_mode & 0077) != 0)
        ::fchmod(fd, status.st_mode & 0700);
    ::close(fd);
    return true;
}

// Creates FOLDER and every missing folder above it for the owner alone, whatever the umask.
bool makeFolders(const QString &folder, QString &problem)
{
    const QString parent = QFileInfo(folder).absolutePath();
    struct stat status {
    };
    if (parent != folder && ::lstat(QFile::encodeName(parent).constData(), &status) != 0
        && !makeFolders(parent, problem))
        return false;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        problem = QStringLiteral("Не удалось создать папку картотеки пациентов «%1»: %2.").arg(folder, reasonOf(errno));
        return false;
    }
    return true;
}

// The store's folder must be the user's own, a folder itself (never a link to one) that no one
// else may write in; the user's default one is made theirs alone (TIGHTEN). Missing, it is made.
// Nothing is read or written in a folder refused.
bool makePrivateFolder(const QString &folder, bool tighten, QString &problem)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {
    };
    if (::lstat(path.constData(), &status) != 0) {
        if (errno != ENOENT) {
            problem = QStringLiteral("Папка картотеки пациентов «%1» недоступна: %2.").arg(folder, reasonOf(errno));
            return false;
        }
        if (!makeFolders(folder, problem))
            return false;
        if (::lstat(path.constData(), &status) != 0) {
            problem = QStringLiteral("Папка картотеки пациентов «%1» недоступна: %2.").arg(folder, reasonOf(errno));
            return false;
        }
    }
    if (S_ISLNK(status.st_mode)) {
        problem
            = QStringLiteral("Папка картотеки пациентов «%1» — символическая ссылка на другую папку; картотека в ней "
                             "не открывается. Укажите настоящую папку.")
                  .arg(folder);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        problem = QStringLiteral("«%1» — не папка; картотека пациентов в ней не открывается.").arg(folder);
        return false;
    }
    if (status.st_uid != ::geteuid()) {
        problem = QStringLiteral("Папка картотеки пациентов «%1» принадлежит другому пользователю; картотека в ней "
                                 "не открывается, ничего не прочитано и не записано.")
                      .arg(folder);
        return false;
    }
    if (tighten && (status.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        problem = QStringLiteral("Папку картотеки пациентов «%1» не удалось закрыть от других пользователей: %2.")
                      .arg(folder, reasonOf(errno));
        return false;
    }
    if (!tighten && (status.st_mode & 0022) != 0) {
        problem = QStringLiteral("В папку картотеки пациентов «%1» могут писать другие пользователи; картотека в ней "
                                 "не открывается, ничего не прочитано и не записано.")
                      .arg(folder);
        return false;
    }
    return true;
}

// The store's file and its journal files, where they are, must be plain files of the user:
// SQLite would otherwise read, change or create beside whatever the name gives (a device, a
// pipe, a link, another user's file). Nothing is opened before this holds.
bool plainFilesOfUser(const QString &file, QString &problem)
{
    for (const QString &name :
        { file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm"), file + QStringLiteral("-journal") }) {
        struct stat status {
        };
        if (::lstat(QFile::encodeName(name).constData(), &status) != 0) {
            if (errno == ENOENT)
                continue;
            problem = QStringLiteral("Файл картотеки пациентов «%1» недоступен: %2.").arg(name, reasonOf(errno));
            return false;
        }
        if (!S_ISREG(status.st_mode)) {
            problem = QStringLiteral("«%1» — не обычный файл (ссылка, устройство или канал); картотека пациентов "
                                     "в нём не открывается, ничего не изменено.")
                          .arg(name);
            return false;
        }
        if (status.st_uid != ::geteuid()) {
            problem = QStringLiteral("Файл картотеки пациентов «%1» принадлежит другому пользователю; он не "
                                     "открывается, ничего не прочитано и не записано.")
                          .arg(name);
            return false;
        }
    }
    return true;
}

// Copies the write-ahead log into the file and empties it; false when a program reading the
// store holds it (waited for as long as the connection waits).
bool copyBackAndEmptyLog(QSqlDatabase &db)
{
    QSqlQuery checkpoint(db);
    return checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && checkpoint.next()
        && checkpoint.value(0).toInt() == 0;
}

// Renames a file without ever replacing another: link() refuses an existing name.
bool moveAside(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    if (::link(source.constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

// The captions of an entry's lines as the store keeps them: a JSON array, null for a line whose
// caption is not known; NULL when none are known.
QVariant captionsValue(const QStringList &captions)
{
    if (captions.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    QJsonArray array;
    for (const QString &caption : captions)
        array.append(caption.isNull() ? QJsonValue() : QJsonValue(caption));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QStringList captionsFrom(const QVariant &value)
{
    QStringList captions;
    if (value.isNull())
        return captions;
    for (const QJsonValue caption : QJsonDocument::fromJson(value.toString().toUtf8()).array())
        captions << (caption.isString() ? caption.toString() : QString());
    return captions;
}

// What a reading of the journal selects of each entry: whole; without its text and captions
// (a list of entries reads much faster so); or for a list that reads the chosen entry whole
// when it is shown, without its inputs either. The author only the ward's store keeps.
enum class Columns { Whole, WithoutTexts, ForList };
QString journalColumns(bool ward, Columns columns)
{
    const bool texts = columns == Columns::Whole;
    return QStringLiteral("id, written, program, \"window\", %1, marked_erroneous, %2, opening, key_figures, %3, "
                          "mark_reason, %4")
        .arg(QLatin1String(texts ? "text" : "''"), QLatin1String(texts ? "captions" : "NULL"),
            QLatin1String(columns == Columns::ForList ? "NULL" : "inputs"), QLatin1String(ward ? "author" : "''"));
}

// An entry as a reading of the journal selects it (journalColumns).
JournalEntry journalEntryFrom(const QSqlQuery &query)
{
    JournalEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.time = timeFrom(query.value(1));
    entry.program = query.value(2).toString();
    entry.window = query.value(3).toString();
    entry.text = journalTextOf(query.value(4).toString());
    if (!query.isNull(5))
        entry.markedErroneous = timeFrom(query.value(5));
    entry.captions = captionsFrom(query.value(6));
    entry.opening = query.value(7).toString();
    entry.keyFigures = figuresFrom(query.value(8));
    entry.inputs = inputsFrom(query, 9);
    entry.markReason = query.value(10).toString();
    entry.author = query.value(11).toString();
    return entry;
}

// The columns every reading of patients selects, in the order patientFrom() reads them; the
// row's version only the ward's store keeps.
QLatin1String patientColumns(bool ward)
{
    return ward ? QLatin1String("id, case_number, name, sex, age_years, height_cm, admitted, discharged, row_version")
                : QLatin1String("id, case_number, name, sex, age_years, height_cm, admitted, discharged, 0");
}

Patient patientFrom(const QSqlQuery &query)
{
    Patient patient;
    patient.id = query.value(0).toLongLong();
    patient.caseNumber = query.value(1).toString();
    patient.name = query.value(2).toString();
    patient.sex = sexFrom(query.value(3));
    if (!query.isNull(4))
        patient.age = query.value(4).toInt();
    if (!query.isNull(5))
        patient.height = query.value(5).toDouble();
    patient.admitted = timeFrom(query.value(6));
    if (!query.isNull(7))
        patient.discharged = timeFrom(query.value(7));
    patient.version = query.value(8).toLongLong();
    return patient;
}

// The latest value of each quantity; false on a fault of the store.
bool readLatest(QSqlDatabase &db, Patient &patient)
{
    QSqlQuery values(db);
    values.setForwardOnly(true);
    values.prepare(QStringLiteral("SELECT quantity, value, taken FROM measurements WHERE id IN "
                                  "(SELECT max(id) FROM measurements WHERE patient_id = ? GROUP BY quantity)"));
    values.addBindValue(patient.id);
    if (!values.exec())
        return false;
    while (values.next()) {
        for (std::size_t i = 0; i < quantityCount; ++i) {
            if (values.value(0).toString() == quantityKey(Quantity(i)) && !values.isNull(1))
                patient.latest[i] = TimedValue { values.value(1).toDouble(), timeFrom(values.value(2)) };
        }
    }
    return true;
}

// A write refused because another row holds the value of a unique column.
bool isUniqueViolation(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() == sqliteUniqueViolation || error.nativeErrorCode() == serverUniqueViolation;
}

bool isDamage(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    return code == sqliteNotADatabase || code == sqliteCorrupt;
}

// What went wrong, in the user's words: SQLite's own texts are English and never shown.
QString causeOf(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    switch (code & 0xff) {
    case sqlitePermission:
    case sqliteAuthorization:
        return QStringLiteral("нет права на доступ к файлу картотеки");
    case sqliteReadOnly:
        return QStringLiteral("файл картотеки открыт только для чтения");
    case sqliteIoError:
        return QStringLiteral("ошибка чтения или записи файла картотеки на диске");
    case sqliteFull:
        return QStringLiteral("на диске нет места");
    case sqliteCannotOpen:
        return QStringLiteral("не удалось открыть файл картотеки или файл её журнала");
    case sqliteCorrupt:
    case sqliteNotADatabase:
        return QStringLiteral("файл картотеки повреждён");
    case sqliteNoMemory:
        return QStringLiteral("программе не хватило памяти");
    case sqliteBusy:
    case sqliteLocked:
        return QStringLiteral("картотека занята другой программой");
    case sqliteConstraint:
        if (code == sqliteForeignKeyViolation)
            return QStringLiteral("пациента больше нет в картотеке");
        if (code == sqliteUniqueViolation)
            return QStringLiteral("такой номер истории болезни уже есть в картотеке");
        return QStringLiteral("запись не прошла проверку картотеки");
    case sqliteError:
        return QStringLiteral("в картотеке нет таблицы или столбца, которые нужны программе");
    default:
        return QStringLiteral("внутренняя ошибка базы данных (код %1)").arg(code);
    }
}

QString fileProblemOf(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    if (code == sqliteBusy || code == sqliteLocked)
        return QStringLiteral("Картотека пациентов занята другой программой дольше %1 с; ничего не сохранено. "
                              "Попробуйте ещё раз.")
            .arg(busyTimeoutMs / 1000);
    // The two faults a user can mend are named with what to do.
    if ((code & 0xff) == sqliteFull)
        return QStringLiteral("На диске нет места для картотеки пациентов; ничего не сохранено. "
                              "Освободите место на диске и попробуйте ещё раз.");
    if ((code & 0xff) == sqliteReadOnly)
        return QStringLiteral("Картотека пациентов открыта только для чтения; ничего не сохранено.");
    return QStringLiteral("Ошибка картотеки пациентов: %1. Ничего не сохранено.").arg(causeOf(error));
}

QString fileUnavailable(const QSqlError &error)
{
    return QStringLiteral("Картотека пациентов недоступна: %1.").arg(causeOf(error));
}

// What the ward's server refused, in the user's words; the server's own text is shown only for a
// fault the user cannot mend, and only its first line (a detail may quote a row's values).
QString serverCauseOf(const QSqlError &error)
{
    const QString state = error.nativeErrorCode();
    if (state == serverUniqueViolation)
        return QStringLiteral("такой номер истории болезни уже есть в картотеке");
    if (state == serverNoPrivilege)
        return QStringLiteral("у вашей роли на сервере нет права на это");
    if (state == serverForeignKeyViolation)
        return QStringLiteral("пациента больше нет в картотеке");
    const QString text = error.databaseText().section(QLatin1Char('\n'), 0, 0).trimmed();
    return state.isEmpty() ? text : QStringLiteral("%1 (код %2)").arg(text, state);
}

// What a file holds, found before anything in it is changed.
enum class Finding {
    Usable, // a store of ours (or a new, empty file)
    Damaged, // to be set aside: no database, broken, or without its tables
    Foreign, // another program's database: never changed
    OtherVersion, // a store of a version this program does not know: never changed
    Fault, // could not be read (busy, no right): tried again later
};

struct Examination {
    Finding finding = Finding::Usable;
    int version = 0;
    QSqlError error;
};

// The objects (tables, indexes, triggers) the steps up to VERSION make, by name, with their
// statements in the one-space form SQLite keeps them in.
QHash<QString, QString> madeUpTo(int version)
{
    QHash<QString, QString> made;
    for (int step = 0; step < version; ++step) {
        for (const char *statement : migrationSteps()[std::size_t(step)]) {
            const QString text = QString::fromLatin1(statement).simplified();
            if (text.startsWith(QLatin1String("CREATE ")))
                made.insert(text.section(u' ', 2, 2), text);
        }
    }
    return made;
}

// A file SQLite would open as an empty database (shorter than a database's header) or refuse
// is none: set aside, never written over. An empty file is a new store.
bool holdsNoDatabase(const QString &file)
{
    QFile read(file);
    if (!read.open(QIODevice::ReadOnly) || read.size() == 0)
        return false;
    static const QByteArray header("SQLite format 3", 16);
    return read.size() < 100 || read.read(header.size()) != header;
}

Examination examine(QSqlDatabase &db)
{
    Examination found;
    QSqlQuery query(db);
    const auto readFault = [&found, &query] {
        found.error = query.lastError();
        found.finding = isDamage(found.error) ? Finding::Damaged : Finding::Fault;
        return found;
    };
    const auto finding = [&found](Finding finding) {
        found.finding = finding;
        return found;
    };
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next())
        return readFault();
    const qint64 mark = query.value(0).toLongLong();
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return readFault();
    found.version = query.value(0).toInt();
    if (mark != 0 && mark != PatientStore::applicationId)
        return finding(Finding::Foreign);
    if (found.version < 0 || found.version > PatientStore::schemaVersion)
        return finding(Finding::OtherVersion);
    if (!query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE substr(name, 1, 7) <> 'sqlite_'")))
        return readFault();
    QHash<QString, QString> held;
    while (query.next())
        held.insert(query.value(0).toString(), query.value(1).toString().simplified());
    if (mark == PatientStore::applicationId) {
        for (const char *table : storeTables) {
            if (!held.contains(QLatin1String(table)))
                return finding(Finding::Damaged);
        }
    } else if (found.version > lastUnmarkedVersion) {
        return finding(Finding::Foreign);
    } else {
        const QHash<QString, QString> made = madeUpTo(found.version);
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (made.value(it.key()) != it.value())
                return finding(Finding::Foreign);
        }
        if (held.size() < made.size())
            return finding(Finding::Damaged);
    }
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return readFault();
    if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
        return finding(Finding::Damaged);
    return found;
}

// The patient's own columns, in the order case_number, name, sex, age_years, height_cm,
// search_text.
QVariantList patientValues(const PatientData &data)
{
    return { data.caseNumber, textValue(data.name), sexValue(data.sex), optionalValue(data.age, QMetaType::Int),
        optionalValue(data.height, QMetaType::Double), searchText(data) };
}

// Prepares STATEMENT (the program's own text; every value is bound) and runs it with VALUES.
bool run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

} // namespace

QString PatientStore::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/icu-desktop/patients.sqlite");
}

PatientStore::PatientStore(QString store)
    : m_file(std::move(store))
    , m_choice(chooseStore(m_file))
    , m_connection(QStringLiteral("icu-patients-%1").arg(quintptr(this), 0, 16))
    , m_clock([] { return desktop::clockNow().toUTC(); })
{
}

PatientStore::~PatientStore()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString PatientStore::takeNotice()
{
    return std::exchange(m_notice, QString());
}

bool PatientStore::fail(const QString &problem)
{
    m_problem = problem;
    // The server refuses every statement of a transaction after its first fault, even the
    // release of a prepared one: the write is rolled back at once, before its statements go.
    if (m_writing) {
        m_writing = false;
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        exec(db, QStringLiteral("ROLLBACK"));
    }
    return false;
}

bool PatientStore::open()
{
    if (m_open && m_connectionLost) {
        // A connection found lost is closed and made anew.
        QSqlDatabase::database(m_connection, false).close();
        m_open = false;
    }
    m_connectionLost = false;
    if (m_open)
        return true;
    if (m_unavailable)
        return false;
    m_problem.clear();
    if (!m_choice.problem.isEmpty()) {
        m_unavailable = true;
        return fail(m_choice.problem);
    }
    if (m_choice.ward ? !openWard() : !openFile()) {
        if (QSqlDatabase::contains(m_connection)) {
            {
                QSqlDatabase db = QSqlDatabase::database(m_connection, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(m_connection);
        }
        return false;
    }
    m_open = true;
    m_dataVersionAtOpening = dataVersion().value_or(0);
    m_ownCommits = 0;
    m_changesNotified = 0;
    return true;
}

bool PatientStore::openFile()
{
    const QFileInfo info(m_file);
    if (!makePrivateFolder(info.absolutePath(), m_file == defaultFile(), m_problem)
        || !plainFilesOfUser(m_file, m_problem))
        return false;
    if (holdsNoDatabase(m_file) && !setAside())
        return false;
    if (!makePrivateFile(m_file, false, m_problem))
        return false;

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(QStringLiteral("Картотека пациентов недоступна: нет модуля SQLite для Qt "
                                   "(пакет libqt6sql6-sqlite)."));
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
        ? QSqlDatabase::database(m_connection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open())
        return fail(
            QStringLiteral("Не удалось открыть картотеку пациентов «%1»: %2.").arg(m_file, causeOf(db.lastError())));

    // Nothing is written before the file is known for a store of ours; any other fault (busy,
    // no room, no right to read) leaves it as it is, to be tried again later.
    Examination found = examine(db);
    if (found.finding == Finding::Damaged) {
        db.close();
        if (!setAside() || !makePrivateFile(m_file, false, m_problem))
            return false;
        if (!db.open())
            return fail(QStringLiteral("Не удалось открыть картотеку пациентов «%1»: %2.")
                            .arg(m_file, causeOf(db.lastError())));
        found = examine(db);
    }
    switch (found.finding) {
    case Finding::Usable:
        break;
    case Finding::Damaged:
    case Finding::Fault:
        return fail(unavailable(found.error));
    case Finding::Foreign:
        m_unavailable = true;
        return fail(QStringLiteral("Файл «%1» — база данных другой программы, а не картотека пациентов; он оставлен "
                                   "как есть. Укажите другой файл картотеки.")
                        .arg(m_file));
    case Finding::OtherVersion:
        m_unavailable = true;
        if (found.version > schemaVersion)
            return fail(QStringLiteral("Картотека пациентов «%1» записана более новой версией программы "
                                       "(версия %2, эта программа знает версии до %3) и оставлена как есть.")
                            .arg(m_file)
                            .arg(found.version)
                            .arg(schemaVersion));
        return fail(QStringLiteral("Картотека пациентов «%1» записана неизвестной версией программы "
                                   "(версия %2, эта программа знает версии от 0 до %3) и оставлена как есть.")
                        .arg(m_file)
                        .arg(found.version)
                        .arg(schemaVersion));
    }
    if (!makePrivateFile(m_file, true, m_problem))
        return false;

    // Changing the journal takes the whole file for a moment, and SQLite answers "locked" at
    // once, without its busy wait, while another program does the same on a new store: that
    // is waited for here as any busy store is.
    QSqlQuery wal(db);
    QElapsedTimer waited;
    waited.start();
    while (!wal.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
        const int code = wal.lastError().nativeErrorCode().toInt();
        if ((code != sqliteBusy && code != sqliteLocked) || waited.hasExpired(busyTimeoutMs))
            return fail(unavailable(wal.lastError()));
        QThread::msleep(10);
    }
    wal.finish();
    // Deleted records are overwritten with zeros, not merely marked free.
    exec(db, QStringLiteral("PRAGMA secure_delete = ON"));
    // An erasure left unfinished by a program reading at the time finishes here, unless one
    // reads now: that is not waited for, the program starts as it would.
    exec(db, QStringLiteral("PRAGMA busy_timeout = 0"));
    copyBackAndEmptyLog(db);
    exec(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));

    // Foreign keys are turned on once the schema is brought up to date: a step may build a
    // table anew, and dropping the old one would take its rows' values and journal with it.
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE")))
        return fail(QStringLiteral("Картотека пациентов занята другой программой; попробуйте ещё раз."));
    bool read = false;
    const bool older = userVersion(db, &read) < schemaVersion;
    if (!migrate(db, schemaVersion) || !exec(db, QStringLiteral("COMMIT"))) {
        exec(db, QStringLiteral("ROLLBACK"));
        return fail(QStringLiteral("Не удалось подготовить картотеку пациентов «%1».").arg(m_file));
    }
    // A step that built a table anew left the old one's pages free; the file is made compact
    // once, so that it takes room as a store always made at this version would. Another
    // program reading at this moment leaves it for later: nothing depends on it.
    if (older)
        exec(db, QStringLiteral("VACUUM"));
    exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

QString PatientStore::problemOf(const QSqlError &error)
{
    if (!m_choice.ward)
        return fileProblemOf(error);
    if (isLostConnection(error)) {
        m_connectionLost = true;
        return QStringLiteral("Связь с сервером картотеки отделения «%1» потеряна: %2. Ничего не сохранено.")
            .arg(m_choice.server, error.databaseText().section(QLatin1Char('\n'), 0, 0).trimmed());
    }
    return QStringLiteral("Ошибка картотеки отделения: %1. Ничего не сохранено.").arg(serverCauseOf(error));
}

QString PatientStore::unavailable(const QSqlError &error)
{
    if (!m_choice.ward)
        return fileUnavailable(error);
    if (isLostConnection(error))
        return problemOf(error);
    return QStringLiteral("Картотека отделения «%1» недоступна: %2.").arg(m_choice.server, serverCauseOf(error));
}

// The ward's store: the server's database made with the ward's schema (data/ward-store.sql). The
// schema is the ward's IT's to make and bring up to date; a program only checks that it knows it.
bool PatientStore::openWard()
{
    if (!openWardConnection(m_choice, m_connection, m_problem))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT version, application_id FROM store_schema")) || !query.next()) {
        const QString state = query.lastError().nativeErrorCode();
        if (state == serverNoPrivilege)
            return fail(QStringLiteral("Картотека отделения «%1»: у вашей роли на сервере нет доступа к ней. "
                                       "Администратор даёт доступ, включая роль в группу icu_doctor.")
                            .arg(m_choice.server));
        if (state == serverNoSuchTable || query.lastError().type() == QSqlError::NoError) {
            m_unavailable = true;
            return fail(QStringLiteral("База «%1» на сервере — не картотека отделения: в ней нет её схемы "
                                       "(ward-store.sql). Она оставлена как есть.")
                            .arg(m_choice.server));
        }
        return fail(unavailable(query.lastError()));
    }
    const int version = query.value(0).toInt();
    if (query.value(1).toLongLong() != applicationId) {
        m_unavailable = true;
        return fail(QStringLiteral("База «%1» на сервере — база другой программы, а не картотека отделения; она "
                                   "оставлена как есть.")
                        .arg(m_choice.server));
    }
    if (version != schemaVersion) {
        m_unavailable = true;
        return fail(QStringLiteral("Картотека отделения «%1» версии %2, эта программа знает версию %3; картотека "
                                   "оставлена как есть. Обновите программу или схему картотеки.")
                        .arg(m_choice.server)
                        .arg(version)
                        .arg(schemaVersion));
    }
    // The server tells of every change committed to the store (the schema's store_changed);
    // the notices arrive while the program waits for events and are counted for changeMark.
    QSqlDriver *driver = db.driver();
    if (driver->subscribeToNotification(QLatin1String(changeNotification)))
        QObject::connect(driver, &QSqlDriver::notification, driver, [this] { ++m_changesNotified; });
    return true;
}

bool PatientStore::setAside()
{
    const QString stamp = m_clock().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt < 1000; ++attempt) {
        QString aside = m_file + QStringLiteral(".damaged-") + stamp;
        if (attempt > 1)
            aside += QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")))
            continue;
        if (!moveAside(m_file, aside)) {
            if (errno == EEXIST)
                continue;
            return fail(QStringLiteral("Картотека пациентов «%1» повреждена, и её не удалось отложить: %2.")
                            .arg(m_file, QString::fromLocal8Bit(std::strerror(errno))));
        }
        // The journal belongs to the damaged file; left here it would be read into the new one.
        for (const QLatin1String suffix : { QLatin1String("-wal"), QLatin1String("-shm") }) {
            if (QFileInfo::exists(m_file + suffix))
                moveAside(m_file + suffix, aside + suffix);
        }
        m_notice = QStringLiteral("Картотека пациентов была повреждена. Она отложена как «%1», "
                                  "начата новая картотека.")
                       .arg(aside);
        // Told on standard error too: a program started for a patient may not show a window.
        std::fprintf(stderr, "%s\n", m_notice.toLocal8Bit().constData());
        return true;
    }
    return fail(QStringLiteral("Картотека пациентов «%1» повреждена, и её не удалось отложить.").arg(m_file));
}

bool PatientStore::migrate(QSqlDatabase &db, int toVersion)
{
    bool ok = false;
    int version = userVersion(db, &ok);
    const auto &steps = migrationSteps();
    if (!ok || version < 0 || version > toVersion || toVersion > qsizetype(steps.size()))
        return false;
    for (; version < toVersion; ++version) {
        for (const char *statement : steps[std::size_t(version)]) {
            if (!exec(db, QString::fromLatin1(statement)))
                return false;
        }
        // The version is this program's own constant, never a value from outside.
        if (!exec(db, QStringLiteral("PRAGMA user_version = %1").arg(version + 1)))
            return false;
    }
    return true;
}

std::optional<Patient> PatientStore::find(const QString &caseNumber)
{
    // A store of versions up to 2 may hold a number as typed, invisible characters and all: it
    // is found as typed, else as a person reads it.
    if (std::optional<Patient> patient = findWhere("case_number = ?", { caseNumber }); patient || !m_problem.isEmpty())
        return patient;
    const QString asRead = caseNumberAsRead(caseNumber);
    return asRead == caseNumber ? std::nullopt : findWhere("case_number = ?", { asRead });
}

std::optional<Patient> PatientStore::find(qint64 id)
{
    return findWhere("id = ?", { id });
}

std::optional<Patient> PatientStore::find(const PatientKey &key)
{
    return findWhere("id = ? AND case_number = ?", { key.id, key.caseNumber });
}

std::optional<Patient> PatientStore::findWhere(const char *condition, const QVariantList &values)
{
    if (!open())
        return std::nullopt;
    m_problem.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    const QString statement = QStringLiteral("SELECT %1 FROM patients WHERE %2")
                                  .arg(patientColumns(m_choice.ward), QLatin1String(condition));
    if (!run(query, statement, values)) {
        fail(unavailable(query.lastError()));
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    Patient patient = patientFrom(query);
    query.finish();
    if (!readLatest(db, patient)) {
        fail(problemOf(db.lastError()));
        return std::nullopt;
    }
    return patient;
}

QList<Patient> PatientStore::list(const QString &text, bool withDischarged)
{
    QList<Patient> patients;
    if (!open())
        return patients;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM patients WHERE %2(search_text, ?) > 0 AND (? OR discharged IS NULL) "
                       "ORDER BY admitted DESC, id DESC")
            .arg(patientColumns(m_choice.ward), m_choice.ward ? QLatin1String("strpos") : QLatin1String("instr")));
    query.addBindValue(textValue(caseNumberAsRead(text).toCaseFolded()));
    query.addBindValue(withDischarged);
    if (!query.exec()) {
        fail(unavailable(query.lastError()));
        return patients;
    }
    while (query.next()) {
        patients.append(patientFrom(query));
    }
    return patients;
}

bool PatientStore::write(const std::function<bool(QSqlDatabase &db)> &work)
{
    if (!open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The server takes each row for writing as it is written: nothing to wait for at the start.
    if (m_choice.ward) {
        QSqlQuery begin(db);
        if (!begin.exec(QStringLiteral("BEGIN")))
            return fail(problemOf(begin.lastError()));
        m_writing = true;
    } else if (const std::optional<QSqlError> refused = beginWriting(db)) {
        return fail(problemOf(*refused));
    }
    m_problem.clear();
    m_patientGone = false;
    m_changedElsewhere = false;
    const bool ward = m_choice.ward;
    if (work(db)) {
        // A commit the server refuses ends the transaction itself.
        m_writing = false;
        QSqlQuery commit(db);
        if (commit.exec(QStringLiteral("COMMIT"))) {
            ++m_ownCommits;
            return true;
        }
        fail(problemOf(commit.lastError()));
        if (ward)
            return false;
    }
    if (!ward || m_writing)
        exec(db, QStringLiteral("ROLLBACK"));
    m_writing = false;
    return false;
}

std::optional<qint64> PatientStore::dataVersion() const
{
    if (isWard())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

std::optional<qint64> PatientStore::changeMark()
{
    if (!m_open)
        return std::nullopt;
    if (isWard())
        return m_changesNotified + m_ownCommits;
    // SQLite's data version counts the commits of other connections only; this one's are
    // counted here. Either grows, so their sum differs after any commit since the opening.
    const std::optional<qint64> version = dataVersion();
    if (!version)
        return std::nullopt;
    return *version - m_dataVersionAtOpening + m_ownCommits;
}

// Takes the store for writing; the error when it cannot within the wait. SQLite's own wait
// sleeps ever longer between its tries, up to a tenth of a second, and a program writing one
// entry after another takes the store back within such a sleep every time: the other program
// would wait past the limit. Tried every millisecond, each program gets its turn.
std::optional<QSqlError> PatientStore::beginWriting(QSqlDatabase &db)
{
    exec(db, QStringLiteral("PRAGMA busy_timeout = 0"));
    QSqlQuery begin(db);
    QElapsedTimer waited;
    waited.start();
    std::optional<QSqlError> refused;
    while (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const int code = begin.lastError().nativeErrorCode().toInt();
        if ((code != sqliteBusy && code != sqliteLocked) || waited.hasExpired(busyTimeoutMs)) {
            refused = begin.lastError();
            break;
        }
        QThread::msleep(1);
    }
    exec(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
    return refused;
}

bool PatientStore::failed(const QSqlQuery &query)
{
    return fail(problemOf(query.lastError()));
}

bool PatientStore::add(const PatientData &entered)
{
    PatientData data = entered;
    data.caseNumber = caseNumberAsRead(entered.caseNumber);
    if (data.caseNumber.isEmpty())
        return fail(QStringLiteral("Введите номер истории болезни."));
    return write([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // The server's driver gives no id of its own for a new row: the insert returns it.
        if (!run(query,
                QStringLiteral("INSERT INTO patients (case_number, name, sex, age_years, height_cm, search_text, "
                               "admitted) VALUES (?, ?, ?, ?, ?, ?, ?)%1")
                    .arg(m_choice.ward ? QLatin1String(" RETURNING id") : QLatin1String()),
                patientValues(data) << timeText(m_clock())))
            return failedWriting(query, data);
        Patient before;
        before.id
            = m_choice.ward ? (query.next() ? query.value(0).toLongLong() : 0) : query.lastInsertId().toLongLong();
        query.finish();
        return writeValues(db, before, data);
    });
}

bool PatientStore::update(const PatientKey &key, const PatientData &entered)
{
    PatientData data = entered;
    data.caseNumber = caseNumberAsRead(entered.caseNumber);
    if (data.caseNumber.isEmpty())
        return fail(QStringLiteral("Введите номер истории болезни."));
    return write([&](QSqlDatabase &db) {
        if (!stillOnFile(db, key))
            return false;
        bool unchanged = false;
        if (m_choice.ward && !checkWardCopy(db, key, data, unchanged))
            return false;
        QSqlQuery query(db);
        if (!unchanged
            && !run(query,
                "UPDATE patients SET case_number = ?, name = ?, sex = ?, age_years = ?, height_cm = ?, "
                "search_text = ? WHERE id = ?",
                patientValues(data) << key.id))
            return failedWriting(query, data);
        Patient before;
        before.id = key.id;
        if (!readLatest(db, before))
            return fail(problemOf(db.lastError()));
        return writeValues(db, before, data);
    });
}

// On the ward's server, whether the patient's own fields may be written as DATA from the copy KEY
// was read at (UNCHANGED when they hold DATA already: the row is left as it is, so that saving
// values alone never conflicts). When another workstation changed the row since and the fields
// now differ from DATA, nothing is written and the problem names them and who changed them.
bool PatientStore::checkWardCopy(QSqlDatabase &db, const PatientKey &key, const PatientData &data, bool &unchanged)
{
    QSqlQuery query(db);
    if (!run(query,
            "SELECT case_number, name, sex, age_years, height_cm, row_version, updated_by, updated FROM patients "
            "WHERE id = ? FOR UPDATE",
            { key.id })
        || !query.next())
        return failed(query);
    QStringList differing;
    if (query.value(0).toString() != data.caseNumber)
        differing << QStringLiteral("номер истории болезни");
    if (query.value(1).toString() != textValue(data.name))
        differing << QStringLiteral("Ф.И.О.");
    if (sexFrom(query.value(2)) != data.sex)
        differing << QStringLiteral("пол");
    if ((query.isNull(3) ? std::optional<int>() : std::optional<int>(query.value(3).toInt())) != data.age)
        differing << QStringLiteral("возраст");
    if ((query.isNull(4) ? std::optional<double>() : std::optional<double>(query.value(4).toDouble())) != data.height)
        differing << QStringLiteral("рост");
    unchanged = differing.isEmpty();
    if (unchanged || key.version == 0 || query.value(5).toLongLong() == key.version)
        return true;
    m_changedElsewhere = true;
    return fail(QStringLiteral("Данные пациента изменены на другой рабочей станции (%1, %2), пока они были открыты "
                               "здесь; в картотеке теперь другие %3. Ничего не записано: в окне показаны текущие "
                               "данные, проверьте их и сохраните снова.")
                    .arg(query.value(6).toString(),
                        QLocale().toString(timeFrom(query.value(7)).toLocalTime(), QLocale::ShortFormat),
                        differing.join(QLatin1String(", "))));
}

// Whether the patient KEY names is on file under its number; when not, the write is for a
// patient erased or renumbered by another program, and nothing is written.
bool PatientStore::stillOnFile(QSqlDatabase &db, const PatientKey &key)
{
    QSqlQuery query(db);
    if (!run(query, "SELECT 1 FROM patients WHERE id = ? AND case_number = ?", { key.id, key.caseNumber }))
        return failed(query);
    if (query.next())
        return true;
    m_patientGone = true;
    return fail(QStringLiteral("Пациента с номером истории болезни «%1» больше нет в картотеке под этим номером: "
                               "другая программа удалила его или изменила номер. Ничего не записано.")
                    .arg(key.caseNumber));
}

// A write of DATA that SQLite refused: its unique number taken by another patient, or a fault.
bool PatientStore::failedWriting(const QSqlQuery &query, const PatientData &data)
{
    if (isUniqueViolation(query.lastError()))
        return fail(
            QStringLiteral("В картотеке уже есть пациент с номером истории болезни «%1».").arg(data.caseNumber));
    return failed(query);
}

bool PatientStore::writeValues(QSqlDatabase &db, const Patient &before, const PatientData &data)
{
    const QString now = timeText(m_clock());
    QSqlQuery query(db);
    for (std::size_t i = 0; i < quantityCount; ++i) {
        const std::optional<double> &was
            = before.latest[i] ? std::optional<double>(before.latest[i]->value) : std::optional<double>();
        if (data.values[i] == was)
            continue;
        if (!run(query, "INSERT INTO measurements (patient_id, quantity, value, taken) VALUES (?, ?, ?, ?)",
                { before.id, quantityKey(Quantity(i)), optionalValue(data.values[i], QMetaType::Double), now }))
            return failed(query);
    }
    return true;
}

bool PatientStore::discharge(const PatientKey &key)
{
    return write([&](QSqlDatabase &db) {
        if (!stillOnFile(db, key))
            return false;
        QSqlQuery query(db);
        return run(query, "UPDATE patients SET discharged = ? WHERE id = ? AND discharged IS NULL",
                   { timeText(m_clock()), key.id })
            || failed(query);
    });
}

bool PatientStore::erase(const PatientKey &key)
{
    // On the server the patient's values and journal go with the patient (ON DELETE CASCADE),
    // which only an administrator may delete; the server keeps no file to clear.
    if (m_choice.ward) {
        return write([&](QSqlDatabase &db) {
            if (!stillOnFile(db, key))
                return false;
            QSqlQuery query(db);
            if (run(query, QStringLiteral("DELETE FROM patients WHERE id = ?"), { key.id }))
                return true;
            if (query.lastError().nativeErrorCode() == serverNoPrivilege)
                return fail(QStringLiteral("Удалить пациента из картотеки отделения может только администратор "
                                           "(группа icu_admin); ничего не изменено."));
            return failed(query);
        });
    }
    const bool erased = write([&](QSqlDatabase &db) {
        if (!stillOnFile(db, key))
            return false;
        for (const char *statement : { "DELETE FROM journal WHERE patient_id = ?",
                 "DELETE FROM measurements WHERE patient_id = ?", "DELETE FROM patients WHERE id = ?" }) {
            QSqlQuery query(db);
            if (!run(query, QString::fromLatin1(statement), { key.id }))
                return failed(query);
        }
        return true;
    });
    if (!erased)
        return false;
    // secure_delete has written zeros over the records in the pages the erasure changed, but the
    // file holds them as they were until the write-ahead log is copied back, and the log holds
    // every earlier state of them until it is emptied. A program reading the store keeps both
    // as they are: the erasure then finishes at the next opening of the store.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (copyBackAndEmptyLog(db))
        return true;
    return fail(QStringLiteral("Пациент удалён из картотеки, но стереть его данные из файла картотеки не удалось: "
                               "другая программа читает картотеку дольше %1 с. Данные будут стёрты, когда картотека "
                               "откроется в следующий раз; закройте другие программы, чтобы это случилось сразу.")
                    .arg(busyTimeoutMs / 1000));
}

QList<std::pair<QDateTime, std::optional<double>>> PatientStore::history(qint64 id, Quantity quantity)
{
    QList<std::pair<QDateTime, std::optional<double>>> values;
    if (!open())
        return values;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT taken, value FROM measurements WHERE patient_id = ? AND quantity = ? "
                                 "ORDER BY id"));
    query.addBindValue(id);
    query.addBindValue(quantityKey(quantity));
    if (!query.exec()) {
        fail(problemOf(query.lastError()));
        return values;
    }
    while (query.next()) {
        values.append({ timeFrom(query.value(0)),
            query.isNull(1) ? std::optional<double>() : std::optional<double>(query.value(1).toDouble()) });
    }
    return values;
}

bool PatientStore::appendToJournal(const PatientKey &key, JournalEntry &entry)
{
    entry.program = journalTextOf(entry.program);
    entry.window = journalTextOf(entry.window);
    entry.text = journalTextOf(entry.text);
    qint64 entryId = 0;
    const bool written = write([&](QSqlDatabase &db) {
        if (!stillOnFile(db, key))
            return false;
        QSqlQuery query(db);
        // The server writes the entry's time and author itself, and returns them.
        if (!run(query,
                QStringLiteral("INSERT INTO journal (patient_id, written, program, \"window\", text, captions, "
                               "opening, key_figures, inputs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)%1")
                    .arg(m_choice.ward ? QLatin1String(" RETURNING id, written, author") : QLatin1String()),
                { key.id, timeText(entry.time), textValue(entry.program), textValue(entry.window),
                    textValue(entry.text), captionsValue(entry.captions), textValue(entry.opening),
                    figuresText(entry.keyFigures), inputsValue(entry.inputs) }))
            return failed(query);
        if (!m_choice.ward) {
            entryId = query.lastInsertId().toLongLong();
            return true;
        }
        if (!query.next())
            return failed(query);
        entryId = query.value(0).toLongLong();
        entry.time = timeFrom(query.value(1));
        entry.author = query.value(2).toString();
        query.finish();
        return true;
    });
    if (!written)
        return false;
    entry.id = entryId;
    entry.markedErroneous.reset();
    entry.markReason.clear();
    if (!m_choice.ward)
        entry.author.clear();
    return true;
}

QList<JournalEntry> PatientStore::journal(qint64 id, Texts texts)
{
    QList<JournalEntry> entries;
    if (!open())
        return entries;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM journal WHERE patient_id = ? ORDER BY written DESC, id DESC")
            .arg(journalColumns(m_choice.ward, texts == Texts::With ? Columns::Whole : Columns::WithoutTexts)));
    query.addBindValue(id);
    if (!query.exec()) {
        fail(problemOf(query.lastError()));
        return entries;
    }
    while (query.next())
        entries.append(journalEntryFrom(query));
    return entries;
}

QList<JournalEntry> PatientStore::journalPage(qint64 id, const std::optional<JournalEntry> &after, int count)
{
    QList<JournalEntry> entries;
    if (!open())
        return entries;
    m_problem.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString columns = QStringLiteral("SELECT %1 FROM journal WHERE patient_id = ? ")
                                .arg(journalColumns(m_choice.ward, Columns::ForList));
    const QString order = QStringLiteral("ORDER BY written DESC, id DESC LIMIT ?");
    const bool read = after
        // A row value, which SQLite reads along the index by patient, time and id.
        ? run(query, columns + QStringLiteral("AND (written, id) < (?, ?) ") + order,
            { id, timeText(after->time), after->id, count })
        : run(query, columns + order, { id, count });
    if (!read) {
        fail(problemOf(query.lastError()));
        return entries;
    }
    while (query.next())
        entries.append(journalEntryFrom(query));
    return entries;
}

QList<std::pair<QString, QString>> PatientStore::journalWindows(qint64 id)
{
    QList<std::pair<QString, QString>> windows;
    if (!open())
        return windows;
    m_problem.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query, QStringLiteral("SELECT DISTINCT program, \"window\" FROM journal WHERE patient_id = ?"), { id })) {
        fail(problemOf(query.lastError()));
        return windows;
    }
    while (query.next())
        windows.append({ query.value(0).toString(), query.value(1).toString() });
    return windows;
}

std::function<std::optional<JournalEntry>()> PatientStore::readJournal(
    qint64 id, const QDateTime &from, const QDateTime &until, Order order)
{
    if (!open())
        return {};
    m_problem.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    auto query = std::make_shared<QSqlQuery>(db);
    query->setForwardOnly(true);
    QString statement = QStringLiteral("SELECT %1 FROM journal WHERE patient_id = ?")
                            .arg(journalColumns(m_choice.ward, Columns::Whole));
    QVariantList values { id };
    if (from.isValid()) {
        statement += QStringLiteral(" AND written >= ?");
        values << timeText(from);
    }
    if (until.isValid()) {
        statement += QStringLiteral(" AND written < ?");
        values << timeText(until);
    }
    statement += order == Order::OldestFirst ? QStringLiteral(" ORDER BY written, id")
                                             : QStringLiteral(" ORDER BY written DESC, id DESC");
    if (!run(*query, statement, values)) {
        fail(problemOf(query->lastError()));
        return {};
    }
    return [query]() -> std::optional<JournalEntry> {
        if (!query->next())
            return std::nullopt;
        return journalEntryFrom(*query);
    };
}

std::optional<JournalEntry> PatientStore::journalEntry(qint64 entryId, qint64 patientId)
{
    if (!open())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    const QString statement
        = QStringLiteral("SELECT %1 FROM journal WHERE id = ?").arg(journalColumns(m_choice.ward, Columns::Whole));
    if (!(patientId == 0 ? run(query, statement, { entryId })
                         : run(query, statement + QStringLiteral(" AND patient_id = ?"), { entryId, patientId }))) {
        fail(problemOf(query.lastError()));
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return journalEntryFrom(query);
}

std::optional<QString> PatientStore::journalText(qint64 entryId)
{
    const std::optional<JournalEntry> entry = journalEntry(entryId);
    return entry ? std::optional(entry->text) : std::nullopt;
}

bool PatientStore::markErroneous(const PatientKey &key, qint64 entryId, const QString &reason)
{
    const QString given = reason.simplified();
    if (given.isEmpty())
        return fail(QStringLiteral("Укажите причину, по которой запись ошибочна."));
    return write([&](QSqlDatabase &db) {
        if (!stillOnFile(db, key))
            return false;
        QSqlQuery query(db);
        return run(query,
                   "UPDATE journal SET marked_erroneous = ?, mark_reason = ? WHERE id = ? AND patient_id = ? "
                   "AND marked_erroneous IS NULL",
                   { timeText(m_clock()), given, entryId, key.id })
            || failed(query);
    });
}

} // namespace patients
