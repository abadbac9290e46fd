#include "engine/content/IFilter64Converter.h"

#include "engine/common/Logger.h"
#include "engine/content/Helper64.h"

bool IFilter64Converter::convert(const QString& fileName, QIODevice*, QString* textFile, QIODevice*,
                                 const QString&, const std::atomic<bool>* canceled) {
    // The helper's request cannot be stopped once sent (it is bounded by the helper's own time
    // limit), so a cancelled search sends none.
    if (!helper || (canceled && canceled->load(std::memory_order_relaxed)))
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
