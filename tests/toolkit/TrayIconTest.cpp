#include "toolkit/widgets/TrayIcon.h"
#include "support/Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

/// The X windows of this program's icons in the tray, in no particular order.
QStringList IconWindows()
{
    const QString program = QRegularExpression::escape(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const QRegularExpression icon(QString(R"((0x\w+) .*\("%1" "[^"]*"\)\s+(\d+)x)").arg(program));
    const QString tray = Xdotool({"search", "--onlyvisible", "--limit", "1", "--class", "trayer"});
    QStringList windows;
    for (const QRegularExpressionMatch& match : icon.globalMatch(RunProgram("xwininfo", {"-tree", "-id", tray}))) {
        if (match.captured(2).toInt() > 1)
            windows.append(match.captured(1));
    }
    return windows;
}

} // namespace

TEST(TrayIcon, SwitchedOffAndOnForEachOfAThousandFilesItNeverLeavesTheTray)
{
    TTrayIcon back;
    TTrayIcon next;
    TTrayIcon play;
    for (TTrayIcon* icon : {&back, &next, &play})
        icon->SetActive(true);
    QStringList shown;
    ASSERT_TRUE(WaitFor([&] { return (shown = IconWindows()).size() == 3; }));

    for (int file = 0; file < 1000; ++file) {
        back.SetActive(false);
        next.SetActive(false);
        back.SetActive(true);
        next.SetActive(true);
        play.SetActive(false);
        play.SetActive(true);
    }
    // Taking the last one away shows when the tray has caught up.
    play.SetActive(false);
    ASSERT_TRUE(WaitFor([] { return IconWindows().size() == 2; }));
    // New windows would mean that icons had gone and come back.
    EXPECT_THAT(IconWindows(), testing::IsSubsetOf(shown));
}
