#pragma once

// Volumes: the mounted local file systems that stand for drives, their facts, and the control
// calls of the change journal and the volume enumeration, answered with the Windows buffer
// layouts and error numbers of platform/WinTypes.h.
//
// A handle from openVolume reaches the scriptable in-memory volume that a test registered for
// that mount point (ScriptableVolume.h), else the real file system, whose journal is kept by
// this layer from fanotify events for as long as the process lives.
//
// A real volume handle is an entry of this layer's handle table, not a descriptor: it remembers
// the mount point and the identity of the volume found there (device, root inode, serial), and
// each control call opens the mount point only for as long as the call needs it. So an open
// handle, even one with a journal read waiting on it, never keeps a drive from being unmounted.
// Once the volume behind a handle is gone or another one is mounted in its place, the calls on
// the handle fail with ERROR_INVALID_HANDLE.

#include "platform/Handle.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>

namespace platform {

// The Win32 error of the calling thread's last failed call of this module.
DWORD lastError();
void setLastError(DWORD error);

// A short English text for the Win32 errors this layer reports (FormatMessage stand-in), for logs.
QString errorMessage(DWORD error);

// Mount points of the process's mount table (and the registered scriptable volumes), in table
// order. False, with lastError set, when the table cannot be read.
bool logicalDrives(QStringList& mountPoints);

// One mount of the mount table, as a folder walk sees it.
struct MountInfo {
    QString mountPoint;
    QString fileSystem; // the type in the mount table ("ext4", "proc", "fuse.sshfs", ...)
    // A walk may enter it: a local file system, tmpfs and the like. Not a pseudo file system
    // (proc, sysfs, devpts, cgroup, autofs, ...), a network file system, or a FUSE file system run
    // by a program (often remote or virtual; fuseblk, a disk read through FUSE, is local).
    bool walkable;
};
// Every mount point of the mount table (and the registered scriptable volumes, never walkable),
// each once, from the mount table alone: no file system is touched. Empty when the table cannot
// be read.
QList<MountInfo> mounts();

// The mount point of the file system that holds `path`: the longest mount point of
// `logicalDrives` that is `path` or a folder above it ("/" when nothing else fits). The path is
// taken as written (made absolute and clean, links not resolved).
QString mountPointOf(const QString& path);

// File-system name and serial number of the volume mounted at `mountPoint`. A local file system
// that the journal supports and that is mounted from a block device is named "NTFS"; any other
// keeps its own type name. The serial is 32 bits of statfs f_fsid. False when nothing is mounted
// exactly there. The name is read from the mount table without touching the file system; a
// serial is not given for a network or FUSE file system (false, ERROR_NOT_SUPPORTED), which is
// never touched.
bool volumeInformation(const QString& mountPoint, QString* fileSystemName, DWORD* serialNumber);

// DRIVE_FIXED, DRIVE_REMOVABLE, DRIVE_REMOTE, or DRIVE_NO_ROOT_DIR when nothing is mounted there.
DWORD driveType(const QString& mountPoint);

// The root within its file system of what is mounted at `mountPoint` ("/" for a whole file
// system, another folder for a bind mount); empty when nothing is mounted there.
QString mountRoot(const QString& mountPoint);

// What is mounted at `mountPoint` is a bind mount of a folder that is visible elsewhere too: its
// root is not "/" and another mount of the same device shows a folder that contains that root.
// (A btrfs subvolume mounted on its own has a root other than "/" but is no bind mount.)
bool isBindMount(const QString& mountPoint);

// The file reference number of `path` (its inode number) and whether it is a folder. Returns 0
// with lastError set when the path cannot be examined.
std::uint64_t fileId(const QString& path, bool* isFolder);

// DeviceIoControl on a volume handle for the FSCTL_* codes of WinTypes.h. On failure returns
// false and sets lastError; `bytesReturned` then holds 0. A journal read with bytes to wait for
// blocks until the journal holds that many bytes past its start USN, or until cancelIo.
bool deviceIoControl(Handle volume, DWORD controlCode, const void* in, DWORD inSize, void* out, DWORD outSize,
                     DWORD* bytesReturned);

// CancelIoEx stand-in: interrupts every pending journal read on `volume`, which then fails with
// ERROR_OPERATION_ABORTED. False with ERROR_NOT_FOUND when no read was pending.
bool cancelIo(Handle volume);

// Binds the caller's cancel flag to `volume` (null unbinds it): a long control call on the handle
// (the walk behind FSCTL_ENUM_USN_DATA) looks at it as it goes and gives up with
// ERROR_OPERATION_ABORTED soon after it is set. Where Windows would cancel the overlapped call,
// the caller here already has a flag; the binding ends when the handle is closed.
void bindCancelFlag(Handle volume, const std::atomic<bool>* canceled);

// For tests: the real journals made from now on hold `bytes` of records (their ring wraps that
// much sooner), in place of a size made from the volume's object count; 0 restores that.
void setJournalSize(std::uint64_t bytes);
// For tests: called on a walking thread before each folder below a real volume's root is read
// for FSCTL_ENUM_USN_DATA, with its path from the root (a folder's own listing is complete before
// the folders in it are read); lets a test change the volume in the middle of a first read. An
// empty function removes it.
void setWalkObserver(std::function<void(const char* path)> observer);

namespace detail {
// The real backend's handle table, used by Handle.cpp. openRealVolume sets lastError on failure;
// closeRealVolume answers whether `handle` is (or was) a real volume handle.
Handle openRealVolume(const QString& mountPoint);
bool closeRealVolume(Handle handle);
// The cancel flag bound to `handle`, or null.
const std::atomic<bool>* cancelFlagOf(Handle handle);
void unbindCancelFlag(Handle handle);
} // namespace detail

} // namespace platform
