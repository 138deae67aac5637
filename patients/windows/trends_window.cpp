/*
 * Runs the trends window: a checkable list of a patient's items, a range of days, and a scroll
 * area with one TrendsChart per ticked item. reload reads the items from the session's store and
 * rebuilds the list, fillDays derives the offered days from the items' points, and showCharts
 * turns the ticked rows and chosen days, via shownContents, into chart contents that share one
 * time span and one label width. Session signals reach the window through followStore, which
 * reloads at once only while it is visible; open keeps a single window and reloads it if it was
 * marked outdated. Copying numbers, printing and PDF all start from shownContents.
 */
#include "patients/windows/trends_window.h"

#include "patients/file_names.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_window.h"
#include "patients/windows/patient_ranges.h"
#include "patients/windows/trends_print.h"
#include "patients/windows/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace patients
{

namespace
{

// What an item of the list holds: the index of its item in m_items.
constexpr int itemRole = Qt::UserRole;

} // namespace

// The index i serves both as the Quantity passed to patient_ranges and as the slot in the result,
// so the ranges come out in Quantity order.
QuantityRanges patientQuantityRanges()
{
    QuantityRanges ranges;
    for (std::size_t i = 0; i < quantityCount; ++i) {
        const desktop::PlausibleRange &range = patient_ranges::of(Quantity(i));
        ranges[i] = TrendRange { range.lowest, range.highest };
    }
    return ranges;
}

TrendsWindow::TrendsWindow(PatientSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
{
    setObjectName(QStringLiteral("trends"));
    setWindowTitle(QStringLiteral("Динамика"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("trendsProblem"));
    m_problem->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("trendsItems"));
    m_from = new QComboBox(this);
    m_from->setObjectName(QStringLiteral("trendsFrom"));
    m_to = new QComboBox(this);
    m_to->setObjectName(QStringLiteral("trendsTo"));
    auto *fromLabel = new QLabel(QStringLiteral("Дни: с"), this);
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(QStringLiteral("по"), this);
    toLabel->setBuddy(m_to);
    m_wholeStay = namedButton("trendsWholeStay", QStringLiteral("Все дни"), this);
    m_showErroneous = new QCheckBox(QStringLiteral("Показывать ошибочные значения"), this);
    m_showErroneous->setObjectName(QStringLiteral("trendsShowErroneous"));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("trendsCharts"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_chartsBox = new QWidget(m_scroll);
    m_chartsBox->setObjectName(QStringLiteral("trendsChartsBox"));
    // The box fills with the palette's base colour, which is also the background copyPicture
    // grabs.
    m_chartsBox->setBackgroundRole(QPalette::Base);
    m_chartsBox->setAutoFillBackground(true);
    m_chartsLayout = new QVBoxLayout(m_chartsBox);
    m_empty = new QLabel(m_chartsBox);
    m_empty->setObjectName(QStringLiteral("trendsEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    // The empty-state label stays first and the stretch last; showCharts inserts charts just
    // before the stretch.
    m_chartsLayout->addWidget(m_empty);
    m_chartsLayout->addStretch();
    m_scroll->setWidget(m_chartsBox);

    m_picked = new QLabel(this);
    m_picked->setObjectName(QStringLiteral("trendsPicked"));
    m_picked->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_copyNumbers = namedButton("trendsCopyNumbers", QStringLiteral("Копировать числа"), this);
    m_copyPicture = namedButton("trendsCopyPicture", QStringLiteral("Копировать рисунок"), this);
    m_print = namedButton("trendsPrint", QStringLiteral("Печать…"), this);
    m_pdf = namedButton("trendsPdf", QStringLiteral("В PDF…"), this);
    auto *close = namedButton("trendsClose", QStringLiteral("Закрыть"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *days = new QHBoxLayout;
    days->addWidget(fromLabel);
    days->addWidget(m_from);
    days->addWidget(toLabel);
    days->addWidget(m_to);
    days->addWidget(m_wholeStay);
    days->addSpacing(12);
    days->addWidget(m_showErroneous);
    days->addStretch();
    auto *sides = new QHBoxLayout;
    sides->addWidget(m_list, 1);
    sides->addWidget(m_scroll, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_copyNumbers);
    buttons->addWidget(m_copyPicture);
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_pdf);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_problem);
    layout->addLayout(days);
    layout->addLayout(sides, 1);
    layout->addWidget(m_picked);
    layout->addLayout(buttons);

    const QFontMetrics metrics(font());
    // Sizes are in units of the font, so they grow with it: the list 34 'x' wide, the charts 76
    // digits by 26 lines.
    m_list->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 34);
    m_scroll->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * 76, metrics.height() * 26);
    m_picked->setMinimumHeight(metrics.height() + 4);
    // Room for three or four charts where the screen has it; the scroll area shows the rest.
    const int roomy = metrics.height() * 46;
    // The window is at least its size hint, otherwise the smaller of 46 lines and nine tenths of
    // the screen. Example: 16-pixel lines give 736; a 1000-pixel screen gives 900; the height is
    // the larger of the hint and 736.
    const int screenHeight = screen() ? screen()->availableGeometry().height() * 9 / 10 : roomy;
    resize(sizeHint().width(), std::max(sizeHint().height(), std::min(roomy, screenHeight)));

    // Rebuilding the list or the days also fires these; reload and fillDays block them and call
    // showCharts once themselves.
    connect(m_list, &QListWidget::itemChanged, this, &TrendsWindow::showCharts);
    connect(m_from, &QComboBox::currentIndexChanged, this, &TrendsWindow::showCharts);
    connect(m_to, &QComboBox::currentIndexChanged, this, &TrendsWindow::showCharts);
    connect(m_wholeStay, &QPushButton::clicked, this, &TrendsWindow::wholeStay);
    connect(m_showErroneous, &QCheckBox::toggled, this, &TrendsWindow::showCharts);
    connect(m_copyNumbers, &QPushButton::clicked, this, &TrendsWindow::copyNumbers);
    connect(m_copyPicture, &QPushButton::clicked, this, &TrendsWindow::copyPicture);
    connect(m_print, &QPushButton::clicked, this, &TrendsWindow::print);
    connect(m_pdf, &QPushButton::clicked, this, &TrendsWindow::toPdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_session, &PatientSession::currentChanged, this, &TrendsWindow::followStore);
    connect(&m_session, &PatientSession::journalChanged, this, &TrendsWindow::followStore);
    connect(&m_session, &PatientSession::storeChanged, this, &TrendsWindow::followStore);
    // Run last, after every widget and connection exists.
    reload();
}

// A new value or computation, here or in another program, shows at once; a hidden window
// reads the store when it opens again instead of at every computation.
void TrendsWindow::followStore()
{
    // The flag is read by open, which reloads and clears it when the window is shown again.
    m_outdated = !isVisible();
    if (!m_outdated)
        reload();
}

TrendsWindow *TrendsWindow::open(QWidget *parent)
{
    // QPointer turns null when the window is deleted on close, so the next open builds a fresh
    // one.
    static QPointer<TrendsWindow> window;
    if (!window) {
        PatientSession *session = PatientSession::instance();
        // Without a session no window is made and the caller gets nullptr.
        if (!session)
            return nullptr;
        // A new window reloads in its constructor; only a kept one needs the outdated check.
        window = new TrendsWindow(*session, parent);
    } else if (window->m_outdated) {
        window->reload();
        window->m_outdated = false;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QAction *TrendsWindow::addOpenAction(QWidget *window, QMenu *menu, QAction *after)
{
    auto *action = new QAction(QStringLiteral("&Динамика"), window);
    action->setObjectName(QStringLiteral("mnuTrends"));
    // The shortcut only works while WINDOW is active, since the action is added to it with a
    // window context.
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    if (menu) {
        const QList<QAction *> items = menu->actions();
        const qsizetype at = items.indexOf(after);
        // The action goes right after AFTER; when AFTER is absent or last, it is appended.
        if (at >= 0 && at + 1 < items.size())
            menu->insertAction(items[at + 1], action);
        else
            menu->addAction(action);
    }
    // The lambda passes WINDOW as parent, but that only matters when no trends window exists yet.
    connect(action, &QAction::triggered, window, [window] { open(window); });
    return action;
}

void TrendsWindow::reload()
{
    // The ticks the user took off stay off for the items that remain.
    QSet<QString> unticked;
    // The unticked keys are collected before m_items is cleared, because rows find their items by
    // index and the indices change with the new items.
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *row = m_list->item(i);
        if (row->checkState() == Qt::Unchecked)
            unticked.insert(m_items[row->data(itemRole).toInt()].key());
    }
    m_items.clear();
    QString problem;
    // A current id of 0 means no patient is chosen.
    if (m_session.currentId() == 0) {
        problem = noPatientChosen();
    } else {
        m_items = trendItems(m_session.store(), m_session.currentId(), patientQuantityRanges(), locale());
        if (m_items.isEmpty()) {
            // With no items, the store's own problem is shown first and the generic message only
            // when it has none.
            problem = m_session.store().problem();
            if (problem.isEmpty())
                problem = QStringLiteral("У пациента ещё нет значений и расчетов с числами.");
        }
    }
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    {
        // Blocked so adding rows and setting check states does not run showCharts once per row.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            auto *row = new QListWidgetItem(trendHeading(m_items[i]), m_list);
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            row->setCheckState(unticked.contains(m_items[i].key()) ? Qt::Unchecked : Qt::Checked);
            // The row keeps its item's index in m_items; reload and shownContents read it back.
            row->setData(itemRole, int(i));
        }
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
    }
    // Days first: shownContents reads the combo boxes.
    fillDays();
    showCharts();
}

// The days offered are those of the stay from its first value or computation to its last.
void TrendsWindow::fillDays()
{
    // The days span all items' points, ticked or not. With no points both times stay invalid, no
    // day is added and the combo boxes end empty and disabled.
    QDateTime earliest;
    QDateTime latest;
    for (const TrendItem &item : std::as_const(m_items)) {
        for (const TrendPoint &point : item.points) {
            if (!earliest.isValid() || point.time < earliest)
                earliest = point.time;
            if (!latest.isValid() || point.time > latest)
                latest = point.time;
        }
    }
    const QDate first = earliest.toLocalTime().date();
    const QDate last = latest.toLocalTime().date();
    const QDate chosenFrom = m_from->currentData().toDate();
    const QDate chosenTo = m_to->currentData().toDate();
    // True also for empty combo boxes (both indices -1), so a whole-stay choice grows with new
    // days, e.g. a value on a later day extends the range to it.
    const bool wasWhole = m_from->currentIndex() <= 0 && m_to->currentIndex() >= m_to->count() - 1;
    const QSignalBlocker fromBlocker(m_from);
    const QSignalBlocker toBlocker(m_to);
    m_from->clear();
    m_to->clear();
    for (QDate day = first; day.isValid() && day <= last; day = day.addDays(1)) {
        const QString text = locale().toString(day, QLocale::ShortFormat);
        m_from->addItem(text, day);
        m_to->addItem(text, day);
    }
    const int from = m_from->findData(chosenFrom);
    const int to = m_to->findData(chosenTo);
    // Otherwise the chosen days are kept where they still exist; a vanished day falls back to the
    // first or last day.
    m_from->setCurrentIndex(wasWhole || from < 0 ? 0 : from);
    m_to->setCurrentIndex(wasWhole || to < 0 ? m_to->count() - 1 : to);
    m_from->setEnabled(m_from->count() > 0);
    m_to->setEnabled(m_to->count() > 0);
    // A single day leaves nothing to widen.
    m_wholeStay->setEnabled(m_from->count() > 1);
}

QDate TrendsWindow::firstDay() const
{
    // The ends are ordered, so choosing "from" after "to" still gives a range: from 05.03 and to
    // 02.03 show 02.03 to 05.03.
    return std::min(m_from->currentData().toDate(), m_to->currentData().toDate());
}

QDate TrendsWindow::lastDay() const
{
    return std::max(m_from->currentData().toDate(), m_to->currentData().toDate());
}

void TrendsWindow::wholeStay()
{
    {
        // Only m_from is blocked to avoid a redundant redraw; showCharts is called explicitly
        // because m_to may already be on the last day and then emits nothing.
        const QSignalBlocker fromBlocker(m_from);
        m_from->setCurrentIndex(0);
    }
    m_to->setCurrentIndex(m_to->count() - 1);
    showCharts();
}

QList<TrendChartContent> TrendsWindow::shownContents() const
{
    QList<TrendChartContent> contents;
    // Without days nothing is shown, even with ticked items.
    if (m_from->count() == 0)
        return contents;
    const QDate first = firstDay();
    const QDate last = lastDay();
    const bool erroneous = m_showErroneous->isChecked();
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *row = m_list->item(i);
        if (row->checkState() != Qt::Checked)
            continue;
        TrendChartContent content;
        content.item = m_items[row->data(itemRole).toInt()];
        // Points are cut to the chosen days here, so charts, copies and prints all see the same
        // range.
        content.item.points = pointsBetween(content.item, first, last);
        content.showErroneous = erroneous;
        contents << content;
    }
    // The stay spans what the charts show, however short; chosen days are shown whole.
    const bool whole = m_from->currentIndex() <= 0 && m_to->currentIndex() >= m_to->count() - 1;
    TimeSpan span = timeSpanOfDays(first, last);
    if (whole) {
        QList<QDateTime> times;
        for (const TrendChartContent &content : std::as_const(contents)) {
            for (const TrendPoint &point : shownPoints(content))
                times << point.time;
        }
        if (!times.isEmpty())
            span = timeSpanOf(times);
    }
    // One span for all contents, so a time lies at the same x in every chart.
    for (TrendChartContent &content : contents)
        content.span = span;
    return contents;
}

void TrendsWindow::showCharts()
{
    const QList<TrendChartContent> contents = shownContents();
    // A chart for each shown item; the charts already made are kept for the next ones.
    while (m_charts.size() > contents.size())
        delete m_charts.takeLast();
    while (m_charts.size() < contents.size()) {
        auto *chart = new TrendsChart(int(m_charts.size()) + 1, m_chartsBox);
        // count() - 1 places the chart before the trailing stretch.
        m_chartsLayout->insertWidget(m_chartsLayout->count() - 1, chart);
        connect(chart, &TrendsChart::currentChanged, this,
            [this, chart](const TrendPoint &point) { showPoint(chart, point, false); });
        connect(chart, &TrendsChart::picked, this,
            [this, chart](const TrendPoint &point) { showPoint(chart, point, true); });
        m_charts << chart;
    }
    // Two passes: each chart first takes its content and reports its label width, then all take
    // the widest.
    double labelsWidth = 0;
    for (qsizetype i = 0; i < contents.size(); ++i) {
        m_charts[i]->setContent(contents[i]);
        labelsWidth = std::max(labelsWidth, m_charts[i]->labelsWidth());
    }
    // One time axis: every plot begins at one x.
    for (TrendsChart *chart : std::as_const(m_charts))
        chart->setLabelsWidth(labelsWidth);
    // The order of the keys: the list, the days, then the charts top down.
    QWidget *previous = m_showErroneous;
    // The charts follow the erroneous-values box in tab order, top down.
    for (TrendsChart *chart : std::as_const(m_charts)) {
        setTabOrder(previous, chart);
        previous = chart;
    }
    // The text is set only for this case; with no items the label stays hidden and the problem
    // line at the top speaks instead.
    if (!m_items.isEmpty() && contents.isEmpty())
        m_empty->setText(QStringLiteral("Отметьте в списке, что показать."));
    m_empty->setVisible(!m_items.isEmpty() && contents.isEmpty());
    // A shown point belongs to the old contents, so it is cleared.
    m_picked->clear();
    const bool any = !contents.isEmpty();
    m_copyNumbers->setEnabled(any);
    m_copyPicture->setEnabled(any);
    m_print->setEnabled(any);
    m_pdf->setEnabled(any);
}

void TrendsWindow::showPoint(const TrendsChart *chart, const TrendPoint &point, bool picked)
{
    const TrendItem &item = chart->content().item;
    QLocale shown = locale();
    // Group separators are left out, e.g. 1500 is written without a space between thousands.
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = item.title + QStringLiteral(": ") + chartValueText(point.value, shown);
    if (!item.unit.isEmpty())
        text += u' ' + item.unit;
    if (item.kind == TrendKind::DailyBalance) {
        // For a daily balance the running sum up to the current point is added, using the first
        // point when none is current; an index past the sums reads as 0, and only the date is
        // shown.
        const QList<double> sums = cumulativeOf(chart->points());
        const qsizetype at = chart->current().value_or(0);
        text += QStringLiteral(", за пребывание: ") + chartValueText(sums.value(at), shown)
            + (item.unit.isEmpty() ? QString() : u' ' + item.unit);
        text += QStringLiteral(" — ") + shown.toString(point.time.toLocalTime().date(), QLocale::ShortFormat);
    } else {
        text += QStringLiteral(" — ") + shown.toString(point.time.toLocalTime(), QLocale::ShortFormat);
    }
    if (point.erroneous)
        text += QStringLiteral(" (ошибочное)");
    m_picked->setText(text);
    // Only a pick, not a mere move of the current point, reaches the journal and the signal, and
    // only for points that come from an entry.
    if (picked && point.entryId != 0) {
        // The journal, where it is open, shows the entry the point came from.
        if (JournalWindow *journal = JournalWindow::shown())
            journal->showEntry(point.entryId);
        emit entryChosen(point.entryId);
    }
}

void TrendsWindow::copyNumbers()
{
    QList<TrendItem> items;
    for (const TrendChartContent &content : shownContents()) {
        TrendItem item = content.item;
        // The copied points pass through shownPoints, as the span in shownContents does.
        item.points = shownPoints(content);
        items << item;
    }
    QApplication::clipboard()->setText(trendNumbersText(items, locale()));
}

void TrendsWindow::copyPicture()
{
    if (m_charts.isEmpty())
        return;
    // grab renders the whole box, charts scrolled out of view included.
    QApplication::clipboard()->setImage(m_chartsBox->grab().toImage());
}

namespace
{

// Asks where to save, keeping no trace of the folder in the user's settings (as the journal
// does); empty when the user gave up.
QString saveAs(QWidget *parent, const QString &caption, const QString &name, const QString &filter)
{
    // The user-scope settings point at a temporary folder only while the dialog is open, then at
    // the generic config location; the folder is deleted when this function returns.
    QTemporaryDir forgotten;
    for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, forgotten.path());
    const QString file = QFileDialog::getSaveFileName(parent, caption, name, filter);
    const QString userSettings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, userSettings);
    return file;
}

} // namespace

