/*
 * Recognises the keyboard's requests for a context menu and answers them by accepting the event
 * and running the caller's menu callback.
 */
#include "workspace/results/ContextMenuKeys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace ContextMenuKeys {

namespace {

bool asksForMenu(const QEvent& event) {
    if (event.type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // The keypad flag is dropped so that a Menu key or Shift+F10 reported with it still matches.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

bool answer(QEvent* event, const std::function<void()>& showMenu) {
    if (!asksForMenu(*event))
        return false;
    event->accept();
    showMenu();
    return true;
}

} // namespace ContextMenuKeys
