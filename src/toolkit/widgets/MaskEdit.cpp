#include "toolkit/widgets/MaskEdit.h"

namespace {

bool Fits(QChar character, QChar place)
{
    return place == u'9' ? character >= u'0' && character <= u'9' : character == place;
}

bool IsShortened(QStringView text, QStringView before)
{
    const qsizetype kept = std::ranges::mismatch(text, before).in1 - text.begin();
    return before.sliced(kept).endsWith(text.sliced(kept));
}

} // namespace

bool TMaskEdit::Accepts(const QString& text) const
{
    const QString pattern = FEditMask.section(u';', 0, 0);
    const bool fits = pattern.isEmpty() || std::ranges::equal(text, pattern.left(text.size()), Fits);
    // A text that the program has set need not fit, and the user must be able to delete it bit by bit.
    return TEdit::Accepts(text) && (fits || IsShortened(text, Text()));
}
