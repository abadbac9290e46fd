#include "platform/BoundedXmlInput.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Reading {
    QString text;  // the text the reader gave
    bool exceeded; // a bound stopped the input
    bool complete; // the reader reached the document's end
};

// Reads `xml` through the input as the zipped office handler does: a piece whenever the reader
// has used all it was given.
Reading readThrough(QByteArray xml) {
    QBuffer source(&xml);
    source.open(QIODevice::ReadOnly);
    BoundedXmlInput input(&source);
    QXmlStreamReader reader;
    Reading reading{QString(), false, false};
    while (true) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            if (input.feed(&reader))
                continue;
            break;
        }
        if (reader.hasError())
            break;
        if (token == QXmlStreamReader::EndDocument) {
            reading.complete = true;
            break;
        }
        if (token == QXmlStreamReader::Characters)
            reading.text += reader.text();
    }
    reading.exceeded = input.exceeded() && !input.reason().isEmpty();
    return reading;
}

QByteArray attributes(int count, const char* name = "a") {
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += " " + QByteArray(name) + QByteArray::number(i) + "=\"v\"";
    return list;
}

} // namespace

// Each case starts at a few places around the boundary of the input's pieces, so that every
// construct it scans (a comment's opening, a quoted value, a tag's end) is also cut between two
// pieces.
TEST(BoundedXmlInputTest, BoundsHoldWhereverThePiecesAreCut) {
    using B = BoundedXmlInput;
    QByteArray nested;
    QByteArray namespaces;
    for (int i = 0; i < 20; ++i)
        namespaces += "<e" + attributes(13, "xmlns:n" + QByteArray::number(i) + "x") + ">";
    const struct {
        const char* name;
        QByteArray content; // inside the root element
        QString text;       // the text read
        bool exceeded;
    } cases[] = {
        {"every kind of token",
         "<a x=\"1\" y='>' z=\"=\">t&amp;u</a><![CDATA[<c>]]]]><?pi x?><!-- - > --><b/>after",
         "t&u<c>]]after", false},
        {"deepest nesting",
         "<a>" + QByteArray("<a>").repeated(B::kMaxDepth - 2) + "deep" +
             QByteArray("</a>").repeated(B::kMaxDepth - 1),
         "deep", false},
        {"nested too deep", "<a>kept</a>" + QByteArray("<a>").repeated(B::kMaxDepth) + "lost", "kept", true},
        {"many closed elements", QByteArray("<a><b/></a>").repeated(100000) + "end", "end", false},
        {"most attributes", "<a" + attributes(B::kMaxAttributes) + ">in</a>", "in", false},
        {"too many attributes", "<a>kept</a><a" + attributes(500000) + ">lost</a>", "kept", true},
        {"equals signs in values", "<a" + attributes(B::kMaxAttributes).replace("v", "a=b=c") + ">in</a>",
         "in", false},
        {"too many namespace declarations in scope", "kept" + namespaces + "lost", "kept", true},
        {"namespace declarations that close", ("<e" + attributes(200, "xmlns:n") + ">in</e>").repeated(5),
         "ininininin", false},
        {"long text", "<a>" + QByteArray(B::kMaxTokenBytes - 1000, 'x') + "</a>",
         QString(int(B::kMaxTokenBytes - 1000), 'x'), false},
        {"text too long", "<a>kept</a>" + QByteArray(B::kMaxTokenBytes + 1, 'x') + "<a/>", "kept", true},
        {"comment too long", "<a>kept</a><!--" + QByteArray(B::kMaxTokenBytes, 'c') + "-->", "kept", true},
        {"section too long", "<a>kept</a><![CDATA[" + QByteArray(B::kMaxTokenBytes, 'x') + "]]>", "kept",
         true},
        {"tag too long", "<a>kept</a><a x=\"" + QByteArray(B::kMaxTagBytes, 'x') + "\"/>", "kept", true},
        {"document type", "<a>kept</a><!DOCTYPE r [<!ENTITY e \"x\">]>&e;", "kept", true},
    };
    for (const auto& c : cases) {
        for (const int shift : {0, 1, 2, 3, 5, 8, 13}) {
            // A comment that ends `shift` bytes before the first piece does.
            const QByteArray padding = "<!--" + QByteArray(int(B::kPieceBytes) - 10 - shift, 'p') + "-->";
            const Reading reading = readThrough("<r>" + padding + c.content + "</r>");
            EXPECT_EQ(reading.text, c.text) << c.name << ", shift " << shift;
            EXPECT_EQ(reading.exceeded, c.exceeded) << c.name << ", shift " << shift;
            EXPECT_EQ(reading.complete, !c.exceeded) << c.name << ", shift " << shift;
        }
    }
}

// A document type that only names its definition (older e-book packages have one) is passed on,
// wherever the pieces are cut; one with an internal subset, whose entities would expand, is not.
TEST(BoundedXmlInputTest, DocumentTypeOnlyWithoutInternalSubset) {
    const struct {
        const char* name;
        QByteArray prologue;
        bool exceeded;
    } cases[] = {
        {"public identifier",
         "<!DOCTYPE r PUBLIC \"+//ISBN 0-9673008-1-9//DTD OEB 1.2 Package//EN\" \"http://x/a>b[c].dtd\">",
         false},
        {"system identifier", "<!DOCTYPE r SYSTEM 'r.dtd'>", false},
        {"internal subset", "<!DOCTYPE r [<!ENTITY e \"x\">]>", true},
        {"internal subset after an identifier", "<!DOCTYPE r SYSTEM \"r.dtd\" [<!ENTITY e \"x\">]>", true},
    };
    for (const auto& c : cases) {
        // The first piece ends `cut` bytes into the declaration.
        for (const int cut : {1, 2, 3, 5, 8, 13, 21, 34, 55}) {
            const QByteArray padding =
                "<!--" + QByteArray(int(BoundedXmlInput::kPieceBytes) - cut - 7, 'p') + "-->";
            const Reading reading = readThrough(padding + c.prologue + "<r>in</r>");
            EXPECT_EQ(reading.text, c.exceeded ? QString() : QStringLiteral("in"))
                << c.name << ", cut " << cut;
            EXPECT_EQ(reading.exceeded, c.exceeded) << c.name << ", cut " << cut;
            EXPECT_EQ(reading.complete, !c.exceeded) << c.name << ", cut " << cut;
        }
    }
}
