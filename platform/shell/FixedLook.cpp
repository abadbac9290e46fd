#include "platform/shell/FixedLook.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStyleFactory>
#include <qpa/qplatformnativeinterface.h>

#include <fontconfig/fontconfig.h>
#include <xcb/xproto.h>

#include <cstring>

// Xlib last: its macros (None, Bool, Status) would change Qt's headers.
#include <X11/Xlib.h>
#include <X11/Xresource.h>

namespace platform {
namespace FixedLook {

namespace {

// The system's font configuration: the snippets of /etc/fonts/conf.d, read in the order fontconfig
// reads them, and the system's font folders and cache.
const char* const kSystemSnippets = "/etc/fonts/conf.d";
const char* const kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
const char* const kFontCache = "/var/cache/fontconfig";

// A snippet that reads a user's configuration or fonts: a path in the home folder ("~") or in the
// user's XDG folders (prefix "xdg", also meant by "default" where fontconfig is built so).
bool readsUsersFiles(const QByteArray& snippet) {
    return snippet.contains("prefix=\"xdg\"") || snippet.contains("prefix='xdg'") ||
           snippet.contains("prefix=\"default\"") || snippet.contains("prefix='default'") ||
           snippet.contains('~');
}

// The other column of the first line of an X locale table whose column `column` (0 or 1) is `key`
// (lines "first[:] second", "#" comments).
QString lookUpLocaleTable(const QString& file, const QString& key, int column) {
    QFile table(file);
    if (!table.open(QIODevice::ReadOnly) || key.isEmpty())
        return QString();
    const QByteArray wanted = key.toLatin1();
    for (const QByteArray& line : table.read(1 << 20).split('\n')) {
        // Most lines name another locale: only those that hold the key are split.
        if (!line.contains(wanted) || line.startsWith('#'))
            continue;
        QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0].endsWith(':'))
            fields[0].chop(1);
        if (fields[column] == wanted)
            return QString::fromLatin1(fields[1 - column]);
    }
    return QString();
}

QByteArray escaped(const QString& path) {
    return path.toHtmlEscaped().toUtf8();
}

// Drops the news that the session's XSETTINGS changed (a new value of their property on the owner
// window) before Qt hears of it: Qt would take a new cursor theme from them, and any X client may
// change them while the window runs.
class SettingsChangeFilter : public QAbstractNativeEventFilter {
public:
    explicit SettingsChangeFilter(xcb_atom_t settings) : m_settings(settings) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* /*result*/) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        return (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY &&
               reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == m_settings;
    }

private:
    const xcb_atom_t m_settings;
};

// A cursor theme is a folder below each of XCURSOR_PATH's, and the cursor library follows "../"
// in its name out of them: a name with a "/" in the resources is replaced by the default theme.
void keepCursorThemeInItsFolders(XrmDatabase* database) {
    char* type = nullptr;
    XrmValue value{};
    // As the cursor library asks (XGetDefault of "Xcursor", "theme").
    if (XrmGetResource(*database, "Xcursor.theme", "Program.Name", &type, &value) && value.addr &&
        std::memchr(value.addr, '/', value.size))
        XrmPutStringResource(database, "Xcursor.theme", "default");
}

} // namespace

QByteArray fontConfiguration() {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                     "<fontconfig>\n";
    for (const char* folder : kFontFolders)
        xml += "  <dir>" + QByteArray(folder) + "</dir>\n";
    xml += "  <cachedir>" + QByteArray(kFontCache) + "</cachedir>\n";
    // fontconfig reads a folder's files whose names start with a digit and end in ".conf".
    const QStringList snippets = QDir(QString::fromLatin1(kSystemSnippets))
                                     .entryList({QStringLiteral("[0-9]*.conf")}, QDir::Files, QDir::Name);
    for (const QString& name : snippets) {
        const QString path = QString::fromLatin1(kSystemSnippets) + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || readsUsersFiles(file.read(1 << 20)))
            continue;
        xml += "  <include ignore_missing=\"yes\">" + escaped(path) + "</include>\n";
    }
    // Never reloaded from the default files, which read the user's.
    xml += "  <config><rescan><int>0</int></rescan></config>\n</fontconfig>\n";
    return xml;
}

