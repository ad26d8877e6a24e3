/*
 * Runs the program under test as a child process, finds its main window with xdotool, and works
 * out where controls and tray icons lie on the screen. The constructor returns once a main window
 * is found, and the id it keeps then serves the title and position lookups. Control positions are
 * read from the form description in the source tree, not asked of the running program. Waiting
 * goes through WaitFor, and running out of time becomes an exception, or -1 where an exit status
 * is expected.
 */
#include "e2e/Program.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/OwnHome.h"
#include "toolkit/component/ComponentText.h"

#include <QRegularExpression>

#include <csignal>

TProgram::TProgram(const QStringList& arguments, const QString& program)
{
    if (!FileExists(SettingsDirectory() + "/Quor.ini"))
        MakeFile(".config/quor/Quor.ini", AssociationsAnswered);
    FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    FProcess.start(program, arguments);

    // A message box may have the same title, but it is a dialog.
    const auto findMainWindow = [this] {
        try {
            // With --all both the process id and the name must match, where xdotool would
            // otherwise accept either. The pattern takes "Quor" and "Quor: Song" but not "Quor
            // Song".
            const QString found = Xdotool(
                {"search", "--all", "--onlyvisible", "--pid", QString::number(ProcessId()), "--name", "^Quor(: .*)?$"});
            for (const TWindowId& window : found.split(u'\n')) {
                if (!WindowProperty(window, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"))
                    FWindow = window;
            }
        } catch (const Exception&) {
            // A search that throws counts as not found yet, so WaitFor tries again.
            FWindow.clear();
        }
        return !FWindow.isEmpty();
    };
    if (!WaitFor(findMainWindow))
        throw Exception("The main window did not come up");
}

TProgram::~TProgram()
{
    if (FProcess.state() != QProcess::NotRunning) {
        EXPECT_EQ(EndBy(SIGTERM), 0);
    }
}

QString TProgram::Title() const
{
    return Xdotool({"getwindowname", FWindow});
}

QPoint TProgram::PointOf(const QString& control, QPoint offset) const
{
    // For a window at (100, 50) and a control with Left 10, Top 20, Width 30 and Height 40, the
    // centre is (24, 39) and the result (127, 111).
    constexpr QPoint clientOrigin(3, 22);
    return WindowRect(FWindow).topLeft() + clientOrigin + DescribedBounds(control).center() + offset;
}

int TProgram::EndBy(int signal)
{
    // QProcess gives 0 as the id of a process that is not running, and kill with 0 would signal
    // the test's own process group.
    if (FProcess.state() != QProcess::NotRunning)
        kill(pid_t(ProcessId()), signal);
    return AwaitExit();
}

int TProgram::AwaitExit()
{
    const bool ended = WaitFor([this] { return FProcess.state() == QProcess::NotRunning; });
    return ended && FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1;
}

QRect DescribedBounds(const QString& control)
{
    const QString fileName = QUOR_SOURCE_DIR "/src/app/main/MainForm.form";
    for (const TTextObject& object : ParseComponentText(DecodeText(ReadFile(fileName)), fileName).Children) {
        const auto number = [&object](const QString& path) {
            return std::ranges::find(object.Properties, path, &TTextProperty::Path)->Value.Text.toInt();
        };
        if (object.Name == control)
            return {number("Left"), number("Top"), number("Width"), number("Height")};
    }
    throw Exception("The main window has no " + control);
}

QList<QPoint> AwaitTrayIcons(int count)
{
    // In xwininfo's tree: a window of the program's class, with its size and its place on the screen at the end.
    const QRegularExpression icon(R"(0x(\w+) .*\("quor" "quor"\)\s+(\d+)x(\d+)\S+\s+\+(\d+)\+(\d+))");
    // Keyed by window id, so values() lists the icons by ascending id.
    QMap<uint, QPoint> middles;
    const auto collect = [&] {
        const QString tray = Xdotool({"search", "--onlyvisible", "--limit", "1", "--class", "trayer"});
        // Each attempt starts afresh, or an icon that has gone would still be counted.
        middles.clear();
        for (const QRegularExpressionMatch& match : icon.globalMatch(RunProgram("xwininfo", {"-tree", "-id", tray}))) {
            const auto number = [&match](int group) { return match.captured(group).toInt(); };
            if (number(2) > 1)
                middles[match.captured(1).toUInt(nullptr, 16)] =
                    QRect(number(4), number(5), number(2), number(3)).center();
        }
        return middles.size() == count;
    };
    if (!WaitFor(collect))
        throw Exception(QString("The tray has %1 icons, not %2").arg(middles.size()).arg(count));
    return middles.values();
}
