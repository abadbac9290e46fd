#include "engine/query/ExpressionParser.h"

#include "engine/common/WinUtils.h"

#include <QCoreApplication>
#include <QScriptEngine>
#include <QScriptSyntaxCheckResult>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// Constructed at program start; serialises the creation and every use of scriptEngine.
std::mutex scriptEngineMutex;
// Created by the first parser and kept until the process ends.
QScriptEngine* scriptEngine = nullptr; // guarded by scriptEngineMutex

void ensureScriptEngine() {
    std::lock_guard<std::mutex> locker(scriptEngineMutex);
    if (scriptEngine)
        return;
    scriptEngine = new QScriptEngine();
    // A search thread may come first; the engine must not belong to a thread that ends.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && scriptEngine->thread() != app->thread())
        scriptEngine->moveToThread(app->thread());
}

// Queries with more tokens than this are tried on the script engine when they are parsed: below
// it the engine evaluates any expression.
constexpr int kProbeTokens = 512;

// The answer of the last probe, so that the parsers a search builds per file ask once.
QString lastProbedScript; // guarded by scriptEngineMutex
QString lastProbeError;   // guarded by scriptEngineMutex

// The script engine's reason for refusing `text` outright (a syntax error raised while parsing,
// or a stack overflow); empty when it runs. Errors of the expression's values (a TypeError from
// 'x (y)') are part of its meaning, not a refusal.
QString probe(const QString& text) {
    std::lock_guard<std::mutex> locker(scriptEngineMutex);
    if (text == lastProbedScript)
        return lastProbeError;
    const QScriptValue value = scriptEngine->evaluate(text, QString(), 1);
    QString error;
    if (scriptEngine->hasUncaughtException()) {
        if (value.property(QStringLiteral("name")).toString() != QLatin1String("TypeError"))
            error = value.toString();
        scriptEngine->clearExceptions();
    }
    lastProbedScript = text;
    lastProbeError = error;
    return error;
}

} // namespace

ExpressionParser::ExpressionParser(const TokenList& tokens) : m_tokenCount(tokens.size()) {
    ensureScriptEngine();

    for (TokenKind token : tokens) {
        switch (token) {
        case TokenKind::Term:
            m_script += QStringLiteral("%%1 ").arg(++m_termCount);
            break;
        case TokenKind::And:
            m_script += QLatin1String("&&");
            break;
        case TokenKind::Or:
            m_script += QLatin1String("||");
            break;
        case TokenKind::Not:
            m_script += QLatin1Char('!');
            break;
        case TokenKind::LeftParen:
            m_script += QLatin1Char('(');
            break;
        case TokenKind::RightParen:
            m_script += QLatin1Char(')');
            break;
        }
    }
    m_wordCount = std::max(1, (m_termCount + 31) / 32);
    m_keyMask = WinUtils::lowBitsMask(m_termCount);
    if (m_termCount <= kMaxTableTerms) {
        const std::size_t slotCount = std::size_t(1) << m_termCount;
        m_table.reset(new std::atomic<std::uint8_t>[slotCount]);
        for (std::size_t i = 0; i < slotCount; ++i)
            m_table[i].store(0, std::memory_order_relaxed);
    }

    // checkSyntax needs no engine, so it runs without the mutex. It passes expressions that the
    // engine then refuses to parse (too deep), so large ones are also tried once.
    const std::vector<std::uint32_t> none(std::size_t(m_wordCount), 0);
    const QString zeros = substituted(none.data());
    m_valid = QScriptEngine::checkSyntax(zeros).state() == QScriptSyntaxCheckResult::Valid;
    if (!m_valid) {
        // Only a boolean query can be out of order: the list syntax always gives a sound one.
        m_error = tr("The boolean query is not well formed: terms are joined by \"and\" or "
                     "\"or\", \"not\" stands before a term, and parentheses come in pairs");
    } else if (m_tokenCount > kProbeTokens) {
        const QString refusal = probe(zeros);
        if (!refusal.isEmpty()) {
            m_error = tr("The query is too large to evaluate (%1 terms, %2 operators and "
                         "parentheses): %3")
                          .arg(m_termCount)
                          .arg(m_tokenCount - m_termCount)
                          .arg(refusal);
            m_valid = false;
        }
    }
}

ExpressionParser::~ExpressionParser() = default;

QString ExpressionParser::substituted(const std::uint32_t* words) const {
    // One pass: every "%N " becomes "1 " or "0 ", whatever the number of terms.
    QString text;
    text.reserve(m_script.size());
    const QChar* s = m_script.constData();
    const int n = m_script.size();
    for (int i = 0; i < n;) {
        if (s[i] != QLatin1Char('%')) {
            text += s[i++];
            continue;
        }
        int k = 0;
        for (++i; i < n && s[i].isDigit(); ++i)
            k = k * 10 + s[i].digitValue();
        const int bit = k - 1;
        const bool on = bit >= 0 && bit < m_termCount && (words[bit / 32] >> (bit % 32)) & 1u;
        text += on ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

bool ExpressionParser::runScript(const std::uint32_t* words) const {
    const QString text = substituted(words);
    m_scriptRuns.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> locker(scriptEngineMutex);
    const QScriptValue value = scriptEngine->evaluate(text, QString(), 1);
    if (scriptEngine->hasUncaughtException()) {
        // The thrown error object would read as true and match every text.
        scriptEngine->clearExceptions();
        return false;
    }
    return value.toBool();
}

bool ExpressionParser::evaluate(const std::uint32_t* words, int wordCount) const {
    if (!m_valid)
        return false;
    if (m_termCount > 32) {
        // Words past those given are all zero.
        std::vector<std::uint32_t> key(std::size_t(m_wordCount), 0);
        std::copy(words, words + std::min(wordCount, m_wordCount), key.begin());
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(key.data()),
                                                         int(key.size() * sizeof(std::uint32_t)));
        {
            std::shared_lock<std::shared_mutex> locker(m_cacheLock);
            const auto it = m_wideCache.constFind(bytes);
            if (it != m_wideCache.constEnd())
                return it.value();
        }
        const bool result = runScript(key.data());
        std::unique_lock<std::shared_mutex> locker(m_cacheLock);
        m_wideCache.insert(QByteArray(bytes.constData(), bytes.size()), result);
        return result;
    }
    const std::uint32_t key = (wordCount > 0 ? words[0] : 0) & m_keyMask;

    if (m_table) {
        std::atomic<std::uint8_t>& slot = m_table[key];
        const std::uint8_t known = slot.load(std::memory_order_relaxed);
        if (known != 0)
            return known == 2;
        const bool result = runScript(&key);
        slot.store(result ? 2 : 1, std::memory_order_relaxed);
        return result;
    }

    {
        std::shared_lock<std::shared_mutex> locker(m_cacheLock);
        const auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return it.value();
    }
    const bool result = runScript(&key);
    std::unique_lock<std::shared_mutex> locker(m_cacheLock);
    m_cache.insert(key, result);
    return result;
}
