#include "engine/content/ToPlainTextConverter.h"

#include "engine/common/FileUtils.h"

ToPlainTextConverter::~ToPlainTextConverter() = default;

QString ToPlainTextConverter::extensionKey(const QString& fileName) {
    return FileUtils::fileExtension(fileName).toLower();
}

qint64 ToPlainTextConverter::textCeiling(qint64 sourceSize) {
    constexpr qint64 kRatio = 64;
    constexpr qint64 kFloor = qint64(1) << 20;
    const qint64 source = qBound<qint64>(0, sourceSize, kMaxTextBytes / kRatio);
    return qMin(kMaxTextBytes, qMax(kFloor, source * kRatio));
}

qint64 ToPlainTextConverter::readCeiling(qint64 sourceSize) {
    return qMin(kMaxReadBytes, textCeiling(sourceSize));
}
