/*
 * Formats song positions and levels as padded text, so that the digits keep their places.
 */
#include "app/main/Readouts.h"

#include "decoder/EntryPoints.h"

QString TimeText(int position, int length, bool timeLeft)
{
    const int elapsed = position / Mpeg::UnitsPerSecond;
    // Both are cut to whole seconds first: at 125 of 200 seconds, 75 are left, shown as "-01:15".
    const int seconds = timeLeft ? length / Mpeg::UnitsPerSecond - elapsed : elapsed;
    return QString::asprintf("%c%.2d:%.2d", timeLeft ? '-' : ' ', seconds / 60, seconds % 60);
}

QString NumberText(int number)
{
    return QString::number(number).rightJustified(3);
}
