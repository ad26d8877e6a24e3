#include "app/Program.h"

#include "app/about/AboutForm.h"
#include "app/main/MainForm.h"
#include "app/tageditor/TagEditor.h"
#include "toolkit/graphics/Images.h"
#include "toolkit/widgets/Application.h"

void CreateWindows()
{
    Application().SetTitle("Quor");
    Application().SetIcon(LoadIconResource("quor"));
    Application().CreateForm<TQ1MainForm>();
    Application().CreateForm<TQ2AboutForm>();
    Application().CreateForm<TQ3ID3Editor>();
}
