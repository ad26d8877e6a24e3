/*
 * Keeps each spacing as a property and hands it to the font data.
 */
#include "controls/PxfFont.h"

void TPxfFont::SetCharSpace(qint8 space)
{
    FCharSpace = space;
    FStrukt.SetCharSpace(space);
}

void TPxfFont::SetSpaceLength(qint8 length)
{
    FSpaceLength = length;
    FStrukt.SetSpaceLength(quint8(length));
}
