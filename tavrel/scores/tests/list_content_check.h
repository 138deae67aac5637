#pragma once

#include "scores/score_table.h"

#include <QTest>

// Checks the list named like the current data row against the row's "items" (joined by
// "|", in order) and "startingText".
inline void checkListOfCurrentRow(const QList<ListContent> &lists)
{
    QFETCH(QString, items);
    QFETCH(QString, startingText);

    const ListContent *list = rowWith(lists, &ListContent::name, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(list);
    QCOMPARE(list->items.join(u'|'), items);
    QCOMPARE(list->startingText, startingText);
}
