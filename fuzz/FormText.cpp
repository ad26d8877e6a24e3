// A window's description, read into a live form of the program's own classes.
#include "app/Program.h"
#include "fuzz/FuzzInput.h"
#include "platform/Exception.h"
#include "toolkit/component/Reader.h"
#include "toolkit/widgets/Form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NeedApplication();
    // Makes the application Quor, which registers every class that a description may name.
    static const bool created = (CreateWindows(), true);
    (void)created;
    const QString text = QString::fromUtf8(InputBytes(data, size));
    auto* form = new TForm();
    try {
        ReadComponentText(form, text, "fuzz.form");
    } catch (const Exception&) {
    }
    form->Free();
    return 0;
}
