#include "engine/common/Logger.h"
#include "engine/common/WinUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char* argv[]) {
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Quillonbeck");
    QDir().mkpath(dataDir);
    const QString logPath = dataDir + QStringLiteral("/Quillonbeck.log");
    Logger* logger = Logger::instance(logPath.toStdWString());
    logger->log(LOG_INFO, "main", "Log file created.");

    QCoreApplication app(argc, argv);
    int major = 0;
    int minor = 0;
    WinUtils::osVersion(major, minor);
    logger->log(LOG_INFO, "main",
                QStringLiteral(
                    "Quillonbeck v1.41, built %1, OS %2.%3, admin process: %4, admin user: %5, arguments: %6")
                    .arg(WinUtils::buildDateTime().toString(Qt::ISODate))
                    .arg(major)
                    .arg(minor)
                    .arg(WinUtils::isProcessAdmin())
                    .arg(WinUtils::isUserAdmin())
                    .arg(QCoreApplication::arguments().join(QLatin1Char(' '))));

    QTextStream(stdout)
        << "Quillonbeck: the search window is not built yet. The engine libraries are built;\n"
           "run ./scripts/test.sh to exercise them. Log written to "
        << logPath << "\n";
    logger->log(LOG_INFO, "main", "Application closing");
    return 0;
}
