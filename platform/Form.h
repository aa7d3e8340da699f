#pragma once
// A window of the program: one object for the whole run, loaded from its definition at every Load
// and destroyed at every Unload. Its handlers are the virtual Form_* members; its controls are
// members of the derived form that join it as they are made, so their member order is the order of
// the window's definition.

#include "platform/Colors.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Application;
class Control;
class Menu;
class FormWindow;

namespace widgets {
struct Access;
}

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

struct FormDefinition {
    std::string caption;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    bool keyPreview = false;
    // The client area's top-left corner on the screen, and its size; twips.
    double clientLeft = 0, clientTop = 0, clientWidth = 0, clientHeight = 0;
    BgrColor backColor = ButtonFace;
    Picture picture; // drawn at the client area's top-left corner at its own pixel size
    Icon icon;
};

// A caption or any box asks for a title bar; without one a window has no frame from the window manager.
bool hasTitleBar(const FormDefinition& definition);

class Form {
public:
    Form(Application& app, std::string name, FormDefinition definition);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Loads the window when it is not loaded (Load runs while it is still hidden), then shows and
    // activates it. On a loaded window it only shows and activates it, and brings it back from
    // minimised when its definition gives it no minimise box.
    void Show();
    // QueryUnload with mode 1, then the window and its controls are destroyed; the calling
    // handler runs on.
    void Unload();

    // The outer window, in twips.
    void Move(double left, double top);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const;
    double Height() const;

    bool loaded() const { return loaded_; }
    const std::string& name() const { return name_; }
    const FormDefinition& definition() const { return definition_; }
    Application& app() const { return app_; }

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
        (void)Cancel;
        (void)UnloadMode;
    }
    virtual void Form_Terminate() {}
    // Only forms that have a KeyPress handler override this and return true.
    virtual bool hasKeyPress() const { return false; }
    virtual void Form_KeyPress(int16_t& KeyAscii) { (void)KeyAscii; }

    // Only where the window's definition orders its controls otherwise than they were made: that
    // order, which decides their stacking. Every load checks that it names each control of the form
    // exactly once.
    void stateDefinitionOrder(std::vector<Control*> order) { statedOrder_ = std::move(order); }

private:
    friend class Application;
    friend class Control;
    friend class FormWindow;
    friend class Menu;
    friend struct widgets::Access;
    // The Qt side: the window of the running load, and the windows of earlier loads that Qt has yet
    // to delete (FormWindow.h).
    struct WindowState;

    // The controls in the order of the window's definition.
    const std::vector<Control*>& definitionOrder() const { return statedOrder_ ? *statedOrder_ : controls_; }
    // Throws std::logic_error when the stated order leaves out a control of the form, names one
    // twice, or names one of another form.
    void checkStatedOrder() const;

    void load();
    void unloadWithMode(int16_t mode);
    void release();
    void discard();
    void teardown();
    void buildControls();
    void stackControls() const;
    void buildMenuBar();
    void focusFirstControl() const;
    void closedByUser();
    void keyTyped(int16_t keyAscii);
    // The window of the running load, or null while not loaded.
    FormWindow* liveWindow() const;
    int menuBarHeight() const;

    Application& app_;
    std::string name_;
    FormDefinition definition_;
    // In the order they were made.
    std::vector<Control*> controls_;
    std::optional<std::vector<Control*>> statedOrder_;
    std::vector<Menu*> menus_;
    std::unique_ptr<WindowState> windows_;
    bool loaded_ = false;
    bool created_ = false;
    bool released_ = false;
    double left_ = 0, top_ = 0;
};

} // namespace platform
