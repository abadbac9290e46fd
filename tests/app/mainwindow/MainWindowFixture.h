#pragma once

// The main window's world in a temporary folder: the data folder (settings, tabs.xml), the
// program's folder (translations, manuals), the temporary folder, a recording desktop, answered
// dialogs, and a machine without the index (the engine walks folders) whose tray the test turns
// on or off.

#include "app/SkipRuleFixture.h"
#include "app/Startup.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowEnvironment.h"
#include "app/options/OptionsEnvironment.h"
#include "engine/search/FileSearchRequest.h"
#include "platform/DesktopIntegration.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "settings/Settings.h"
#include "workspace/pages/ModalRunner.h"
#include "workspace/pages/PagesTabWidget.h"
#include "workspace/pages/TabPage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TestMainWindowEnvironment : public MainWindowEnvironment {
public:
    TestMainWindowEnvironment() { previous = MainWindowEnvironment::setCurrent(this); }
    ~TestMainWindowEnvironment() override { MainWindowEnvironment::setCurrent(previous); }

    bool elevated = false;
    QString program;
    QString temporary;
    bool tray = true;

    bool isProcessElevated() override { return elevated; }
    QString programFolder() override { return program; }
    QString temporaryParent() override { return temporary; }
    bool isSystemTrayAvailable() override { return tray; }

private:
    MainWindowEnvironment* previous = nullptr;
};

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousDataHome = qgetenv("XDG_DATA_HOME");
        previousHome = qgetenv("HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        // Without the index a search that names no folder walks the home folder: this one.
        QDir().mkpath(path("home"));
        qputenv("HOME", QFile::encodeName(path("home")));
        QDir().mkpath(Startup::dataFolder());
        environment.program = path("program");
        environment.temporary = path("tmp");
        QDir().mkpath(environment.program);
        QDir().mkpath(environment.temporary);
        Settings::release();
        Settings::instance(Startup::dataFolder() + QStringLiteral("/settings.ini"));
        // The options dialog meets a stand-in machine: no drives, the skip rule and the desktop
        // entries in the fixture's folder, the same rights as the window.
        platform::DesktopIntegration::setFoldersForTesting(path("autostart"), path("applications"));
        OptionsEnvironment& options = OptionsEnvironment::current();
        options.isProcessElevated = [this] { return environment.elevated; };
        options.drives = [] { return QList<DriveFacts>(); };
        options.message = [](QWidget*, QMessageBox::Icon, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        };
        options.runElevatedAndWait = [](const QString&, const QStringList&) { return false; };
        ModalRunner::setDialogRunner([this](QDialog* dialog) {
            dialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
            return answerDialog ? answerDialog(dialog) : int(QDialog::Rejected);
        });
    }

    void TearDown() override {
        window.reset();
        ModalRunner::setDialogRunner({});
        OptionsEnvironment::current() = OptionsEnvironment::defaults();
        platform::DesktopIntegration::setFoldersForTesting(QString(), QString());
        Settings::release();
        qputenv("XDG_DATA_HOME", previousDataHome);
        qputenv("HOME", previousHome);
        QApplication::setQuitOnLastWindowClosed(true);
    }

    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    QString dataFile(const QString& name) const { return Startup::dataFolder() + QLatin1Char('/') + name; }

    MainWindow* open(const QStringList& arguments = {QStringLiteral("quillonbeck")}) {
        window = std::make_unique<MainWindow>(arguments);
        return window.get();
    }
    // Deletes the window (its shut-down saves) and writes the settings file; the next `open`
    // starts from what was saved, as the next run of the program would.
    void closeAndReopenSettings() {
        window.reset();
        Settings::release();
        Settings::instance(dataFile(QStringLiteral("settings.ini")));
    }

    Settings* settings() const { return Settings::instance(); }
    QAction* action(const char* name) const {
        auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QMenu* menu(const char* name) const { return window->findChild<QMenu*>(QString::fromLatin1(name)); }
    PagesTabWidget* tabs() const { return window->findChild<PagesTabWidget*>(QStringLiteral("tabWidget")); }
    TabPage* page(int index) const { return qobject_cast<TabPage*>(tabs()->widget(index)); }
    // Opens and closes a menu, as the user does, so that its entries are refreshed.
    void openMenu(const char* name) const {
        QMenu* m = menu(name);
        ASSERT_NE(m, nullptr) << name;
        QMetaObject::invokeMethod(m, "aboutToShow");
        QMetaObject::invokeMethod(m, "aboutToHide");
    }

    // A file tree for searches.
    QString writeFile(const QString& relative, const QByteArray& content = QByteArray("text\n")) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    }
    // A name search (and a content search when `text` is given) below `folder` on `target`.
    static void search(TabPage* target, const QString& folder, const QString& name,
                       const QString& text = QString()) {
        auto request = std::make_shared<FileSearchRequest>();
        request->includeName = name;
        request->includePath = QStringList{folder};
        request->includeText = text;
        target->startInstantSearch(request);
    }
    static bool waitFinished(TabPage* target) {
        return QTest::qWaitFor([target] { return target->state() == TabPage::Finished; }, 20000);
    }

    // Runs the event loop, doing `step` once it runs; the loop's result (99: it did not end).
    static int runLoop(const std::function<void()>& step, int limitMs = 20000) {
        QTimer::singleShot(0, step);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(limitMs);
        return QApplication::exec();
    }

    QTemporaryDir dir;
    SkipRuleFixture machine;
    TestMainWindowEnvironment environment;
    platform::RecordingDesktopShell shell;
    std::unique_ptr<MainWindow> window;
    QStringList dialogs; // class names of the dialogs run, in order
    std::function<int(QDialog*)> answerDialog;
    QByteArray previousDataHome;
    QByteArray previousHome;
};
