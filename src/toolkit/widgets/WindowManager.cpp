#include "toolkit/widgets/WindowManager.h"

#include <QGuiApplication>
#include <QHash>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <memory>

namespace {

constexpr quint32 FromApplication = 1;
constexpr quint32 FromUser = 2;

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const QByteArray& name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    if (!known.contains(name)) {
        const xcb_intern_atom_cookie_t request = xcb_intern_atom(Connection(), 0, name.size(), name.constData());
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(Connection(), request, nullptr), &std::free);
        known.insert(name, reply ? reply->atom : XCB_NONE);
    }
    return known.value(name);
}

void SendToManager(QWidget& window, const QByteArray& type, const std::array<quint32, 5>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window.winId();
    message.type = Atom(type);
    std::ranges::copy(data, message.data.data32);

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
    xcb_send_event(Connection(), 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(Connection());
}

} // namespace

void SetManagedState(QWidget& window, TManagedState state, bool on)
{
    if (!Connection())
        return;
    const xcb_atom_t atom = Atom(state == TManagedState::Above ? "_NET_WM_STATE_ABOVE" : "_NET_WM_STATE_SKIP_TASKBAR");
    SendToManager(window, "_NET_WM_STATE", {on, atom, 0, FromApplication, 0});
}

void ActivateForUser(QWidget& window)
{
    if (Connection())
        SendToManager(window, "_NET_ACTIVE_WINDOW", {FromUser, XCB_CURRENT_TIME, 0, 0, 0});
}

bool IsKeyHeld(quint8 scanCode)
{
    if (!Connection())
        return false;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> reply(
        xcb_query_keymap_reply(Connection(), xcb_query_keymap(Connection()), nullptr), &std::free);
    return reply && (reply->keys[scanCode / 8] & (1 << (scanCode % 8))) != 0;
}
