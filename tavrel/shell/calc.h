#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <stdexcept>

// A computation that meets a value it cannot show (a zero divisor, a result that is not
// a finite number, a typed number beyond double range, a value beyond single range where
// it is held in single, a rounding beyond 32 bits) stops: the outputs it writes are
// emptied, nothing else is written, and the box "Ошибка вычисления" is shown.
//
// Computations use Calc for every reading, storing, dividing and showing; Calc throws
// CalcFault at the first such value, and `guarded` (shell/outcome.h) turns that into the box.

struct CalcFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Calc
{
public:
    explicit Calc(const QLocale &locale)
        : m_locale(locale)
    {
    }

    const QLocale &locale() const { return m_locale; }

    double number(const QString &text) const; // NumberFromText
    float single(double value) const; // ToSingle
    double finite(double value) const; // a double step that must stay finite
    double quotient(double dividend, double divisor) const;
    std::int32_t roundToLong(double value) const; // RoundToLong

    QString singleText(double value) const; // SingleText
    QString doubleText(double value) const; // DoubleText

private:
    QLocale m_locale;
};
