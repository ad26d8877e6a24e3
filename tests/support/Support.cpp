/*
 * Helpers that tests share: waiting on the event loop, files in the home folder, running programs,
 * catching errors, and killing a child process in the middle of its saves. Failures reach the test
 * as exceptions or GoogleTest assertions, except in WaitFor, which returns false.
 */
#include "support/Support.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

template <typename T>
void Print(const T& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

} // namespace

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        // The condition comes before the deadline, so even a limit of zero checks it once.
        if (deadline.hasExpired())
            return false;
        // A real loop, which unlike QTest's waiting also becomes idle. It refuses to run once the application ends.
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(5), &loop, &QEventLoop::quit);
        if (loop.exec() < 0)
            QTest::qWait(5);
    }
    return true;
}

QString TempPath(const QString& name)
{
    return QDir::homePath() + u'/' + name;
}

QString MakeFile(const QString& name, QByteArrayView content)
{
    const QString path = TempPath(name);
    QDir().mkpath(ExtractFilePath(path));
    WriteFile(path, content);
    return path;
}

QByteArray RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program still running after 60 seconds counts as failed, and QProcess kills it when it is
    // destroyed.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Exception(QString("%1 %2 failed: %3").arg(program, arguments.join(u' '), process.readAllStandardError()));
    return process.readAllStandardOutput();
}

QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "(no error)";
}

void KillDuringSaves(const std::function<void(int round)>& save, const std::function<void()>& check, int kills)
{
    for (int kill = 0; kill < kills; ++kill) {
        int started[2] = {};
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[0]);
            try {
                for (int round = 0;; ++round) {
                    // One byte announces each save, so that the parent can count them. The child
                    // leaves only through _exit or the kill, so it never returns into the parent's
                    // tests.
                    if (write(started[1], "s", 1) != 1)
                        _exit(1);
                    save(round);
                }
            } catch (...) {
                _exit(1);
            }
        }
        // While the parent held this end open too, its read would not notice a child that ended by
        // itself.
        close(started[1]);
        // A few saves in, and then at a moment that moves on a little with each kill.
        char signal = 0;
        bool saving = true;
        // Kill 6, for example, waits for 6 % 4 + 1 = 3 announcements and then spins 6 / 4 * 3000 =
        // 3000 steps, so it strikes after the third save was announced.
        for (int round = 0; round <= kill % 4 && saving; ++round)
            saving = read(started[0], &signal, 1) == 1;
        // Being volatile keeps the compiler from dropping the loop.
        [[maybe_unused]] volatile int spun = 0;
        for (int spin = 0; spin < (kill / 4) * 3000; ++spin)
            spun = spun + spin;
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(started[0]);
        // A child that left through _exit has no signal in its status, even though the kill came
        // later.
        ASSERT_TRUE(saving && WIFSIGNALED(status)) << "The saves ended by themselves";
        check();
    }
}

void PrintTo(const QString& text, std::ostream* out)
{
    Print(text, out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    Print(bytes, out);
}

void PrintTo(const QPoint& point, std::ostream* out)
{
    Print(point, out);
}

void PrintTo(const QSize& size, std::ostream* out)
{
    Print(size, out);
}

void PrintTo(const QRect& rect, std::ostream* out)
{
    Print(rect, out);
}
