#pragma once

#include <QObject>

class TRegistry;

namespace Links {
Q_NAMESPACE

enum TlkLinkType { http, mailto };
Q_ENUM_NS(TlkLinkType)

} // namespace Links

using Links::TlkLinkType;

/// The address less a leading "http://" or "mailto:", in either letter case.
QString WithoutLinkScheme(const QString& address);
/// The address as it is opened. Whatever it holds, the result begins with "http://", "https://" or "mailto:".
QString WithLinkScheme(const QString& address, TlkLinkType type);

/// Whether the registry of file types has a command that opens this kind of link.
bool CanOpenLinks(const TRegistry& classes, TlkLinkType type);
