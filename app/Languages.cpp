#include "app/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace Languages {

QString install(QTranslator& appTranslator, QTranslator& qtTranslator, const QString& folder,
                const QString& code) {
    const QString qtFile = QStringLiteral("%1/qt_%2.qm").arg(folder, code);
    QString inForce = code;
    QString appFile = QStringLiteral("%1/%2.qm").arg(folder, code);
    if (code.isEmpty() || !QFileInfo(appFile).isFile()) {
        inForce = QStringLiteral("en");
        appFile = QStringLiteral("%1/%2.qm").arg(folder, inForce);
    }
    // A file that cannot be loaded leaves the translator empty: the English texts show.
    const bool loaded = appTranslator.load(QDir::toNativeSeparators(appFile));
    Q_UNUSED(loaded);
    QCoreApplication::installTranslator(&appTranslator);
    if (QFileInfo(qtFile).isFile() && qtTranslator.load(qtFile))
        QCoreApplication::installTranslator(&qtTranslator);
    else
        QCoreApplication::removeTranslator(&qtTranslator);
    return inForce;
}

} // namespace Languages
