#include "engine/content/HtmlConverter.h"

#include "engine/common/FileSearchCancelException.h"

#include <QFile>
#include <QSet>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextStream>

namespace {

constexpr int kBlockChars = 64 * 1024;
// Pending text is written out in pieces beyond this, so a body without tags stays bounded.
constexpr int kMaxPendingChars = 64 * 1024;
// No tag name that matters is longer; a longer one is cut and can match nothing.
constexpr int kMaxTagName = 64;
// The longest entity name of HTML is 32 characters; a longer candidate is plain text.
constexpr int kMaxEntity = 34;

const QSet<QString>& breakTags() {
    static const QSet<QString> tags{QStringLiteral("br"), QStringLiteral("br/"), QStringLiteral("div"),
                                    QStringLiteral("h1"), QStringLiteral("h2"),  QStringLiteral("h3"),
                                    QStringLiteral("hr"), QStringLiteral("p"),   QStringLiteral("td"),
                                    QStringLiteral("th"), QStringLiteral("tr")};
    return tags;
}

QTextCodec* sniffCodec(QTextStream& in) {
    const QString head = in.read(200);
    for (const QChar quote : {QLatin1Char('"'), QLatin1Char('\'')}) {
        const QString marker = QStringLiteral("encoding=") + quote;
        const int at = head.indexOf(marker);
        if (at < 0)
            continue;
        const int start = at + marker.size();
        const int end = head.indexOf(quote, start);
        if (end < 0)
            continue;
        if (QTextCodec* codec = QTextCodec::codecForName(head.mid(start, end - start).toLatin1()))
            return codec;
    }
    return nullptr;
}

bool startsWithByteOrderMark(QIODevice* input) {
    const QByteArray head = input->peek(3);
    return head.startsWith("\xEF\xBB\xBF") || head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF");
}

// One conversion's scan state.
class Scanner {
public:
    explicit Scanner(QTextStream& out) : out(out) {}

    // Returns false once "</body>" was seen: nothing after it is read.
    bool feed(QChar c) {
        if (inEntity)
            return feedEntity(c);
        if (c == QLatin1Char('<')) {
            closeText(true);
            inTag = true;
            nameEnded = false;
            return true;
        }
        if (c == QLatin1Char('>'))
            return endTag();
        if (inTag) {
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
                c == QLatin1Char('\n'))
                nameEnded = true;
            else if (!nameEnded) {
                tagName.append(c.toLower());
                if (tagName.size() >= kMaxTagName)
                    nameEnded = true;
            }
            return true;
        }
        if (c == QLatin1Char('&')) {
            inEntity = true;
            entity = QStringLiteral("&");
            return true;
        }
        // A line end separates words like any other white space; CR LF counts once.
        if (c == QLatin1Char('\n') && previous == QLatin1Char('\r')) {
            previous = c;
            return true;
        }
        previous = c;
        appendText(c == QLatin1Char('\r') || c == QLatin1Char('\n') ? QChar(QLatin1Char(' ')) : c);
        return true;
    }

private:
    bool feedEntity(QChar c) {
        if (c == QLatin1Char(';')) {
            inEntity = false;
            entity.append(c);
            const QString decoded = HtmlConverter::decodeEntity(entity);
            if (!decoded.isEmpty() && decoded.size() != entity.size()) {
                // A character beyond U+FFFF comes as a surrogate pair; keep both units.
                const bool pair = decoded.size() >= 2 && decoded[0].isHighSurrogate();
                appendText(decoded[0]);
                if (pair)
                    appendText(decoded[1]);
                return true;
            }
            return replayEntity(QChar());
        }
        if (c.isSpace() || c == QLatin1Char('<') || c == QLatin1Char('&') || entity.size() >= kMaxEntity)
            return replayEntity(c);
        entity.append(c);
        return true;
    }

    // Not an entity: "&" is text, and the characters after it are scanned as usual.
    bool replayEntity(QChar next) {
        inEntity = false;
        const QString rest = entity.mid(1);
        entity.clear();
        previous = QLatin1Char('&');
        appendText(QLatin1Char('&'));
        for (const QChar r : rest) {
            if (!feed(r))
                return false;
        }
        return next.isNull() ? true : feed(next);
    }

    bool endTag() {
        const QString& name = tagName;
        if (breakTags().contains(name))
            pendingBreaks = std::max(pendingBreaks, 1);
        else if (name == QLatin1String("section"))
            pendingBreaks = 2;
        if (name == QLatin1String("body"))
            inBody = true;
        else if (name == QLatin1String("/body"))
            return false;
        tagName.resize(0); // keeps its buffer for the next tag
        inTag = false;
        nameEnded = true;
        return true;
    }

    void appendText(QChar c) {
        // A soft hyphen only marks where a word may break: a word written with one is found
        // without it.
        if (c.unicode() == 0xAD)
            return;
        pending.append(c);
        if (pending.size() >= kMaxPendingChars)
            closeText(false);
    }

