#include "patients/windows/journal_window.h"

#include "desktop/clock.h"
#include "desktop/message_box.h"
#include "desktop/results_copy.h"
#include "desktop/whole_file.h"
#include "patients/file_names.h"
#include "patients/journal_export.h"
#include "patients/journal_rows.h"
#include "patients/journal_text.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_print.h"
#include "patients/windows/trends_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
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

// What an item of the list holds: the day of a heading, the index of an entry in m_entries,
// the index of its row in m_rows, and whether it is one entry of an unfolded row.
constexpr int dayRole = Qt::UserRole;
constexpr int entryRole = Qt::UserRole + 1;
constexpr int rowRole = Qt::UserRole + 2;
constexpr int unfoldedEntryRole = Qt::UserRole + 3;

// An entry of an unfolded row stands indented under it.
const QString unfoldedIndent = QStringLiteral("        ");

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
    m_unfold = button("journalUnfold", QStringLiteral("Показать изменения"), this);
    m_printDay = button("journalPrintDay", QStringLiteral("Печать дня…"), this);
    m_pdfDay = button("journalPdfDay", QStringLiteral("День в PDF…"), this);
    m_jsonDay = button("journalJsonDay", QStringLiteral("День в JSON…"), this);
    m_jsonStay = button("journalJsonStay", QStringLiteral("Весь журнал в JSON…"), this);
    auto *trends = button("journalTrends", QStringLiteral("Динамика"), this);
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
    buttons->addWidget(m_unfold);
    buttons->addWidget(m_copyEntry);
    buttons->addWidget(m_copyDay);
    buttons->addWidget(m_mark);
    buttons->addStretch();
    buttons->addWidget(m_printDay);
    buttons->addWidget(m_pdfDay);
    buttons->addWidget(m_jsonDay);
    buttons->addWidget(m_jsonStay);
    buttons->addWidget(trends);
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
    connect(m_unfold, &QPushButton::clicked, this, &JournalWindow::toggleUnfolded);
    connect(m_list, &QListWidget::itemActivated, this, &JournalWindow::toggleUnfolded);
    connect(m_printDay, &QPushButton::clicked, this, &JournalWindow::printDay);
    connect(m_pdfDay, &QPushButton::clicked, this, &JournalWindow::dayToPdf);
    connect(m_jsonDay, &QPushButton::clicked, this, [this] { toJson(false); });
    connect(m_jsonStay, &QPushButton::clicked, this, [this] { toJson(true); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(trends, &QPushButton::clicked, this, [this] { TrendsWindow::open(parentWidget()); });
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

    // Rows of the whole journal, so that a filter never joins entries another window parted.
    QHash<qint64, qsizetype> indexOf;
    QList<JournalEntry> oldestFirst;
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        indexOf.insert(m_entries[i].id, i);
        oldestFirst << m_entries[i];
    }
    const QList<JournalRow> rows = journalRows(oldestFirst);
    m_rows.clear();
    for (const JournalRow &row : rows) {
        QList<qsizetype> indices;
        for (const JournalEntry &entry : row.entries)
            indices << indexOf.value(entry.id);
        m_rows << indices;
    }

    const auto timeText = [&shownLocale](const JournalEntry &entry) {
        return shownLocale.toString(entry.time.toLocalTime().time(), QLocale::ShortFormat);
    };
    QDate day;
    QListWidgetItem *chosen = nullptr;
    for (qsizetype r = rows.size() - 1; r >= 0; --r) {
        const JournalRow &row = rows[r];
        const JournalEntry &last = row.last();
        if ((!program.isEmpty() && last.program != program) || (!window.isEmpty() && last.window != window))
            continue;
        const QDate rowDay = dayOf(last);
        if (rowDay != day) {
            day = rowDay;
            auto *heading = new QListWidgetItem(shownLocale.toString(day, QLocale::ShortFormat), m_list);
            heading->setData(dayRole, day);
            heading->setFont(dayFont);
        }
        const auto add = [&](const JournalEntry &entry, const QString &text, bool unfoldedEntry) {
            auto *item = new QListWidgetItem(m_list);
            QString shown = text;
            // The ward's store names who wrote each entry; a file of one user does not.
            if (!entry.author.isEmpty())
                shown += QStringLiteral("  · автор: %1").arg(entry.author);
            if (entry.markedErroneous) {
                shown += QStringLiteral("  (ошибочная)");
                item->setFont(struckFont);
            }
            item->setText(shown);
            item->setData(dayRole, day);
            item->setData(entryRole, qlonglong(indexOf.value(entry.id)));
            item->setData(rowRole, qlonglong(r));
            item->setData(unfoldedEntryRole, unfoldedEntry);
            return item;
        };
        QListWidgetItem *rowItem = add(last,
            timeText(last) + QStringLiteral("  ") + last.program + QStringLiteral(" — ") + rowHeadline(row), false);
        const bool unfolded = row.entries.size() > 1 && m_unfolded.contains(row.entries.first().id);
        for (qsizetype e = row.entries.size() - 1; e >= 0 && unfolded; --e) {
            const JournalEntry &entry = row.entries[e];
            const QString figures = keyFiguresText(entry.keyFigures);
            QListWidgetItem *item = add(entry,
                unfoldedIndent + timeText(entry) + (figures.isEmpty() ? QString() : QStringLiteral("  ") + figures),
                true);
            if (entry.id == chosenId)
                chosen = item;
        }
        if (!chosen) {
            for (const JournalEntry &entry : row.entries) {
                if (entry.id == chosenId)
                    chosen = rowItem;
            }
        }
    }
    m_list->setCurrentItem(chosen ? chosen : m_list->item(m_list->count() > 1 ? 1 : 0));
    showChosen();
}

