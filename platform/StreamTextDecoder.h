#pragma once

#include "platform/LegacyTextDecoder.h"

#include <QString>
#include <memory>

class QTextCodec;
class QTextDecoder;

// Decodes a text read in pieces: with the codec named at construction; else with the Unicode
// codec that a byte-order mark at the start of the text names (the mark itself is not text);
// else with the legacy decoding of text whose encoding nothing names (LegacyTextDecoder), which
// does not depend on the locale. The choice is made on the first piece. A piece may end inside a
// character; `finish` gives what the last piece left. One decoder per text and thread.
namespace platform {

class StreamTextDecoder {
public:
    // `encoding` names a codec (Qt's names, compared by letters and digits only); empty or a name
    // no codec has: none named.
    explicit StreamTextDecoder(const QString& encoding = QString());
    ~StreamTextDecoder();
    StreamTextDecoder(const StreamTextDecoder&) = delete;
    StreamTextDecoder& operator=(const StreamTextDecoder&) = delete;

    // Appends the characters of `size` bytes at `bytes` to `target`.
    void decode(const char* bytes, int size, QString* target);
    // Appends what the text ended inside, if anything.
    void finish(QString* target);

private:
    QTextCodec* m_codec = nullptr; // null: a byte-order mark's codec or the legacy decoding
    std::unique_ptr<QTextDecoder> m_decoder;
    LegacyTextDecoder m_legacy;
    QString m_decoded;      // a codec's output before it is appended
    bool m_started = false; // the decoding has been chosen
    bool m_appends = false; // the codec's decoder appends to its target
};

} // namespace platform
