#pragma once

#include <QtGlobal>

// The numbered settings of the settings store. Each has a fixed key and default (see
// Settings.cpp); callers name a setting by its number, never by a key of their own.
enum SettingId : qint32 {
    AutoDetectEncoding = 0,
    SkipBinary = 1,
    UseBuiltInPDF = 2,
    AutoAddFixed = 3,
    AutoAddRemovable = 4,
    DisabledFilters = 5, // "IFilters/DisabledFilters", a string list
    RunInBackground = 6,
    RunInBackgroundHintShown = 7,
    DefaultDialogDir = 8,
    Language = 9,
    DBPath = 10,
    ShowFilterBar = 11,
    ShowMaximumMatches = 12,
    ShowAdvancedOptions = 13,
    WordWrap = 14,
    ShowFullMatchedLine = 15,
    PreviewCharsBeforeMatch = 16,
    PreviewCharsAfterMatch = 17,
    HighlightColor = 18,
    SaveAllTabs = 19,
    AutoCompletePath = 20,
    SortColumn = 21,
    MainWindowSize = 22,
    MainWindowPos = 23,
    MainWindowMaximized = 24,
    MainWindowLastLeftPaneWidth = 25,
    SearchWindowVisible = 26,
    SearchWindowPos = 27,
    SearchWindowSize = 28,
    SearchWindowArea = 29,
    SearchWindowFloating = 30,
    CommandToolbarVisible = 31,
    CommandToolbarArea = 32,
    InstantToolbarVisible = 33,
    InstantToolbarArea = 34,
    AssertLogging = 35, // "Debug/AssertLogging"
};
