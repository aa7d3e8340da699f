#include "platform/FormWindow.h"

#include "platform/CommandButton.h"
#include "platform/DialogEdge.h"
#include "platform/Form.h"
#include "platform/QtColor.h"
#include "platform/QtGraphics.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

namespace platform {

ClientArea::ClientArea(Form& form, QWidget* parent) : QWidget(parent), form_(form) {}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(form_.definition().backColor));
    const QImage picture = toQImage(form_.definition().picture);
    if (!picture.isNull())
        painter.drawImage(QPoint(0, 0), picture);
}

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(form), client_(new ClientArea(form, this)) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
}

void FormWindow::setMenuBar(QMenuBar* bar) {
    menuBar_ = bar;
    bar->setNativeMenuBar(false);
}

int FormWindow::menuBarHeight() const {
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (drawnFrameOf(form_.definition()).isNull())
        return;
    QPainter painter(this);
    paintDialogEdge(painter, rect());
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    // The menu bar on top, the client area below it. A sizable window moves and resizes no
    // control: the client area only shows more or less.
    const QRect inside = QRect(QPoint(0, 0), event->size()).marginsRemoved(drawnFrameOf(form_.definition()));
    const int barHeight = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(inside.left(), inside.top(), inside.width(), barHeight);
    client_->setGeometry(inside.left(), inside.top() + barHeight, inside.width(),
                         inside.height() - barHeight);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The platform never closes a window through Qt: every close request comes from the user
    // (close box, system menu, Alt+F4). The unload, if any, destroys the window itself.
    event->ignore();
    form_.closedByUser();
}

int typedCharacter(const QKeyEvent& event) {
    if (event.modifiers() & Qt::AltModifier)
        return -1;
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    const char16_t code = text.at(0).unicode();
    if (code < 32 || code == 127)
        return -1;
    const QByteArray local = text.left(1).toLatin1();
    return local.isEmpty() ? -1 : static_cast<unsigned char>(local.at(0));
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != this) {
        const int character = typedCharacter(*static_cast<QKeyEvent*>(event));
        if (character >= 0)
            form_.keyTyped(static_cast<int16_t>(character));
    }
    return QWidget::eventFilter(watched, event);
}

CommandButton* FormWindow::buttonForKey(int key) const {
    const bool enter = key != Qt::Key_Escape;
    const QWidget* focus = focusWidget();
    for (Control* control : form_.definitionOrder())
        if (auto* button = dynamic_cast<CommandButton*>(control))
            if (enter && button->widget() && button->widget() == focus)
                return button;
    for (Control* control : form_.definitionOrder())
        if (auto* button = dynamic_cast<CommandButton*>(control))
            if (enter ? button->Default() : button->Cancel())
                return button;
    return nullptr;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        if (CommandButton* button = buttonForKey(key)) {
            button->press();
            return;
        }
    }
    const int character = typedCharacter(*event);
    if (character >= 0) {
        // A key that a control had first reached the form through the preview, if at all.
        const QWidget* focus = focusWidget();
        if (!focus || focus == this)
            form_.keyTyped(static_cast<int16_t>(character));
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace platform