QString composeFile(const QString& locale) {
    const QString folder = QStringLiteral("/usr/share/X11/locale");
    const QString alias = lookUpLocaleTable(folder + QStringLiteral("/locale.alias"), locale, 0);
    const QString resolved = alias.isEmpty() ? locale : alias;
    const QString file = lookUpLocaleTable(folder + QStringLiteral("/compose.dir"), resolved, 1);
    return file.isEmpty() || file.contains(QLatin1String("..")) ? QStringLiteral("/dev/null")
                                                                : folder + QLatin1Char('/') + file;
}

bool prepare(QString* error) {
    // What would load a theme, style or other plug-in, or read configuration, by the session's say.
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_LOGGING_RULES",
                             "QT_LOGGING_CONF", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH",
                             "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "GTK_MODULES",
                             "GTK2_MODULES", "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        qunsetenv(name);
    // No OpenGL integration: the driver would read ~/.drirc.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Xlib reads ~/.Xdefaults-<host> without it (and ~/.Xdefaults unless `apply` gives the display
    // its resources).
    qputenv("XENVIRONMENT", "/dev/null");
    // Cursors, icons, MIME data and Qt's configuration from system folders only.
    qputenv("XCURSOR_PATH", "/usr/share/icons:/usr/share/pixmaps");
    qputenv("XDG_DATA_HOME", "/usr/share");
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    qputenv("XDG_CONFIG_HOME", "/etc/xdg");
    qputenv("XDG_CONFIG_DIRS", "/etc/xdg");
    // Compose sequences from the system's table for the language, not ~/.XCompose.
    QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.isEmpty())
        locale = qEnvironmentVariable("LC_CTYPE");
    if (locale.isEmpty())
        locale = qEnvironmentVariable("LANG");
    qunsetenv("XLOCALEDIR");
    qputenv("XCOMPOSEFILE", QFile::encodeName(composeFile(locale.isEmpty() ? QStringLiteral("C") : locale)));
    // The X authority file is the one the session named; without one, none (not ~/.Xauthority).
    if (qEnvironmentVariableIsEmpty("XAUTHORITY"))
        qputenv("XAUTHORITY", "/dev/null");
    // Qt's own platform theme: no desktop theme plug-in (GTK) whatever the desktop is.
    QGuiApplication::setDesktopSettingsAware(false);

    FcConfig* config = FcConfigCreate();
    const QByteArray xml = fontConfiguration();
    if (!config ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        if (config)
            FcConfigDestroy(config);
        if (error)
            *error = QStringLiteral("the system's font configuration cannot be read");
        return false;
    }
    FcConfigSetRescanInterval(config, 0);
    FcConfigDestroy(config); // the current configuration keeps its own reference
    return true;
}

void apply() {
    // Xlib reads ~/.Xdefaults the first time a resource is asked for (the cursor library asks)
    // unless the display has a database: the server's, or an empty one.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* display = static_cast<Display*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("display"));
        if (display) {
            const char* serverResources = XResourceManagerString(display);
            XrmDatabase database = XrmGetStringDatabase(serverResources ? serverResources : "");
            if (!database)
                XrmPutStringResource(&database, "Quillonbeck.fixedLook", "true");
            keepCursorThemeInItsFolders(&database);
            XrmSetDatabase(display, database);
            // Lives as long as the process: the application's event dispatcher keeps asking it.
            static auto* const settingsChanges =
                new SettingsChangeFilter(XInternAtom(display, "_XSETTINGS_SETTINGS", False));
            QCoreApplication::instance()->installNativeEventFilter(settingsChanges);
        }
    }
    // Qt's default adds ~/.icons.
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/local/share/icons"), QStringLiteral("/usr/share/icons"),
                                QStringLiteral(":/icons")});
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace FixedLook
} // namespace platform
