#include "app/QuorFixture.h"
#include "app/associations/FileAssociationsForm.h"
#include "platform/ClassesRegistry.h"
#include "platform/DefaultApplications.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/widgets/Buttons.h"

namespace {

class FileAssociations : public QuorFixture {
protected:
    FileAssociations()
    {
        MakeFile(".local/share/applications/other.desktop",
                 "[Desktop Entry]\nType=Application\nName=O\nExec=true %F\n");
    }

    /// For each box "-" when it is open, "x" when it is ticked and "R" when it is also locked.
    static QString Boxes()
    {
        const TFileAssociationsForm& form = *FileAssociationsForm;
        QString marks;
        for (const TCheckBox* box : QList<TCheckBox*>{form.CheckBox1, form.CheckBox2, form.CheckBox3})
            marks += !box->Checked() ? u'-' : box->Enabled() ? u'x' : u'R';
        return marks;
    }
};

} // namespace

TEST_F(FileAssociations, BoxesLockAsTheirTypesAreRegisteredAndStayLocked)
{
    Q1MainForm->Stayontop1->SetChecked(true);
    Q1MainForm->FileAssociations1Click(nullptr);
    TFileAssociationsForm* form = FileAssociationsForm;
    ShowAndWait(form);
    EXPECT_TRUE(form->IsTopmost());
    EXPECT_EQ(Boxes(), "---");

    form->CheckBox3->SetChecked(true);
    form->Button1->Click();
    EXPECT_EQ(Boxes(), "--R");
    EXPECT_TRUE(form->Button1->Enabled());

    SetDefaultApplication("audio/x-mpegurl", "other.desktop");
    form->CheckBox1->SetChecked(true);
    form->CheckBox2->SetChecked(true);
    form->Button1->Click();
    EXPECT_EQ(Boxes(), "RRR");
    EXPECT_FALSE(form->Button1->Enabled());
    EXPECT_FALSE(form->AllRegistered());
    EXPECT_THAT(Dialogs.Messages, testing::IsEmpty());
}

TEST_F(FileAssociations, ExtraVerbsStayInTheRegistryAndNeverReachTheDesktop)
{
    Q1MainForm->FileAssociations1Click(nullptr);
    FileAssociationsForm->CheckBox1->SetChecked(true);
    FileAssociationsForm->Button1->Click();

    const TClassesRegistry classes;
    const QString type = classes.ReadString(".mp3").value_or("");
    EXPECT_EQ(classes.ReadString(type), "Quor file (audio mpeg layer 3)");
    EXPECT_EQ(classes.ReadString(type + "\\DefaultIcon"), ProgramFile() + ",1");
    EXPECT_EQ(classes.ReadString(type + "\\shell\\Enqueue\\command"),
              ProgramFile() + R"( "C:\PROGRAM FILES\WINAMP\WINAMP.EXE" /ADD "  %1)");
    EXPECT_FALSE(ReadFile(TempPath(".local/share/applications/quor.desktop")).contains("/ADD"));
}
