#include "workspace/shell/DataObject.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

QMimeData* createDataObject(const QStringList& files, ClipboardOperation operation) {
    const bool cut = operation == ClipboardOperation::Cut;
    QList<QUrl> urls;
    urls.reserve(files.size());
    QByteArray copiedFiles = cut ? QByteArrayLiteral("cut") : QByteArrayLiteral("copy");
    for (const QString& file : files) {
        const QUrl url = QUrl::fromLocalFile(file);
        urls << url;
        copiedFiles += '\n';
        copiedFiles += url.toEncoded();
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    data->setData(QString::fromLatin1(ClipboardFormats::gnomeCopiedFiles), copiedFiles);
    if (cut)
        data->setData(QString::fromLatin1(ClipboardFormats::kdeCutSelection), QByteArrayLiteral("1"));
    data->setText(files.join(QLatin1Char('\n')));
    return data;
}
