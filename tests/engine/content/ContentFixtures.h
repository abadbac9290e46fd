/*
 * Builds, as bytes, a one-page PDF 1.4 document for the content tests. The five objects (catalog,
 * page tree, page, content stream, font) are written in order, and each one's starting offset is
 * recorded. The cross-reference table and trailer are then built from those offsets.
 */
#pragma once

// Documents the content tests write for themselves.

#include <QByteArray>
#include <QList>

// A one-page PDF showing `text` (plain ASCII without parentheses or backslashes), its
// cross-reference offsets computed as it is written.
inline QByteArray minimalPdf(const QByteArray& text = "Hello PDF") {
    // The content stream is built first because object 4's /Length must equal its byte count.
    const QByteArray stream = "BT /F1 24 Tf 20 60 Td (" + text + ") Tj ET";
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 144] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is taken before appending, so it points at the "N 0 obj" header; the first
        // object starts at 9, the length of "%PDF-1.4\n".
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = pdf.size();
    // The count is the objects plus free entry 0, here 6.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}
