#pragma once

#include <QFile>
#include <QString>

// Deletes a file when it goes out of scope (converted temporary text files).
class ScopedFileRemover {
public:
    explicit ScopedFileRemover(const QString& path = QString()) : path(path) {}
    ~ScopedFileRemover() {
        if (!path.isEmpty())
            QFile::remove(path);
    }
    ScopedFileRemover(const ScopedFileRemover&) = delete;
    ScopedFileRemover& operator=(const ScopedFileRemover&) = delete;

    void setPath(const QString& newPath) { path = newPath; }

private:
    QString path;
};
