#include "engine/query/IncludeExcludeList.h"

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kBackslash = QLatin1Char('\\');

// Number of backslashes directly before position `pos`.
int backslashesBefore(const QString& s, int pos) {
    int n = 0;
    while (pos - n - 1 >= 0 && s[pos - n - 1] == kBackslash)
        ++n;
    return n;
}

// A quote is escaped when an odd run of backslashes stands before it.
bool isEscapedQuote(const QString& s, int pos) {
    return backslashesBefore(s, pos) % 2 == 1;
}

// Undoes the escaping of join: a run of 2n backslashes before a quote stands for n backslashes, a
// run of 2n + 1 for n backslashes and a literal quote. `closingQuoteRemoved` says that a quote
// stood after the item's last character. Backslashes elsewhere stand for themselves.
QString unescape(const QString& item, bool closingQuoteRemoved) {
    QString out;
    out.reserve(item.size());
    int i = 0;
    while (i < item.size()) {
        if (item[i] != kBackslash) {
            out += item[i++];
            continue;
        }
        int run = 0;
        while (i + run < item.size() && item[i + run] == kBackslash)
            ++run;
        const bool beforeQuote = i + run < item.size() ? item[i + run] == kQuote : closingQuoteRemoved;
        if (!beforeQuote) {
            out += QString(run, kBackslash);
        } else {
            out += QString(run / 2, kBackslash);
            if (run % 2 == 1 && i + run < item.size()) {
                out += kQuote;
                ++run; // the escaped quote is taken
            }
        }
        i += run;
    }
    return out;
}

QString escapeItem(const QString& item) {
    QString out;
    out.reserve(item.size() + 2);
    int run = 0;
    for (QChar c : item) {
        if (c == kQuote) {
            out += QString(run, kBackslash); // double the run before the quote
            out += kBackslash;
            out += kQuote;
            run = 0;
            continue;
        }
        out += c;
        run = c == kBackslash ? run + 1 : 0;
    }
    if (out.startsWith(QLatin1Char('!')) || out.contains(QLatin1Char(';'))) {
        // The closing quote must not read as escaped by a trailing backslash of the item.
        out += QString(run, kBackslash);
        out = kQuote + out + kQuote;
    }
    return out;
}

} // namespace

void splitIncludeExclude(const QString& line, QStringList& includes, QStringList& excludes) {
    includes.clear();
    excludes.clear();

    QStringList items;
    bool quoted = false;
    int start = 0;
    for (int i = 0; i <= line.size(); ++i) {
        if (i == line.size()) {
            items.append(line.mid(start));
            break;
        }
        const QChar c = line[i];
        if (c == kQuote && !isEscapedQuote(line, i))
            quoted = !quoted;
        else if (c == QLatin1Char(';') && !quoted) {
            items.append(line.mid(start, i - start));
            start = i + 1;
        }
    }

    for (QString item : items) {
        if (item.isEmpty())
            continue;
        const bool exclude = item.startsWith(QLatin1Char('!'));
        if (exclude)
            item.remove(0, 1);
        if (item.startsWith(kQuote))
            item.remove(0, 1);
        bool closingQuoteRemoved = false;
        if (item.endsWith(kQuote) && !isEscapedQuote(item, item.size() - 1)) {
            item.chop(1);
            closingQuoteRemoved = true;
        }
        item = unescape(item, closingQuoteRemoved);
        if (!item.isEmpty())
            (exclude ? excludes : includes).append(item);
    }
}

QString joinIncludeExclude(const QStringList& includes, const QStringList& excludes) {
    QString line;
    auto append = [&line](const QString& text) {
        if (!line.isEmpty())
            line += QLatin1Char(';');
        line += text;
    };
    for (const QString& item : includes)
        if (!item.isEmpty())
            append(escapeItem(item));
    for (const QString& item : excludes)
        if (!item.isEmpty())
            append(QLatin1Char('!') + escapeItem(item));
    return line;
}
