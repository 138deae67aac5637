#include "scores/apach.h"

#include "scores/apache_ii.h"
#include "scores/gsc.h"
#include "shell/messages.h"
#include "shell/single_window.h"

#include <QApplication>
#include <QLocale>

namespace
{

bool isWithin(const QWidget *widget, const QWidget *control)
{
    return widget && (widget == control || control->isAncestorOf(widget));
}

} // namespace

Apach::Apach(QWidget *parent)
    : ScoreWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command6);
    fillLists(ApacheII::lists());

    connect(ui.Command1, &QPushButton::clicked, this, &Apach::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Apach::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Apach::Command3Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Apach::Command4Click);
    connect(ui.Command5, &QPushButton::clicked, this, &Apach::Command5Click);
    connect(ui.Command6, &QPushButton::clicked, this, &QWidget::close);
    // The FiO2 list loses its focus only to another control of this window: going over to
    // another window, or into the list's own drop-down, leaves it where it was.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now && now->window() == this && isWithin(old, ui.fiif) && !isWithin(now, ui.fiif))
            fiifLostFocus();
    });
}

Apach::~Apach()
{
    // The controls go before the QObject part that would end the connection.
    disconnect(m_focusWatch);
}

void Apach::Command1Click()
{
    askMeanArterialPressure(ui.sad, ui.srad);
}

void Apach::Command2Click()
{
    const QString fio2
        = AskText(this, QStringLiteral("Введите FiO2 в единицах(ex.-0.21)"), QStringLiteral("Нужна информация"));
    const QString pao2
        = AskText(this, QStringLiteral("Введите PaO2 (mm.Hg)"), QStringLiteral("По-прежнему нужна информация"));
    const QString paco2
        = AskText(this, QStringLiteral("Введите PaCO2 (mm.Hg)"), QStringLiteral("Все еще нужна информация"));
    showFilledIn(ApacheII::alveolarArterialDifference(fio2, pao2, paco2, QLocale()), ui.Label8, ui.aao2);
}

void Apach::Command3Click()
{
    GlasgowWindow *glasgow = openSingleWindow<GscAp>();
    connect(glasgow, &GlasgowWindow::closedWithScore, this, &Apach::takeComaScore, Qt::UniqueConnection);
}

void Apach::Command4Click()
{
    apply(ApacheII::compute(texts(ApacheII::inputFields()), QLocale()));
}

void Apach::Command5Click()
{
    apply(ApacheII::reset());
    showOxygenationRows(true, true);
    ui.temp->setFocus(Qt::OtherFocusReason);
}

void Apach::fiifLostFocus()
{
    // Only what is shown follows the list; the computation reads the list's text itself.
    const bool pao2 = ApacheII::scoresPaO2(ui.fiif->currentText());
    showOxygenationRows(pao2, !pao2);
}

void Apach::takeComaScore(const QString &score)
{
    // A window already closed, waiting to be deleted, takes nothing.
    if (!isVisible())
        return;
    focusOn(ui.gsc);
    ui.gsc->setEditText(score);
}

void Apach::showOxygenationRows(bool pao2, bool alveolarArterial)
{
    for (QWidget *control : QList<QWidget *> { ui.po, ui.Label6 })
        control->setVisible(pao2);
    for (QWidget *control : QList<QWidget *> { ui.aao2, ui.Label7, ui.Label8, ui.Command2 })
        control->setVisible(alveolarArterial);
}
