#pragma once

#include <QtGlobal>

// The messages the program's instances send each other. Each listener (MessageListenWidget) is a
// local socket named by its fixed title in the user's runtime folder; a message keeps the number
// it has as a window message (WM_USER + n, or WM_COPYDATA with a data kind) and carries its
// payload as a list of texts, so that no separator can split an argument. A sender that waits
// for the message to be handled gets an answer frame back; a refused peer gets none.
namespace InstanceProtocol {

// The listener of the instance that shows the main window (plain or elevated).
constexpr char kMainListenerTitle[] = "Quillonbeck-BAE3A10B-7783-4313-B845-149F175C7240";
// The listener of the non-elevated companion of an elevated instance.
constexpr char kUserListenerTitle[] = "Quillonbeck-11852C6C-C3D4-4C98-9809-9614D3B8F985";

constexpr quint32 WM_COPYDATA = 0x4A;
constexpr quint32 WM_USER = 0x400;

// Show the main window and bring it to the front (a later start without a folder).
constexpr quint32 kShowWindowMessage = WM_USER + 1;
// Companion: send your argument list to the main listener (from the elevated instance).
constexpr quint32 kSendArgumentsMessage = WM_USER + 2;
// Companion: follow this process, the elevated instance; its id is the sender's, from the socket.
constexpr quint32 kAdminProcessIdMessage = WM_USER + 3;
// Companion: answer with the user's session environment (see SessionEnvironment). The elevated
// instance asks first of all, before it has a window, since pkexec and sudo start it with a
// cleared environment.
constexpr quint32 kSendEnvironmentMessage = WM_USER + 4;

// Data kinds of WM_COPYDATA.
constexpr quint32 kSearchPathData = 0; // one folder: open a new search page on it
constexpr quint32 kArgumentsData = 1;  // the companion's whole argument list, program path first
constexpr quint32 kOpenFileData = 2;   // one file: open it in the user's context

// The answer to a message the sender waits for; its data kind is 1 when the message was handled,
// and its texts are the answer's data (the environment; none for the other messages).
constexpr quint32 kAnswerMessage = 0;

} // namespace InstanceProtocol
