#include "engine/content/IFilter64Converter.h"

#include "engine/common/Logger.h"
#include "engine/content/Helper64.h"

bool IFilter64Converter::convert(const QString& fileName, QIODevice*, QString* textFile, QIODevice*,
                                 const QString&, const std::atomic<bool>*) {
    if (!helper)
        return false;
    const std::wstring reply = helper->convert(fileName.toStdWString());
    if (reply.empty())
        return false;
    if (reply == L"TIMEOUT") {
        Logger::instance()->log(LOG_WARNING, "IFilter64Converter",
                                QStringLiteral("convert TIMEOUT, file = %1").arg(fileName));
        return false;
    }
    *textFile = QString::fromStdWString(reply);
    return true;
}
