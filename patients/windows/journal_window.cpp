/*
 * Shows the current patient's journal as a paged list beside the chosen entry's full text. It
 * offers filters by program and window title, and buttons for the chosen entry, its day and the
 * whole stay. A guarded static pointer keeps one window per program; open shows it, building it or
 * rereading it first when it is out of date. reload and fillList carry data from the session's
 * store into JournalListModel. showChosen turns the current list item into m_chosen, read again
 * from the store, and sets the text and the buttons. A change of patient or journal rereads at
 * once; a store change rereads only while the window is visible, and otherwise leaves m_outdated
 * for open.
 */
#include "patients/windows/journal_window.h"

#include "desktop/clock.h"
#include "desktop/results_copy.h"
#include "desktop/whole_file.h"
#include "patients/file_names.h"
#include "patients/journal_export.h"
#include "patients/journal_rows.h"
#include "patients/journal_text.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_list_model.h"
#include "patients/windows/journal_print.h"
#include "patients/windows/journal_reopen.h"
#include "patients/windows/trends_window.h"
#include "patients/windows/window_parts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QPointer>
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

// Named for lookup; the minimum content length keeps the box from shrinking to its shortest item.
QComboBox *filter(const char *name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(24);
    return list;
}

// Item 0 of each filter; index 0 means no filter, so these texts are never compared with entries.
const QString allPrograms = QStringLiteral("Все программы");
const QString allWindows = QStringLiteral("Все окна");

} // namespace

