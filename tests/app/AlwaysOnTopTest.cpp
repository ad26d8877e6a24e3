#include "app/QuorFixture.h"
#include "app/about/AboutForm.h"
#include "app/playlist/PlaylistForm.h"
#include "app/tageditor/TagEditor.h"

namespace {

using AlwaysOnTop = QuorFixture;

} // namespace

TEST_F(AlwaysOnTop, EveryPlayerWindowTakesTheCheckAtItsNextActivation)
{
    const QList<TForm*> windows{Q4PlaylistForm, Q3ID3Editor, Q2AboutForm};
    for (const bool checked : {true, false}) {
        Q1MainForm->Stayontop1->Click();
        ASSERT_EQ(Q1MainForm->Stayontop1->Checked(), checked);
        for (TForm* window : windows)
            window->Hide();
        for (TForm* window : windows) {
            ShowAndWait(window);
            EXPECT_EQ(window->IsTopmost(), checked) << qPrintable(window->Name());
        }
    }
}
