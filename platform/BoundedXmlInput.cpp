/*
 * Passes an XML source to a QXmlStreamReader piece by piece and cuts the input short before the
 * first token that breaks a bound. `scan` is a byte-level state machine whose state, byte counts
 * and stack of per-element declarations carry over from piece to piece, so a token split across
 * pieces is counted as one. `feed` reads a piece, trims it to what `scan` accepts, and stops for
 * good once a bound is hit or the source runs dry. `readNext` drives the reader and calls `feed`
 * whenever the reader runs out of input.
 */
#include "platform/BoundedXmlInput.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <cstring>

namespace {

const char kComment[] = "--";
const char kCData[] = "[CDATA[";
const char kDocumentType[] = "DOCTYPE";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

BoundedXmlInput::BoundedXmlInput(QIODevice* source) : source(source) {
    // `endTag` refuses any element past kMaxDepth, so this stack never has to grow beyond the room
    // reserved here.
    openDeclarations.reserve(kMaxDepth);
}

bool BoundedXmlInput::feed(QXmlStreamReader* reader) {
    if (ended)
        return false;
    // The one buffer is reused: it is grown back to full size before each read and shrunk to the
    // accepted bytes before it is handed over.
    piece.resize(int(kPieceBytes));
    const qint64 got = source->read(piece.data(), kPieceBytes);
    if (got <= 0) {
        ended = true;
        return false;
    }
    const int keep = scan(piece.constData(), int(got));
    // Once a bound is reached, the bytes before the offending token are still passed on, but no
    // further piece is read.
    if (exceeded())
        ended = true;
    // This is zero only when the offending token starts at the piece's first byte.
    if (keep <= 0)
        return false;
    piece.resize(keep);
    reader->addData(piece);
    return true;
}

QXmlStreamReader::TokenType BoundedXmlInput::readNext(QXmlStreamReader* reader) {
    for (;;) {
        const QXmlStreamReader::TokenType token = reader->readNext();
        // A premature end only means the reader ran out of data, so another piece lets it retry
        // the same token. Any other token or error, or a source with nothing more to give, returns
        // at once.
        if (reader->error() != QXmlStreamReader::PrematureEndOfDocumentError || !feed(reader))
            return token;
    }
}

bool BoundedXmlInput::stop(const QString& reason) {
    // Returning false lets a caller end with `return stop(...)`; the non-empty reason is what
    // makes `exceeded()` true.
    why = reason;
    return false;
}

bool BoundedXmlInput::endTag() {
    // A closing tag gives back the declarations of the element it closes. A closing tag with
    // nothing open is left for the reader to reject.
    if (closingTag) {
        if (!openDeclarations.empty()) {
            openNamespaces -= openDeclarations.back();
            openDeclarations.pop_back();
        }
        return true;
    }
    // A tag's own declarations count even for an empty element, which is checked here but never
    // pushed, because it closes at once.
    if (openNamespaces + declarations > kMaxNamespaces)
        return stop(QStringLiteral("More than %1 namespace declarations in scope").arg(kMaxNamespaces));
    if (last == '/') // empty element: opens nothing
        return true;
    // With 256 elements open, the next start tag stops the input.
    if (int(openDeclarations.size()) >= kMaxDepth)
        return stop(QStringLiteral("Elements nested deeper than %1").arg(kMaxDepth));
    openDeclarations.push_back(declarations);
    openNamespaces += declarations;
    return true;
}

int BoundedXmlInput::runUntil(const char* data, int from, int size, char wanted, qint64 bound, bool* found) {
    const auto* at = static_cast<const char*>(std::memchr(data + from, wanted, size_t(size - from)));
    *found = at != nullptr;
    const int run = at ? int(at - (data + from)) : size - from;
    tokenBytes += run;
    return tokenBytes > bound ? -1 : run;
}

int BoundedXmlInput::scan(const char* data, int size) {
    static const char kXmlns[] = "xmlns";
    int i = 0;
    while (i < size) {
        switch (state) {
        case State::Text: {
            bool found = false;
            const int run = runUntil(data, i, size, '<', kMaxTokenBytes, &found);
            if (run < 0) {
                stop(QStringLiteral("A run of text longer than %1 bytes").arg(kMaxTokenBytes));
                // Returning `i` passes only the bytes of this piece before the run; text from
                // earlier pieces has already reached the reader.
                return i;
            }
            i += run;
            if (found) {
                state = State::Open;
                // For text "abc<", the run is 3, and the '<' is counted as the first byte of the
                // tag that follows.
                tokenBytes = 1;
                ++i;
            }
            break;
        }
        case State::Open:
            // Clearing these keeps the opener's own dashes out of the close test, so "<!-->" does
            // not end a comment.
            last = previous = 0;
            declarationLength = 0;
            if (data[i] == '!' || data[i] == '?') {
                state = data[i] == '!' ? State::Declaration : State::Instruction;
                ++tokenBytes;
                ++i;
            } else {
                // The name's first byte is read as part of the tag.
                state = State::Tag;
                closingTag = data[i] == '/';
                atNameStart = false;
                nameMatch = -1;
                attributes = 0;
                declarations = 0;
            }
            break;
        case State::Declaration: {
            // Only a comment, a CDATA section or a document type may follow "<!".
            const char c = data[i];
            if (declarationLength == 0)
                declaration = c == '-' ? kComment : c == '[' ? kCData : c == 'D' ? kDocumentType : nullptr;
            if (!declaration || c != declaration[declarationLength]) {
                stop(QStringLiteral("A declaration other than a comment, a section or a document type"));
                return i;
            }
            ++declarationLength;
            ++tokenBytes;
            ++i;
            if (declaration[declarationLength] == '\0') {
                state = declaration == kComment ? State::Comment
                        : declaration == kCData ? State::CData
                                                : State::DocumentType;
                quote = 0;
            }
            break;
        }
        case State::DocumentType: {
            // Up to its '>', which may stand inside a quoted identifier; an internal subset ('['
            // outside quotes) is refused.
            const char c = data[i];
            if (++tokenBytes > kMaxTagBytes) {
                stop(QStringLiteral("A document type longer than %1 bytes").arg(kMaxTagBytes));
                return i;
            }
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                stop(QStringLiteral("A document type with an internal subset"));
                return i;
            } else if (c == '>') {
                state = State::Text;
                tokenBytes = 0;
            }
            ++i;
            break;
        }
        case State::Tag:
            // The bytes of a tag up to its end or a quoted value, in one loop: most of a
            // document's markup is short tags.
            while (i < size) {
                const char c = data[i];
                if (++tokenBytes > kMaxTagBytes) {
                    stop(QStringLiteral("A tag longer than %1 bytes").arg(kMaxTagBytes));
                    return i;
                }
                if (c == '>') {
                    // A tag that `endTag` refuses is cut before its '>', so the reader sees an
                    // unfinished tag and reports a premature end.
                    if (!endTag())
                        return i;
                    state = State::Text;
                    tokenBytes = 0;
                    ++i;
                    break;
                }
                last = c;
                ++i;
                // Quoted values are skipped whole, so an '=' or '>' inside one counts neither as
                // an attribute nor as the end of the tag.
                if (c == '"' || c == '\'') {
                    quote = c;
                    state = State::Quoted;
                    break;
                }
                if (c == '=') {
                    if (++attributes > kMaxAttributes) {
                        stop(QStringLiteral("More than %1 attributes in one element").arg(kMaxAttributes));
                        return i - 1;
                    }
                } else if (isSpace(c)) {
                    atNameStart = true;
                } else if (atNameStart || nameMatch >= 0) {
                    // An attribute name that begins with "xmlns" declares a namespace.
                    nameMatch =
                        c == kXmlns[atNameStart ? 0 : nameMatch] ? (atNameStart ? 1 : nameMatch + 1) : -1;
                    atNameStart = false;
                    if (nameMatch == 5) {
                        ++declarations;
                        nameMatch = -1;
                    }
                }
            }
            break;
        case State::Quoted: {
            bool found = false;
            const int run = runUntil(data, i, size, quote, kMaxTagBytes, &found);
            if (run < 0) {
                stop(QStringLiteral("A tag longer than %1 bytes").arg(kMaxTagBytes));
                return i;
            }
            i += run;
            if (found) {
                ++tokenBytes;
                ++i;
                state = State::Tag;
                last = quote;
            }
            break;
        }
        case State::Comment:
        case State::CData:
        case State::Instruction: {
            const char c = data[i];
            if (++tokenBytes > kMaxTokenBytes) {
                stop(QStringLiteral("A comment, section or instruction longer than %1 bytes")
                         .arg(kMaxTokenBytes));
                return i;
            }
            // Each token closes only on its own ending, "-->", "]]>" or "?>", judged by the bytes
            // seen since its opener.
            const bool closes = c == '>' && (state == State::Comment ? last == '-' && previous == '-'
                                             : state == State::CData ? last == ']' && previous == ']'
                                                                     : last == '?');
            previous = last;
            last = c;
            ++i;
            if (closes) {
                state = State::Text;
                tokenBytes = 0;
            }
            break;
        }
        }
    }
    // No bound was reached, so the whole piece may go to the reader, even when a token is still
    // open at its end.
    return size;
}
