// What any X client of a desktop session may set for every other one, for the tests of the
// elevated window's fixed look: the server's resource database and the session's XSETTINGS (as a
// settings daemon publishes them, and as any other client may change them).
//
// Commands, one per line on standard input; each is answered by one line on standard output once
// the X server has carried it out:
//   resources <line>        the resource database (RESOURCE_MANAGER on the root window) holds
//                           the one resource <line> ("Xcursor.theme: name"); answers "done"
//   setting <name> <value>  the XSETTINGS hold the one string setting <name> = <value>: the first
//                           time the stand-in takes the settings' selection of screen 0, later it
//                           changes the settings; answers "done <owner window>"
// End of input ends the stand-in, and with it the settings it published.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

void append32(std::string* out, std::uint32_t value) {
    out->append(reinterpret_cast<const char*>(&value), 4);
}

void appendPadded(std::string* out, const std::string& text) {
    out->append(text);
    out->append((4 - text.size() % 4) % 4, '\0');
}

// The XSETTINGS property with one string setting, in this machine's byte order.
std::string settingsProperty(std::uint32_t serial, const std::string& name, const std::string& value) {
    const std::uint16_t one = 1;
    std::string out(1, *reinterpret_cast<const char*>(&one) == 1 ? '\0' : '\1'); // LSBFirst, MSBFirst
    out.append(3, '\0');
    append32(&out, serial);
    append32(&out, /*settings=*/1);
    out += '\1'; // a string
    out += '\0';
    const std::uint16_t nameLength = std::uint16_t(name.size());
    out.append(reinterpret_cast<const char*>(&nameLength), 2);
    appendPadded(&out, name);
    append32(&out, serial);
    append32(&out, std::uint32_t(value.size()));
    appendPadded(&out, value);
    return out;
}

} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xsettings stand-in: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom property = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    const Atom selection = XInternAtom(display, "_XSETTINGS_S0", False);
    Window owner = None;
    std::uint32_t serial = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t space = line.find(' ');
        const std::string command = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (command == "resources") {
            const std::string text = rest + '\n';
            XChangeProperty(display, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
            XSync(display, False);
            std::printf("done\n");
        } else if (command == "setting") {
            const std::size_t split = rest.find(' ');
            const std::string data =
                settingsProperty(++serial, rest.substr(0, split),
                                 split == std::string::npos ? std::string() : rest.substr(split + 1));
            if (owner == None)
                owner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
            XChangeProperty(display, owner, property, property, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
            if (XGetSelectionOwner(display, selection) != owner) {
                XSetSelectionOwner(display, selection, owner, CurrentTime);
                XEvent manager{};
                manager.xclient.type = ClientMessage;
                manager.xclient.window = root;
                manager.xclient.message_type = XInternAtom(display, "MANAGER", False);
                manager.xclient.format = 32;
                manager.xclient.data.l[0] = CurrentTime;
                manager.xclient.data.l[1] = long(selection);
                manager.xclient.data.l[2] = long(owner);
                XSendEvent(display, root, False, StructureNotifyMask, &manager);
            }
            XSync(display, False);
            std::printf("done %lu\n", owner);
        } else {
            std::printf("unknown command\n");
        }
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