    // Writes the pending text of the body: trimmed at both ends, one blank kept at an end where
    // white space was removed, the pending breaks before it unless it opens the output. Not
    // `final`: the text goes on, so only what lies before its trailing white space is written.
    void closeText(bool final) {
        if (!inBody) {
            pending.resize(0);
            return;
        }
        if (pending.isEmpty())
            return;
        int start = 0;
        if (!segmentStarted) {
            while (start < pending.size() && pending[start].isSpace())
                ++start;
            if (start == pending.size()) {
                pending.resize(final ? 0 : 1);
                if (!final)
                    pending[0] = QLatin1Char(' ');
                return;
            }
            if (!nothingWritten) {
                for (int i = 0; i < pendingBreaks; ++i)
                    out << QLatin1String("\r\n");
            }
            pendingBreaks = 0;
            nothingWritten = false;
            segmentStarted = true;
            if (start > 0)
                out << QLatin1Char(' ');
        }
        int last = pending.size() - 1;
        while (last >= start && pending[last].isSpace())
            --last;
        if (final) {
            if (last >= start)
                out << QStringRef(&pending, start, last - start + 1);
            if (last < pending.size() - 1)
                out << QLatin1Char(' ');
            pending.resize(0);
            segmentStarted = false;
            return;
        }
        const int keepFrom = last >= start ? last + 1 : pending.size() - 1;
        out << QStringRef(&pending, start, keepFrom - start);
        pending.remove(0, keepFrom);
    }

    QTextStream& out;
    QString pending;
    QString tagName;
    QString entity;
    QChar previous;
    bool inTag = false;
    bool nameEnded = false;
    bool inEntity = false;
    bool inBody = false;
    bool segmentStarted = false;
    bool nothingWritten = true;
    int pendingBreaks = 0;
};

} // namespace

QString HtmlConverter::encoding() const {
    return QStringLiteral("UTF-16");
}

QString HtmlConverter::decodeEntity(const QString& entity) {
    static const QHash<QString, QChar> common{
        {QStringLiteral("&amp;"), QLatin1Char('&')},   {QStringLiteral("&lt;"), QLatin1Char('<')},
        {QStringLiteral("&gt;"), QLatin1Char('>')},    {QStringLiteral("&quot;"), QLatin1Char('"')},
        {QStringLiteral("&apos;"), QLatin1Char('\'')}, {QStringLiteral("&nbsp;"), QChar(0xA0)}};
    const auto found = common.constFind(entity);
    if (found != common.constEnd())
        return QString(found.value());
    QTextDocument document;
    document.setHtml(entity);
    return document.toRawText();
}

bool HtmlConverter::convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                            const QString& inputEncoding, const std::atomic<bool>* canceled) {
    QFile file;
    if (!input) {
        file.setFileName(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            noteShortfall("HtmlConverter", QStringLiteral("Failed to open %1").arg(fileName));
            return false;
        }
        input = &file;
    }

    QTextStream in(input);
    in.setCodec("UTF-8"); // unless named or found below; the locale's codec is the one of file names
    QTextCodec* codec =
        inputEncoding.isEmpty() ? nullptr : QTextCodec::codecForName(inputEncoding.toLatin1());
    if (codec) {
        in.setCodec(codec);
    } else if (inputEncoding.isEmpty() && !input->isSequential() && !startsWithByteOrderMark(input)) {
        // A byte-order mark decides the encoding (the stream honours it); only without one does
        // the declaration name it.
        const qint64 start = input->pos();
        if (QTextCodec* sniffed = sniffCodec(in))
            in.setCodec(sniffed);
        input->seek(start);
        in.seek(start);
    }

    QTemporaryFile temporary;
    if (!output) {
        temporary.setFileTemplate(tempDir + QStringLiteral("/xhtmlXXXXXX"));
        if (!temporary.open()) {
            noteShortfall("HtmlConverter", QStringLiteral("Failed to create a file"));
            return false;
        }
        temporary.write("\xFF\xFE", 2);
        output = &temporary;
    }

    QTextStream out(output);
    out.setCodec("UTF-16LE");
    out.setGenerateByteOrderMark(false);

    // A file or buffer is read up to its ceiling; a sequential input (an archive entry) is bounded
    // by whoever hands it in. No character is read from less than one byte, so counting
    // characters bounds the bytes too (twice the count at most).
    const qint64 ceiling = input->isSequential() ? -1 : readCeiling(input->size());
    qint64 charsRead = 0;
    Scanner scanner(out);
    bool reading = true;
    while (reading && !in.atEnd()) {
        if (canceled && *canceled)
            throw FileSearchCancelException("Convert canceled", QStringLiteral("HtmlConverter"), 87);
        const QString block = in.read(kBlockChars);
        if (block.isEmpty())
            break;
        charsRead += block.size();
        if (ceiling >= 0 && charsRead > ceiling) {
            noteShortfall("HtmlConverter", QStringLiteral("it gives more than %1 bytes").arg(ceiling));
            return false;
        }
        for (const QChar c : block) {
            if (!scanner.feed(c)) {
                reading = false;
                break;
            }
        }
    }
    out.flush();
    // A file that fails while read keeps the text read before.
    if (file.isOpen() && file.error() != QFileDevice::NoError)
        noteShortfall("HtmlConverter", QStringLiteral("reading stopped: %1").arg(file.errorString()));
    if (temporary.isOpen()) {
        temporary.setAutoRemove(false);
        *textFile = temporary.fileName();
        temporary.close();
    }
    return true;
}
