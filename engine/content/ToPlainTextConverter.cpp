#include "engine/content/ToPlainTextConverter.h"

#include "engine/common/FileUtils.h"

ToPlainTextConverter::~ToPlainTextConverter() = default;

QString ToPlainTextConverter::extensionKey(const QString& fileName) {
    return FileUtils::fileExtension(fileName).toLower();
}
