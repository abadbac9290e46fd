// A session manager (X Session Management Protocol, over ICE) for the tests of the program's
// session handling: it plays the part of the desktop's session manager towards one program, as
// the test tells it, and reports what the program answers.
//
// Start: it prints "SESSION_MANAGER=<network ids>" (the value a client's environment needs) and
// waits. Commands, one per line on standard input:
//   shutdown   ask the client to save for the end of the session (SaveYourself, shutdown)
//   checkpoint ask the client to save while the session goes on (SaveYourself, no shutdown)
//   cancel     the end of the session was cancelled (ShutdownCancelled)
//   die        the session ends (Die)
// End of input ends the stand-in. Events, one per line on standard output: "registered",
// "save-done 1" or "save-done 0", "interact" (the client asked to talk to the user; it is let),
// "closed" (the client closed its connection).
//
// Any client is accepted (host-based authentication that says yes): for tests only.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

SmsConn client = nullptr;
std::vector<IceConn> connections;

void report(const char* event) {
    std::printf("%s\n", event);
    std::fflush(stdout);
}

// ICElib frees the host name after the call.
Bool acceptAnyHost(char*) {
    return True;
}

Status registerClient(SmsConn conn, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    if (!id)
        return 0;
    SmsRegisterClientReply(conn, id);
    std::free(id);
    client = conn;
    report("registered");
    return 1;
}

void interactRequest(SmsConn conn, SmPointer, int) {
    report("interact");
    SmsInteract(conn);
}

void interactDone(SmsConn, SmPointer, Bool) {}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void saveYourselfPhase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}

void saveYourselfDone(SmsConn, SmPointer, Bool success) {
    report(success ? "save-done 1" : "save-done 0");
}

void closeConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    if (conn == client)
        client = nullptr;
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        if (*it == ice) {
            connections.erase(it);
            break;
        }
    }
    report("closed");
}

void setProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status newClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    std::memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

void command(const std::string& line) {
    if (!client) {
        std::fprintf(stderr, "session manager stand-in: no client for \"%s\"\n", line.c_str());
        return;
    }
    if (line == "shutdown")
        SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
    else if (line == "checkpoint")
        SmsSaveYourself(client, SmSaveBoth, False, SmInteractStyleNone, False);
    else if (line == "cancel")
        SmsShutdownCancelled(client);
    else if (line == "die")
        SmsDie(client);
    else
        std::fprintf(stderr, "session manager stand-in: unknown command \"%s\"\n", line.c_str());
}

} // namespace

int main() {
    char error[256] = {};
    if (!SmsInitialize("Quillonbeck tests", "1.0", newClient, nullptr, acceptAnyHost, sizeof error, error)) {
        std::fprintf(stderr, "session manager stand-in: SmsInitialize: %s\n", error);
        return 1;
    }
    int listenCount = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session manager stand-in: IceListenForConnections: %s\n", error);
        return 1;
    }
    for (int i = 0; i < listenCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], acceptAnyHost);
    char* ids = IceComposeNetworkIdList(listenCount, listeners);
    std::printf("SESSION_MANAGER=%s\n", ids);
    std::fflush(stdout);
    std::free(ids);

    std::string input;
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({STDIN_FILENO, POLLIN, 0});
        for (int i = 0; i < listenCount; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn conn : connections)
            fds.push_back({IceConnectionNumber(conn), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        // Standard input: commands, until it ends.
        if (fds[0].revents) {
            char buffer[256];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
                break;
            input.append(buffer, static_cast<size_t>(got));
            for (size_t end; (end = input.find('\n')) != std::string::npos;) {
                command(input.substr(0, end));
                input.erase(0, end + 1);
            }
        }
        for (int i = 0; i < listenCount; ++i) {
            if (!fds[1 + i].revents)
                continue;
            IceAcceptStatus status;
            IceConn conn = IceAcceptConnection(listeners[i], &status);
            if (conn && status == IceAcceptSuccess)
                connections.push_back(conn);
        }
        // Messages of the clients; a connection whose peer went away is dropped.
        const std::vector<IceConn> open = connections;
        for (size_t i = 0; i < open.size(); ++i) {
            if (!fds[1 + listenCount + i].revents)
                continue;
            if (IceProcessMessages(open[i], nullptr, nullptr) == IceProcessMessagesIOError) {
                IceSetShutdownNegotiation(open[i], False);
                IceCloseConnection(open[i]);
                for (auto it = connections.begin(); it != connections.end(); ++it) {
                    if (*it == open[i]) {
                        connections.erase(it);
                        break;
                    }
                }
                if (client && SmsGetIceConnection(client) == open[i])
                    client = nullptr;
            }
        }
    }
    IceFreeListenObjs(listenCount, listeners);
    return 0;
}
