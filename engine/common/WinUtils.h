#pragma once

#include "platform/Process.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

// Questions about the process and the system, elevated starts, the program's folder and build
// time, and the bit operations of the query matchers. Free of shared state; any thread may call.
namespace WinUtils {

// The process has administrator rights right now.
bool isProcessAdmin();
// Whether the user belongs to the administrators; returns false when that cannot be told.
bool isUserInAdminGroup(bool& member);
// The user is an administrator even when this process is not elevated.
bool isUserAdmin();
void osVersion(int& major, int& minor);
bool isVistaOrLater();
// A 32-bit process on a 64-bit system; never the case here.
bool isWow64();
// Starts `file` with administrator rights; true when the user authorised it and the program was
// started. `outcome`, when given, tells a refusal from elevation not being available.
bool runElevated(const QString& file, const QStringList& parameters,
                 platform::ElevationResult* outcome = nullptr);
QString applicationDirectory();
QDateTime buildDateTime();

int countBits(std::uint32_t value);
// Bit number `bit`, taken modulo 32.
int testBit(std::uint32_t value, int bit);
// The low n bits set, n from 0 to 32.
std::uint32_t lowBitsMask(int n);
// Sets bit number `bit` (modulo 32) when `on`; never clears a bit.
std::uint32_t setBit(std::uint32_t value, int bit, bool on);

} // namespace WinUtils
