#pragma once
// A menu command of a window by its caption, as a player finds it: on the menu bar or one level down.

#include "platform/Widgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace testing_support {

// Null where the window has no menu, or no command of that caption.
inline QAction* menuAction(const platform::Form& form, const QString& caption) {
    QMenuBar* bar = platform::widgets::menuBar(form);
    if (!bar)
        return nullptr;
    for (QAction* top : bar->actions()) {
        if (top->text() == caption)
            return top;
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->text() == caption)
                    return item;
    }
    return nullptr;
}

} // namespace testing_support
