#include "workspace/shell/DataObject.h"

#include "platform/ByteNameCodec.h"

#include <QMimeData>

QMimeData* createDataObject(const QStringList& files, ClipboardOperation operation) {
    const bool cut = operation == ClipboardOperation::Cut;
    // The URLs are made of the paths' bytes, so that a name that is no UTF-8 reaches its file.
    QByteArray uriList;
    QByteArray copiedFiles = cut ? QByteArrayLiteral("cut") : QByteArrayLiteral("copy");
    for (const QString& file : files) {
        const QByteArray url = platform::ByteNameCodec::fileUrl(file);
        uriList += url + "\r\n";
        copiedFiles += '\n' + url;
    }
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(ClipboardFormats::uriList), uriList);
    data->setData(QString::fromLatin1(ClipboardFormats::gnomeCopiedFiles), copiedFiles);
    if (cut)
        data->setData(QString::fromLatin1(ClipboardFormats::kdeCutSelection), QByteArrayLiteral("1"));
    data->setText(namesText(files));
    return data;
}