void JournalWindow::toggleUnfolded()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item || !item->data(rowRole).isValid())
        return;
    const QList<qsizetype> &row = m_rows[item->data(rowRole).toLongLong()];
    if (row.size() < 2)
        return;
    const qint64 key = m_entries[row.first()].id;
    if (m_unfolded.contains(key)) {
        m_unfolded.remove(key);
        // The row itself is chosen once its entries are gone.
        const QSignalBlocker blocker(m_list);
        for (int i = 0; i < m_list->count(); ++i) {
            if (m_list->item(i)->data(rowRole) == item->data(rowRole)
                && !m_list->item(i)->data(unfoldedEntryRole).toBool()) {
                m_list->setCurrentRow(i);
                break;
            }
        }
    } else {
        m_unfolded.insert(key);
    }
    fillList();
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

// The entries of DAY in the rows that the list shows, oldest first.
QList<JournalEntry> JournalWindow::shownOfDay(const QDate &day) const
{
    QList<JournalEntry> shown;
    for (int i = m_list->count() - 1; i >= 0; --i) {
        const QListWidgetItem *item = m_list->item(i);
        if (item->data(dayRole).toDate() != day || !item->data(rowRole).isValid()
            || item->data(unfoldedEntryRole).toBool())
            continue;
        for (const qsizetype index : m_rows[item->data(rowRole).toLongLong()])
            shown << m_entries[index];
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
    const QListWidgetItem *item = m_list->currentItem();
    const bool grouped = item && item->data(rowRole).isValid() && m_rows[item->data(rowRole).toLongLong()].size() > 1;
    m_unfold->setEnabled(grouped);
    m_unfold->setText(grouped && m_unfolded.contains(m_entries[m_rows[item->data(rowRole).toLongLong()].first()].id)
            ? QStringLiteral("Скрыть изменения")
            : QStringLiteral("Показать изменения"));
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
    const std::optional<QString> reason = askReason();
    if (!reason)
        return;
    if (!m_session.markErroneous(id, *reason))
        warn(this, m_session.store().problem());
}

std::optional<QString> JournalWindow::askReason()
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("journalMarkDialog"));
    dialog.setWindowTitle(windowTitle());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(QStringLiteral("Отметить запись как ошибочную? Она останется в журнале, зачеркнутой.\n"
                                       "Причина (обязательно):"));
    dialog.setOkButtonText(QStringLiteral("Отметить"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    // A reason of blanks alone is none: the mark waits for a word.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        ok->setEnabled(false);
        connect(&dialog, &QInputDialog::textValueChanged, ok,
            [ok](const QString &text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    }
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setObjectName(QStringLiteral("journalMarkReason"));
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty())
        return std::nullopt;
    return dialog.textValue().simplified();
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
        patientFileName(m_session.currentNumber(), QStringLiteral("журнал"), day, QStringLiteral("pdf")),
        QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    const JournalPageHeading heading { m_session.currentNumber(), m_session.currentName(), day };
    if (!writeJournalDayPdf(file, heading, withTexts(shownOfDay(day)), locale()))
        warn(this, QStringLiteral("Не удалось записать файл «%1».").arg(file));
}

void JournalWindow::printDay()
{
    const QDate day = chosenDay();
    if (!day.isValid())
        return;
    QPrinter printer(QPrinter::HighResolution); // made only now: it may ask the print system
    useJournalPage(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать дня журнала"));
    // The whole day is printed: a range of pages or a selection would be ignored.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const JournalPageHeading heading { m_session.currentNumber(), m_session.currentName(), day };
    if (paintJournalDay(printer, heading, withTexts(shownOfDay(day)), locale()) == 0)
        warn(this, QStringLiteral("Не удалось напечатать день: принтер не принял задание."));
}

void JournalWindow::toJson(bool wholeStay)
{
    const QDate day = chosenDay();
    if (!wholeStay && !day.isValid())
        return;
    const QString name = wholeStay
        ? patientFileName(m_session.currentNumber(), QStringLiteral("весь журнал"), desktop::clockNow().date(),
            QStringLiteral("json"))
        : patientFileName(m_session.currentNumber(), QStringLiteral("журнал"), day, QStringLiteral("json"));
    const QString file = saveAs(QStringLiteral("Журнал в JSON"), name, QStringLiteral("JSON (*.json)"));
    if (file.isEmpty())
        return;
    // Each entry's text is read as it is written, so that a stay of any length takes the memory
    // of one piece of work.
    const QList<JournalEntry> entries = wholeStay ? m_entries : shownOfDay(day);
    qsizetype at = 0;
    const auto next = [this, &entries, &at]() -> std::optional<JournalEntry> {
        if (at == entries.size())
            return std::nullopt;
        const JournalEntry &listed = entries[at++];
        return m_session.store().journalEntry(listed.id).value_or(listed);
    };
    if (!desktop::writeWholeFile(file, [&](QIODevice &out) {
            return writeJournalJson(out, m_session.currentNumber(), m_session.currentName(), next);
        }))
        warn(this, QStringLiteral("Не удалось записать файл «%1».").arg(file));
}

} // namespace patients
