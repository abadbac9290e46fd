#pragma once

#include "engine/content/IFilterInfo.h"

#include <list>

// The installed IFilter handlers as registered under HKEY_LOCAL_MACHINE "Software\Classes": one
// record per persistent handler (ordered by its lower-cased CLSID) whose IFilter registration
// leads to a filter with a name and an in-process server; its extensions in enumeration order,
// spelled as their keys. Broken registrations are left out; an unreadable registry gives an
// empty list. Diagnostics go to the debugger output, not to the log.
std::list<IFilterInfo> getInstalledIFilters();
