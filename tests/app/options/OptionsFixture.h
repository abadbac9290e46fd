#pragma once

// The options dialog's world in a temporary folder: a settings file, the desktop's folders, the
// stand-in machine of the skip rule, the engine front, and an OptionsEnvironment whose questions,
// pickers, drives, counts and elevated runs the test answers and records.

#include "app/SkipRuleFixture.h"
#include "app/options/OptionsDialog.h"
#include "app/options/OptionsEnvironment.h"
#include "engine/search/FileSearcher.h"
#include "platform/DesktopIntegration.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <map>
#include <memory>

class OptionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Settings::release();
        Settings::instance(path("settings.ini"));
        platform::DesktopIntegration::setFoldersForTesting(path("autostart"), path("applications"));
        QDir().mkpath(path("applications")); // the installed package's, which holds its own entry

        OptionsEnvironment& env = OptionsEnvironment::current();
        env.isProcessElevated = [this] { return elevated; };
        env.isRoot = [this] { return root; };
        env.isWow64 = [this] { return wow64; };
        env.message = [this](QWidget*, QMessageBox::Icon, const QString& text, QMessageBox::StandardButtons) {
            messages.append(text);
            return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
        };
        env.pickFolder = [this](QWidget*, const QString& start) {
            pickerStarts.append(start);
            return pickedFolder;
        };
        env.execMenu = [this](QMenu* menu, const QPoint&) { return menuChoice ? menuChoice(menu) : nullptr; };
        env.runElevatedAndWait = [this](const QString& program, const QStringList& arguments) {
            elevatedRuns.append(QStringList{program} + arguments);
            return elevatedRun ? elevatedRun(arguments) : false;
        };
        env.drives = [this] { return drives; };
        env.volumeSerialNumber = [this](const QString& mountPoint) { return serials.value(mountPoint); };
        env.objectCounts = [this](FileSearcher*, std::map<QString, int>& out) {
            ++countRequests;
            out = counts;
        };
    }

    void TearDown() override {
        dialog.reset();
        engine.reset();
        Settings::release();
        platform::DesktopIntegration::setFoldersForTesting(QString(), QString());
        OptionsEnvironment::current() = OptionsEnvironment::defaults();
    }

    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }

    // An engine with the index whose load has ended, on `settings`. No drive of this machine is
    // added: the serials the tests use belong to no mounted volume.
    FileSearcher* startEngine(IndexingSettings settings) {
        settings.autoAddFixed = false;
        settings.autoAddRemovable = false;
        engine = std::make_unique<FileSearcher>(path("tmp"), FileSearcher::UseIndex);
        QSignalSpy ready(engine.get(), &FileSearcher::initFinished);
        engine->init(settings, ContentSearchSettings());
        EXPECT_TRUE(ready.wait(30000));
        return engine.get();
    }

    OptionsDialog* open(int page = OptionsDialog::GeneralPage) {
        if (!engine)
            engine = std::make_unique<FileSearcher>(path("tmp"), elevated ? FileSearcher::UseIndex : 0);
        dialog = std::make_unique<OptionsDialog>(nullptr, engine.get(), page);
        return dialog.get();
    }

    template <class T>
    T* child(const char* name) const {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QCheckBox* checkBox(const char* name) const { return child<QCheckBox>(name); }
    void pressOk() { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

    QTemporaryDir dir;
    SkipRuleFixture machine;
    std::unique_ptr<FileSearcher> engine;
    std::unique_ptr<OptionsDialog> dialog;

    bool elevated = true;
    bool root = true; // an elevated run as root, not as its user
    bool wow64 = false;
    QStringList messages;
    QList<QMessageBox::StandardButton> answers;
    QStringList pickerStarts;
    QString pickedFolder;
    std::function<QAction*(QMenu*)> menuChoice;
    QList<QStringList> elevatedRuns;
    std::function<bool(const QStringList& arguments)> elevatedRun;
    QList<DriveFacts> drives;
    QMap<QString, std::uint32_t> serials;
    std::map<QString, int> counts;
    int countRequests = 0;
};
