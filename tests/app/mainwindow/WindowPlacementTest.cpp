#include "app/mainwindow/WindowPlacement.h"

#include <gtest/gtest.h>

// Which remembered placements the window opens at, over monitor layouts that include screens left
// of and above the primary one and a monitor that has been unplugged since.
TEST(WindowPlacement, UsesPlacementsThatLieOnAScreen) {
    const QRect primary(0, 0, 1920, 1080);
    const QRect left(-1920, 0, 1920, 1080);
    const QRect above(0, -1080, 1920, 1080);
    struct Case {
        const char* name;
        QPoint position;
        QSize size;
        QList<QRect> screens;
        int right;
        int bottom;
        bool usable;
    };
    const Case cases[] = {
        {"default on one screen", {470, 270}, {930, 550}, {primary}, 1920, 1080, true},
        {"right of the desktop", {3000, 200}, {800, 600}, {primary}, 1920, 1080, false},
        {"as wide as the desktop", {0, 0}, {1920, 600}, {primary}, 1920, 1080, false},
        {"as high as the desktop", {0, 0}, {800, 1080}, {primary}, 1920, 1080, false},
        {"reaching past the right edge", {1900, 100}, {800, 600}, {primary}, 1920, 1080, true},
        {"on a monitor left of the primary", {-1800, 100}, {800, 600}, {left, primary}, 1920, 1080, true},
        {"on a monitor above the primary", {100, -1000}, {800, 600}, {above, primary}, 1920, 1080, true},
        {"the left monitor unplugged", {-1800, 100}, {800, 600}, {primary}, 1920, 1080, false},
        {"in the gap beside two screens", {1950, 1100}, {800, 600}, {left, primary}, 1920, 1080, false},
        {"the bottom-right corner pixel", {1919, 1079}, {800, 600}, {primary}, 1920, 1080, true},
        {"just past it", {1920, 1079}, {800, 600}, {primary}, 1920, 1080, false},
        {"desktop size unknown", {10, 10}, {800, 600}, {primary}, 0, 0, false},
        {"no screen at all", {10, 10}, {800, 600}, {}, 1920, 1080, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacement::isUsable(c.position, c.size, c.screens, c.right, c.bottom), c.usable);
    }
}

// Where the window opens on the available area of its screen: the default placement of the
// settings (470, 270, 930 x 550) reached past the bottom of a 1366 x 768 screen, status bar and
// all.
TEST(WindowPlacement, KeepsTheWindowWithinTheAvailableAreaOfItsScreen) {
    const QRect laptop(0, 0, 1366, 740); // 1366 x 768 less a panel at the bottom
    const QRect primary(0, 0, 1920, 1050);
    const QRect left(-1920, 0, 1920, 1050);
    struct Case {
        const char* name;
        QRect window;
        QList<QRect> areas;
        QRect kept;
    };
    const Case cases[] = {
        {"default placement on a laptop", {470, 270, 930, 550}, {laptop}, {436, 190, 930, 550}},
        {"default placement on a large screen", {470, 270, 930, 550}, {primary}, {470, 270, 930, 550}},
        {"reaching past the right edge", {1900, 100, 800, 600}, {primary}, {1120, 100, 800, 600}},
        {"larger than the screen", {10, 10, 2000, 1200}, {laptop}, {0, 0, 1366, 740}},
        {"on the left monitor", {-500, 100, 800, 600}, {left, primary}, {-800, 100, 800, 600}},
        {"corner on no screen: the first one", {3000, 2000, 800, 600}, {primary}, {1120, 450, 800, 600}},
        {"no screen", {3000, 2000, 800, 600}, {}, {3000, 2000, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacement::keptOnScreen(c.window, c.areas), c.kept);
    }
}

// Regression: the first window was 930 x 550 on every screen, so paths stayed cut on a wide one.
// Before a placement is saved the window takes nine tenths of the available area, centred, up to
// a size that does not fill a large monitor.
TEST(WindowPlacement, DefaultPlacementFitsTheAvailableArea) {
    struct Row {
        QRect available;
        QRect placement;
    };
    const Row rows[] = {
        {QRect(0, 0, 1366, 740), QRect(68, 37, 1229, 666)},    // a laptop, a panel at the bottom
        {QRect(0, 32, 1920, 1048), QRect(160, 84, 1600, 943)}, // a panel at the top; the cap
        {QRect(1920, 0, 800, 600), QRect(1960, 30, 720, 540)}, // a small second screen
    };
    for (const Row& row : rows) {
        const QRect placement = WindowPlacement::defaultPlacement(row.available);
        EXPECT_EQ(placement, row.placement) << row.available.width();
        EXPECT_TRUE(row.available.contains(placement));
    }
}
