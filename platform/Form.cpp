#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/CommandButton.h"
#include "platform/Control.h"
#include "platform/DialogEdge.h"
#include "platform/FormWindow.h"
#include "platform/FrameExtents.h"
#include "platform/Menu.h"
#include "platform/QtGraphics.h"
#include "platform/Twips.h"
#include "platform/X11Window.h"

#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace platform {

namespace {

Qt::WindowFlags windowFlagsFor(const FormDefinition& d) {
    // A window without a taskbar button needs a window type that taskbars leave out.
    Qt::WindowFlags flags = d.showInTaskbar ? Qt::Window : Qt::Tool;
    if (d.borderStyle == BorderStyle::None || !hasTitleBar(d))
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.controlBox && d.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (d.controlBox && d.maxButton && d.borderStyle == BorderStyle::Sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The client area and the menu bar above it, in pixels: the window's size inside every frame.
QSize insideSize(const FormDefinition& d, double tpp, int menuBarHeight) {
    return QSize(twipsToPixels(d.clientWidth, tpp), twipsToPixels(d.clientHeight, tpp) + menuBarHeight);
}

} // namespace

bool hasTitleBar(const FormDefinition& d) {
    return !d.caption.empty() || d.controlBox || d.minButton || d.maxButton;
}

Form::Form(Application& app, std::string name, FormDefinition definition)
    : app_(app), name_(std::move(name)), definition_(std::move(definition)),
      windows_(std::make_unique<WindowState>()) {
    app_.registerForm(*this);
}

Form::~Form() {
    delete windows_->window.data();
}

FormWindow* Form::liveWindow() const {
    return windows_->window.data();
}

void Form::Show() {
    const bool justLoaded = !loaded_;
    if (justLoaded)
        load();
    if (!loaded_) // the Load handler may have unloaded its own window
        return;
    // A window manager may minimise a window that offers no minimise box, and then nothing of the
    // window brings it back: Show does. A window with the box stays as the user left it.
    FormWindow* window = liveWindow();
    if (!justLoaded && !(definition_.controlBox && definition_.minButton) && window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    if (justLoaded) // a window brought forward keeps its focus
        focusFirstControl();
}

void Form::Unload() {
    if (loaded_)
        unloadWithMode(FromCode);
}

void Form::checkStatedOrder() const {
    if (!statedOrder_)
        return;
    const auto fail = [this](const Control* control, const char* what) {
        throw std::logic_error(name_ + "'s stated definition order: " + control->name() + " " + what);
    };
    std::set<const Control*> seen;
    for (const Control* control : *statedOrder_) {
        if (!control)
            throw std::logic_error(name_ + "'s stated definition order names no control");
        if (std::find(controls_.begin(), controls_.end(), control) == controls_.end())
            fail(control, "belongs to another form");
        if (!seen.insert(control).second)
            fail(control, "stands twice");
    }
    for (const Control* control : controls_)
        if (!seen.contains(control))
            fail(control, "is missing");
}

void Form::load() {
    checkStatedOrder(); // before anything is built: a wrong order builds nothing
    created_ = true;
    loaded_ = true;
    const double tpp = app_.twipsPerPixel();
    auto* window = new FormWindow(*this);
    windows_->window = window;
    windows_->announcedFrame.reset();
    window->setWindowFlags(windowFlagsFor(definition_));
    window->setWindowTitle(QString::fromStdString(definition_.caption));
    window->setWindowIcon(toQIcon(definition_.icon));
    buildMenuBar();
    const QSize outer = insideSize(definition_, tpp, menuBarHeight()).grownBy(drawnFrameOf(definition_));
    if (definition_.borderStyle == BorderStyle::Sizable)
        window->resize(outer);
    else
        window->setFixedSize(outer);
    buildControls();
    window->winId(); // the platform window exists from here on, so its frame can be asked for
    if (!definition_.showInTaskbar)
        x11::skipTaskbar(*window);
    const QMargins frame = windows_->outerMargins(definition_);
    Move(definition_.clientLeft - frame.left() * tpp,
         definition_.clientTop - (frame.top() + menuBarHeight()) * tpp);
    Form_Load();
}

void Form::buildMenuBar() {
    if (menus_.empty())
        return;
    auto* bar = new QMenuBar(windows_->window);
    windows_->window->setMenuBar(bar);
    for (Menu* item : menus_) {
        if (item->parent())
            continue;
        const QString caption = QString::fromStdString(item->caption());
        const bool hasDropDown =
            std::any_of(menus_.begin(), menus_.end(), [item](const Menu* m) { return m->parent() == item; });
        if (!hasDropDown) {
            QAction* action = bar->addAction(caption);
            QObject::connect(action, &QAction::triggered, [this, item] { app_.raiseEvent(item->Click); });
            continue;
        }
        QMenu* dropDown = bar->addMenu(caption);
        for (Menu* child : menus_) {
            if (child->parent() != item)
                continue;
            if (child->isSeparator()) {
                dropDown->addSeparator();
                continue;
            }
            QAction* action = dropDown->addAction(QString::fromStdString(child->caption()));
            QObject::connect(action, &QAction::triggered, [this, child] { app_.raiseEvent(child->Click); });
        }
    }
}

int Form::menuBarHeight() const {
    return windows_->window ? windows_->window->menuBarHeight() : 0;
}

void Form::buildControls() {
    const std::vector<Control*>& controls = definitionOrder();
    for (Control* control : controls)
        control->restoreDesignValues();
    for (Control* control : controls) {
        QWidget* parent = control->container() ? control->container()->widget() : windows_->window->client();
        control->widget_ = control->startLive(parent);
    }
    stackControls();
    // The window itself takes the focus only when no control can: Tab then stays among the controls.
    const bool focusable = std::any_of(controls.begin(), controls.end(), [](const Control* c) {
        return c->widget() && c->widget()->focusPolicy() != Qt::NoFocus;
    });
    windows_->window->setFocusPolicy(focusable ? Qt::NoFocus : Qt::StrongFocus);
    if (definition_.keyPreview)
        for (Control* control : controls)
            if (control->widget())
                control->widget()->installEventFilter(windows_->window);
}

void Form::stackControls() const {
    // Controls with a window of their own lie above those without; within each group the one that
    // comes first in the definition lies in front. raise() puts a widget on top, so go backwards.
    for (const bool windowedGroup : {false, true})
        for (auto it = definitionOrder().rbegin(); it != definitionOrder().rend(); ++it)
            if ((*it)->widget() && (*it)->windowed() == windowedGroup)
                (*it)->widget()->raise();
}

void Form::focusFirstControl() const {
    CommandButton* first = nullptr;
    for (Control* control : definitionOrder())
        if (auto* button = dynamic_cast<CommandButton*>(control))
            if (!first || button->TabIndex() < first->TabIndex())
                first = button;
    if (first && first->widget())
        first->widget()->setFocus(Qt::OtherFocusReason);
    else
        windows_->window->setFocus(Qt::OtherFocusReason);
}

void Form::unloadWithMode(int16_t mode) {
    int16_t cancel = 0;
    Form_QueryUnload(cancel, mode);
    // The query handler may itself have unloaded the form, in which case a second teardown must
    // not follow.
    if (cancel != 0 || !loaded_)
        return;
    teardown();
}

void Form::teardown() {
    for (Control* control : definitionOrder()) {
        control->stopLive();
        control->widget_ = nullptr;
    }
    loaded_ = false;
    if (windows_->window) {
        // The window may be in the middle of delivering the very event that unloads it.
        windows_->window->hide();
        windows_->window->deleteLater();
        std::erase_if(windows_->retired, [](const QPointer<FormWindow>& old) { return old.isNull(); });
        windows_->retired.push_back(windows_->window);
        windows_->window = nullptr;
    }
}

void Form::discard() {
    if (loaded_)
        teardown();
}

// Form_Terminate runs at most once, and only for a form that was loaded at some time. The flag is
// set before the call, so a handler that throws is not called again.
void Form::release() {
    if (!created_ || released_)
        return;
    released_ = true;
    Form_Terminate();
}

void Form::closedByUser() {
    app_.dispatch([this] {
        // Checked inside dispatch, because a close request can arrive after the form has been
        // unloaded.
        if (loaded_)
            unloadWithMode(FromControlMenu);
    });
}

void Form::keyTyped(int16_t keyAscii) {
    if (!hasKeyPress())
        return;
    app_.dispatch([this, keyAscii] {
        int16_t key = keyAscii;
        Form_KeyPress(key);
    });
}

void Form::Move(double left, double top) {
    left_ = left;
    top_ = top;
    if (!windows_->window)
        return;
    const double tpp = app_.twipsPerPixel();
    QPoint outer(twipsToPixels(left, tpp), twipsToPixels(top, tpp));
    // Until the window manager has framed the window Qt knows no frame, and a move places the client.
    const QWindow* handle = windows_->window->windowHandle();
    if (handle && handle->frameMargins().isNull()) {
        const QMargins frame = windows_->frameMargins();
        outer += QPoint(frame.left(), frame.top());
    }
    windows_->window->move(outer);
}

QMargins Form::WindowState::frameMargins() {
    if (!window)
        return {};
    if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    if (!announcedFrame)
        announcedFrame = frameExtentsOf(*window);
    return *announcedFrame;
}

QMargins Form::WindowState::outerMargins(const FormDefinition& definition) {
    return frameMargins() + drawnFrameOf(definition);
}

double Form::Width() const {
    const double tpp = app_.twipsPerPixel();
    const QSize outer =
        insideSize(definition_, tpp, menuBarHeight()).grownBy(windows_->outerMargins(definition_));
    return outer.width() * tpp;
}

double Form::Height() const {
    const double tpp = app_.twipsPerPixel();
    const QSize outer =
        insideSize(definition_, tpp, menuBarHeight()).grownBy(windows_->outerMargins(definition_));
    return outer.height() * tpp;
}

} // namespace platform
