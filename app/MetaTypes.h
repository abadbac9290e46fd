#pragma once

// Registers the types that travel through queued signals under the names the engine's signals
// use: "std::list<QString>", "JournalID", "FRN", "wchar_t", "USN", "FileSearchRequest::Id".
// Called once by start-up before the main window exists; calling it again changes nothing.
void registerMetaTypes();
