#include "platform/DefaultApplications.h"

#include "platform/Exception.h"
#include "platform/Files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gio/gdesktopappinfo.h>

namespace {

constexpr std::chrono::seconds NoticeLimit(5);
constexpr int NoticeIntervalMs = 5;

QString ProgramOf(GAppInfo* info)
{
    // Not g_app_info_get_executable, which cuts a quoted path at its first blank.
    const char* command = g_app_info_get_commandline(info);
    g_auto(GStrv) words = nullptr;
    if (!command || !g_shell_parse_argv(command, nullptr, &words, nullptr))
        return {};
    const bool throughEnv = g_str_equal(words[0], "env") && words[1];
    g_autofree char* path = g_find_program_in_path(QByteArray(words[throughEnv ? 1 : 0]).replace("%%", "%"));
    return QFile::decodeName(path);
}

std::optional<TDesktopApplication> Describe(GAppInfo* info)
{
    if (!info)
        return std::nullopt;
    GIcon* icon = g_app_info_get_icon(info);
    g_autofree char* iconName = icon ? g_icon_to_string(icon) : nullptr;
    return TDesktopApplication{g_app_info_get_id(info), g_app_info_get_name(info), ProgramOf(info), iconName};
}

/// An argument of a desktop entry's Exec line, which is unescaped twice: as a value and then as a command.
QString ExecArgument(QString text)
{
    text.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace(u'%', "%%");
    text.replace(u'\\', "\\\\").replace(u'\n', "\\n").replace(u'\r', "\\r").replace(u'\t', "\\t");
    return u'"' + text + u'"';
}

/// GIO looks for an entry's program before it unescapes "%%", and drops an entry whose program it does not find.
QString ExecProgram(const QString& program)
{
    return (program.contains(u'%') ? "env " : "") + ExecArgument(program);
}

/// GIO keeps what it has read until a thread of its own notices that the files have changed.
bool SoonHolds(const auto& condition)
{
    for (const QDeadlineTimer deadline(NoticeLimit); !condition(); QThread::msleep(NoticeIntervalMs)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

} // namespace

std::optional<TDesktopApplication> FindApplication(const QString& id)
{
    g_autoptr(GDesktopAppInfo) info = g_desktop_app_info_new(qUtf8Printable(id));
    return Describe(G_APP_INFO(info));
}

std::optional<TDesktopApplication> DefaultApplication(const QString& mimeType)
{
    g_autoptr(GAppInfo) info = g_app_info_get_default_for_type(qUtf8Printable(mimeType), false);
    return Describe(info);
}

void InstallQuorEntry(const QString& program, const QStringList& mimeTypes)
{
    const QString entry = QString("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Quor\n"
                                  "GenericName=MP3 Player\n"
                                  "Icon=quor\n"
                                  "Exec=%1 %F\n"
                                  "Categories=AudioVideo;Audio;Player;\n"
                                  "MimeType=%2;\n")
                              .arg(ExecProgram(program), mimeTypes.join(u';'));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString id = QuorEntryId.toString();
    QDir().mkpath(folder);
    WriteFile(folder + u'/' + id, entry.toUtf8());

    if (!SoonHolds([&] { return FindApplication(id).value_or(TDesktopApplication()).Program == program; }))
        throw EInvalidOperation(QString("The desktop cannot start %1").arg(program));
}

void SetDefaultApplication(const QString& mimeType, const QString& id)
{
    const QString refusal = QString("Unable to change the default application for %1").arg(mimeType);
    g_autoptr(GDesktopAppInfo) info = g_desktop_app_info_new(qUtf8Printable(id));
    if (!info || !g_app_info_set_as_default_for_type(G_APP_INFO(info), qUtf8Printable(mimeType), nullptr))
        throw EInvalidOperation(refusal);
    if (!SoonHolds([&] { return DefaultApplication(mimeType).value_or(TDesktopApplication()).Id == id; }))
        throw EInvalidOperation(refusal);
}
