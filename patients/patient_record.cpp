/*
 * Reads and shows the fields of a patient's record. readPatientEntry turns the typed texts of a
 * PatientEntry into PatientData field by field, through readField and readPatientNumber, and stops
 * at the first fault with its message. entryOf goes the other way, writing a Patient's values as
 * text for a locale. typedOverCurrent lays the user's edits over values that changed in the
 * meantime. quantityInfo gives each Quantity its key and caption by index, so its order has to
 * follow the enum.
 */
#include "patients/patient_record.h"

#include <cmath>

namespace patients
{

namespace
{

struct QuantityInfo {
    const char *key;
    const char *caption;
};

// Indexed by Quantity.
constexpr QuantityInfo quantityInfo[quantityCount] = {
    { "mass_kg", "масса тела, кг" },
    { "temperature_c", "температура тела, °C" },
    { "haemoglobin_g_l", "гемоглобин, г/л" },
    { "haematocrit_percent", "гематокрит, %" },
    { "sodium_mmol_l", "натрий плазмы, ммоль/л" },
    { "heart_rate_per_min", "ЧСС, в минуту" },
    { "systolic_mm_hg", "систолическое давление, мм рт. ст." },
    { "diastolic_mm_hg", "диастолическое давление, мм рт. ст." },
};

QString caption(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Reads one optional number field; on a fault sets the message naming the field.
bool readField(const QString &text, const QString &fieldCaption, bool zeroAllowed, const QLocale &locale,
    std::optional<double> &value, QString &message)
{
    // A blank field is no fault: it clears the value and reads as "not given".
    if (text.trimmed().isEmpty()) {
        value.reset();
        return true;
    }
    const std::optional<double> number = readPatientNumber(text, locale);
    if (!number)
        message = QStringLiteral("Поле «%1»: «%2» — не число.").arg(fieldCaption, text.trimmed());
    else if (*number < 0)
        message = QStringLiteral("Поле «%1»: значение не может быть отрицательным.").arg(fieldCaption);
    else if (*number == 0 && !zeroAllowed)
        message = QStringLiteral("Поле «%1»: значение не может быть нулевым.").arg(fieldCaption);
    else {
        // Negative zero compares equal to 0 and passes both checks, so it is stored as 0.0 and
        // never later shows as "-0".
        value = *number == 0 ? 0.0 : *number; // no negative zero
        return true;
    }
    return false;
}

} // namespace

QString caseNumberAsRead(const QString &number)
{
    // Format and control code points (zero-width spaces, direction marks) are removed as whole
    // code points. A number pasted with invisible marks then matches one typed plainly, and NFC
    // makes composed and decomposed letters equal.
    QList<uint> visible = number.toUcs4();
    visible.removeIf([](uint c) {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Other_Format || category == QChar::Other_Control;
    });
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(visible.constData()), visible.size())
        .trimmed()
        .normalized(QString::NormalizationForm_C);
}

std::optional<double> readPatientNumber(const QString &text, QLocale locale)
{
    // Group separators are refused. Under a locale with a comma separator, "1,234" fails here
    // instead of reading as 1234, and the fallback then reads it as 1.234.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    // A comma or a full stop is the decimal point whatever the regional settings, as in every
    // calculator: "38,4" typed under settings with a full stop is 38.4, never 384.
    if (!ok) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        value = c.toDouble(QString(trimmed).replace(u',', u'.'), &ok);
    }
    // A non-finite result is refused, so no field carries infinity or NaN.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString quantityKey(Quantity quantity)
{
    // The table has one row per Quantity, so quantity must be below quantityCount.
    return QString::fromLatin1(quantityInfo[std::size_t(quantity)].key);
}

QString quantityCaption(Quantity quantity)
{
    return QString::fromUtf8(quantityInfo[std::size_t(quantity)].caption);
}

PatientData Patient::data() const
{
    PatientData data;
    data.caseNumber = caseNumber;
    data.name = name;
    data.sex = sex;
    data.age = age;
    data.height = height;
    for (std::size_t i = 0; i < quantityCount; ++i) {
        if (latest[i])
            data.values[i] = latest[i]->value;
    }
    return data;
}

PatientEntry entryOf(const Patient &patient, const QLocale &locale)
{
    QLocale shown = locale;
    // No group separator is written, so a shown value reads back through readPatientNumber, which
    // refuses separators. FloatingPointShortest writes 70.5 as "70,5" under a Russian locale, not
    // "70,500000".
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto text = [&shown](double value) { return shown.toString(value, 'f', QLocale::FloatingPointShortest); };
    PatientEntry entry;
    entry.caseNumber = patient.caseNumber;
    entry.name = patient.name;
    entry.sex = patient.sex;
    if (patient.age)
        entry.age = shown.toString(*patient.age);
    if (patient.height)
        entry.height = text(*patient.height);
    for (std::size_t i = 0; i < quantityCount; ++i) {
        if (patient.latest[i])
            entry.values[i] = text(patient.latest[i]->value);
    }
    return entry;
}

PatientEntry typedOverCurrent(const PatientEntry &typed, const PatientEntry &shown, const PatientEntry &now)
{
    // A field the user left as it was shown takes its current value, and a field they changed
    // keeps their text. For example, with shown mass "70" and current "72", typed "70" saves "72"
    // and typed "75" saves "75".
    PatientEntry saved = typed;
    const auto keep = [](auto &field, const auto &typedField, const auto &shownField, const auto &nowField) {
        if (typedField == shownField)
            field = nowField;
    };
    keep(saved.caseNumber, typed.caseNumber, shown.caseNumber, now.caseNumber);
    keep(saved.name, typed.name, shown.name, now.name);
    keep(saved.sex, typed.sex, shown.sex, now.sex);
    keep(saved.age, typed.age, shown.age, now.age);
    keep(saved.height, typed.height, shown.height, now.height);
    for (std::size_t i = 0; i < quantityCount; ++i)
        keep(saved.values[i], typed.values[i], shown.values[i], now.values[i]);
    return saved;
}

EntryReading readPatientEntry(const PatientEntry &entry, const QLocale &locale)
{
    EntryReading reading;
    PatientData data;
    data.caseNumber = caseNumberAsRead(entry.caseNumber);
    if (data.caseNumber.isEmpty()) {
        reading.message = QStringLiteral("Введите номер истории болезни.");
        return reading;
    }
    data.name = entry.name.trimmed();
    data.sex = entry.sex;

    std::optional<double> age;
    if (!readField(entry.age, caption("возраст, лет"), true, locale, age, reading.message))
        return reading;
    if (age) {
        // Age may be zero but must be a whole number no greater than 200, so "3,5" fails here.
        if (*age != std::floor(*age) || *age > 200) {
            reading.message = QStringLiteral("Поле «возраст, лет»: введите число полных лет.");
            return reading;
        }
        data.age = int(*age);
    }
    if (!readField(entry.height, caption("рост, см"), false, locale, data.height, reading.message))
        return reading;
    for (std::size_t i = 0; i < quantityCount; ++i) {
        const auto quantity = Quantity(i);
        // Mass, like height, refuses zero; every other quantity accepts it.
        if (!readField(entry.values[i], quantityCaption(quantity), quantity != Quantity::Mass, locale, data.values[i],
                reading.message))
            return reading;
    }
    reading.data = std::move(data);
    return reading;
}

} // namespace patients
