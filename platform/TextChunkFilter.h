#pragma once

#include "platform/IFilter.h"

// The common part of the built-in handlers: a handler produces its document as a series of text
// chunks, each of bounded size, and this base serves them through GetChunk and GetText. Once the
// caller's cancel flag is set, GetChunk answers E_ABORT.
namespace platform {

class TextChunkFilter : public IFilter {
public:
    HRESULT Init(ULONG grfFlags, ULONG cAttributes, const void* aAttributes, ULONG* pFlags) override;
    HRESULT GetChunk(STAT_CHUNK* chunk) override;
    HRESULT GetText(ULONG* pcwcBuffer, WCHAR* awcBuffer) override;
    void setCancelFlag(const std::atomic<bool>* canceled) override { cancelFlag = canceled; }

    // A chunk never holds more characters than this.
    static constexpr int kMaxChunkChars = 64 * 1024;

protected:
    // The next chunk's text and break type; FILTER_E_END_OF_CHUNKS after the last chunk, another
    // failure when the document cannot be read further.
    // A handler that reads much before a chunk is complete polls `canceled` and answers E_ABORT.
    virtual HRESULT nextChunk(QString* text, CHUNK_BREAKTYPE* breakType) = 0;

    bool canceled() const { return cancelFlag && cancelFlag->load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>* cancelFlag = nullptr;
    QString current;
    int position = 0;
    ULONG chunkId = 0;
    bool haveChunk = false;
};

} // namespace platform
