/*
 * Forwards rights, elevation and version questions to the platform layer, and adds the build time
 * read from __DATE__ and __TIME__ plus 32-bit helpers.
 */
#include "engine/common/WinUtils.h"

#include "engine/common/FileUtils.h"
#include "platform/Process.h"

#include <cstdio>
#include <cstring>

namespace WinUtils {

bool isProcessAdmin() {
    return platform::isProcessElevated();
}

bool isUserInAdminGroup(bool& member) {
    return platform::userInAdminGroup(member);
}

bool isUserAdmin() {
    bool member = false;
    // A failed query counts as not an administrator, whatever member holds.
    return isUserInAdminGroup(member) && member;
}

void osVersion(int& major, int& minor) {
    platform::kernelVersion(major, minor);
}

bool isVistaOrLater() {
    return true;
}

bool isWow64() {
    return false;
}

bool runElevated(const QString& file, const QStringList& parameters, platform::ElevationResult* outcome) {
    const platform::ElevationResult result = platform::runElevated(file, parameters);
    if (outcome)
        *outcome = result;
    // Only Started gives true; outcome tells the other results apart.
    return result == platform::ElevationResult::Started;
}

QString applicationDirectory() {
    return FileUtils::directoryName(platform::executablePath());
}

QDateTime buildDateTime() {
    char month[4] = {};
    int day = 0;
    int year = 0;
    // __DATE__ holds a three-letter month, day and year; %d skips the space padding a one-digit
    // day.
    std::sscanf(__DATE__, "%3s %d %d", month, &day, &year);
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* found = std::strstr(months, month);
    // The month's offset in the string divided by three gives its number: Mar at offset 6 gives 6
    // / 3 + 1 = 3; an unknown name falls back to 1.
    const int monthNumber = found ? static_cast<int>(found - months) / 3 + 1 : 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::sscanf(__TIME__, "%02d:%02d:%02d", &hour, &minute, &second);
    return QDateTime(QDate(year, monthNumber, day), QTime(hour, minute, second), Qt::LocalTime);
}

int countBits(std::uint32_t value) {
    return __builtin_popcount(value);
}

int testBit(std::uint32_t value, int bit) {
    // bit & 31 keeps the shift below 32, so bit 33 reads bit 1.
    return static_cast<int>((value >> (bit & 31)) & 1u);
}

std::uint32_t lowBitsMask(int n) {
    if (n <= 0)
        return 0;
    // Handled apart because 1u << 32 is undefined behaviour.
    if (n >= 32)
        return 0xFFFFFFFFu;
    return (1u << n) - 1u;
}

std::uint32_t setBit(std::uint32_t value, int bit, bool on) {
    return on ? value | (1u << (bit & 31)) : value;
}

} // namespace WinUtils
