#pragma once

#include "app/main/MainForm.h"
#include "support/Windows.h"

/// The whole program inside the test's own process, started without arguments and without a question about file
/// associations. It needs the private desktop's sound server.
class QuorFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// After TearDown, starts the program again with the settings that it left.
    static void Start();
    /// A song that does not end during a test.
    static QString LongSong(const QString& name);
    /// Drops the files on the main window.
    static void Drop(const QStringList& files);

    TDialogAnswers Dialogs;
};
