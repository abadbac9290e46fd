#pragma once

// The argument vector of a program to start with posix_spawn: the program's path and its
// arguments as NUL-terminated strings in the system's encoding, followed by a null, owned here.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

class ArgumentVector {
public:
    ArgumentVector(const QString& program, const QStringList& arguments) {
        m_storage.push_back(QFile::encodeName(program));
        for (const QString& argument : arguments)
            m_storage.push_back(argument.toLocal8Bit());
        for (QByteArray& bytes : m_storage)
            m_argv.push_back(bytes.data());
        m_argv.push_back(nullptr);
    }
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    const char* program() const { return m_argv.front(); }
    char* const* argv() const { return m_argv.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_argv;
};

} // namespace platform
