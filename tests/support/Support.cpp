#include "support/Support.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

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
