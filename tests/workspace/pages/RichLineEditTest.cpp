/*
 * Checks RichLineEdit, the line edit inside RichComboBox that draws some words in a format and
 * handles its own scrolling, caret blinking and mouse selection. BooleanField builds a combo at a
 * given width and switches Boolean mode through SelectButtons::setBooleanMode; characterFormats
 * then tells, for each character, whether a format applies. The tests read geometry from
 * characterPositions, the x of each caret position, and from leftMostIndex, the first character
 * shown. xOf and sendMouse turn a character index into a mouse event at that place.
 */
#include "workspace/pages/RichLineEdit.h"
#include "PagesFixture.h"
#include "tests/helpers/WaitUntil.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SelectButtons.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A combo box in Boolean mode (the bold operators), shown at a fixed width.
struct BooleanField {
    QPushButton button;
    RichComboBox combo;
    RichLineEdit* edit = combo.richLineEdit();

    // The width decides how much text fits before the edit must scroll; 80 pixels is used where a
    // test needs scrolling.
    explicit BooleanField(bool on = true, int width = 300) {
        combo.resize(width, combo.sizeHint().height());
        combo.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&combo));
        SelectButtons::setBooleanMode(combo.font(), &button, &combo, on);
    }

    // One character per text character: '#' drawn in the format, '.' plain.
    QString formatMask(const QString& text) {
        edit->setText(text);
        QString mask;
        // characterFormats holds one index per character, negative where no format applies. For
        // example, "a or b" gives "..##..".
        for (int index : edit->characterFormats())
            mask += index < 0 ? QLatin1Char('.') : QLatin1Char('#');
        return mask;
    }
};

// The event's button is always the left one; buttons is the held state, so Qt::NoButton makes a
// move that is not a drag.
void sendMouse(QWidget* widget, QEvent::Type type, int x, Qt::MouseButtons buttons) {
    const QPoint pos(x, widget->height() / 2);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The left x of character `i` as shown, plus one pixel: a click there lands on that character.
int xOf(const RichLineEdit* edit, int i) {
    // Subtracting the position of the first character shown converts a text position into a widget
    // x while the text is scrolled.
    return edit->characterPositions()[i] - edit->characterPositions()[edit->leftMostIndex()] + 1;
}

} // namespace

// Only whole lowercase words count. "AND" and words that merely contain an operator stay plain, an
// underscore joins "x_and" into one word, a parenthesis ends "or", and accented letters around "
// or " leave it a separate word.
TEST(RichLineEditTest, OperatorsAreHighlightedAsWholeCaseSensitiveWords) {
    struct Row {
        const char* text;
        const char* mask;
    } rows[] = {
        {"a or b and not c", "..##...###.###.."},
        {"android AND notes", "................."},
        {"not", "###"},
        {"x_and or(y)", "......##..."},
        {"notand or not", ".......##.###"},
        {"\u00e9lan or \u00fcber", ".....##....."},
        {"", ""},
    };
    BooleanField field;
    for (const Row& row : rows)
        EXPECT_EQ(field.formatMask(QString::fromUtf8(row.text)), QString::fromLatin1(row.mask)) << row.text;
}

TEST(RichLineEditTest, WithoutFormatNothingIsHighlighted) {
    BooleanField field(/*on=*/false);
    EXPECT_EQ(field.formatMask(QStringLiteral("a or b and not c")), QStringLiteral("................"));
    // Leaving Boolean mode removes the highlighting of the text already typed.
    BooleanField switched;
    switched.edit->setText(QStringLiteral("x and y"));
    SelectButtons::setBooleanMode(switched.combo.font(), &switched.button, &switched.combo, false);
    EXPECT_EQ(switched.combo.formatList().size(), 0);
    EXPECT_FALSE(switched.edit->characterFormats().contains(0));
}

