/*
 * Builds the windows and controls of the sample program and gives each an object name.
 * SampleMain's file menu opens FormWindow and ChartWindow, at most one of each at a time, and runs
 * AboutDialog and a print preview modally; both modal runs report on the status label. FormWindow
 * wires its buttons to result labels, modal message boxes, an input dialog, a delayed timer and
 * the clipboard, and filters keys in its number box. ChartWindow hands two labels to
 * ValueChartView, which writes the axis values under the pointer into them as the pointer moves or
 * presses.
 */
#include "sample_windows.h"

#include "desktop/clock.h"
#include "desktop/plausibility_hint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Returns the same pointer with its own type, so a new widget can be named inside the call that
// adds it.
template <class Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

template <class Window> void openOnce(QPointer<Window> &window)
{
    // The QPointer turns null once a window closed with WA_DeleteOnClose is deleted. The next call
    // then makes a new window, while a window that is still open is only brought to the front.
    if (!window) {
        window = new Window();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

SampleMain::SampleMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("sampleMain"));
    setWindowTitle(QStringLiteral("Образец"));
    m_status = named(new QLabel(this), QStringLiteral("lblStatus"));
    setCentralWidget(m_status);

    QMenu *file = named(menuBar()->addMenu(QStringLiteral("&Файл")), QStringLiteral("menuFile"));
    // Each action is parented to the main window. The empty default sequence leaves an item with
    // no shortcut.
    auto addItem = [this, file](const QString &name, const QString &caption, const QKeySequence &keys = {}) {
        QAction *action = named(new QAction(caption, this), name);
        action->setShortcut(keys);
        file->addAction(action);
        return action;
    };
    // Static, so every SampleMain shares the two windows and the lambdas below need no capture;
    // the windows have no parent.
    static QPointer<FormWindow> form;
    static QPointer<ChartWindow> chart;
    connect(addItem(QStringLiteral("actForm"), QStringLiteral("&Форма"), Qt::Key_F2), &QAction::triggered, this,
        [] { openOnce(form); });
    connect(addItem(QStringLiteral("actAbout"), QStringLiteral("&О программе"), Qt::Key_F1), &QAction::triggered, this,
        &SampleMain::showAbout);
    connect(addItem(QStringLiteral("actChart"), QStringLiteral("&График")), &QAction::triggered, this,
        [] { openOnce(chart); });
    connect(addItem(QStringLiteral("actPreview"), QStringLiteral("&Просмотр")), &QAction::triggered, this,
        &SampleMain::showPreview);
    // What a program would stamp a copy with.
    connect(addItem(QStringLiteral("actStamp"), QStringLiteral("&Отметка времени")), &QAction::triggered, this,
        [this] { m_status->setText(desktop::clockNow().toString(Qt::ISODate)); });
    // Both items stay in the menu and neither is connected: one is hidden, the other disabled.
    addItem(QStringLiteral("actHidden"), QStringLiteral("Скрытый"))->setVisible(false);
    addItem(QStringLiteral("actDisabled"), QStringLiteral("Недоступный"))->setEnabled(false);
    // QApplication::quit is static; this only serves as the connection's context.
    connect(
        addItem(QStringLiteral("actQuit"), QStringLiteral("&Выход")), &QAction::triggered, this, &QApplication::quit);

    QMenu *off = named(menuBar()->addMenu(QStringLiteral("Закрытое")), QStringLiteral("menuOff"));
    off->addAction(named(new QAction(QStringLiteral("Внутри"), this), QStringLiteral("actInside")));
    // The menu is disabled while its actInside action keeps its own enabled state.
    off->setEnabled(false);
    resize(400, 200);
}

void SampleMain::showAbout()
{
    // exec blocks in a nested loop, so the count rises only after the dialog closes: "about closed
    // 1", then "about closed 2".
    AboutDialog about(this);
    about.exec();
    m_status->setText(QStringLiteral("about closed %1").arg(++m_aboutCount));
}

// Called through paintRequested with the preview's printer; newPage between the two texts gives
// the preview two pages.
void SampleMain::paintPages(QPrinter *printer)
{
    QPainter painter(printer);
    painter.drawText(100, 100, QStringLiteral("Страница 1"));
    printer->newPage();
    painter.drawText(100, 100, QStringLiteral("Страница 2"));
}

void SampleMain::showPreview()
{
    // The printer lives on the stack until exec returns, for as long as the preview draws with it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Просмотр отчёта"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &SampleMain::paintPages);
    preview.exec();
    m_status->setText(QStringLiteral("preview closed"));
}

