#include "accessible_names.h"

namespace kestrano {

QString spokenFieldName(QString caption, int station, const QString& unit)
{
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    QStringList parts { caption };
    if (station != 0)
        parts << QStringLiteral("anténa %1").arg(station);
    if (!unit.isEmpty())
        parts << unit;
    return parts.join(QStringLiteral(", "));
}

QString spokenResultChange(const QString& name, const QString& value)
{
    return name + QStringLiteral(", ") + value;
}

QString spokenErrorContext(const QString& fieldName)
{
    const QString consequence = QStringLiteral("výsledky za místem chyby zůstaly beze změny");
    if (fieldName.isEmpty())
        return consequence;
    return QStringLiteral("Při úpravě pole %1; %2").arg(fieldName, consequence);
}

QString spokenGridDescription()
{
    return QStringLiteral("Poloměr Fresnelových zón 1 až 4 u překážky, m");
}

} // namespace kestrano
