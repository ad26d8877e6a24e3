#pragma once

#include <QStringList>

// The texts of a file type's commands. "%1" stands for the file, and a verb list is "verb|parameters," for each verb.

/// The program of a command: what stands before " %1" when that is a file; else up to and including ".EXE" when at
/// least two characters follow that, and in a command without ".EXE" what stands before " %1".
QString TrimAfterExe(const QString& command);
/// The parameters of a command: what is left without the program, the first "%1" and leading blanks.
QString CleanCommand(QString command, const QString& program);
/// The texts before each ",", empty ones too, and a last one that no "," closes.
QStringList SplitCommaList(const QString& text);
