// The least program with a TMainInstance. It prints its own files and those that are handed to it, one to a line.

#include "desktop/MainInstance.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Form.h"

#include <iostream>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetTitle("Guarded");
    auto* instance = new TMainInstance(application.CreateForm<TForm>());
    instance->OnPassCommandLine = [](const QStringList& names) {
        std::cout << names.join(u'\n').toStdString() << std::endl;
    };
    instance->OnPassCommandLine(NamesToHandOver(TApplication::Arguments()));
    instance->BeginDelivery();
    return application.Run();
}
