#pragma once

class QEvent;
class QKeyEvent;

// The keyboard's ways to the context menu of the view that has the focus: the Menu key and
// Shift+F10, and the context-menu event the platform (or an accessibility tool) sends the focus
// widget from the keyboard. On X11 the Menu key brings both that event and a key press: a view
// answers both, and the menu still shows once, since the second reaches the menu the first opened.
// A view answers them by showing its menu at its current row.
namespace ContextMenuKeys {

// Shift+F10, or the Menu key without a modifier.
bool opensMenu(const QKeyEvent& event);
// A context-menu event that came from the keyboard, not the mouse.
bool isKeyboardRequest(const QEvent& event);

} // namespace ContextMenuKeys
