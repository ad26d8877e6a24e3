/*
 * Adds and strips the schemes of web and mail addresses, and asks the registry whether a command
 * exists to open them.
 */
#include "controls/Links.h"

#include "platform/Registry.h"

namespace {

constexpr QLatin1String WebScheme("http://");
constexpr QLatin1String SecureWebScheme("https://");
constexpr QLatin1String MailScheme("mailto:");

// The key's own string names a file type, under which the command is then looked up. Without one,
// the command is sought under the key itself. Empty means that neither step found any.
QString GetOpenCommand(const TRegistry& classes, const QString& key)
{
    const QString fileType = classes.ReadString(key).value_or(QString());
    return classes.ReadString((fileType.isEmpty() ? key : fileType) + "\\shell\\open\\command").value_or(QString());
}

} // namespace

QString WithoutLinkScheme(const QString& address)
{
    for (const QLatin1String scheme : {WebScheme, MailScheme}) {
        if (address.startsWith(scheme, Qt::CaseInsensitive))
            return address.sliced(scheme.size());
    }
    return address;
}

QString WithLinkScheme(const QString& address, TlkLinkType type)
{
    // Compared as bytes, since other alphabets have letters that pass for these without regard to case.
    if (address.left(SecureWebScheme.size()).toLatin1().toLower() == SecureWebScheme.latin1())
        return address;
    return (type == Links::mailto ? MailScheme : WebScheme) + address;
}

bool CanOpenLinks(const TRegistry& classes, TlkLinkType type)
{
    const auto opens = [&](const QString& key) { return !GetOpenCommand(classes, key).isEmpty(); };
    // Web links need a command for both extensions; one alone is not enough.
    return type == Links::mailto ? opens("mailto") : opens(".html") && opens(".htm");
}
