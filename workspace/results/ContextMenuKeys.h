#pragma once

#include <functional>

class QEvent;

// The keyboard's ways to the context menu of the view that has the focus: the Menu key and
// Shift+F10, and the context-menu event the platform (or an accessibility tool) sends the focus
// widget from the keyboard. On X11 the Menu key brings both that event and a key press: a view
// answers both, and the menu still shows once, since the second reaches the menu the first opened.
// A view answers them by showing its menu at its current row.
namespace ContextMenuKeys {

// When `event` asks for the context menu from the keyboard (Shift+F10, the Menu key without a
// modifier, a context-menu event from the keyboard): runs `showMenu`, accepts the event and
// returns true. Otherwise false; the event is left alone.
bool answer(QEvent* event, const std::function<void()>& showMenu);

} // namespace ContextMenuKeys
