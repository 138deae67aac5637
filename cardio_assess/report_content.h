#pragma once

#include "class_membership.h"

#include <QDate>
#include <QString>

// Everything the one-page report prints, each text as the main window shows it.
struct ReportContent {
    QString name; // QRLabel4
    QString age; // QRLabel5
    QString systolic; // QRLabel13
    QString diastolic; // QRLabel14
    QString expectedSystolic; // QRLabel15
    QString expectedDiastolic; // QRLabel16
    QString mass; // QRLabel20
    QString optimalMass; // QRLabel21
    QString kerdoRating; // QRLabel23
    QString pulse; // QRLabel26
    QString height; // QRLabel27
    QString comments; // QRMemo3: the lines of the comments box, joined by line feeds
    Memberships memberships {};
    QString date; // the day the report is made, in the short format of the regional settings
    // Empty while the results match the inputs they were computed from; else the warning that
    // ends the header's date line.
    QString staleNote;
};