FormWindow::FormWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("form"));
    setWindowTitle(QStringLiteral("Форма"));
    auto *layout = new QVBoxLayout(this);
    auto add = [layout](auto *widget, const QString &name) {
        layout->addWidget(named(widget, name));
        return widget;
    };

    QLineEdit *name = add(new QLineEdit, QStringLiteral("edName"));
    QLineEdit *number = add(new QLineEdit, QStringLiteral("edNumber"));
    // The filter swallows key presses that are not digits or commas; see eventFilter.
    number->installEventFilter(this);
    number->setToolTip(QStringLiteral("Число до 100"));
    // A trailing action with an empty icon stays hidden until the number exceeds 100: "150" shows
    // it, while "50" or text that does not parse (read as 0) hides it.
    QAction *hint = number->addAction(QIcon(), QLineEdit::TrailingPosition);
    hint->setObjectName(QLatin1String(desktop::plausibilityHintName));
    hint->setToolTip(QStringLiteral("Больше 100"));
    hint->setVisible(false);
    connect(number, &QLineEdit::textChanged, hint,
        [hint](const QString &text) { hint->setVisible(QLocale().toDouble(text) > 100); });
    QComboBox *list = add(new QComboBox, QStringLiteral("cbList"));
    list->addItems({ QStringLiteral("один"), QStringLiteral("два"), QStringLiteral("три") });
    QComboBox *editable = add(new QComboBox, QStringLiteral("cbEdit"));
    editable->setEditable(true);
    editable->addItems({ QStringLiteral("10"), QStringLiteral("20") });
    add(new QPlainTextEdit, QStringLiteral("txtNotes"));
    QListWidget *items = add(new QListWidget, QStringLiteral("lstItems"));
    items->addItems({ QStringLiteral("альфа"), QStringLiteral("бета") });
    add(new QCheckBox(QStringLiteral("Флаг с длинной подписью, которая не нажимает флаг")), QStringLiteral("chkFlag"));
    add(new QRadioButton(QStringLiteral("Первый")), QStringLiteral("optA"))->setChecked(true);
    add(new QRadioButton(QStringLiteral("Второй")), QStringLiteral("optB"));

    // The & makes Ч the mnemonic of this button.
    QPushButton *ok = add(new QPushButton(QStringLiteral("&Чек")), QStringLiteral("btnOk"));
    ok->setDefault(true);
    QPushButton *cancel = add(new QPushButton(QStringLiteral("Отмена")), QStringLiteral("btnCancel"));
    // Escape clicks Cancel, which closes the form; opened through openOnce, the form is then
    // deleted.
    cancel->setShortcut(Qt::Key_Escape);
    QPushButton *ask = add(new QPushButton(QStringLiteral("Спросить")), QStringLiteral("btnAsk"));
    QPushButton *warn = add(new QPushButton(QStringLiteral("Предупредить")), QStringLiteral("btnWarn"));
    QPushButton *question = add(new QPushButton(QStringLiteral("Вопрос")), QStringLiteral("btnQuestion"));
    QPushButton *later = add(new QPushButton(QStringLiteral("Позже")), QStringLiteral("btnLater"));
    add(new QPushButton(QStringLiteral("Скрытая")), QStringLiteral("btnHidden"))->hide();
    add(new QPushButton(QStringLiteral("Недоступная")), QStringLiteral("btnDisabled"))->setEnabled(false);

    QTabWidget *tabs = add(new QTabWidget, QStringLiteral("tabs"));
    tabs->addTab(named(new QLineEdit, QStringLiteral("edFirst")), QStringLiteral("Первая"));
    tabs->addTab(named(new QLineEdit, QStringLiteral("edSecond")), QStringLiteral("&Вторая"));
    tabs->addTab(new QWidget, QStringLiteral("Третья"));
    // Index 2 is the third tab, "Третья", which cannot be selected.
    tabs->setTabEnabled(2, false);

    QLabel *colour = add(new QLabel(QStringLiteral("Цвет")), QStringLiteral("lblColour"));
    colour->setAutoFillBackground(true);
    // addLabel adds to layout(), the QVBoxLayout set above, so it must come after that layout
    // exists.
    QLabel *result = addLabel(QStringLiteral("lblResult"));
    QLabel *picked = addLabel(QStringLiteral("lblPicked"));
    QLabel *answer = addLabel(QStringLiteral("lblAnswer"));

    // Name "abc" and number "42" give "abc/42", which is also put on the clipboard.
    connect(ok, &QPushButton::clicked, this, [name, number, result] {
        result->setText(name->text() + u'/' + number->text());
        QApplication::clipboard()->setText(result->text());
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // textActivated fires on a user's choice, not when the current item is changed in code.
    connect(list, &QComboBox::textActivated, this,
        [picked](const QString &text) { picked->setText(QStringLiteral("выбрано: ") + text); });
    connect(items, &QListWidget::itemClicked, this,
        [picked](QListWidgetItem *item) { picked->setText(QStringLiteral("строка: ") + item->text()); });
    // getText blocks until the dialog closes; accepting with "x" writes "ok:x", and cancelling
    // writes "cancel".
    connect(ask, &QPushButton::clicked, this, [this, answer] {
        bool ok = false;
        const QString text = QInputDialog::getText(
            this, QStringLiteral("Вопрос"), QStringLiteral("Имя:"), QLineEdit::Normal, QString(), &ok);
        answer->setText(ok ? QStringLiteral("ok:") + text : QStringLiteral("cancel"));
    });
    connect(warn, &QPushButton::clicked, this, [this, result] {
        QMessageBox::warning(this, QStringLiteral("Внимание"), QStringLiteral("Проверьте \"ввод\"\nещё раз"));
        result->setText(QStringLiteral("warned"));
    });
    connect(question, &QPushButton::clicked, this, [this, result] {
        // No is the default button, and any answer but Yes, closing the box included, writes "no".
        const auto button = QMessageBox::question(this, QStringLiteral("Вопрос"), QStringLiteral("Продолжить?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        result->setText(button == QMessageBox::Yes ? QStringLiteral("yes") : QStringLiteral("no"));
    });

    // The label changes 300 ms after the click. With the form as context, the timer's call is
    // dropped if the form is deleted first.
    connect(later, &QPushButton::clicked, this,
        [this, result] { QTimer::singleShot(300, this, [result] { result->setText(QStringLiteral("later")); }); });

    // Added to the form with no menu, so Ctrl+K triggers it when the form is the active window.
    auto *shortcutItem = new QAction(this);
    shortcutItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    addAction(shortcutItem);
    connect(shortcutItem, &QAction::triggered, this, [result] { result->setText(QStringLiteral("ctrl-k")); });
}

QLabel *FormWindow::addLabel(const QString &name)
{
    auto *label = named(new QLabel, name);
    layout()->addWidget(label);
    return label;
}

// The number box takes digits and the decimal comma only, as the programs' key filters do.
bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // "a" or "." is swallowed, while "5" and "," pass; keys with empty or unprintable text,
        // such as arrows or Backspace, also pass.
        if (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isDigit() && text.at(0) != u',')
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("О программе"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel(QStringLiteral("Образец 1.0")), QStringLiteral("lblText")));
    QPushButton *close = named(new QPushButton(QStringLiteral("Закрыть")), QStringLiteral("btnClose"));
    layout->addWidget(close);
    // accept ends exec, whether the dialog was run by main or by showAbout.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

ValueChartView::ValueChartView(QLabel *moveLabel, QLabel *pressLabel, QWidget *parent)
    : desktop::ChartView(parent)
    , m_moveLabel(moveLabel)
    , m_pressLabel(pressLabel)
{
    // Without tracking, mouseMoveEvent would come only while a button is held.
    setMouseTracking(true);
    setMinimumSize(300, 200);
}

QRectF ValueChartView::plotArea() const
{
    // For a 300 by 200 view the plot runs from x 40.5 to 280 and from y 20 to 170, so it is 239.5
    // wide and 150 high.
    return QRectF(rect()).adjusted(40.5, 20, -20, -30);
}

QPointF ValueChartView::positionOf(QPointF values) const
{
    const QRectF plot = plotArea();
    // x from 0 to 10 runs left to right, y from 0 to 100 runs bottom to top; in the 300 by 200
    // view, (5, 50) lands at (160.25, 95).
    return { plot.left() + values.x() / 10 * plot.width(), plot.bottom() - values.y() / 100 * plot.height() };
}

QString ValueChartView::valuesAt(QPointF position) const
{
    const QRectF plot = plotArea();
    // The inverse of positionOf: (160.25, 95) gives "5.00;50.00". Points outside the plot give
    // values outside the axes, negative ones included.
    const double x = (position.x() - plot.left()) / plot.width() * 10;
    const double y = (plot.bottom() - position.y()) / plot.height() * 100;
    return QString::number(x, 'f', 2) + u';' + QString::number(y, 'f', 2);
}

void ValueChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawRect(plotArea());
    const QList<desktop::ChartSeries *> all = series();
    for (const desktop::ChartSeries *one : all) {
        QPolygonF line;
        for (const QPointF &point : one->points())
            line << positionOf(point);
        painter.drawPolyline(line);
    }
}

void ValueChartView::mouseMoveEvent(QMouseEvent *event)
{
    // The labels belong to ChartWindow's layout; the view only writes into them.
    m_moveLabel->setText(valuesAt(event->position()));
}

void ValueChartView::mousePressEvent(QMouseEvent *event)
{
    m_pressLabel->setText(valuesAt(event->position()));
}

ChartWindow::ChartWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("chart"));
    setWindowTitle(QStringLiteral("График"));
    auto *layout = new QVBoxLayout(this);
    QLabel *move = named(new QLabel, QStringLiteral("lblMouse"));
    QLabel *press = named(new QLabel, QStringLiteral("lblPress"));
    // The labels reach the view before they are laid out; adding them to the layout parents them
    // to this window.
    auto *view = named(new ValueChartView(move, press), QStringLiteral("chartView"));
    layout->addWidget(view);
    layout->addWidget(move);
    layout->addWidget(press);

    auto *line = new desktop::ChartSeries(QStringLiteral("seriesA"), view);
    line->setName(QStringLiteral("Линия"));
    // The three points are joined in this order, so the line runs from (10, 100) back to (2.5,
    // 1/3).
    line->replace({ QPointF(0, 0), QPointF(10, 100), QPointF(2.5, 1.0 / 3.0) });
    auto *dots = new desktop::ChartSeries(QStringLiteral("seriesB"), view);
    // The second series has a single point and no name set.
    dots->append(QPointF(5, 50));
    resize(500, 400);
}
