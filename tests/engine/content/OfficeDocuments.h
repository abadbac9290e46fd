/*
 * Builds XML parts by nesting string helpers: wordRun goes inside wordParagraph, which goes inside
 * wordPart, and wordPart adds the declaration and the shared OOXML namespaces. wordNotes and
 * presentationPart reuse wordPart, while odfPart and odfStyles do the same for OpenDocument.
 * wholeDocumentEntries and wholeDocumentText are keyed by the same format name, so a change to one
 * document's entries needs the matching change to its text. An unknown name gives an empty entry
 * list and a null string.
 */
#pragma once

// Documents of the zipped office formats (docx, xlsx, pptx, odt, ods, odp) shaped as their
// writers make them, with a made-up word in every place that holds text, and the text the
// layer's zipped office handler gives of each. Shared by the handler's tests, the table of
// damaged documents and the fuzz targets (SampleDocuments.h).

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace samples {

// The namespaces the zipped office documents declare, as their writers declare them.
inline QByteArray ooxmlNamespaces() {
    // A single declaration list covers the w, a and p prefixes, so wordPart can wrap
    // word-processing, slide and notes parts alike. w14 is declared and marked ignorable, as
    // writers do, though no part here uses it.
    return "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
           "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
           "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
           "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
           "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" mc:Ignorable=\"w14\"";
}
// The number prefix is not declared here. odfStyles declares it on its own element instead.
inline QByteArray odfNamespaces() {
    return "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
           "xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\" "
           "office:version=\"1.3\"";
}

// A paragraph of a word-processing part, its runs as given.
inline QByteArray wordParagraph(const QByteArray& runs) {
    // The paragraph properties come before the runs and hold no text, so a reader must pass over
    // them to reach the runs.
    return "<w:p><w:pPr><w:spacing w:after=\"120\"/></w:pPr>" + runs + "</w:p>";
}
inline QByteArray wordRun(const QByteArray& text) {
    // The language sits in an attribute and adds no text. xml:space="preserve" keeps leading and
    // trailing blanks, such as the one before "Strand" in the shared strings.
    return "<w:r><w:rPr><w:lang w:val=\"en-GB\"/></w:rPr><w:t xml:space=\"preserve\">" + text +
           "</w:t></w:r>";
}
inline QByteArray wordPart(const char* root, const QByteArray& body) {
    // The declaration ends with CRLF, and the root is given with its prefix, e.g. "w:document" or
    // "p:sld".
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<") + root + " " +
           ooxmlNamespaces() + ">" + body + "</" + root + ">";
}
// A note of footnotes.xml or endnotes.xml, after the separators every writer puts first.
inline QByteArray wordNotes(const char* root, const char* note, const QByteArray& text) {
    // Gives notes with ids -1, -1 and 1. The two separator notes hold only a separator element, so
    // each becomes an empty chunk: the footnotes give "", "" and "Nottaric note".
    QByteArray notes;
    for (const char* type : {"separator", "continuationSeparator"})
        notes += QByteArray("<w:") + note + " w:type=\"" + type + "\" w:id=\"" + QByteArray::number(-1) +
                 "\">" + wordParagraph("<w:r><w:separator/></w:r>") + "</w:" + note + ">";
    // The note's own paragraph starts with a reference mark built from the element name plus
    // "Ref", such as footnoteRef. It carries no text, so the chunk is the run's text alone.
    notes += QByteArray("<w:") + note + " w:id=\"1\">" +
             wordParagraph("<w:r><w:rPr><w:rStyle w:val=\"NoteReference\"/></w:rPr><w:" + QByteArray(note) +
                           "Ref/></w:r>" + wordRun(text)) +
             "</w:" + note + ">";
    return wordPart(root, notes);
}
inline QByteArray presentationPart(const char* root, const QVector<QByteArray>& paragraphs) {
    // Each paragraph gets its own shape with a single a:p.
    QByteArray shapes;
    // Shape ids start at 2 because the group shape of the tree takes id 1. The name attribute
    // "Text" is not text content.
    int id = 2;
    for (const QByteArray& paragraph : paragraphs)
        shapes += "<p:sp><p:nvSpPr><p:cNvPr id=\"" + QByteArray::number(id++) +
                  "\" name=\"Text\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/>"
                  "<a:lstStyle/><a:p>" +
                  paragraph + "</a:p></p:txBody></p:sp>";
    return wordPart(root,
                    "<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/>"
                    "</p:nvGrpSpPr><p:grpSpPr/>" +
                        shapes + "</p:spTree></p:cSld>");
}
inline QByteArray odfPart(const char* root, const QByteArray& body) {
    // Unlike wordPart, the declaration has no standalone attribute and ends with a bare LF.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + " " + odfNamespaces() + ">" +
           body + "</" + root + ">";
}
inline QByteArray odfStyles(const QByteArray& masterPage) {
    // The " units" inside the number style appears in no expected text, so text is taken only from
    // the master page given, not from the style definitions.
    return odfPart("office:document-styles",
                   "<office:styles><style:style style:name=\"Standard\" style:family=\"paragraph\"/>"
                   "<number:number-style xmlns:number=\"n\"><number:text> units</number:text>"
                   "</number:number-style></office:styles><office:master-styles><style:master-page "
                   "style:name=\"Standard\">" +
                       masterPage + "</style:master-page></office:master-styles>");
}

// The zipped office documents shaped as their writers make them, with a made-up word in every
// place that holds text: headers, footers, notes, comments, cells of every kind, sheet names, and
// a word split by a soft hyphen. Their entries in archive order.
inline QVector<QPair<QString, QByteArray>> wholeDocumentEntries(const QString& format) {
    // U+00AD encoded as UTF-8. Every expected text drops it, joining "Hyph" and "enwort" into
    // "Hyphenwort".
    const QByteArray softHyphen = QString(QChar(0x00AD)).toUtf8();
    // footer2.xml is stored before footer1.xml, yet the expected text gives "First footer" first.
    // The "." run inside the comment range ends the same chunk as the word before it. The comment
    // author, the style name and the empty relationships add nothing.
    if (format == QLatin1String("docx"))
        return {
            {"[Content_Types].xml", "<Types/>"},
            {"_rels/.rels", "<Relationships/>"},
            {"word/document.xml",
             wordPart("w:document",
                      "<w:body>" + wordParagraph(wordRun("Vantrelle report")) +
                          wordParagraph(wordRun("Soft Hyph" + softHyphen + "enwort") +
                                        "<w:r><w:footnoteReference w:id=\"1\"/></w:r><w:commentRangeStart "
                                        "w:id=\"0\"/>" +
                                        wordRun(".") +
                                        "<w:commentRangeEnd w:id=\"0\"/><w:r><w:commentReference "
                                        "w:id=\"0\"/></w:r>") +
                          "<w:tbl><w:tr><w:tc>" + wordParagraph(wordRun("Tablorin")) +
                          "</w:tc></w:tr></w:tbl><w:sectPr><w:headerReference w:type=\"default\" "
                          "r:id=\"rId8\"/><w:footerReference w:type=\"default\" r:id=\"rId9\"/></w:sectPr>"
                          "</w:body>")},
            {"word/footnotes.xml", wordNotes("w:footnotes", "footnote", "Nottaric note")},
            {"word/endnotes.xml", wordNotes("w:endnotes", "endnote", "Endarvo note")},
            {"word/header1.xml", wordPart("w:hdr", wordParagraph(wordRun("Hobrisk header")))},
            {"word/footer2.xml", wordPart("w:ftr", wordParagraph(wordRun("Fenquill footer")))},
            {"word/footer1.xml", wordPart("w:ftr", wordParagraph(wordRun("First footer")))},
            {"word/comments.xml",
             wordPart("w:comments",
                      "<w:comment w:id=\"0\" w:author=\"Ann\" w:initials=\"A\">" +
                          wordParagraph("<w:r><w:annotationRef/></w:r>" + wordRun("Commiveth remark")) +
                          "</w:comment>")},
            {"word/styles.xml",
             wordPart("w:styles", "<w:style w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>")},
            {"docProps/core.xml", "<cp:coreProperties xmlns:cp=\"c\"/>"}};
    // sheet2.xml is stored before sheet1.xml, yet sheet 1's chunks come first. The sheet names
    // Data and More, the formula source, the phonetic rPh text and the author Ann appear nowhere
    // in the expected text.
    if (format == QLatin1String("xlsx"))
        return {
            {"[Content_Types].xml", "<Types/>"},
            {"xl/workbook.xml",
             "<workbook xmlns=\"w\"><sheets><sheet name=\"Data\" sheetId=\"1\"/><sheet name=\"More\" "
             "sheetId=\"2\"/></sheets></workbook>"},
            {"xl/worksheets/sheet2.xml",
             "<worksheet xmlns=\"w\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Secundel</t>"
             "</is></c></row></sheetData></worksheet>"},
            {"xl/worksheets/sheet1.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<worksheet "
             "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"r\"><dimension "
             "ref=\"A1:E2\"/><sheetData><row r=\"1\" spans=\"1:5\"><c r=\"A1\" t=\"s\"><v>0</v></c><c "
             "r=\"B1\" "
             "s=\"1\"><v>8675309.25</v></c><c r=\"C1\" "
             "t=\"inlineStr\"><is><t>Inlorbin</t><rPh sb=\"0\" eb=\"1\"><t>yomi</t></rPh></is></c></row><row "
             "r=\"2\"><c r=\"A2\" t=\"str\"><f>CONCATENATE(\"Formu\",\"lix\")</f><v>Formulix</v></c><c "
             "r=\"B2\"><f>B1*2</f><v>17350618.5</v></c><c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" "
             "t=\"e\"><f>1/0</f><v>#DIV/0!</v></c><c r=\"E2\" t=\"s\"><v>1</v></c></row><row r=\"3\"><c "
             "r=\"A3\" t=\"s\"><v>1</v></c></row></sheetData><pageMargins left=\"0.7\"/><headerFooter>"
             "<oddHeader>&amp;L&amp;\"Arial,Bold\"Xlheadra&amp;RPage &amp;P of &amp;N</oddHeader>"
             "<oddFooter>&amp;C&amp;12Xlfootra &amp;&amp; more</oddFooter></headerFooter></worksheet>"},
            {"xl/sharedStrings.xml",
             "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" "
             "uniqueCount=\"2\"><si><t>Strandel</t></si><si><r><rPr><b/></rPr><t>Rich</t></r><r><t "
             "xml:space=\"preserve\"> Strand" +
                 softHyphen + "ix</t></r><rPh sb=\"0\" eb=\"1\"><t>phonetic</t></rPh></si></sst>"},
            {"xl/comments1.xml",
             "<comments xmlns=\"w\"><authors><author>Ann</author></authors><commentList><comment ref=\"B1\" "
             "authorId=\"0\"><text><r><t>Cellnoter remark</t></r></text></comment></commentList></comments>"},
            {"xl/styles.xml", "<styleSheet xmlns=\"w\"><numFmts count=\"0\"/></styleSheet>"}};
    // slide2.xml is stored before slide1.xml, yet its text comes second. The slide layout's
    // "Layout" is not in the expected text, while the slide-number field's "1" in the notes is.
    if (format == QLatin1String("pptx"))
        return {
            {"[Content_Types].xml", "<Types/>"},
            {"ppt/presentation.xml", "<p:presentation xmlns:p=\"p\"/>"},
            {"ppt/slides/slide2.xml", presentationPart("p:sld", {"<a:r><a:t>Second Slidquen</a:t></a:r>"})},
            {"ppt/slides/slide1.xml",
             presentationPart("p:sld", {"<a:r><a:rPr lang=\"en-US\"/><a:t>Slidorva title</a:t></a:r>",
                                        "<a:r><a:t>Soft Hyph" + softHyphen + "enwort</a:t></a:r>"})},
            {"ppt/notesSlides/notesSlide1.xml",
             presentationPart("p:notes", {"<a:r><a:t>Notarwen speaker note</a:t></a:r>",
                                          "<a:fld id=\"{1}\" type=\"slidenum\"><a:t>1</a:t></a:fld>"})},
            {"ppt/slideLayouts/slideLayout1.xml",
             presentationPart("p:sldLayout", {"<a:r><a:t>Layout</a:t></a:r>"})}};
    // The heading, the paragraph and the table cell give one chunk each. The header and footer
    // from styles.xml follow them, and the page-number field keeps its "1".
    if (format == QLatin1String("odt"))
        return {
            {"mimetype", "application/vnd.oasis.opendocument.text"},
            {"content.xml",
             odfPart("office:document-content",
                     "<office:automatic-styles/><office:body><office:text><text:h text:outline-level=\"1\">"
                     "Odtorva heading</text:h><text:p text:style-name=\"P1\">Soft Hyph" +
                         softHyphen +
                         "enwort here</text:p><table:table table:name=\"Table1\"><table:table-row>"
                         "<table:table-cell><text:p>Cellorin</text:p></table:table-cell></table:table-row>"
                         "</table:table></office:text></office:body>")},
            {"styles.xml",
             odfStyles("<style:header><text:p>Odheadrin header</text:p></style:header><style:footer>"
                       "<text:p>Odfootrin <text:page-number>1</text:page-number></text:p>"
                       "</style:footer>")},
            {"meta.xml", "<office:document-meta/>"}};
    // Each table name is its own chunk, ahead of its cells. The soft hyphen in "Second Sh…eet" is
    // dropped just as in cell text, and the float cell gives its displayed "42.5".
    if (format == QLatin1String("ods"))
        return {
            {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
            {"content.xml",
             odfPart(
                 "office:document-content",
                 "<office:body><office:spreadsheet><table:table table:name=\"Sheetmarrow\"><table:table-row>"
                 "<table:table-cell office:value-type=\"string\"><text:p>Odscellin</text:p>"
                 "</table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"42.5\">"
                 "<text:p>42.5</text:p></table:table-cell></table:table-row></table:table><table:table "
                 "table:name=\"Second Sh" +
                     softHyphen +
                     "eet\"><table:table-row><table:table-cell><text:p>Two</text:p></table:table-cell>"
                     "</table:table-row></table:table></office:spreadsheet></office:body>")},
            {"styles.xml", odfStyles("<style:header><style:region-left><text:p>Odsheadrin</text:p>"
                                     "</style:region-left></style:header><style:footer><text:p>Page "
                                     "<text:page-number>1</text:page-number></text:p></style:footer>")}};
    // styles.xml is stored before content.xml, yet the footer from styles comes last in the
    // expected text. The page's draw:name adds nothing.
    if (format == QLatin1String("odp"))
        return {
            {"mimetype", "application/vnd.oasis.opendocument.presentation"},
            {"styles.xml", odfStyles("<draw:frame presentation:class=\"footer\"><draw:text-box><text:p>"
                                     "Odpfootrin</text:p></draw:text-box></draw:frame>")},
            {"content.xml",
             odfPart(
                 "office:document-content",
                 "<office:body><office:presentation><draw:page draw:name=\"page1\"><draw:frame "
                 "presentation:class=\"title\"><draw:text-box><text:p>Odpslidrin title</text:p>"
                 "</draw:text-box></draw:frame><presentation:notes><draw:frame presentation:class=\"notes\">"
                 "<draw:text-box><text:p>Odpnotarin</text:p></draw:text-box></draw:frame>"
                 "</presentation:notes></draw:page></office:presentation></office:body>")}};
    return {};
}

// The text the zipped office handler gives of `wholeDocumentEntries(format)`: its paragraph
// chunks in order, each followed by "|".
inline QString wholeDocumentText(const QString& format) {
    // The "." after the footnote reference joins the chunk before it, giving "Soft Hyphenwort.".
    // The note reference and comment markers add nothing of their own.
    if (format == QLatin1String("docx"))
        return "Vantrelle report|Soft Hyphenwort.|Tablorin|"  // body
               "Hobrisk header|First footer|Fenquill footer|" // headers, footers by number
               "||Nottaric note|||Endarvo note|"              // notes after their separators
               "Commiveth remark|";
    // In the header, &L and &R open sections that come out joined by a tab, and the font code is
    // dropped. &P and &N vanish, leaving the two blanks around "of". In the footer, &C and &12
    // vanish and "&&" gives one "&".
    if (format == QLatin1String("xlsx"))
        return "Strandel|Rich Strandix|"                                   // shared strings
               "8675309.25\tInlorbin|Formulix\t17350618.5\tTRUE\t#DIV/0!|" // sheet 1's own values
               "Xlheadra\tPage  of |Xlfootra & more|"                      // its header and footer
               "Secundel|Cellnoter remark|";
    // Two shapes on slide 1 give two chunks. The notes' slide-number field contributes its own "1"
    // chunk.
    if (format == QLatin1String("pptx"))
        return "Slidorva title|Soft Hyphenwort|Second Slidquen|Notarwen speaker note|1|";
    if (format == QLatin1String("odt"))
        return "Odtorva heading|Soft Hyphenwort here|Cellorin|Odheadrin header|Odfootrin 1|";
    // Sheet names lead their tables' cells. The header's left region and the footer's page number
    // follow the content.
    if (format == QLatin1String("ods"))
        return "Sheetmarrow|Odscellin|42.5|Second Sheet|Two|Odsheadrin|Page 1|";
    if (format == QLatin1String("odp"))
        return "Odpslidrin title|Odpnotarin|Odpfootrin|";
    // A format with no sample gives a null string, in step with the empty entry list.
    return QString();
}

} // namespace samples
