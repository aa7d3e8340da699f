#pragma once
// The top-level Qt window behind a loaded form: the menu bar on top, the client area below it, and
// around both the fixed-dialog border where the window draws its own.
// It turns the user's actions on the window (close box, keys) into the form's events.

#include "platform/Form.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class QMenuBar;

namespace platform {

class CommandButton;

class ClientArea : public QWidget {
public:
    ClientArea(Form& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Form& form_;
};

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    ClientArea* client() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    void setMenuBar(QMenuBar* bar);
    int menuBarHeight() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // With KeyPreview the form sees typed characters before the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The button that Enter (focused or Default) or Esc (Cancel) presses, if any.
    CommandButton* buttonForKey(int key) const;

    Form& form_;
    ClientArea* client_;
    QMenuBar* menuBar_ = nullptr;
};

struct Form::WindowState {
    QPointer<FormWindow> window;
    // The frame the window system announced for this load's window, asked for once.
    std::optional<QMargins> announcedFrame;
    // Unloaded windows waiting for Qt to delete them; whatever is left goes with the form.
    std::vector<QPointer<FormWindow>> retired;

    // The window manager's frame, then everything around the client area: that frame and the one the
    // window draws itself.
    QMargins frameMargins();
    QMargins outerMargins(const FormDefinition& definition);
};

// The character code that a key press types, or -1 for keys that type nothing.
int typedCharacter(const QKeyEvent& event);

} // namespace platform
