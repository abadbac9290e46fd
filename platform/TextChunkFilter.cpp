/*
 * Serves the chunks a handler produces through the IFilter calls. GetChunk asks nextChunk for the
 * next text and numbers it. GetText then copies that text out in caller-sized slices, tracking a
 * position, until it answers FILTER_S_LAST_TEXT.
 */
#include "platform/TextChunkFilter.h"

#include <cstring>

namespace platform {

HRESULT TextChunkFilter::Init(ULONG, ULONG, const void*, ULONG* pFlags) {
    if (pFlags)
        *pFlags = 0;
    return S_OK;
}

HRESULT TextChunkFilter::GetChunk(STAT_CHUNK* chunk) {
    if (!chunk)
        return E_INVALIDARG;
    CHUNK_BREAKTYPE breakType = CHUNK_NO_BREAK;
    // Reset before the cancel check and before nextChunk, so a GetText after an aborted or failed
    // GetChunk answers FILTER_E_NO_MORE_TEXT instead of serving old text.
    current.clear();
    position = 0;
    haveChunk = false;
    if (canceled())
        return E_ABORT;
    const HRESULT hr = nextChunk(&current, &breakType);
    if (FAILED(hr))
        return hr;
    haveChunk = true;
    chunk->idChunk = ++chunkId;
    chunk->breakType = breakType;
    chunk->flags = CHUNK_TEXT;
    chunk->locale = 0;
    return S_OK;
}

HRESULT TextChunkFilter::GetText(ULONG* pcwcBuffer, WCHAR* awcBuffer) {
    if (!pcwcBuffer || !awcBuffer)
        return E_INVALIDARG;
    if (!haveChunk || position >= current.size()) {
        *pcwcBuffer = 0;
        return FILTER_E_NO_MORE_TEXT;
    }
    // Example: with 100 characters left and a 40-character buffer, three calls copy 40, 40 and 20,
    // and the third answers FILTER_S_LAST_TEXT.
    const int count = std::min<qint64>(*pcwcBuffer, current.size() - position);
    std::memcpy(awcBuffer, current.utf16() + position, size_t(count) * sizeof(WCHAR));
    position += count;
    *pcwcBuffer = ULONG(count);
    return position >= current.size() ? FILTER_S_LAST_TEXT : S_OK;
}

} // namespace platform
