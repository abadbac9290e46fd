#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

class QIODevice;

// Hands the bytes of one XML document to a QXmlStreamReader in pieces, and only the bytes that
// keep within bounds the reader itself lacks. The reader parses a whole token inside one call
// and keeps every open element, so a hostile document could make one call run for minutes (an
// element of 500,000 attributes: the reader compares each with every other) or hold gigabytes
// (26 million nested elements). Here no token reaches the reader past:
//
//   kMaxDepth           open elements
//   kMaxAttributes      attributes of one element
//   kMaxNamespaces      namespace declarations of all open elements together
//   kMaxTagBytes        bytes of one tag (its name and attributes)
//   kMaxTokenBytes      bytes of one run of text, comment, CDATA section or instruction
//
// and no document type declaration with an internal subset reaches it at all (its entities would
// bring expansion); one that only names its definition, as older e-book packages do, is passed on
// (the reader never fetches it), up to kMaxTagBytes. Each call of the reader then does bounded work
// on bounded memory (tens of MiB at the most), and a caller that polls its cancel flag between
// calls stops promptly. Where a bound is reached the input ends before the token that passes it:
// the reader reports a premature end, and `exceeded()` tells why.
//
// The scan only follows the markup enough to count: malformed XML is left for the reader to
// reject.
class BoundedXmlInput {
public:
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxAttributes = 256;
    static constexpr int kMaxNamespaces = 256;
    static constexpr qint64 kMaxTagBytes = 64 * 1024;
    static constexpr qint64 kMaxTokenBytes = 1024 * 1024;
    static constexpr qint64 kPieceBytes = 16 * 1024;

    // `source` is read from, never owned.
    explicit BoundedXmlInput(QIODevice* source);

    // Reads the next piece of the source and adds what keeps within the bounds to `reader`.
    // False once nothing more will come: the source ended or failed, or a bound was reached.
    bool feed(QXmlStreamReader* reader);
    // The reader's next token, fed piece by piece as it runs out (one token takes a bounded number
    // of pieces). Once nothing more will come, the token is Invalid with the reader's premature
    // end as its error.
    QXmlStreamReader::TokenType readNext(QXmlStreamReader* reader);

    // A bound was reached; `reason()` says which.
    bool exceeded() const { return !why.isEmpty(); }
    QString reason() const { return why; }

private:
    enum class State { Text, Open, Declaration, DocumentType, Tag, Quoted, Comment, CData, Instruction };

    // The count of bytes of `piece` within the bounds; sets `why` where a bound is reached.
    int scan(const char* piece, int size);
    // The bytes from `from` up to the next `wanted` (all the rest when it is not there; `found`
    // tells), counted into the token; -1 when the token then passes `bound`.
    int runUntil(const char* data, int from, int size, char wanted, qint64 bound, bool* found);
    // The tag just closed by '>': counts its depth, attributes and declarations.
    bool endTag();
    bool stop(const QString& reason);

    QIODevice* source;
    QByteArray piece;
    QString why;
    bool ended = false;

    State state = State::Text;
    qint64 tokenBytes = 0;
    char quote = 0;
    char last = 0;                     // the byte before the current one, in comments, sections and tags
    char previous = 0;                 // the byte before `last`
    int declarationLength = 0;         // bytes seen after "<!"
    const char* declaration = nullptr; // what they begin: "--", "[CDATA[" or "DOCTYPE"
    bool closingTag = false;
    bool atNameStart = false; // the next byte of the tag starts an attribute name
    int nameMatch = -1;       // bytes of "xmlns" matched at an attribute name's start, -1 none
    int attributes = 0;
    int declarations = 0;
    int openNamespaces = 0;
    std::vector<int> openDeclarations; // per open element, its namespace declarations
};
