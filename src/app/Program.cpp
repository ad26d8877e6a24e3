#include "app/Program.h"

#include "app/about/AboutForm.h"
#include "app/main/MainForm.h"
#include "app/tageditor/TagEditor.h"
#include "desktop/MainInstance.h"
#include "toolkit/graphics/Images.h"
#include "toolkit/widgets/Application.h"

#include <span>

namespace {

constexpr QStringView Title = u"Quor";

} // namespace

void JoinRunningPlayer(int argc, char** argv)
{
    QStringList arguments;
    for (const char* argument : std::span(argv, argc).subspan(1))
        arguments.append(QString::fromLocal8Bit(argument));
    // Options such as "-display" are Qt's own. With one of them, the main window's guard settles it once Qt has them.
    if (std::ranges::none_of(arguments, [](const QString& argument) { return argument.startsWith(u'-'); }))
        TMainInstance::JoinEarly(Title.toString(), arguments);
}

void CreateWindows()
{
    Application().SetTitle(Title.toString());
    Application().SetIcon(LoadIconResource("quor"));
    Application().CreateForm<TQ1MainForm>();
    Application().CreateForm<TQ2AboutForm>();
    Application().CreateForm<TQ3ID3Editor>();
}
