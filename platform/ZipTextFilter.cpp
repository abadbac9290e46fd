/*
 * Pulls the readable text out of zip-packaged office documents: load opens the archive, reads its
 * directory once, and planParts picks the XML parts to read for the file's extension, each with
 * the element names that make up its paragraphs, text and hidden runs. nextChunk then drives
 * everything: it opens the planned parts in order, passes each XML token to takeToken, or to
 * takeWorksheetToken for sheets, and these build up `paragraph` and hand a finished chunk over
 * through completeParagraph. Any damage seen along the way is kept in `damaged` and turns the
 * final end-of-chunks into FILTER_E_ACCESS. load must succeed before nextChunk is called.
 */
#include "platform/ZipTextFilter.h"

#include "platform/BoundedXmlInput.h"
#include "platform/BoundedZipEntry.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <quazip/quazip.h>

namespace platform {

namespace {

const QChar kSoftHyphen(0x00AD);

// Called for every element: the lengths are compared first, which rules out most names cheaply.
bool among(const QStringRef& name, const QVector<QLatin1String>& names) {
    for (const QLatin1String n : names) {
        if (name.size() == n.size() && name == n)
            return true;
    }
    return false;
}

// The names matching `pattern` (its first group a number), in the order of their numbers.
QStringList numbered(const QStringList& names, const QString& pattern) {
    const QRegularExpression expression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                        QRegularExpression::CaseInsensitiveOption);
    QVector<QPair<qint64, QString>> found;
    for (const QString& name : names) {
        const auto match = expression.match(name);
        if (match.hasMatch())
            found.append({match.captured(1).toLongLong(), name});
    }
    // QPair sorts by number first and then by name, so header2 comes before header10, and a bare
    // "header.xml" captures an empty group, which reads as 0 and comes first.
    std::sort(found.begin(), found.end());
    QStringList sorted;
    for (const auto& f : found)
        sorted.append(f.second);
    return sorted;
}

// The name of `names` equal to `wanted` but for case, or empty.
QString named(const QStringList& names, const QString& wanted) {
    for (const QString& name : names) {
        // Returns the name as the archive spells it, because openNextPart later opens it
        // case-sensitively; if several names differ only by case, the first one wins.
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// The text of a spreadsheet header or footer without its codes: "&&" is an ampersand, "&L",
// "&C" and "&R" start the left, centre and right sections, "&\"font,style\"", "&<size>" and
// "&K<colour>" set the look, and "&" with another letter stands for a field (page, date, ...).
QString withoutHeaderCodes(const QString& text) {
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        // A lone '&' at the very end of the text is kept as plain text.
        if (text[i] != QLatin1Char('&') || i + 1 >= text.size()) {
            plain.append(text[i]);
            continue;
        }
        const QChar code = text[++i];
        if (code == QLatin1Char('&')) {
            plain.append(code);
        } else if (code == QLatin1Char('"')) {
            const int end = text.indexOf(QLatin1Char('"'), i + 1);
            // A font code with no closing quote swallows the rest of the text.
            i = end < 0 ? text.size() : end;
        } else if (code.isDigit()) {
            while (i + 1 < text.size() && text[i + 1].isDigit())
                ++i;
        } else if (code == QLatin1Char('K')) {
            // i sits on the 'K'; skipping six more characters passes over the colour, so
            // "&KFF0000Red" becomes "Red".
            i = std::min(i + 6, text.size());
        } else if ((code == QLatin1Char('L') || code == QLatin1Char('C') || code == QLatin1Char('R')) &&
                   !plain.isEmpty()) {
            // A section only turns into a tab when something comes before it. So "&LPage &P of &N"
            // becomes "Page  of ": the field letters P and N are simply dropped.
            plain.append(QLatin1Char('\t'));
        }
    }
    return plain;
}

bool isHeaderOrFooter(const QStringRef& name) {
    // Built once and shared by every call.
    static const QVector<QLatin1String> names{QLatin1String("oddHeader"),   QLatin1String("oddFooter"),
                                              QLatin1String("evenHeader"),  QLatin1String("evenFooter"),
                                              QLatin1String("firstHeader"), QLatin1String("firstFooter")};
    return among(name, names);
}

} // namespace

ZipTextFilter::ZipTextFilter() : maxArchiveBytes(BoundedZipEntry::kMaxBytes) {}

// Torn down in the reverse of the order openNextPart builds them, each before the object it reads
// from, and the archive is closed last.
ZipTextFilter::~ZipTextFilter() {
    xml.clear();
    input.reset();
    entry.reset();
    if (zip)
        zip->close();
}

HRESULT ZipTextFilter::load(const QString& fileName) {
    // A single budget for the whole archive, derived from the file's size and maxArchiveBytes;
    // every entry opened later draws on it.
    budget = BoundedZipEntry::archiveBudget(QFileInfo(fileName).size(), maxArchiveBytes);
    zip = std::make_unique<QuaZip>(fileName);
    zip->setFileNameCodec("UTF-8");
    if (!zip->open(QuaZip::mdUnzip))
        return FILTER_E_ACCESS;
    // The directory is read once; parts are then opened by their exact names, which the
    // archive finds without going through all of them.
    const QStringList names = zip->getFileNameList();
    // A damaged central directory ends the list early: the parts named after it are lost.
    if (zip->getZipError() != UNZ_OK)
        damaged = true;
    // For a name with no dot, lastIndexOf gives -1, so the whole name is taken as the extension
    // and the name falls to the content.xml case.
    const QString extension = fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (!planParts(extension, names))
        return FILTER_E_UNKNOWNFORMAT;
    return S_OK;
}

bool ZipTextFilter::planParts(const QString& extension, const QStringList& names) {
    // Each part gets its own copies of the element lists and an empty hidden set.
    const auto add = [this](const QStringList& found, Layout layout, QVector<QLatin1String> paragraphElements,
                            QVector<QLatin1String> textElements) {
        for (const QString& name : found)
            parts.append({name, layout, paragraphElements, textElements, {}});
    };
    const auto one = [&names](const char* wanted) {
        const QString name = named(names, QLatin1String(wanted));
        return name.isEmpty() ? QStringList() : QStringList{name};
    };
    const QVector<QLatin1String> p{QLatin1String("p")};
    const QVector<QLatin1String> t{QLatin1String("t")};
    if (extension == QLatin1String("docx")) {
        const QStringList body = one("word/document.xml");
        if (body.isEmpty())
            return false;
        // Parts that are missing give empty lists and add nothing; the order here is the order
        // their text is served in.
        for (const QStringList& found :
             {body, numbered(names, QStringLiteral("word/header(\\d*)\\.xml")),
              numbered(names, QStringLiteral("word/footer(\\d*)\\.xml")), one("word/footnotes.xml"),
              one("word/endnotes.xml"), one("word/comments.xml")})
            add(found, Layout::Paragraphs, p, t);
    } else if (extension == QLatin1String("xlsx")) {
        // A workbook is accepted if it has shared strings, sheets, or both.
        const QStringList strings = one("xl/sharedStrings.xml");
        const QStringList sheets = numbered(names, QStringLiteral("xl/worksheets/sheet(\\d*)\\.xml"));
        if (strings.isEmpty() && sheets.isEmpty())
            return false;
        // Phonetic guides (rPh) hold text that is not shown.
        for (const QString& name : strings)
            parts.append({name, Layout::Paragraphs, {QLatin1String("si")}, t, {QLatin1String("rPh")}});
        // Sheets are parsed by takeWorksheetToken, which knows its own elements, so no element
        // lists are given.
        add(sheets, Layout::Worksheet, {}, {});
        add(numbered(names, QStringLiteral("xl/comments(\\d*)\\.xml")), Layout::Paragraphs,
            {QLatin1String("comment")}, t);
        add(numbered(names, QStringLiteral("xl/threadedComments/threadedComment(\\d*)\\.xml")),
            Layout::Paragraphs, {QLatin1String("threadedComment")}, {QLatin1String("text")});
    } else if (extension == QLatin1String("pptx")) {
        // A presentation without slides is an empty one.
        add(numbered(names, QStringLiteral("ppt/slides/slide(\\d+)\\.xml")), Layout::Paragraphs, p, t);
        add(numbered(names, QStringLiteral("ppt/notesSlides/notesSlide(\\d+)\\.xml")), Layout::Paragraphs, p,
            t);
    } else {
        // Any other extension is read as an OpenDocument-style package. It has no text elements,
        // so every character inside a p or h counts.
        const QStringList content = one("content.xml");
        if (content.isEmpty())
            return false;
        const QVector<QLatin1String> paragraphs{QLatin1String("p"), QLatin1String("h")};
        add(content, Layout::Paragraphs, paragraphs, {});
        add(one("styles.xml"), Layout::Paragraphs, paragraphs, {});
        // Table names are emitted only for spreadsheets.
        sheetNames = extension == QLatin1String("ods");
    }
    return true;
}

bool ZipTextFilter::openNextPart() {
    // The caller makes sure parts is not empty. On failure entry stays null, so nextChunk goes on
    // to the next part.
    part = parts.takeFirst();
    if (!zip->setCurrentFile(part.name, QuaZip::csSensitive)) {
        damaged = true;
        return false;
    }
    entry = std::make_unique<BoundedZipEntry>(zip.get(), &budget);
    if (!entry->open(QIODevice::ReadOnly)) {
        entry.reset();
        damaged = true;
        return false;
    }
    input = std::make_unique<BoundedXmlInput>(entry.get());
    // Per-part state is reset so that depths left by a cut part cannot carry over.
    xml.clear();
    textDepth = 0;
    paragraphDepth = 0;
    hiddenDepth = 0;
    inCell = inValue = inFormula = cellHasText = inHeaderFooter = false;
    return true;
}

void ZipTextFilter::closePart(bool wellFormed) {
    if (wellFormed && !entry->failed()) {
        // What follows the document's end still counts for the checksum.
        char rest[4096];
        while (!entry->atEnd() && !canceled() && entry->read(rest, sizeof rest) > 0) {
        }
    }
    // The text read before the fault has already gone out; only the final result reports it.
    if (!wellFormed || entry->failed() || input->exceeded())
        damaged = true;
    xml.clear();
    input.reset();
    entry.reset();
}

void ZipTextFilter::appendText(const QStringRef& text) {
    // The fast path appends the whole text with no per-character copy. Otherwise soft hyphens,
    // which only hint at where a word may break, are dropped.
    if (!text.contains(kSoftHyphen)) {
        paragraph.append(text);
        return;
    }
    for (const QChar c : text) {
        if (c != kSoftHyphen)
            paragraph.append(c);
    }
}

bool ZipTextFilter::completeParagraph(CHUNK_BREAKTYPE breakType) {
    // Only called while hasReady is false, so no pending chunk gets overwritten. It returns true
    // so that callers can return it directly to say a chunk is ready.
    ready = paragraph;
    paragraph.clear();
    readyBreak = breakType;
    hasReady = true;
    return true;
}

bool ZipTextFilter::takeToken(QXmlStreamReader::TokenType token) {
    if (part.layout == Layout::Worksheet)
        return takeWorksheetToken(token);
    if (token == QXmlStreamReader::StartElement) {
        const QStringRef name = xml.name();
        // Hidden is checked first, so a name in more than one set counts as hidden.
        if (among(name, part.hiddenElements)) {
            ++hiddenDepth;
        } else if (among(name, part.paragraphElements)) {
            ++paragraphDepth;
        } else if (among(name, part.textElements)) {
            ++textDepth;
        } else if (paragraphDepth > 0 && name == QLatin1String("tab")) {
            paragraph.append(QLatin1Char('\t'));
        } else if (paragraphDepth > 0 &&
                   (name == QLatin1String("br") || name == QLatin1String("line-break"))) {
            paragraph.append(QLatin1Char('\n'));
        } else if (paragraphDepth > 0 && name == QLatin1String("s") && part.textElements.isEmpty()) {
            // Looked up by qualified name. A missing or bad count reads as 0 and is clamped to 1
            // space, and 5000 is clamped to 1024.
            const int count = xml.attributes().value(QLatin1String("text:c")).toInt();
            paragraph.append(QString(std::clamp(count, 1, 1024), QLatin1Char(' ')));
        } else if (sheetNames && paragraphDepth == 0 && name == QLatin1String("table")) {
            // A sheet's name on a line of its own before its cells.
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (attribute.name() == QLatin1String("name"))
                    appendText(attribute.value());
            }
            if (!paragraph.isEmpty())
                return completeParagraph(CHUNK_EOP);
        }
    } else if (token == QXmlStreamReader::EndElement) {
        const QStringRef name = xml.name();
        if (among(name, part.hiddenElements)) {
            hiddenDepth = std::max(0, hiddenDepth - 1);
        } else if (among(name, part.textElements)) {
            textDepth = std::max(0, textDepth - 1);
        } else if (among(name, part.paragraphElements) && paragraphDepth > 0) {
            if (--paragraphDepth == 0)
                return completeParagraph(CHUNK_EOP);
        }
    } else if (token == QXmlStreamReader::Characters) {
        // Characters count only inside a paragraph, outside hidden runs, and inside a text element
        // unless the part has none.
        if (paragraphDepth > 0 && hiddenDepth == 0 && (part.textElements.isEmpty() || textDepth > 0))
            appendText(xml.text());
    }
    return false;
}

