#include "engine/query/ExpressionParser.h"

#include "engine/common/WinUtils.h"

#include <QCoreApplication>
#include <QScriptEngine>
#include <QScriptSyntaxCheckResult>
#include <QThread>
#include <mutex>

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

QString placeholder(int k) {
    return QStringLiteral("%%1").arg(k);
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
    m_keyMask = WinUtils::lowBitsMask(m_termCount);
    if (m_termCount <= kMaxTableTerms) {
        const std::size_t slotCount = std::size_t(1) << m_termCount;
        m_table.reset(new std::atomic<std::uint8_t>[slotCount]);
        for (std::size_t i = 0; i < slotCount; ++i)
            m_table[i].store(0, std::memory_order_relaxed);
    }

    // checkSyntax needs no engine, so it runs without the mutex.
    m_valid = QScriptEngine::checkSyntax(substituted(0)).state() == QScriptSyntaxCheckResult::Valid;
}

ExpressionParser::~ExpressionParser() = default;

QString ExpressionParser::substituted(std::uint32_t mask) const {
    QString text = m_script;
    // From the highest number down, so that "%1" never takes the start of "%10".
    for (int k = m_termCount; k >= 1; --k)
        text.replace(placeholder(k),
                     WinUtils::testBit(mask, k - 1) ? QLatin1String("1") : QLatin1String("0"));
    return text;
}

bool ExpressionParser::runScript(std::uint32_t mask) const {
    const QString text = substituted(mask);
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

bool ExpressionParser::evaluate(std::uint32_t mask) const {
    if (!m_valid)
        return false;
    const std::uint32_t key = mask & m_keyMask;

    if (m_table) {
        std::atomic<std::uint8_t>& slot = m_table[key];
        const std::uint8_t known = slot.load(std::memory_order_relaxed);
        if (known != 0)
            return known == 2;
        const bool result = runScript(key);
        slot.store(result ? 2 : 1, std::memory_order_relaxed);
        return result;
    }

    {
        std::shared_lock<std::shared_mutex> locker(m_cacheLock);
        const auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return it.value();
    }
    const bool result = runScript(key);
    std::unique_lock<std::shared_mutex> locker(m_cacheLock);
    m_cache.insert(key, result);
    return result;
}
