#pragma once

#include <QDate>
#include <QString>

namespace patients
{

// The name a file of the patient CASENUMBER is offered under: "ИБ-1234 журнал 2026-12-14.pdf"
// is the case number, WHAT ("журнал"), DAY in ISO form and SUFFIX ("pdf"). It says whose file
// it is by the number alone, never by the patient's name. Characters a file system refuses in
// a name ("/", "\", ":", "*", "?", quotes, "<", ">", "|", control characters) become "_". An
// empty SUFFIX gives the name without one, for a print dialog that adds its own.
QString patientFileName(const QString &caseNumber, const QString &what, const QDate &day, const QString &suffix);

} // namespace patients
