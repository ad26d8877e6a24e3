#pragma once

#include <QByteArray>

/// Settings in which the question about file associations is answered already, so that a start does not ask it.
inline constexpr char AssociationsAnswered[] = "[File Associations]\r\nCheckBox4_Checked=True\r\n";

/// Gives the process a home of its own in this folder, with no sound server or session bus there, and draws
/// off-screen, so that a run neither reads nor changes anything of the person's.
inline void UseOwnHome(const QByteArray& home)
{
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("PULSE_SERVER", "unix:" + home + "/no-sound-server");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}
