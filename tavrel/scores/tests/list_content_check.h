#pragma once

#include "scores/score_table.h"

#include <QTest>

// Checks the list in the current data row's "list" column against the row's "items"
// (joined by "|", in order) and "startingText".
template <class Key> void checkListOfCurrentRow(const QList<ListContent<Key>> &lists)
{
    QFETCH(Key, list);
    QFETCH(QString, items);
    QFETCH(QString, startingText);

    const ListContent<Key> *content = rowWith(lists, &ListContent<Key>::list, list);
    QVERIFY(content);
    QCOMPARE(content->items.join(u'|'), items);
    QCOMPARE(content->startingText, startingText);
}
