#include "fluids/hypovolemia.h"

#include "fluids/abouthypovol.h"
#include "fluids/dilution_calculators.h"
#include "fluids/message_box.h"
#include "fluids/number_key_filter.h"
#include "fluids/patient_setup.h"
#include "fluids/sector_distribution.h"
#include "fluids/shock_index_pick.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QStyle>

namespace
{

void setForeground(QWidget *widget, const Rgb &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
    widget->setPalette(palette);
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

// The frame's buttons are given with the window, not set after the form is built: changing
// them later makes the window anew and polishes every control of the form once more.
TfrmHypovolemia::TfrmHypovolemia(QWidget *parent)
    : QMainWindow(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ui.sbYes->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    const QIcon calculate = style()->standardIcon(QStyle::SP_ArrowRight);
    for (QToolButton *button : { ui.sbCalculate, ui.sbGG1, ui.sbGG2, ui.sbGG3, ui.sbGG4 })
        button->setIcon(calculate);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    connect(ui.sbYes, &QToolButton::clicked, this, &TfrmHypovolemia::sbYesClick);
    connect(ui.sbSex1, &QToolButton::toggled, this, &TfrmHypovolemia::sbSex1Click);
    connect(ui.sbSex2, &QToolButton::toggled, this, &TfrmHypovolemia::sbSex2Click);
    connect(ui.N3, &QAction::triggered, this, &TfrmHypovolemia::N3Click);
    connect(ui.Chart2, &ShockIndexChart::pointerMoved, this, &TfrmHypovolemia::Chart2MouseMove);
    connect(ui.Chart2, &ShockIndexChart::pointerPressed, this, &TfrmHypovolemia::Chart2MouseDown);
    connect(ui.sbCalculate, &QToolButton::clicked, this, &TfrmHypovolemia::sbCalculateClick);
    for (QToolButton *button : { ui.sbGG1, ui.sbGG2, ui.sbGG3, ui.sbGG4 })
        connect(button, &QToolButton::clicked, this, &TfrmHypovolemia::sbGG1Click);

    adjustSize();
    centreOnScreen(this);
    about = new TAboutHypoVol(this);
}

bool TfrmHypovolemia::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // FormKeyPress: Enter goes no further and moves the focus on, wrapping after the last control.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    // txtHbstartKeyPress, shared by every numeric box.
    if (auto *box = qobject_cast<QLineEdit *>(watched))
        return FilterTypedNumberKey(box, key);
    return false;
}

void TfrmHypovolemia::closeEvent(QCloseEvent *event)
{
    about->close();
    event->accept();
}

void TfrmHypovolemia::apply(const FormUpdate &update)
{
    for (const auto &[name, text] : update.texts) {
        if (auto *label = findChild<QLabel *>(name))
            label->setText(text);
        else if (auto *box = findChild<QLineEdit *>(name))
            box->setText(text);
    }
    if (update.message)
        ShowMessage(this, *update.message);
}

void TfrmHypovolemia::sbYesClick()
{
    const PatientEntry entry { ui.txtkg->text(), ui.txtcm->text(), ui.sbSex1->isChecked(), ui.sbSex2->isChecked() };
    const PatientSetup setup = SetUpPatient(model, entry, QLocale());
    if (setup.done)
        patientReady = true;
    apply(setup.update);
}

// The two sex buttons form a group that may be all up: pressing one releases the other.
void TfrmHypovolemia::sbSex1Click(bool down)
{
    if (down)
        ui.sbSex2->setChecked(false);
}

void TfrmHypovolemia::sbSex2Click(bool down)
{
    if (down)
        ui.sbSex1->setChecked(false);
}

void TfrmHypovolemia::N3Click()
{
    about->show();
    about->raise();
    about->activateWindow();
}

void TfrmHypovolemia::Chart2MouseMove(const QPointF &position)
{
    std::optional<GuideLines> lines;
    if (patientReady && ui.Chart2->isInsidePlot(position)) {
        const QPointF values = ui.Chart2->axisValuesAt(position);
        lines = FollowPointer(ReadingAt(values.x(), values.y()), QLocale());
    }
    if (!lines) {
        ui.Chart2->clearGuideLines();
        return;
    }
    ui.Chart2->setGuideLines(lines->vertical, lines->horizontal);
    apply(lines->readouts);
}

void TfrmHypovolemia::Chart2MouseDown(const QPointF &position)
{
    ui.Chart2->viewport()->update();
    if (!patientReady || !ui.Chart2->isInsidePlot(position))
        return;
    const QPointF values = ui.Chart2->axisValuesAt(position);
    const ReplacementEntry replacement { ui.txtHbstart->text(), ui.txtHtstart->text() };
    const std::optional<ShockIndexPick> pick
        = PickShockIndex(model, ReadingAt(values.x(), values.y()), replacement, QLocale());
    if (!pick)
        return;
    if (pick->classColour)
        setForeground(ui.lblBL7, *pick->classColour);
    if (pick->point)
        ui.Chart2->setPickedPoint(*pick->point);
    apply(pick->update);
}

void TfrmHypovolemia::sbCalculateClick()
{
    apply(DistributeOverSectors(model, ui.txtSolVolum->text(), QLocale()));
}

void TfrmHypovolemia::sbGG1Click()
{
    const auto *button = qobject_cast<const QToolButton *>(sender());
    if (!button)
        return;
    const DilutionCalculator *calculator = DilutionCalculatorForTag(button->property("Tag").toInt());
    if (!calculator)
        return;
    const auto *first = findChild<QLineEdit *>(QLatin1String(calculator->firstField));
    const auto *second = findChild<QLineEdit *>(QLatin1String(calculator->secondField));
    apply(RunDilutionCalculator(model, *calculator, first->text(), second->text(), QLocale()));
}
