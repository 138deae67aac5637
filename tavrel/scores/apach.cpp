#include "scores/apach.h"

#include "scores/apache_ii.h"
#include "scores/gsc.h"
#include "scores/mean_arterial_pressure.h"
#include "shell/ask_text.h"
#include "shell/numeric_rules.h"
#include "shell/single_window.h"
#include "shell/steady_layout.h"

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

    const apache_ii::Tooltips tips = apache_ii::tooltips(QLocale());
    ui.sad->setToolTip(meanArterialPressureTooltip());
    ui.Label8->setToolTip(tips.alveolarArterial);
    fillLists(apache_ii::lists(), [this](apache_ii::List list) { return listOf(list); });
    // The helpers' values stand between these lists and their captions.
    ui.Label2->setBuddy(ui.srad);
    ui.Label7->setBuddy(ui.aao2);

    connect(ui.Command1, &QPushButton::clicked, this, &Apach::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Apach::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Apach::Command3Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Apach::Command4Click);
    setComputeButton(ui.Command4);
    connect(ui.Command5, &QPushButton::clicked, this, &Apach::Command5Click);
    connect(ui.Command6, &QPushButton::clicked, this, &QWidget::close);
    bindResults();
    sizeFromLayout(this);
    // The FiO2 list loses its focus only to another control of this window: going over to
    // another window, or into the list's own drop-down, leaves it where it was.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now && now->window() == this && isWithin(old, ui.fiif) && !isWithin(now, ui.fiif))
            fiifLostFocus();
    });
}

void Apach::bindResults()
{
    // The oxygenation rows keep their places while the FiO2 list shows one and hides the other.
    for (QWidget *control : QList<QWidget *> { ui.po, ui.Label6, ui.aao2, ui.Label7, ui.Label8, ui.Command2 }) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }
    const QStringList numbers = widestSingleTexts(QLocale());
    desktop::holdSizeFor(ui.sad, numbers);
    desktop::holdSizeFor(ui.Label8, numbers);
    // Before the first computation the result lines hold words; after it, the score.
    apache_ii::Inputs opening;
    for (const auto &content : apache_ii::lists())
        opening[content.list] = content.startingText;
    const auto computed = apache_ii::compute(opening, QLocale()).outputs;
    const apache_ii::Tooltips tips = apache_ii::tooltips(QLocale());
    using apache_ii::Outputs;
    m_outputs = {
        { ui.Label19, &Outputs::scoreCaption, {}, { computed.scoreCaption.value_or(QString()) } },
        { ui.Label20, &Outputs::score, tips.score, numbers },
        { ui.Label21, &Outputs::probabilityCaption, {}, { computed.probabilityCaption.value_or(QString()) } },
        { ui.Label22, &Outputs::probability, tips.probability, numbers },
        { ui.Label23, &Outputs::percent, {}, { computed.percent.value_or(QString()) } },
    };
    bindOutputs(m_outputs, { &Outputs::score, &Outputs::probability });
}

Apach::~Apach()
{
    // The controls go before the QObject part that would end the connection.
    disconnect(m_focusWatch);
}

void Apach::Command1Click()
{
    askMeanArterialPressure(ui.sad, ui.srad, HelperFill::PicksItem);
}

void Apach::Command2Click()
{
    const QString fio2
        = AskText(this, QStringLiteral("Введите FiO2 в единицах(ex.-0.21)"), QStringLiteral("Нужна информация"));
    const QString pao2
        = AskText(this, QStringLiteral("Введите PaO2 (mm.Hg)"), QStringLiteral("По-прежнему нужна информация"));
    const QString paco2
        = AskText(this, QStringLiteral("Введите PaCO2 (mm.Hg)"), QStringLiteral("Все еще нужна информация"));
    const auto outcome = apache_ii::alveolarArterialDifference(fio2, pao2, paco2, QLocale());
    showFilledIn(ui.Label8, outcome.outputs.difference, outcome.message, ui.aao2);
    checkIntervalAgainst(ui.aao2, ui.Label8, outcome.message ? HelperFill::SignOnly : HelperFill::PicksItem);
}

void Apach::Command3Click()
{
    GlasgowWindow *glasgow = openSingleWindow<GscAp>();
    connect(glasgow, &GlasgowWindow::closedWithScore, this, &Apach::takeComaScore, Qt::UniqueConnection);
}

void Apach::Command4Click()
{
    apache_ii::Inputs in;
    for (const auto &content : apache_ii::lists())
        in[content.list] = listOf(content.list)->currentText();
    const auto outcome = apache_ii::compute(in, QLocale());
    write(m_outputs, outcome.outputs);
    showMessage(outcome,
        { { apache_ii::List::ComaScale, listOf(apache_ii::List::ComaScale) },
            { apache_ii::List::Age, listOf(apache_ii::List::Age) } });
}

void Apach::Command5Click()
{
    showStartingTexts(apache_ii::lists(), [this](apache_ii::List list) { return listOf(list); });
    // No probability may stay on screen under emptied headings.
    emptyOutputs(m_outputs);
    showOxygenationRows(true, true);
    ui.temp->setFocus(Qt::OtherFocusReason);
}

void Apach::fiifLostFocus()
{
    // Only what is shown follows the list; the computation reads the list's text itself.
    const bool pao2 = apache_ii::scoresPaO2(ui.fiif->currentText());
    showOxygenationRows(pao2, !pao2);
}

void Apach::takeComaScore(const QString &score)
{
    // A window already closed, waiting to be deleted, takes nothing.
    if (!isVisible())
        return;
    focusOn(ui.gsc);
    showPicked(ui.gsc, score);
}

QComboBox *Apach::listOf(apache_ii::List list) const
{
    // In the order of apache_ii::List.
    const std::array<QComboBox *, apache_ii::listCount> lists { ui.temp, ui.srad, ui.ps, ui.br, ui.fiif, ui.po, ui.aao2,
        ui.ph, ui.na, ui.kal, ui.anur, ui.creat, ui.ht, ui.wbc, ui.gsc, ui.age, ui.dis };
    return lists[std::size_t(list)];
}

void Apach::showOxygenationRows(bool pao2, bool alveolarArterial)
{
    for (QWidget *control : QList<QWidget *> { ui.po, ui.Label6 })
        control->setVisible(pao2);
    for (QWidget *control : QList<QWidget *> { ui.aao2, ui.Label7, ui.Label8, ui.Command2 })
        control->setVisible(alveolarArterial);
}

// The score goes stale when a helper's value beside a list changes, whether or not its list
// follows.
QList<QWidget *> Apach::inputsOf(const QList<QWidget *> &outputs) const
{
    QList<QWidget *> inputs = ScoreWindow::inputsOf(outputs);
    if (outputs.contains(ui.Label20))
        inputs << ui.sad << ui.Label8;
    return inputs;
}

// The score's figures are plain labels beside their captions.
QList<QWidget *> Apach::outputFields() const
{
    return QList<QWidget *> { ui.Label20, ui.Label22 } + ScoreWindow::outputFields();
}
