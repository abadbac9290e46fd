#pragma once

#include "engine/query/IExpressionParser.h"
#include "engine/query/TokenKind.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>

// The boolean expression of a query, written as a script for the process-wide script engine with
// one placeholder "%N " per term N (from 1). The script's syntax check is the query's syntax check:
// an invalid query answers false for every mask, and `error` says it is not well formed. A script
// that fails while running (a TypeError from 'x (y)', say) also answers false.
//
// A query may have any number of terms. One that the script engine cannot evaluate at all (it
// refuses expressions nested or chained a few thousand deep) is refused: `error` says why, and
// every mask answers false. The engine is asked about large queries when the parser is built.
//
// Every distinct mask is evaluated by the script engine at most once per parser (twice at most when
// two threads ask for a new mask at the same moment); later answers come from a cache that any
// number of threads may read and fill at once. The script engine is created once, by the first
// parser, and every use of it is serialised by one process-wide mutex.
class ExpressionParser : public IExpressionParser {
    Q_DECLARE_TR_FUNCTIONS(ExpressionParser)

public:
    explicit ExpressionParser(const TokenList& tokens);
    ~ExpressionParser() override;
    ExpressionParser(const ExpressionParser&) = delete;
    ExpressionParser& operator=(const ExpressionParser&) = delete;

    using IExpressionParser::evaluate;
    bool evaluate(const std::uint32_t* words, int wordCount) const override;

    bool isValid() const { return m_valid; }
    // Why the script engine cannot evaluate this query (not well formed, or too large); empty
    // when it can.
    const QString& error() const { return m_error; }
    const QString& script() const { return m_script; }
    // How often this parser ran the script engine; the cache keeps it at one per distinct mask.
    int scriptRuns() const { return m_scriptRuns.load(); }

private:
    // The script with the placeholder of term k replaced by "1" when term k - 1's bit is set in
    // `words`, else "0".
    QString substituted(const std::uint32_t* words) const;
    bool runScript(const std::uint32_t* words) const;

    // Term counts up to this get a lock-free table with one slot per possible mask.
    static constexpr int kMaxTableTerms = 16;

    QString m_script;
    int m_tokenCount = 0;
    int m_termCount = 0;
    int m_wordCount = 1;         // words of a mask that hold term bits
    std::uint32_t m_keyMask = 0; // the bits that terms own, for up to 32 terms
    bool m_valid = false;
    QString m_error;
    // Slot per mask: 0 not known yet, 1 false, 2 true. Only when m_termCount <= kMaxTableTerms.
    std::unique_ptr<std::atomic<std::uint8_t>[]> m_table;
    mutable std::shared_mutex m_cacheLock;
    mutable QHash<std::uint32_t, bool> m_cache;  // guarded by m_cacheLock; up to 32 terms
    mutable QHash<QByteArray, bool> m_wideCache; // guarded by m_cacheLock; the mask's words as bytes
    mutable std::atomic<int> m_scriptRuns{0};
};
