/*
 * Talks to the X server over the connection Qt already holds, to learn the frame a window will get
 * and to keep a window off the taskbar. Both entry points need that connection and a created
 * native window, and return without sending anything otherwise. Atoms are looked up by name on
 * each call, and requests to the window manager go out as client messages to the root window.
 */
#include "platform/X11Window.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform::x11 {

namespace {

xcb_connection_t* connection() {
    // Null before the application object exists and on platforms other than X11; callers test for
    // it.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // xcb allocates replies with malloc and leaves them to the caller; free accepts the null of a
    // failed request.
    std::free(reply);
    return result;
}

xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

std::optional<QMargins> readFrameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> extents;
    // An unset property comes back with format 0, so only four full 32-bit values (16 bytes) count
    // as an answer.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The property holds left, right, top, bottom, but QMargins takes left, top, right,
        // bottom, hence the indices 0, 2, 1, 3.
        extents = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    std::free(reply);
    return extents;
}

void sendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t d0 = 0, uint32_t d1 = 0) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = d0;
    event.data.data32[1] = d1;
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace

std::optional<QMargins> requestFrameExtents(const QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c || !window.windowHandle())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (auto known = readFrameExtents(c, id, extents))
        return known;
    sendToRoot(c, id, atom(c, "_NET_REQUEST_FRAME_EXTENTS"));
    // The window manager answers by setting the property; give it a moment, no more.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (auto answered = readFrameExtents(c, id, extents))
            return answered;
        // Blocks the calling thread: 40 rounds of 5 ms make about 200 ms of sleep at most.
        QThread::msleep(5);
    }
    return std::nullopt;
}

void skipTaskbar(const QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c || !window.windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    // The window manager takes state changes of a shown window as messages; before that the
    // property is written directly, appending so that states already set survive.
    if (window.isVisible()) {
        constexpr uint32_t add = 1;
        sendToRoot(c, id, state, add, skip);
        return;
    }
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}

} // namespace platform::x11
