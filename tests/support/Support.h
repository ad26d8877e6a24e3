#pragma once

#include "platform/Exception.h"

#include <QRect>
#include <QStringList>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

/// Runs the event loop until the condition holds; false when it did not in time.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::seconds(20));

/// A path in a directory that is this test's own and goes with it.
QString TempPath(const QString& name);
/// Writes a file there, with the folders in its name, and gives its path.
QString MakeFile(const QString& name, QByteArrayView content = {});

/// Runs a program to its end and gives what it printed. Raises an error when it fails.
QByteArray RunProgram(const QString& program, const QStringList& arguments);

/// The message of the error that the action raises, or "(no error)".
QString ErrorOf(const std::function<void()>& action);

/// Runs the save over and over in a child process, which it kills (SIGKILL) at a different moment each time, and
/// calls the check after each kill. The save gets the number of its round, counted from 0 in each child.
void KillDuringSaves(const std::function<void(int round)>& save, const std::function<void()>& check, int kills = 60);

// GoogleTest finds these to show values in a failure.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
