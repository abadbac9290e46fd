#pragma once

#include <QString>

namespace platform {

// Writes a crash dump when the process dies of a fault or an abort: handlers for SIGSEGV, SIGBUS,
// SIGILL, SIGFPE and SIGABRT, and a terminate handler for an exception nobody caught (which then
// aborts). The dump is a text file, replaced by every crash: the signal and its code, the fault
// address, the process and thread ids, the text of the uncaught exception when there was one,
// the return addresses of the crashing thread (a backtrace, to be matched against the memory map
// by addr2line) and a copy of /proc/self/maps. Afterwards the signal is raised again with its
// default action, so the process still ends as it would have (core dump, exit status).
//
// Only a fault the kernel raised (si_code > 0) is dumped. A signal that a process sent (si_code <= 0:
// kill, tgkill, sigqueue, raise, abort) takes its default action without a dump, whatever si_pid
// says (rt_sigqueueinfo lets the sender choose it): a dump is for a fault of this process, and its
// sender could otherwise read what it holds. An exception nobody caught writes its dump from the
// terminate handler before it aborts. A process that holds capabilities writes no memory map into
// the dump and gives every code address as its module and an offset ("libc.so.6+0x29d90"), never
// as an absolute address: the map and the addresses show where everything lies, which the kernel
// hides from the user who reads the dump.
//
// The handler uses only async-signal-safe calls on storage prepared at installation; the unwinder
// behind the backtrace is loaded at installation so that taking it allocates nothing. It runs on
// an alternate stack on the thread that installed it, so a stack overflow there is reported too;
// other threads run it on their own stacks. The dump is made with the rights of the crashing thread
// (an elevated instance runs as its user, so the dump is the user's).
//
// `installCrashHandler` may be called again to move the dump (tests do); it is not thread-safe
// with respect to a crash happening at that moment.
void installCrashHandler(const QString& dumpFile);

} // namespace platform
