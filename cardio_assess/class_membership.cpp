/*
 * Maps an adaptation index to degrees of membership in four classes through a constant table of
 * three transitions, one between each neighbouring pair. The tooltip text reads the same table, so
 * a change to it reaches both.
 */
#include "class_membership.h"

#include "number_rules.h"

#include <QStringList>

#include <cstddef>

namespace
{

// Where class k gives way to class k + 1: full membership up to `start`, one half at
// `middle`, none from `end` on; two parabolic arcs meet at the middle.
struct Transition {
    double start;
    double middle;
    double end;
};

constexpr std::array<Transition, 3> transitions { {
    { 2.48, 2.52, 2.56 },
    { 3.05, 3.09, 3.13 },
    { 3.45, 3.49, 3.53 },
} };

// At 0.04 from a bound, half a transition's width, this gives 2 × 0.0016 / 0.0064 = 0.5, so the
// two arcs meet at the middle.
double arc(double index, double bound)
{
    const double distance = index - bound;
    return 2 * distance * distance / 0.0064;
}

double fallingMembership(double index, const Transition &transition)
{
    if (index < transition.middle)
        return 1 - arc(index, transition.start);
    if (index < transition.end)
        return arc(index, transition.end);
    return 0;
}

} // namespace

// At index 3.1 class 1 is already 0, class 2 falls to arc(3.1, 3.13) = 0.28, class 3 takes the
// remaining 0.72 and class 4 stays 0.
Memberships classMembership(double adaptationIndex)
{
    Memberships memberships {};
    for (std::size_t k = 0; k < memberships.size(); ++k) {
        const bool leaving = k < transitions.size() && adaptationIndex >= transitions[k].start;
        if (leaving)
            memberships[k] = fallingMembership(adaptationIndex, transitions[k]);
        else if (k == 0)
            memberships[k] = 1;
        else if (adaptationIndex >= transitions[k - 1].start)
            memberships[k] = 1 - memberships[k - 1]; // taking over from the class below
        else
            memberships[k] = 0;
    }
    return memberships;
}

QString classTransitionsTooltip(const QLocale &locale)
{
    QStringList words;
    for (std::size_t k = 0; k < transitions.size(); ++k) {
        const Transition &transition = transitions[k];
        words << QStringLiteral("%1→%2 у %3 (от %4 до %5)")
                     .arg(QString::number(k + 1), QString::number(k + 2), constantText(transition.middle, locale),
                         constantText(transition.start, locale), constantText(transition.end, locale));
    }
    return words.join(QStringLiteral(", "));
}
