#pragma once

#include "platform/WinTypes.h"

#include <QMetaType>
#include <cstdint>

// File reference number: the identity of a file or folder on its volume (the inode number).
using FRN = std::uint64_t;
// Identity of one change journal; a new journal gets a new id.
using JournalID = std::uint64_t;
