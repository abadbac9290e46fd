#pragma once

// Windows value types and constants that the engine's code speaks in. They keep their Windows
// values so that logged error numbers and result codes read the same as on Windows.

#include <cstddef>
#include <cstdint>

using DWORD = std::uint32_t;
using HRESULT = std::int32_t;
// Change-journal update sequence number: a byte offset into the journal that only grows.
using USN = std::int64_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);

constexpr bool SUCCEEDED(HRESULT hr) {
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr) {
    return hr < 0;
}

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_BROKEN_PIPE = 109;
constexpr DWORD ERROR_SEM_TIMEOUT = 121;
constexpr DWORD ERROR_PIPE_BUSY = 231;
constexpr DWORD ERROR_NO_DATA = 232;
constexpr DWORD ERROR_PIPE_NOT_CONNECTED = 233;
constexpr DWORD ERROR_MORE_DATA = 234;
constexpr DWORD ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD ERROR_HANDLE_EOF = 38;
constexpr DWORD ERROR_OPERATION_ABORTED = 995;
constexpr DWORD ERROR_IO_PENDING = 997;
constexpr DWORD ERROR_NOT_SUPPORTED = 50;
constexpr DWORD ERROR_NOT_FOUND = 1168;
constexpr DWORD ERROR_JOURNAL_DELETE_IN_PROGRESS = 1178;
constexpr DWORD ERROR_JOURNAL_NOT_ACTIVE = 1179;
constexpr DWORD ERROR_JOURNAL_ENTRY_DELETED = 1181;

// Volume control codes (DeviceIoControl) of the change journal and the volume enumeration.
constexpr DWORD FSCTL_ENUM_USN_DATA = 0x000900B3;
constexpr DWORD FSCTL_READ_USN_JOURNAL = 0x000900BB;
constexpr DWORD FSCTL_CREATE_USN_JOURNAL = 0x000900E7;
constexpr DWORD FSCTL_QUERY_USN_JOURNAL = 0x000900F4;
constexpr DWORD FSCTL_DELETE_USN_JOURNAL = 0x000900F8;

constexpr DWORD USN_REASON_FILE_CREATE = 0x00000100;
constexpr DWORD USN_REASON_FILE_DELETE = 0x00000200;
constexpr DWORD USN_REASON_RENAME_OLD_NAME = 0x00001000;
constexpr DWORD USN_REASON_RENAME_NEW_NAME = 0x00002000;
constexpr DWORD USN_REASON_HARD_LINK_CHANGE = 0x00010000;
constexpr DWORD USN_REASON_CLOSE = 0x80000000;

constexpr DWORD USN_DELETE_FLAG_DELETE = 1;
constexpr DWORD USN_DELETE_FLAG_NOTIFY = 2;

constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// Drive types (GetDriveTypeW).
constexpr DWORD DRIVE_UNKNOWN = 0;
constexpr DWORD DRIVE_NO_ROOT_DIR = 1;
constexpr DWORD DRIVE_REMOVABLE = 2;
constexpr DWORD DRIVE_FIXED = 3;
constexpr DWORD DRIVE_REMOTE = 4;

// The buffers of the journal control calls, little-endian and packed exactly as Windows lays
// them out, so that code written against the Windows layout reads them unchanged.
#pragma pack(push, 1)
struct USN_JOURNAL_DATA {
    std::uint64_t UsnJournalID;
    USN FirstUsn;
    USN NextUsn;
    USN LowestValidUsn;
    USN MaxUsn;
    std::uint64_t MaximumSize;
    std::uint64_t AllocationDelta;
};
struct CREATE_USN_JOURNAL_DATA {
    std::uint64_t MaximumSize;
    std::uint64_t AllocationDelta;
};
struct DELETE_USN_JOURNAL_DATA {
    std::uint64_t UsnJournalID;
    DWORD DeleteFlags;
    DWORD Reserved;
};
struct READ_USN_JOURNAL_DATA {
    USN StartUsn;
    DWORD ReasonMask;
    DWORD ReturnOnlyOnClose;
    std::uint64_t Timeout;
    std::uint64_t BytesToWaitFor;
    std::uint64_t UsnJournalID;
};
struct MFT_ENUM_DATA {
    std::uint64_t StartFileReferenceNumber;
    USN LowUsn;
    USN HighUsn;
};
// Followed by FileNameLength bytes of UTF-16 name at FileNameOffset; records are 8-byte aligned.
struct USN_RECORD_V2 {
    DWORD RecordLength;
    std::uint16_t MajorVersion;
    std::uint16_t MinorVersion;
    std::uint64_t FileReferenceNumber;
    std::uint64_t ParentFileReferenceNumber;
    USN Usn;
    std::int64_t TimeStamp;
    DWORD Reason;
    DWORD SourceInfo;
    DWORD SecurityId;
    DWORD FileAttributes;
    std::uint16_t FileNameLength;
    std::uint16_t FileNameOffset;
    char16_t FileName[1];
};
#pragma pack(pop)
static_assert(sizeof(USN_JOURNAL_DATA) == 56, "Windows layout");
static_assert(sizeof(READ_USN_JOURNAL_DATA) == 40, "Windows layout");
static_assert(sizeof(MFT_ENUM_DATA) == 24, "Windows layout");
static_assert(offsetof(USN_RECORD_V2, FileName) == 60, "Windows layout");
