#include "patients/file_names.h"

namespace patients
{

namespace
{

// Refused by one file system or another a file may be copied to (a USB stick, a shared folder).
bool refused(QChar c)
{
    return c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
}

} // namespace

QString patientFileName(const QString &caseNumber, const QString &what, const QDate &day, const QString &suffix)
{
    QString number = caseNumber.simplified();
    for (QChar &c : number) {
        if (refused(c))
            c = u'_';
    }
    QStringList parts;
    if (!number.isEmpty())
        parts << number;
    parts << what << day.toString(Qt::ISODate);
    const QString name = parts.join(u' ');
    return suffix.isEmpty() ? name : name + u'.' + suffix;
}

} // namespace patients