JournalWindow::JournalWindow(PatientSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
{
    setObjectName(QStringLiteral("journal"));
    setWindowTitle(QStringLiteral("Журнал расчетов"));
    // Deleted on close; the QPointer in programsJournal then turns null and the next open builds a
    // new window.
    setAttribute(Qt::WA_DeleteOnClose);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("journalProblem"));
    m_problem->setWordWrap(true);
    m_program = filter("journalProgram", this);
    m_window = filter("journalWindow", this);
    m_model = new JournalListModel(session.store(), this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("journalEntries"));
    // Uniform item sizes spare the view from measuring each row as more pages arrive.
    m_list->setUniformItemSizes(true);
    m_list->setModel(m_model);
    // The model gets this window's locale for its texts and the list's font for its bold headings.
    m_model->setLook(locale(), m_list->font());
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("journalText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Made in the order they stand, which is the order of the Tab key.
    m_unfold = namedButton("journalUnfold", QStringLiteral("Показать изменения"), this);
    m_openInWindow = namedButton("journalOpenInWindow", QStringLiteral("Открыть в окне"), this);
    m_copyEntry = namedButton("journalCopyEntry", QStringLiteral("Копировать запись"), this);
    m_mark = namedButton("journalMarkErroneous", QStringLiteral("Отметить как ошибочную"), this);
    auto *trends = namedButton("journalTrends", QStringLiteral("Динамика"), this);
    m_copyDay = namedButton("journalCopyDay", QStringLiteral("Копировать день"), this);
    m_printDay = namedButton("journalPrintDay", QStringLiteral("Печать дня…"), this);
    m_pdfDay = namedButton("journalPdfDay", QStringLiteral("День в PDF…"), this);
    m_jsonDay = namedButton("journalJsonDay", QStringLiteral("День в JSON…"), this);
    m_jsonStay = namedButton("journalJsonStay", QStringLiteral("Весь журнал в JSON…"), this);
    auto *close = namedButton("journalClose", QStringLiteral("Закрыть"), this);
    // Escape closes the window as the button does.
    close->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *filters = new QHBoxLayout;
    filters->addWidget(m_program);
    filters->addWidget(m_window);
    filters->addStretch();
    auto *sides = new QHBoxLayout;
    sides->addWidget(m_list, 2);
    sides->addWidget(m_text, 3);
    // What is done with the chosen entry above, with its day or the stay below: one row of all
    // would be wider than a screen at a larger font.
    auto *entryButtons = new QHBoxLayout;
    entryButtons->addWidget(m_unfold);
    entryButtons->addWidget(m_openInWindow);
    entryButtons->addWidget(m_copyEntry);
    entryButtons->addWidget(m_mark);
    entryButtons->addStretch();
    entryButtons->addWidget(trends);
    auto *dayButtons = new QHBoxLayout;
    dayButtons->addWidget(m_copyDay);
    dayButtons->addWidget(m_printDay);
    dayButtons->addWidget(m_pdfDay);
    dayButtons->addWidget(m_jsonDay);
    dayButtons->addWidget(m_jsonStay);
    dayButtons->addStretch();
    dayButtons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_problem);
    layout->addLayout(filters);
    layout->addLayout(sides, 1);
    layout->addLayout(entryButtons);
    layout->addLayout(dayButtons);
    // Room for a copy's lines without wrapping at the default font.
    const QFontMetrics metrics(m_text->font());
    // 80 by 24 characters of the text font, e.g. an x 7 px wide and 16 px line spacing give 560 by
    // 384.
    m_text->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 80, metrics.lineSpacing() * 24);
    m_list->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 64);

    // Either filter change refills the list; fillFilters blocks these signals while it rebuilds
    // the items.
    connect(m_program, &QComboBox::currentIndexChanged, this, &JournalWindow::fillList);
    connect(m_window, &QComboBox::currentIndexChanged, this, &JournalWindow::fillList);
    // fillList blocks the selection model while resetting and then calls showChosen once itself,
    // so this connection serves the user's moves.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, &JournalWindow::showChosen);
    connect(m_openInWindow, &QPushButton::clicked, this, [this] {
        // A copy: the journal reads itself anew when the window's computation goes on it.
        if (const std::optional<JournalEntry> chosen = m_chosen)
            openInWindow(*chosen, this);
    });
    connect(m_copyEntry, &QPushButton::clicked, this, &JournalWindow::copyEntry);
    connect(m_copyDay, &QPushButton::clicked, this, &JournalWindow::copyDay);
    connect(m_mark, &QPushButton::clicked, this, &JournalWindow::markErroneous);
    connect(m_unfold, &QPushButton::clicked, this, &JournalWindow::toggleUnfolded);
    // Activating an item folds or unfolds its piece of work, as the button does.
    connect(m_list, &QListView::activated, this, &JournalWindow::toggleUnfolded);
    connect(m_printDay, &QPushButton::clicked, this, &JournalWindow::printDay);
    connect(m_pdfDay, &QPushButton::clicked, this, &JournalWindow::dayToPdf);
    connect(m_jsonDay, &QPushButton::clicked, this, [this] { toJson(false); });
    connect(m_jsonStay, &QPushButton::clicked, this, [this] { toJson(true); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Trends opens with this window's parent, not with the journal, as its parent.
    connect(trends, &QPushButton::clicked, this, [this] { TrendsWindow::open(parentWidget()); });
    connect(&m_session, &PatientSession::currentChanged, this, &JournalWindow::reload);
    connect(&m_session, &PatientSession::journalChanged, this, &JournalWindow::reload);
    connect(&m_session, &PatientSession::storeChanged, this, &JournalWindow::followStore);
    // The first read also fills the filters and selects an item.
    reload();
}

namespace
{

QPointer<JournalWindow> &programsJournal()
{
    // The program's one journal window; null before the first open and after it is closed.
    static QPointer<JournalWindow> window;
    return window;
}

} // namespace

void JournalWindow::open(QWidget *parent)
{
    QPointer<JournalWindow> &window = programsJournal();
    if (!window) {
        PatientSession *session = PatientSession::instance();
        // No session: no journal window is made.
        if (!session)
            return;
        window = new JournalWindow(*session, parent);
    } else if (window->m_outdated) {
        window->reload();
        window->m_outdated = false;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

JournalWindow *JournalWindow::shown()
{
    JournalWindow *window = programsJournal();
    // Null while the window is hidden as well as when it does not exist.
    return window && window->isVisible() ? window : nullptr;
}

// An entry or a mark made elsewhere (another program, another workstation) shows at once; a
// hidden window reads the journal when it opens again.
void JournalWindow::followStore()
{
    // Set only while hidden; a visible window clears it and rereads now.
    m_outdated = !isVisible();
    if (!m_outdated)
        reload();
}

void JournalWindow::showEntry(qint64 entryId)
{
    // Read by id for the current patient; when nothing is read, the list is left as it is.
    const std::optional<JournalEntry> entry = m_session.store().journalEntry(entryId, m_session.currentId());
    if (!entry)
        return;
    // itemOf may read further pages until the list reaches the entry's time.
    int item = m_model->itemOf(*entry);
    // Not listed while a filter is set: both filters go back to their first item with signals
    // blocked, so the list is filled once here rather than once per box.
    if (item < 0 && (m_program->currentIndex() > 0 || m_window->currentIndex() > 0)) {
        {
            const QSignalBlocker programs(m_program);
            const QSignalBlocker windows(m_window);
            m_program->setCurrentIndex(0);
            m_window->setCurrentIndex(0);
        }
        fillList();
        item = m_model->itemOf(*entry);
    }
    // Still not listed even unfiltered: the current item stays as it was.
    if (item < 0)
        return;
    m_list->setCurrentIndex(m_model->index(item, 0));
    m_list->scrollTo(m_list->currentIndex());
}

void JournalWindow::reload()
{
    QString problem;
    QList<std::pair<QString, QString>> windows;
    // Id 0: no patient; the filters are left with their all items and the list is reset to none.
    if (m_session.currentId() == 0) {
        problem = noPatientChosen();
    } else {
        windows = m_session.store().journalWindows(m_session.currentId());
        problem = m_session.store().problem();
        // An empty journal with no store problem still gets a message, so the label says why the
        // list is empty.
        if (windows.isEmpty() && problem.isEmpty())
            problem = QStringLiteral("В журнале пациента ещё нет расчетов.");
    }
    // Decides whether the whole-stay export is enabled, whatever item is chosen.
    m_holdsEntries = !windows.isEmpty();
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    fillFilters(windows);
    fillList();
}

// The filters offer what the journal holds, and keep the choice the user made where they can.
void JournalWindow::fillFilters(const QList<std::pair<QString, QString>> &windows)
{
    const auto refill = [](QComboBox *list, const QString &all, QStringList items) {
        // The choice is kept by text; after refilling, findText gives -1 for a text that is gone,
        // and max with 0 falls back to the all item.
        const QString chosen = list->currentIndex() > 0 ? list->currentText() : QString();
        items.removeDuplicates();
        items.sort(Qt::CaseInsensitive);
        // Blocked so that clearing and adding items does not call fillList on each change; reload
        // calls it once afterwards.
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItem(all);
        list->addItems(items);
        list->setCurrentIndex(std::max(0, list->findText(chosen)));
    };
    QStringList programs;
    QStringList titles;
    for (const auto &[program, window] : windows) {
        programs << program;
        titles << window;
    }
    refill(m_program, allPrograms, programs);
    refill(m_window, allWindows, titles);
}

void JournalWindow::fillList()
{
    // Copied before the reset, whose new list may no longer hold the chosen entry's item.
    const std::optional<JournalEntry> chosen = m_chosen;
    const QString program = m_program->currentIndex() > 0 ? m_program->currentText() : QString();
    const QString window = m_window->currentIndex() > 0 ? m_window->currentText() : QString();
    {
        const QSignalBlocker blocker(m_list->selectionModel());
        m_model->reset(m_session.currentId(), program, window);
        // A model problem replaces the label reload set; an empty one leaves the label as it is.
        if (!m_model->problem().isEmpty()) {
            m_problem->setText(m_model->problem());
            m_problem->setVisible(true);
        }
        int item = chosen ? m_model->itemOf(*chosen) : -1;
        // Chosen entry gone or none: item 1, the first under the newest day's heading, or 0 when
        // the list has one item or none.
        if (item < 0)
            item = m_model->rowCount() > 1 ? 1 : 0;
        m_list->setCurrentIndex(m_model->index(item, 0));
    }
    // Called directly, since the selection signal was blocked while the current index moved.
    showChosen();
}

void JournalWindow::toggleUnfolded()
{
    const int item = chosenItem();
    const JournalRow *row = m_model->rowAt(item);
    // Only pieces of work of two or more entries fold and unfold.
    if (!row || row->entries.size() < 2)
        return;
    const bool unfolding = !m_model->isUnfolded(*row);
    // The row's own item comes back, since the chosen item may be one of its entries.
    const int rowItem = m_model->toggleUnfolded(item);
    // Unfolded, its newest entry is chosen, which the row showed; folded, the row itself.
    m_list->setCurrentIndex(m_model->index(unfolding ? rowItem + 1 : rowItem, 0));
    showChosen();
}

int JournalWindow::chosenItem() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

const JournalEntry *JournalWindow::chosenEntry() const
{
    // Points into m_chosen, so it holds only until showChosen changes it.
    return m_chosen ? &*m_chosen : nullptr;
}

QDate JournalWindow::chosenDay() const
{
    return m_model->dayAt(chosenItem());
}

QList<JournalEntry> JournalWindow::shownOfDay(const QDate &day) const
{
    QList<JournalEntry> entries;
    const auto next = m_session.store().readJournal(
        m_session.currentId(), QDateTime(day, QTime(0, 0)).toUTC(), QDateTime(day.addDays(1), QTime(0, 0)).toUTC());
    if (!next)
        return entries;
    while (std::optional<JournalEntry> entry = next()) {
        if (dayOf(*entry) == day)
            entries << std::move(*entry);
    }
    const QString program = m_program->currentIndex() > 0 ? m_program->currentText() : QString();
    const QString window = m_window->currentIndex() > 0 ? m_window->currentText() : QString();
    QList<JournalEntry> shown;
    // Filters apply to whole pieces of work by their last entry, as the list does, so a shown row
    // brings all its earlier entries.
    for (const JournalRow &row : journalRows(entries)) {
        if ((program.isEmpty() || row.last().program == program) && (window.isEmpty() || row.last().window == window))
            shown << row.entries;
    }
    return shown;
}

void JournalWindow::showChosen()
{
    const JournalEntry *listed = m_model->entryAt(chosenItem());
    // The model's entries lack their texts, so the chosen one is read from the store, but only
    // when its id or its erroneous mark changed; the listed entry stands in when that read fails.
    if (!listed)
        m_chosen.reset();
    else if (!m_chosen || m_chosen->id != listed->id || m_chosen->markedErroneous != listed->markedErroneous)
        m_chosen = m_session.store().journalEntry(listed->id).value_or(*listed);
    const JournalEntry *entry = chosenEntry();
    m_text->setPlainText(entry ? entryPlainText(*entry, locale()) : QString());
    if (entry && entry->markedErroneous) {
        // The entry struck through as it was written; the line of the mark is not.
        QTextCursor cursor(m_text->document());
        // Selects from the start through the length of the entry's own text, the part struck
        // through.
        cursor.setPosition(int(entry->text.size()), QTextCursor::KeepAnchor);
        QTextCharFormat struck;
        struck.setFontStrikeOut(true);
        cursor.mergeCharFormat(struck);
    }
    // A heading or an item under it gives a day; no item gives an invalid date and disables every
    // day button.
    const bool onDay = chosenDay().isValid();
    m_copyEntry->setEnabled(entry);
    m_openInWindow->setEnabled(entry);
    m_copyDay->setEnabled(onDay);
    m_printDay->setEnabled(onDay);
    m_pdfDay->setEnabled(onDay);
    m_jsonDay->setEnabled(onDay);
    m_jsonStay->setEnabled(m_holdsEntries);
    // Only an entry not yet marked can be marked.
    m_mark->setEnabled(entry && !entry->markedErroneous);
    const JournalRow *row = m_model->rowAt(chosenItem());
    const bool grouped = row && row->entries.size() > 1;
    m_unfold->setEnabled(grouped);
    m_unfold->setText(grouped && m_model->isUnfolded(*row) ? QStringLiteral("Скрыть изменения")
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
        QApplication::clipboard()->setText(dayPlainText(shownOfDay(day), locale()));
}

void JournalWindow::markErroneous()
{
    const JournalEntry *entry = chosenEntry();
    if (!entry || entry->markedErroneous)
        return;
    // The id is kept before the modal dialog, because entry points into m_chosen, which a reload
    // during the dialog may replace.
    const qint64 id = entry->id;
    const std::optional<QString> reason = askReason();
    if (!reason)
        return;
    // On failure the store's problem is shown in a warning.
    if (!m_session.markErroneous(id, *reason))
        warnIn(this, m_session.store().problem());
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
        // OK starts disabled and turns on at the first character that is not a blank.
        ok->setEnabled(false);
        connect(&dialog, &QInputDialog::textValueChanged, ok,
            [ok](const QString &text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    }
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setObjectName(QStringLiteral("journalMarkReason"));
    // Checked again after exec, so an accept with blanks alone still gives none.
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty())
        return std::nullopt;
    // simplified trims the ends and collapses inner runs of whitespace, e.g. "  wrong   dose "
    // gives "wrong dose".
    return dialog.textValue().simplified();
}

QString JournalWindow::saveAs(const QString &caption, const QString &name, const QString &filter)
{
    // Qt's file dialog keeps the folders it showed in the user's settings, and no setting may
    // say where a patient's journal went: the program keeps no settings of its own, so its
    // settings go, while the dialog is open, to a folder that is removed with it.
    QTemporaryDir forgotten;
    // Both the native and the INI format are redirected, whichever the dialog uses.
    for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, forgotten.path());
    const QString file = QFileDialog::getSaveFileName(this, caption, name, filter);
    const QString userSettings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Set back to the writable generic configuration location once the dialog has closed, before
    // the temporary folder goes away.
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
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    const JournalPageHeading heading { m_session.currentNumber(), m_session.currentName(), day };
    // On failure the file is left as it was, so only a warning is needed.
    if (!writeJournalDayPdf(file, heading, shownOfDay(day), locale()))
        warnIn(this, QStringLiteral("Не удалось записать файл «%1».").arg(file));
}

void JournalWindow::printDay()
{
    const QDate day = chosenDay();
    if (!day.isValid())
        return;
    QPrinter printer(QPrinter::HighResolution); // made only now: it may ask the print system
    useJournalPage(printer);
    // A cancelled print dialog prints nothing.
    if (!askToPrintWhole(printer, this, QStringLiteral("Печать дня журнала")))
        return;
    const JournalPageHeading heading { m_session.currentNumber(), m_session.currentName(), day };
    // Zero pages means the printer refused the job.
    if (paintJournalDay(printer, heading, shownOfDay(day), locale()) == 0)
        warnIn(this, QStringLiteral("Не удалось напечатать день: принтер не принял задание."));
}

void JournalWindow::toJson(bool wholeStay)
{
    const QDate day = chosenDay();
    if (!wholeStay && !day.isValid())
        return;
    // The stay's file is named for today by the program's clock, a day's file for the chosen day.
    const QString name = wholeStay
        ? patientFileName(m_session.currentNumber(), QStringLiteral("весь журнал"), desktop::clockNow().date(),
            QStringLiteral("json"))
        : patientFileName(m_session.currentNumber(), QStringLiteral("журнал"), day, QStringLiteral("json"));
    const QString file = saveAs(QStringLiteral("Журнал в JSON"), name, QStringLiteral("JSON (*.json)"));
    if (file.isEmpty())
        return;
    // The stay is read one entry at a time as it is written, so that a stay of any length takes
    // the memory of one piece of work; a day is read whole, to leave out the pieces of work the
    // filters do not show.
    std::function<std::optional<JournalEntry>()> next;
    // entries and at live in this function and next captures them by reference; it is used only
    // inside writeWholeFile, before they go.
    QList<JournalEntry> entries;
    qsizetype at = 0;
    if (wholeStay) {
        // Null QDateTime values for both bounds, in newest-first order.
        next = m_session.store().readJournal(
            m_session.currentId(), QDateTime(), QDateTime(), PatientStore::Order::NewestFirst);
    } else {
        entries = shownOfDay(day);
        next = [&entries, &at]() -> std::optional<JournalEntry> {
            return at < entries.size() ? std::optional(entries[at++]) : std::nullopt;
        };
    }
    // A null function means the store could not start reading; a day's lambda is never null, so
    // only the stay can end here.
    if (!next) {
        warnIn(this, m_session.store().problem());
        return;
    }
    // A false result from writeWholeFile, which runs writeJournalJson, brings a warning naming the
    // file.
    if (!desktop::writeWholeFile(file, [&](QIODevice &out) {
            return writeJournalJson(out, m_session.currentNumber(), m_session.currentName(), next);
        }))
        warnIn(this, QStringLiteral("Не удалось записать файл «%1».").arg(file));
}

} // namespace patients
