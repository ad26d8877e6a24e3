/*
 * Checks how a newly started program hands its file names to the one already running, over a local
 * socket. FFirst plays the running instance on the test's thread and collects what arrives in
 * FReceived, while StartBeside joins from a second thread. Each name on the wire ends in a zero
 * byte, and one more zero ends the list.
 */
#include "platform/InstanceChannel.h"
#include "platform/LocalSocket.h"
#include "support/Support.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <future>

using namespace std::chrono_literals;
using testing::ElementsAre;
using TRole = TInstanceChannel::TRole;

namespace {

class InstanceChannel : public testing::Test {
protected:
    static TRole Start(const QStringList& names, std::chrono::milliseconds patience = 60s)
    {
        return TInstanceChannel("test").Join(names, patience);
    }

    static TRole StartBeside(const QStringList& names)
    {
        // FFirst can answer only while this thread waits, so the other start needs a thread of its
        // own.
        auto role = std::async(std::launch::async, [&] { return Start(names); });
        EXPECT_TRUE(WaitFor([&] { return role.wait_for(0s) == std::future_status::ready; }));
        // If the wait above ran out, this still blocks until Join returns.
        return role.get();
    }

    static QString SocketPath() { return qEnvironmentVariable("XDG_RUNTIME_DIR") + "/test.socket"; }

    TRole JoinFirst()
    {
        const TRole role = FFirst.Join({}, 0s);
        FFirst.Receive([this](const QStringList& names) { FReceived.append(names); });
        return role;
    }

    QList<QStringList> FReceived;
    TInstanceChannel FFirst{"test"};
};

} // namespace

TEST_F(InstanceChannel, CarriesAnyNamesInAnyNumber)
{
    ASSERT_EQ(JoinFirst(), TRole::First);
    const QStringList odd = {"/a \"b\" c.mp3", "/日本\nx.pls"};
    // With 41 characters and a zero each, these names make 840,000 bytes, more than a socket
    // commonly buffers, so both sides must work through them in turns.
    const QStringList many(20'000, "/music/a song with a fairly long name.mp3");
    for (const QStringList& names : {odd, QStringList(), many})
        EXPECT_EQ(StartBeside(names), TRole::HandedOver);
    EXPECT_TRUE(FReceived == QList({odd, QStringList(), many}));
}

TEST_F(InstanceChannel, AHungInstanceIsGivenUpOnAndDoesNotTakeTheNamesLater)
{
    ASSERT_EQ(JoinFirst(), TRole::First);
    // Start blocks the thread that FFirst would answer on, so the 100 ms pass. The caller then
    // opens the file itself, and a later delivery would open it twice.
    EXPECT_EQ(Start({"/late.mp3"}, 100ms), TRole::Alone);
    EXPECT_EQ(StartBeside({"/next.mp3"}), TRole::HandedOver);
    EXPECT_THAT(FReceived, ElementsAre(ElementsAre("/next.mp3")));
}

TEST_F(InstanceChannel, AStalledSenderHoldsUpNobody)
{
    ASSERT_EQ(JoinFirst(), TRole::First);
    const TDescriptor stalled = ConnectTo(SocketPath());
    // One whole name and part of a second, without the closing zero: this list must neither be
    // delivered nor delay the next sender.
    ASSERT_TRUE(SendAll(stalled, QByteArrayView("/half.mp3\0/ha", 13)));
    EXPECT_EQ(StartBeside({"/whole.mp3"}), TRole::HandedOver);
    EXPECT_THAT(FReceived, ElementsAre(ElementsAre("/whole.mp3")));
}

TEST_F(InstanceChannel, StartsBeforeTheReceiverWaitForIt)
{
    ASSERT_EQ(FFirst.Join({}, 0s), TRole::First);
    const TDescriptor early = ConnectTo(SocketPath());
    ASSERT_TRUE(SendAll(early, QByteArrayView("/early.mp3\0\0", 12)));
    FFirst.Receive([this](const QStringList& names) { FReceived.append(names); });
    EXPECT_TRUE(WaitFor([&] { return !FReceived.isEmpty(); }));
    EXPECT_THAT(FReceived, ElementsAre(ElementsAre("/early.mp3")));
}

TEST_F(InstanceChannel, AKilledInstanceBlocksNothing)
{
    const pid_t child = fork();
    // SIGKILL leaves no chance to clean up, so whatever the child made stays behind. SIGTERM tells
    // the parent that the child was not first.
    if (child == 0)
        raise(JoinFirst() == TRole::First ? SIGKILL : SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // The parent's FFirst is a separate copy that has not joined yet.
    EXPECT_EQ(JoinFirst(), TRole::First);
    EXPECT_EQ(StartBeside({"/a.mp3"}), TRole::HandedOver);
}

TEST_F(InstanceChannel, AnotherUserIsRefusedInBothDirections)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can act as another user.";
    const TDescriptor listener = ListenAt(SocketPath());
    // With the file modes wide open, a refusal must come from comparing users.
    chmod(qPrintable(qEnvironmentVariable("XDG_RUNTIME_DIR")), 0777);
    chmod(qPrintable(SocketPath()), 0777);

    // Only the effective user changes, so root can be taken back below.
    ASSERT_EQ(seteuid(65534), 0);
    EXPECT_FALSE(ConnectTo(SocketPath()));
    ASSERT_EQ(seteuid(0), 0);
    const TDescriptor own = ConnectTo(SocketPath());
    // The other user's attempt is still queued ahead of the own connection, so the first accept
    // meets that one and refuses it.
    EXPECT_FALSE(AcceptFrom(listener));
    EXPECT_TRUE(AcceptFrom(listener));
}
