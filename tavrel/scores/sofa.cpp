/*
 * Builds the SOFA window around six organ lists, each scored through sofa_score::pick as soon as
 * one of its items is chosen. The constructor fills the lists, connects their activated signals to
 * ComboClick, binds each row's points label together with the shared sum label, and holds sizes.
 * One button computes the mean arterial pressure for the circulation list (Combo4). Another opens
 * a Glasgow window, whose returned score goes to the nervous system list (Combo5). ComboClick
 * passes every row's shown points so that pick can rewrite the sum, and helperPicked sends a
 * helper's pick down the same path.
 */
#include "scores/sofa.h"

#include "scores/glasgow_scale.h"
#include "scores/gsc.h"
#include "scores/mean_arterial_pressure.h"
#include "shell/numeric_rules.h"
#include "shell/single_window.h"
#include "shell/steady_layout.h"

#include <QLayout>
#include <QLocale>

Sofa::Sofa(QWidget *parent)
    : ScoreWindow(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCancelButton(ui.Command3);
    // The member listOf is wrapped in a callable, because fillLists and the loop below take one.
    const auto listOf = [this](sofa_score::Organ organ) { return this->listOf(organ); };
    // Runs before the connections below, and showing a starting text is no pick, so nothing is
    // scored on opening.
    fillLists(sofa_score::lists(), listOf);

    // Only a pick raises the list's event; typing into its field scores nothing.
    for (const auto &content : sofa_score::lists()) {
        // The organ is captured by value, so each connection scores its own row.
        connect(listOf(content.list), &QComboBox::activated, this, [this, organ = content.list] { ComboClick(organ); });
        // After a typed text that is no item, leaving the list shows the last pick again, which
        // matches the points that pick left.
        showLastPickOnLeaving(listOf(content.list));
    }

    ui.Label7->setToolTip(meanArterialPressureTooltip());
    ui.Label8->setToolTip(glasgow_scale::handedBackTooltip());

    connect(ui.Command1, &QPushButton::clicked, this, &Sofa::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Sofa::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);

    const QStringList numbers = widestSingleTexts(QLocale());
    // Label7 keeps room for the widest texts that a single figure in this locale can have.
    desktop::holdSizeFor(ui.Label7, numbers);
    // The coma score handed back.
    desktop::holdSizeFor(ui.Label8, { QStringLiteral("15") });
    // A pick writes its own row's points and the sum.
    for (std::size_t row = 0; row < sofa_score::organCount; ++row) {
        const auto organ = sofa_score::Organ(row);
        // Each row binds its own points label, which is at most "4", and the shared sum Label16,
        // which is at most "24" because six rows score up to 4 each.
        m_rowOutputs[row] = {
            { pointsOf(organ), &sofa_score::Outputs::points, sofa_score::pointsTooltip(organ),
                { QStringLiteral("4") } },
            { ui.Label16, &sofa_score::Outputs::sum, sofa_score::sumTooltip(), { QStringLiteral("24") } },
        };
        bindOutputs(m_rowOutputs[row], { &sofa_score::Outputs::sum });
    }
    // Fixed in size: the size its layout needs.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QComboBox *Sofa::listOf(sofa_score::Organ organ) const
{
    const std::array<QComboBox *, sofa_score::organCount> lists { ui.Combo1, ui.Combo2, ui.Combo3, ui.Combo4, ui.Combo5,
        ui.Combo6 };
    // Indexed by the enum's value, so the array order must follow Organ: Combo1 is Respiration and
    // Combo6 is Kidneys.
    return lists[std::size_t(organ)];
}

QLabel *Sofa::pointsOf(sofa_score::Organ organ) const
{
    const std::array<QLabel *, sofa_score::organCount> points { ui.Label9, ui.Label10, ui.Label11, ui.Label12,
        ui.Label13, ui.Label14 };
    return points[std::size_t(organ)];
}

void Sofa::ComboClick(sofa_score::Organ organ)
{
    // The points are filled below from the labels, so pick sees every other row as shown.
    sofa_score::Inputs in { .organ = organ, .listText = listOf(organ)->currentText(), .points = {} };
    for (std::size_t row = 0; row < sofa_score::organCount; ++row)
        in.points[row] = pointsOf(sofa_score::Organ(row))->text();
    const auto outcome = sofa_score::pick(in, QLocale());
    // Only the picked row's bindings are written, so the other rows' labels keep their points.
    write(m_rowOutputs[std::size_t(organ)], outcome.outputs);
    showMessage(outcome.message);
}

void Sofa::Command1Click()
{
    // A drug given outranks the pressure in this row.
    askMeanArterialPressure(ui.Label7, ui.Combo4, HelperFill::SignOnly);
}

void Sofa::Command2Click()
{
    GlasgowWindow *glasgow = openSingleWindow<GscSofa>();
    // Qt::UniqueConnection keeps takeComaScore from being connected again to a window that was
    // already connected.
    connect(glasgow, &GlasgowWindow::closedWithScore, this, &Sofa::takeComaScore, Qt::UniqueConnection);
}

void Sofa::takeComaScore(const QString &score)
{
    // A window already closed, waiting to be deleted, takes nothing.
    if (!isVisible())
        return;
    // With no message, the label is marked and the focus moves on to Combo5.
    showFilledIn(ui.Label8, score, std::nullopt, ui.Combo5);
    // A score of 11 picks "10-12" (9.5 to 12.5) in an untouched nervous system list; "15" and
    // "13-14" do not hold it.
    checkIntervalAgainst(ui.Combo5, ui.Label8, HelperFill::PicksItem);
}

void Sofa::helperPicked(QComboBox *list)
{
    for (const auto &content : sofa_score::lists()) {
        // A list that belongs to no organ matches nothing and scores nothing.
        if (listOf(content.list) == list)
            ComboClick(content.list);
    }
}

// An organ's points come from its own list alone (the sum is written again with them).
QList<QWidget *> Sofa::inputsOf(const QList<QWidget *> &outputs) const
{
    // Each requested points label maps to its own list only; the sum label adds none.
    QList<QWidget *> lists;
    for (std::size_t row = 0; row < sofa_score::organCount; ++row) {
        if (outputs.contains(pointsOf(sofa_score::Organ(row))))
            lists << listOf(sofa_score::Organ(row));
    }
    // A request that names no points label falls back to ScoreWindow, which gives helper labels no
    // inputs.
    return lists.isEmpty() ? ScoreWindow::inputsOf(outputs) : lists;
}

// The score's figures are plain labels beside their captions.
QList<QWidget *> Sofa::outputFields() const
{
    // The base class's fields follow the six points labels and the sum label.
    return QList<QWidget *> { ui.Label9, ui.Label10, ui.Label11, ui.Label12, ui.Label13, ui.Label14, ui.Label16 }
    + ScoreWindow::outputFields();
}
