#pragma once

// Text extraction handlers in the shape of the Windows IFilter interface. `LoadIFilter` finds the
// handler registered for a file's extension in the key store (Registry.h) the way Windows does:
// ".ext\PersistentHandler" -> the handler's "PersistentAddinsRegistered\{IID_IFilter}" -> the
// filter's CLSID, whose "InprocServer32" value names one of the in-process handler servers
// (plain text, Office Open XML, OpenDocument, or one a test registered). Result codes keep their
// Windows values. A filter object serves one thread.

#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

namespace platform {

using ULONG = std::uint32_t;
using WCHAR = char16_t;

constexpr HRESULT FILTER_E_END_OF_CHUNKS = static_cast<HRESULT>(0x80041700u);
constexpr HRESULT FILTER_E_NO_MORE_TEXT = static_cast<HRESULT>(0x80041701u);
constexpr HRESULT FILTER_E_ACCESS = static_cast<HRESULT>(0x80041703u);
constexpr HRESULT FILTER_E_UNKNOWNFORMAT = static_cast<HRESULT>(0x8004170Cu);
constexpr HRESULT FILTER_S_LAST_TEXT = static_cast<HRESULT>(0x00041709u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);

constexpr ULONG IFILTER_INIT_CANON_PARAGRAPHS = 0x1;
constexpr ULONG IFILTER_INIT_APPLY_INDEX_ATTRIBUTES = 0x10;
constexpr ULONG IFILTER_INIT_APPLY_OTHER_ATTRIBUTES = 0x20;
constexpr ULONG IFILTER_INIT_INDEXING_ONLY = 0x40;
constexpr ULONG IFILTER_INIT_FILTER_OWNED_VALUE_OK = 0x200;
constexpr ULONG IFILTER_INIT_APPLY_CRAWL_ATTRIBUTES = 0x100;

enum CHUNKSTATE : ULONG { CHUNK_TEXT = 0x1, CHUNK_VALUE = 0x2, CHUNK_FILTER_OWNED_VALUE = 0x4 };
enum CHUNK_BREAKTYPE : ULONG {
    CHUNK_NO_BREAK = 0,
    CHUNK_EOW = 1,
    CHUNK_EOS = 2,
    CHUNK_EOP = 3,
    CHUNK_EOC = 4
};

struct STAT_CHUNK {
    ULONG idChunk = 0;
    CHUNK_BREAKTYPE breakType = CHUNK_NO_BREAK;
    CHUNKSTATE flags = CHUNK_TEXT;
    ULONG locale = 0;
};

// The interface id under which handlers register their filter.
extern const QString IID_IFilter; // "{89BCB740-6119-101A-BCB7-00DD010655AF}"

class IFilter {
public:
    virtual ~IFilter();
    // Opens the document; called by LoadIFilter.
    virtual HRESULT load(const QString& fileName) = 0;
    virtual HRESULT Init(ULONG grfFlags, ULONG cAttributes, const void* aAttributes, ULONG* pFlags) = 0;
    // The next chunk; FILTER_E_END_OF_CHUNKS after the last, another failure when the document
    // cannot be read further.
    virtual HRESULT GetChunk(STAT_CHUNK* chunk) = 0;
    // Up to *pcwcBuffer characters of the current chunk; *pcwcBuffer becomes the count given.
    // S_OK: more follows; FILTER_S_LAST_TEXT: this was the rest; FILTER_E_NO_MORE_TEXT: nothing left.
    virtual HRESULT GetText(ULONG* pcwcBuffer, WCHAR* awcBuffer) = 0;
    // Not of the Windows interface, where a filter cannot be stopped inside a call: the flag
    // (may be null) that the caller sets to stop the extraction. The layer's handlers poll it while
    // they read, and GetChunk answers E_ABORT once it is set. The default ignores it.
    virtual void setCancelFlag(const std::atomic<bool>* canceled);
    void Release() { delete this; }
};

// Loads the filter registered for the file's extension (compared without case) and opens the
// file with it. FILTER_E_UNKNOWNFORMAT when no handler is registered.
HRESULT LoadIFilter(const QString& fileName, void* outer, IFilter** filter);

// In-process handler servers by the name their CLSID's "InprocServer32" value holds.
using IFilterFactory = std::function<IFilter*()>;
void registerIFilterServer(const QString& server, IFilterFactory factory);
void unregisterIFilterServer(const QString& server);

// Registers handler `filter` (its CLSID, named `name` unless empty, served in-process by
// `server`) for `extensions` (without the dot) through the persistent handler
// `persistentHandler`, in HKEY_LOCAL_MACHINE "Software\Classes". Values already in place are not
// written again. False when a value could not be written.
bool registerIFilter(const QStringList& extensions, const QString& persistentHandler, const QString& filter,
                     const QString& name, const QString& server);

// Writes the registrations of the built-in handlers (plain text; docx, xlsx, pptx; odt, ods,
// odp) into HKEY_LOCAL_MACHINE "Software\Classes" unless they are there. Idempotent.
bool registerBuiltInIFilters();

} // namespace platform