TEST(RichLineEditTest, BoldOperatorsAreDrawnAndPlainTextIsUnchanged) {
    const QString text = QStringLiteral("x and y");
    auto draw = [&](bool on) {
        BooleanField field(on);
        field.edit->setText(text);
        QImage image(field.edit->size(), QImage::Format_RGB32);
        field.edit->render(&image);
        return std::make_pair(image, field.edit->characterPositions());
    };
    // Each render builds its own field of the same size, one without the format and one with it.
    const auto [plain, plainX] = draw(false);
    const auto [bold, boldX] = draw(true);

    // Dark pixels in columns [from, to).
    auto ink = [](const QImage& image, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    // Image column 0 is taken as the x of the first character in both renders.
    const int origin = plainX[0];
    // "x " is plain in both and drawn alike.
    EXPECT_EQ(plainX[2], boldX[2]);
    for (int x = plainX[0] - origin; x < plainX[2] - origin; ++x)
        for (int y = 0; y < plain.height(); ++y)
            ASSERT_EQ(plain.pixel(x, y), bold.pixel(x, y)) << x << "," << y;
    // "and" is bold: wider and heavier.
    EXPECT_GT(boldX[5] - boldX[2], plainX[5] - plainX[2]);
    EXPECT_GT(ink(bold, boldX[2] - origin, boldX[5] - origin),
              ink(plain, plainX[2] - origin, plainX[5] - origin));
}

// In an 80-pixel field, the 36 typed characters cannot fit, so the view must scroll.
TEST(RichLineEditTest, CaretStaysInViewAndTheFieldShowsAsMuchTextAsFits) {
    BooleanField field(false, 80);
    RichLineEdit* edit = field.edit;
    const auto& x = edit->characterPositions();
    // The caret is in view, and no character left of the first one shown would still fit.
    auto checkView = [&] {
        const int left = edit->leftMostIndex();
        ASSERT_LT(x[edit->cursorPosition()] - x[left], edit->width());
        if (left > 0) {
            // x.last() is the end of the text. If the text from the character left of the first
            // one shown would still fit, the view is scrolled further than needed.
            ASSERT_GE(x.last() - x[left - 1], edit->width());
        }
    };
    QTest::keyClicks(edit, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
    ASSERT_GT(edit->leftMostIndex(), 0);
    checkView();

    // Backspace at the end scrolls back as the rest comes to fit, never by more than fits.
    int previous = edit->leftMostIndex();
    while (!edit->text().isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        ASSERT_LE(edit->leftMostIndex(), previous);
        previous = edit->leftMostIndex();
        checkView();
    }
    EXPECT_EQ(edit->leftMostIndex(), 0);

    // A scrolled text replaced by a short one, or typed over, is shown, not scrolled away.
    for (auto replace : {+[](RichLineEdit* e) { e->setText(QStringLiteral("abc")); },
                         +[](RichLineEdit* e) {
                             e->selectAll();
                             QTest::keyClick(e, Qt::Key_Z);
                         }}) {
        edit->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
        ASSERT_GT(edit->leftMostIndex(), 0);
        replace(edit);
        EXPECT_EQ(edit->leftMostIndex(), 0) << qPrintable(edit->text());
    }

    // A text set while the field was narrow is shown whole once the field is wide enough.
    edit->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    ASSERT_GT(edit->leftMostIndex(), 0);
    field.combo.resize(600, field.combo.height());
    EXPECT_EQ(edit->leftMostIndex(), 0);
}

// The combo is never shown; the scroll is checked right after setCurrentIndex, on a 90-pixel combo
// too narrow for the long entry.
TEST(RichLineEditTest, EntryPickedFromTheListIsShownFromItsFirstCharacter) {
    RichComboBox combo;
    QStringListModel model(
        {QStringLiteral("short"), QStringLiteral("a long history entry that does not fit at all")});
    combo.setModel(&model);
    combo.resize(90, combo.sizeHint().height());
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), model.stringList().at(1));
    EXPECT_EQ(combo.richLineEdit()->leftMostIndex(), 0);
}

// In "hello world", characters 8 and 6 lie inside "world" and character 0 inside "hello".
// Character 5 is the space, which selects the word before it.
TEST(RichLineEditTest, DoubleClickSelectsTheWordOrTheWordBeforeBlanks) {
    struct Row {
        int clickedChar;
        const char* selected;
    } rows[] = {{8, "world"}, {6, "world"}, {5, "hello"}, {0, "hello"}};
    BooleanField field(false);
    for (const Row& row : rows) {
        field.edit->setText(QStringLiteral("hello world"));
        sendMouse(field.edit, QEvent::MouseButtonDblClick, xOf(field.edit, row.clickedChar), Qt::LeftButton);
        EXPECT_EQ(field.edit->selectedText(), QString::fromLatin1(row.selected)) << row.clickedChar;
    }
}

// Each move left of the field scrolls by one character and moves the selection start one further.
// With firstShown at 10, the press is at 12, the starts become 9, 8, 7, and the selection grows to
// 3, 4, 5 characters.
TEST(RichLineEditTest, DraggingLeftOfTheFieldExtendsTheSelectionOneCharacterPerMove) {
    BooleanField field(false, 80);
    RichLineEdit* edit = field.edit;
    edit->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789")); // caret at the end
    const int firstShown = edit->leftMostIndex();
    ASSERT_GE(firstShown, 3);

    sendMouse(edit, QEvent::MouseButtonPress, xOf(edit, firstShown + 2), Qt::LeftButton);
    EXPECT_EQ(edit->cursorPosition(), firstShown + 2);
    for (int move = 1; move <= 3; ++move) {
        sendMouse(edit, QEvent::MouseMove, -5, Qt::LeftButton);
        EXPECT_EQ(edit->selectionStart(), firstShown - move);
        EXPECT_EQ(edit->leftMostIndex(), firstShown - move);
        EXPECT_EQ(edit->selectedText().size(), 2 + move);
    }
    // After the release, a move with no button held must leave the selection as it was.
    sendMouse(edit, QEvent::MouseButtonRelease, -5, Qt::NoButton);
    sendMouse(edit, QEvent::MouseMove, -5, Qt::NoButton); // no longer dragging
    EXPECT_EQ(edit->selectionStart(), firstShown - 3);
}

// A 20 ms interval makes the blinking quick to observe. The caret must first change state and then
// be hidden at some point, and a key press must show it at once.
TEST(RichLineEditTest, CaretBlinksAtItsIntervalAndTypingShowsIt) {
    BooleanField field(false);
    RichLineEdit* edit = field.edit;
    edit->setCaretInterval(20);
    const bool first = edit->isCaretVisible();
    ASSERT_TRUE(waitUntil([&] { return edit->isCaretVisible() != first; }));
    ASSERT_TRUE(waitUntil([&] { return !edit->isCaretVisible(); }));
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_TRUE(edit->isCaretVisible());
}
