/*
 * Gives a test a player that is ready to play and a file behind its stream events. SetUp loads the
 * library and installs the handlers: opening hands the address of File to the player as the
 * context, and the later events cast it back. The handlers sit idle unless a test turns on
 * SetFromStream.
 */
#pragma once

#include "engine/MPEGPlayer.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/Songs.h"
#include "support/Support.h"

#include <QFile>

/// A player with the real library loaded, whose stream events serve the file that StreamName names.
class TPlayerFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Player.SetPathToDLL(ProgramDirectory());
        Player.SetUseTimer(true);
        Player.SetTimerFreq(10);
        Player.LoadDLL();
        Player.OnPlayEnd = [this](TObject*) { ++Ends; };

        Player.OnOpenStream = [this](bool&, void*& context) {
            File.setFileName(Player.StreamName());
            if (!File.open(QIODevice::ReadOnly))
                throw EFileError("Cannot open the song");
            context = &File;
        };
        Player.OnCloseStream = [](void* context) { FileOf(context).close(); };
        Player.OnRestartStream = [](void* context, bool& succeeded) { succeeded = FileOf(context).seek(0); };
        Player.OnGetStreamSize = [](void* context, int& size) { size = int(FileOf(context).size()); };
        Player.OnSeekStream = [](void* context, int offset, int, int& position) {
            // Offsets count from the start of the file, and -1 reports a failed seek.
            position = FileOf(context).seek(offset) ? offset : -1;
        };
        Player.OnReadStream = [](void* context, void* buffer, int count, int& read, bool& succeeded) {
            read = int(FileOf(context).read(static_cast<char*>(buffer), count));
            succeeded = true;
        };
    }

    void Play(const QString& song)
    {
        Player.SetStreamName(song);
        Player.Play();
    }

    // Declared before Player and so destroyed after it, because the player's handlers use both
    // File and Ends.
    QFile File;
    int Ends = 0;
    TMPEGPlayer Player;

private:
    static QFile& FileOf(void* context) { return *static_cast<QFile*>(context); }
};
