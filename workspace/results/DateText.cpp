/*
 * Formats valid file times in the system locale's short form, or without seconds under the C
 * locale.
 */
#include "workspace/results/DateText.h"

#include <QLocale>

namespace DateText {

QString text(const QDateTime& time) {
    if (!time.isValid())
        return QString();
    // Chosen once, on the first call.
    static const QString format = [] {
        const QLocale locale = QLocale::system();
        if (locale.language() == QLocale::C)
            return QStringLiteral("yyyy-MM-dd HH:mm");
        return locale.dateTimeFormat(QLocale::ShortFormat);
    }();
    return QLocale::system().toString(time.toLocalTime(), format);
}

} // namespace DateText
