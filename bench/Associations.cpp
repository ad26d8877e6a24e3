// What the check of the file associations adds to a start. The first look at the desktop's applications costs the
// most and comes once in a process, so each round is a process of its own.

#include "app/Program.h"
#include "app/associations/FileAssociationsForm.h"
#include "app/main/MainForm.h"
#include "bench/Measure.h"
#include "platform/Paths.h"
#include "support/OwnHome.h"
#include "support/Support.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Buttons.h"

#include <cstdio>

namespace {

constexpr int Runs = 15;

void MeasureStarts(const char* user)
{
    std::vector<double> times(Runs);
    for (double& time : times)
        time = RunProgram(ProgramFile(), {"--round"}).toDouble();
    std::printf("%-34s median %.2f ms, least %.2f ms\n", user, Median(times), std::ranges::min(times));
}

void SetAsking(bool asking)
{
    MakeFile(".config/quor/Quor.ini", asking ? "" : AssociationsAnswered);
}

void RegisterAll()
{
    const auto* form = Application().CreateForm<TFileAssociationsForm>();
    form->CheckBox1->SetChecked(true);
    form->CheckBox2->SetChecked(true);
    form->CheckBox3->SetChecked(true);
    form->Button1->Click();
}

} // namespace

int main(int argc, char** argv)
{
    if (!OnPrivateDesktop())
        return EXIT_FAILURE;
    const TApplication application(argc, argv);
    if (!TApplication::Arguments().isEmpty()) {
        CreateWindows();
        std::printf("%f", Time([] { Q1MainForm->CheckAssociation(); }));
        return EXIT_SUCCESS;
    }

    SetAsking(false);
    MeasureStarts("the question is switched off");
    RegisterAll();
    SetAsking(true);
    MeasureStarts("all three types are registered");
}
