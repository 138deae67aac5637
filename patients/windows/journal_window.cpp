#include "patients/windows/journal_window.h"

#include "desktop/message_box.h"
#include "desktop/printer_choice.h"
#include "patients/journal_export.h"
#include "patients/journal_text.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_print.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace patients
{

namespace
{

// What an item of the list holds: the day of a heading, the index of an entry in m_entries.
constexpr int dayRole = Qt::UserRole;
constexpr int entryRole = Qt::UserRole + 1;

// A failure the journal cannot get past, in the window's own title.
void warn(QWidget *window, const QString &text)
{
    desktop::ShowMessage(window, desktop::Message { text, window->windowTitle(), desktop::Message::Icon::Warning });
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *push = new QPushButton(text, parent);
    push->setObjectName(QLatin1String(name));
    push->setAutoDefault(false);
    return push;
}

QComboBox *filter(const char *name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(24);
    return list;
}

const QString allPrograms = QStringLiteral("Все программы");
const QString allWindows = QStringLiteral("Все окна");

} // namespace

JournalWindow::JournalWindow(PatientSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
{
    setObjectName(QStringLiteral("journal"));
    setWindowTitle(QStringLiteral("Журнал расчетов"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("journalProblem"));
    m_problem->setWordWrap(true);
    m_program = filter("journalProgram", this);
    m_window = filter("journalWindow", this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("journalEntries"));
    m_list->setUniformItemSizes(true);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("journalText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_copyEntry = button("journalCopyEntry", QStringLiteral("Копировать запись"), this);
    m_copyDay = button("journalCopyDay", QStringLiteral("Копировать день"), this);
    m_mark = button("journalMarkErroneous", QStringLiteral("Отметить как ошибочную"), this);
    m_printDay = button("journalPrintDay", QStringLiteral("Печать дня…"), this);
    m_pdfDay = button("journalPdfDay", QStringLiteral("День в PDF…"), this);
    m_jsonDay = button("journalJsonDay", QStringLiteral("День в JSON…"), this);
    m_jsonStay = button("journalJsonStay", QStringLiteral("Весь журнал в JSON…"), this);
    auto *close = button("journalClose", QStringLiteral("Закрыть"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *filters = new QHBoxLayout;
    filters->addWidget(m_program);
    filters->addWidget(m_window);
    filters->addStretch();
    auto *sides = new QHBoxLayout;
    sides->addWidget(m_list, 2);
    sides->addWidget(m_text, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_copyEntry);
    buttons->addWidget(m_copyDay);
    buttons->addWidget(m_mark);
    buttons->addStretch();
    buttons->addWidget(m_printDay);
    buttons->addWidget(m_pdfDay);
    buttons->addWidget(m_jsonDay);
    buttons->addWidget(m_jsonStay);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_problem);
    layout->addLayout(filters);
    layout->addLayout(sides, 1);
    layout->addLayout(buttons);
    // Room for a copy's lines without wrapping at the default font.
    const QFontMetrics metrics(m_text->font());
    m_text->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 80, metrics.lineSpacing() * 24);
    m_list->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 64);

    connect(m_program, &QComboBox::currentIndexChanged, this, &JournalWindow::fillList);
    connect(m_window, &QComboBox::currentIndexChanged, this, &JournalWindow::fillList);
    connect(m_list, &QListWidget::currentItemChanged, this, &JournalWindow::showChosen);
    connect(m_copyEntry, &QPushButton::clicked, this, &JournalWindow::copyEntry);
    connect(m_copyDay, &QPushButton::clicked, this, &JournalWindow::copyDay);
    connect(m_mark, &QPushButton::clicked, this, &JournalWindow::markErroneous);
    connect(m_printDay, &QPushButton::clicked, this, &JournalWindow::printDay);
    connect(m_pdfDay, &QPushButton::clicked, this, &JournalWindow::dayToPdf);
    connect(m_jsonDay, &QPushButton::clicked, this, [this] { toJson(false); });
    connect(m_jsonStay, &QPushButton::clicked, this, [this] { toJson(true); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_session, &PatientSession::currentChanged, this, &JournalWindow::reload);
    connect(&m_session, &PatientSession::journalChanged, this, &JournalWindow::reload);
    reload();
}

void JournalWindow::open(QWidget *parent)
{
    static QPointer<JournalWindow> window;
    if (!window) {
        PatientSession *session = PatientSession::instance();
        if (!session)
            return;
        window = new JournalWindow(*session, parent);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void JournalWindow::reload()
{
    m_entries.clear();
    QString problem;
    if (m_session.currentId() == 0) {
        problem = QStringLiteral("Пациент не выбран: выберите его в окне «Пациент» (Ctrl+P).");
    } else {
        m_entries = m_session.store().journal(m_session.currentId(), PatientStore::Texts::Without);
        problem = m_session.store().problem();
        if (m_entries.isEmpty() && problem.isEmpty())
            problem = QStringLiteral("В журнале пациента ещё нет расчетов.");
    }
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    fillFilters();
    fillList();
}

// The filters offer what the journal holds, and keep the choice the user made where they can.
void JournalWindow::fillFilters()
{
    const auto refill = [](QComboBox *list, const QString &all, QStringList items) {
        const QString chosen = list->currentIndex() > 0 ? list->currentText() : QString();
        items.removeDuplicates();
        items.sort(Qt::CaseInsensitive);
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItem(all);
        list->addItems(items);
        list->setCurrentIndex(std::max(0, list->findText(chosen)));
    };
    QStringList programs;
    QStringList windows;
    for (const JournalEntry &entry : std::as_const(m_entries)) {
        programs << entry.program;
        windows << entry.window;
    }
    refill(m_program, allPrograms, programs);
    refill(m_window, allWindows, windows);
}

void JournalWindow::fillList()
{
    const qint64 chosenId = chosenEntry() ? chosenEntry()->id : 0;
    const QString program = m_program->currentIndex() > 0 ? m_program->currentText() : QString();
    const QString window = m_window->currentIndex() > 0 ? m_window->currentText() : QString();
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    QFont dayFont = m_list->font();
    dayFont.setBold(true);
    QFont struckFont = m_list->font();
    struckFont.setStrikeOut(true);
    const QLocale shownLocale = locale();
    QDate day;
    QListWidgetItem *chosen = nullptr;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const JournalEntry &entry = m_entries[i];
        if ((!program.isEmpty() && entry.program != program) || (!window.isEmpty() && entry.window != window))
            continue;
        const QDateTime local = entry.time.toLocalTime();
        if (local.date() != day) {
            day = local.date();
            auto *heading = new QListWidgetItem(shownLocale.toString(day, QLocale::ShortFormat), m_list);
            heading->setData(dayRole, day);
            heading->setFont(dayFont);
        }
        QString text = shownLocale.toString(local.time(), QLocale::ShortFormat) + QStringLiteral("  ") + entry.program
            + QStringLiteral(" — ") + entry.window;
        auto *item = new QListWidgetItem(m_list);
        if (entry.markedErroneous) {
            text += QStringLiteral("  (ошибочная)");
            item->setFont(struckFont);
        }
        item->setText(text);
        item->setData(dayRole, day);
        item->setData(entryRole, qlonglong(i));
        if (entry.id == chosenId)
            chosen = item;
    }
    m_list->setCurrentItem(chosen ? chosen : m_list->item(m_list->count() > 1 ? 1 : 0));
    showChosen();
}

const JournalEntry *JournalWindow::chosenEntry() const
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item || !item->data(entryRole).isValid())
        return nullptr;
    const qsizetype index = item->data(entryRole).toLongLong();
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

QDate JournalWindow::chosenDay() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(dayRole).toDate() : QDate();
}

// The entries of DAY that the list shows, oldest first.
QList<JournalEntry> JournalWindow::shownOfDay(const QDate &day) const
{
    QList<JournalEntry> shown;
    for (int row = m_list->count() - 1; row >= 0; --row) {
        const QListWidgetItem *item = m_list->item(row);
        if (item->data(dayRole).toDate() == day && item->data(entryRole).isValid())
            shown << m_entries[item->data(entryRole).toLongLong()];
    }
    return shown;
}

QList<JournalEntry> JournalWindow::withTexts(const QList<JournalEntry> &entries) const
{
    QHash<qint64, QString> texts;
    for (const JournalEntry &entry : m_session.store().journal(m_session.currentId()))
        texts.insert(entry.id, entry.text);
    QList<JournalEntry> whole = entries;
    for (JournalEntry &entry : whole)
        entry.text = texts.value(entry.id);
    return whole;
}

void JournalWindow::showChosen()
{
    if (const QListWidgetItem *item = m_list->currentItem(); item && item->data(entryRole).isValid()) {
        JournalEntry &entry = m_entries[item->data(entryRole).toLongLong()];
        if (entry.text.isEmpty())
            entry.text = m_session.store().journalText(entry.id).value_or(QString());
    }
    const JournalEntry *entry = chosenEntry();
    m_text->setPlainText(entry ? entryPlainText(*entry, locale()) : QString());
    if (entry && entry->markedErroneous) {
        // The entry struck through as it was written; the line of the mark is not.
        QTextCursor cursor(m_text->document());
        cursor.setPosition(int(entry->text.size()), QTextCursor::KeepAnchor);
        QTextCharFormat struck;
        struck.setFontStrikeOut(true);
        cursor.mergeCharFormat(struck);
    }
    m_copyEntry->setEnabled(entry);
    m_copyDay->setEnabled(chosenDay().isValid());
    m_printDay->setEnabled(chosenDay().isValid());
    m_pdfDay->setEnabled(chosenDay().isValid());
    m_jsonDay->setEnabled(chosenDay().isValid());
    m_jsonStay->setEnabled(!m_entries.isEmpty());
    m_mark->setEnabled(entry && !entry->markedErroneous);
}

void JournalWindow::copyEntry()
{
    if (const JournalEntry *entry = chosenEntry())
        QApplication::clipboard()->setText(entryPlainText(*entry, locale()));
}

void JournalWindow::copyDay()
{
    const QDate day = chosenDay();
    if (day.isValid())
        QApplication::clipboard()->setText(dayPlainText(withTexts(shownOfDay(day)), locale()));
}

void JournalWindow::markErroneous()
{
    const JournalEntry *entry = chosenEntry();
    if (!entry || entry->markedErroneous)
        return;
    const qint64 id = entry->id;
    const auto answer = QMessageBox::question(
        this, windowTitle(), QStringLiteral("Отметить запись как ошибочную? Она останется в журнале, зачеркнутой."));
    if (answer != QMessageBox::Yes)
        return;
    if (!m_session.markErroneous(id))
        warn(this, m_session.store().problem());
}

QString JournalWindow::saveAs(const QString &caption, const QString &name, const QString &filter)
{
    // Qt's file dialog keeps the folders it showed in the user's settings, and no setting may
    // say where a patient's journal went: the program keeps no settings of its own, so its
    // settings go, while the dialog is open, to a folder that is removed with it.
    QTemporaryDir forgotten;
    for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, forgotten.path());
    const QString file = QFileDialog::getSaveFileName(this, caption, name, filter);
    const QString userSettings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, userSettings);
    return file;
}

void JournalWindow::dayToPdf()
{
    const QDate day = chosenDay();
    if (!day.isValid())
        return;
    const QString file = saveAs(QStringLiteral("День журнала в PDF"),
        QStringLiteral("журнал-%1.pdf").arg(day.toString(Qt::ISODate)), QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    const JournalPageHeading heading { m_session.currentNumber(), m_session.currentName(), day };
    if (!writeJournalDayPdf(file, heading, withTexts(shownOfDay(day)), locale()))
        warn(this, QStringLiteral("Не удалось записать файл «%1».").arg(file));
}

// The printer comes from a plugin loaded now, not at start (see printer_choice.h).
void JournalWindow::printDay()
{
    const QDate day = chosenDay();
    if (!day.isValid())
        return;
    QString problem;
    desktop::PrinterChoice *choice = desktop::printerChoice(&problem);
    if (!choice) {
        warn(this, problem);
        return;
    }
    const std::unique_ptr<QPagedPaintDevice> printer
        = choice->choosePrinter(this, QStringLiteral("Печать дня журнала"));
    if (!printer)
        return;
    const JournalPageHeading heading { m_session.currentNumber(), m_session.currentName(), day };
    if (paintJournalDay(*printer, heading, withTexts(shownOfDay(day)), locale()) == 0)
        warn(this, QStringLiteral("Не удалось напечатать день: принтер не принял задание."));
}

void JournalWindow::toJson(bool wholeStay)
{
    const QDate day = chosenDay();
    if (!wholeStay && !day.isValid())
        return;
    const QString name
        = wholeStay ? QStringLiteral("журнал.json") : QStringLiteral("журнал-%1.json").arg(day.toString(Qt::ISODate));
    const QString file = saveAs(QStringLiteral("Журнал в JSON"), name, QStringLiteral("JSON (*.json)"));
    if (file.isEmpty())
        return;
    // Each entry's text is read as it is written, so that a stay of any length takes the memory
    // of one entry; the file is the user's alone, as the store is.
    const QList<JournalEntry> entries = wholeStay ? m_entries : shownOfDay(day);
    qsizetype at = 0;
    const auto next = [this, &entries, &at]() -> std::optional<JournalEntry> {
        if (at == entries.size())
            return std::nullopt;
        const JournalEntry &listed = entries[at++];
        return m_session.store().journalEntry(listed.id).value_or(listed);
    };
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !writeJournalJson(out, m_session.currentNumber(), m_session.currentName(), next) || !out.commit())
        warn(this, QStringLiteral("Не удалось записать файл «%1».").arg(file));
}

} // namespace patients