// A sheet gives a line per row: the cells that hold their own text (numbers, booleans, errors,
// inline strings and formula results; not those that point into the shared strings, which are
// served with those), parted by tabs. Its headers and footers follow as lines of their own.
bool ZipTextFilter::takeWorksheetToken(QXmlStreamReader::TokenType token) {
    if (token == QXmlStreamReader::StartElement) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("c")) {
            inCell = true;
            cellHasText = false;
            const QStringRef type = xml.attributes().value(QLatin1String("t"));
            // 's' marks an index into the shared strings, 'b' a boolean, and 'o' stands for every
            // other type.
            cellType = type == QLatin1String("s") ? 's' : type == QLatin1String("b") ? 'b' : 'o';
        } else if (inCell && name == QLatin1String("v")) {
            inValue = true;
        } else if (inCell && name == QLatin1String("f")) {
            inFormula = true;
        } else if (inCell && name == QLatin1String("t")) {
            ++textDepth;
        } else if (inCell && name == QLatin1String("rPh")) {
            ++hiddenDepth;
        } else if (isHeaderOrFooter(name)) {
            inHeaderFooter = true;
        }
    } else if (token == QXmlStreamReader::EndElement) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("c")) {
            // The end of a cell clears all cell state, so an unclosed t or rPh inside the cell
            // cannot leak into the next one.
            inCell = inValue = inFormula = false;
            textDepth = 0;
            hiddenDepth = 0;
        } else if (name == QLatin1String("rPh")) {
            hiddenDepth = std::max(0, hiddenDepth - 1);
        } else if (name == QLatin1String("v")) {
            inValue = false;
        } else if (name == QLatin1String("f")) {
            inFormula = false;
        } else if (name == QLatin1String("t")) {
            textDepth = std::max(0, textDepth - 1);
        } else if (name == QLatin1String("row") && !paragraph.isEmpty()) {
            return completeParagraph(CHUNK_EOP);
        } else if (isHeaderOrFooter(name)) {
            inHeaderFooter = false;
            paragraph = withoutHeaderCodes(paragraph);
            if (!paragraph.isEmpty())
                return completeParagraph(CHUNK_EOP);
        }
    } else if (token == QXmlStreamReader::Characters) {
        // Formula text is skipped. A value is taken unless it is a shared-string index; inline
        // strings come in through t.
        if (inHeaderFooter) {
            appendText(xml.text());
        } else if (inCell && !inFormula && hiddenDepth == 0 &&
                   ((inValue && cellType != 's') || textDepth > 0)) {
            // A tab goes in front of a cell's first text only when the line already holds
            // something, so cells "x", empty, "y" give "x\ty".
            if (!cellHasText && !paragraph.isEmpty())
                paragraph.append(QLatin1Char('\t'));
            cellHasText = true;
            if (inValue && cellType == 'b')
                paragraph.append(xml.text() == QLatin1String("1") ? QLatin1String("TRUE")
                                                                  : QLatin1String("FALSE"));
            else
                appendText(xml.text());
        }
    }
    return false;
}

