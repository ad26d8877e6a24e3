// A PE file's resources: the whole tree, with everything that can be rendered rendered.
#include "inspector/resources/ExeImage.h"
#include "fuzz/FuzzInput.h"
#include "toolkit/component/Strings.h"
#include "toolkit/graphics/Picture.h"

namespace {

// Goes depth first through nested lists. Each text or picture is assigned to a temporary, so the
// conversion runs and its result is dropped.
void Walk(TResourceList* list)
{
    for (const TOwned<TResourceItem>& item : list->List()) {
        (void)item->EntryName();
        if (item->IsList())
            Walk(item->List());
        else if (qobject_cast<TTextResource*>(item.get()))
            TStrings().Assign(item.get());
        else if (qobject_cast<TBitMapResource*>(item.get()) || qobject_cast<TIconResEntry*>(item.get()))
            TPicture().Assign(item.get());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NeedApplication();
    try {
        // The file name is the same for each input, so the next one overwrites it. The image has
        // no owner and is destroyed at the end of the block.
        TExeImage image(nullptr, InputFile("library.dll", InputBytes(data, size)));
        Walk(image.Resources());
    } catch (const EExeError&) {
    }
    return 0;
}
