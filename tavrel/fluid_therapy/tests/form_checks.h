#pragma once

#include "shell/form_update.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <utility>

// Helpers of the fluid-therapy computation tests: input texts by control name, and what
// an update writes, in order, as "Control=text" lines that QCOMPARE can show side by side.

namespace FormChecks
{

using Changes = std::initializer_list<std::pair<const char *, const char *>>;

// `base` with the given controls' texts replaced.
inline FormTexts with(FormTexts base, Changes changes)
{
    for (const auto &[control, text] : changes)
        base.insert(QString::fromUtf8(control), QString::fromUtf8(text));
    return base;
}

// Every control of `controls` empty, then the changes.
inline FormTexts emptyWith(const QStringList &controls, Changes changes)
{
    FormTexts texts;
    for (const QString &control : controls)
        texts.insert(control, QString());
    return with(texts, changes);
}

inline QStringList writes(const FormUpdate &update)
{
    QStringList lines;
    for (const auto &[control, text] : update.texts)
        lines << control + QLatin1Char('=') + text;
    return lines;
}

// "Control=text" lines, the controls paired with the texts in order.
inline QStringList lines(const QStringList &controls, std::initializer_list<const char *> texts)
{
    Q_ASSERT(controls.size() == qsizetype(texts.size()));
    QStringList result;
    auto text = texts.begin();
    for (const QString &control : controls)
        result << control + QLatin1Char('=') + QString::fromUtf8(*text++);
    return result;
}

// "title: text", or an empty text when the update shows no box.
inline QString messageOf(const FormUpdate &update)
{
    if (!update.message)
        return QString();
    return update.message->title + QStringLiteral(": ") + update.message->text;
}

inline QString missingChoice(const char *text)
{
    return QStringLiteral("Не все параметры заданы: ") + QString::fromUtf8(text);
}

inline const QString computationFault
    = QStringLiteral("Ошибка вычисления: Результат не может быть вычислен: проверьте введённые значения.");

// The columns an update is compared with: the lines it writes, in order, and its box.
inline void addUpdateColumns()
{
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");
}

inline void compareWithRow(const FormUpdate &update)
{
    QFETCH(QStringList, written);
    QFETCH(QString, message);
    QCOMPARE(writes(update), written);
    QCOMPARE(messageOf(update), message);
}

// The regional settings the programs are made for: a decimal comma.
inline QLocale russian()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

} // namespace FormChecks