HRESULT ZipTextFilter::nextChunk(QString* text, CHUNK_BREAKTYPE* breakType) {
    while (!hasReady) {
        // Checked before every token, so a cancel takes effect within one token.
        if (canceled())
            return E_ABORT;
        if (!entry) {
            if (parts.isEmpty())
                return damaged ? FILTER_E_ACCESS : FILTER_E_END_OF_CHUNKS;
            // The result is ignored: a part that fails to open leaves entry null, and the next
            // turn of the loop moves on.
            openNextPart();
            continue;
        }
        const QXmlStreamReader::TokenType token = input->readNext(&xml);
        if (xml.hasError() || token == QXmlStreamReader::EndDocument) {
            // A part that is not well-formed, or cut (damaged, or past a bound of the input), ends
            // at its first error, with the text before it.
            closePart(!xml.hasError());
            // A part's trailing text becomes its own chunk, so the text of two parts never merges.
            if (!paragraph.isEmpty())
                completeParagraph(CHUNK_EOP);
            continue;
        }
        // A paragraph that keeps growing is cut into pieces of kMaxChunkChars marked with no
        // break; what is left when it ends carries the paragraph break.
        if (!takeToken(token) && paragraph.size() >= kMaxChunkChars) {
            ready = paragraph.left(kMaxChunkChars);
            paragraph.remove(0, kMaxChunkChars);
            readyBreak = CHUNK_NO_BREAK;
            hasReady = true;
        }
    }
    *text = ready;
    *breakType = readyBreak;
    ready.clear();
    hasReady = false;
    textServed += text->size();
    if (textServed > kMaxTextChars) {
        // The text served is the document's up to the bound; nothing more is read.
        text->chop(int(std::min<qint64>(text->size(), textServed - kMaxTextChars)));
        damaged = true;
        // All remaining input is dropped, so the next call reports the end, as FILTER_E_ACCESS
        // since damaged is now set.
        parts.clear();
        if (entry) {
            xml.clear();
            input.reset();
            entry.reset();
        }
        paragraph.clear();
        textServed = kMaxTextChars;
    }
    return S_OK;
}

} // namespace platform