void TrendsWindow::toPdf()
{
    const QList<TrendChartContent> contents = shownContents();
    if (contents.isEmpty())
        return;
    const QString file = saveAs(this, QStringLiteral("Динамика в PDF"),
        patientFileName(m_session.currentNumber(), QStringLiteral("динамика"), lastDay(), QStringLiteral("pdf")),
        QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    if (!writeTrendsPdf(
            file, TrendsPageHeading { m_session.currentNumber(), firstDay(), lastDay() }, contents, locale()))
        warnIn(this, QStringLiteral("Не удалось записать файл «%1».").arg(file));
}

void TrendsWindow::print()
{
    const QList<TrendChartContent> contents = shownContents();
    if (contents.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution); // made only now: it may ask the print system
    useTrendsPage(printer);
    // Nothing is painted unless askToPrintWhole returns true.
    if (!askToPrintWhole(printer, this, QStringLiteral("Печать динамики")))
        return;
    // 0 comes only when the printer could not be painted on; otherwise at least one page is
    // painted.
    if (paintTrends(printer, TrendsPageHeading { m_session.currentNumber(), firstDay(), lastDay() }, contents, locale())
        == 0)
        warnIn(this, QStringLiteral("Не удалось напечатать динамику: принтер не принял задание."));
}

} // namespace patients
