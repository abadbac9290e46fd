// The reason a start runs without the index, as the plain instance shows it.

#include "app/mainwindow/MainWindowFixture.h"

#include "app/instances/NoIndexReason.h"
#include "tests/helpers/ScopedEnv.h"

#include <QLabel>
#include <gtest/gtest.h>

using NoIndexReasonTest = MainWindowFixture;

// The status label's tooltip says why the index is disabled when the companion handed a reason
// over, and only then; a value that is none of the reasons' words is no reason.
TEST_F(NoIndexReasonTest, StatusTooltipSaysWhy) {
    const struct {
        const char* handed;
        QString first;
    } rows[] = {
        {"prompt-refused", QStringLiteral("The administrator password prompt was refused.")},
        {"prompt-missing",
         QStringLiteral("The administrator password cannot be asked for: pkexec is not installed.")},
        {"<b>rich</b>",
         QStringLiteral("Without the index, a search walks the folder named under \"In directory\", or "
                        "else your home folder.")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.handed);
        {
            const ScopedEnv handed("QUILLONBECK_NO_INDEX", row.handed);
            NoIndexReason::takeHandedOver();
        }
        open();
        const QString tip = window->findChild<QLabel*>(QStringLiteral("indexStateLabel"))->toolTip();
        EXPECT_EQ(tip.section(QLatin1Char('\n'), 0, 0), row.first);
        EXPECT_TRUE(tip.endsWith(QStringLiteral("or else your home folder."))) << qPrintable(tip);
        window.reset();
    }
    NoIndexReason::takeHandedOver();
}
