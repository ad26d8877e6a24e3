/*
 * Compares a key press with a hot key packed into 16 bits, translating the low byte through a
 * table of key runs and the high byte into modifiers.
 */
#include "inspector/HotKey.h"

namespace {

/// Keys whose codes, and whose numbers in Qt, follow one another.
struct TKeyRun {
    int FirstCode;
    Qt::Key FirstKey;
    int Count = 1;
};

constexpr TKeyRun KeyRuns[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0D, Qt::Key_Return},    {0x13, Qt::Key_Pause},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},   {0x21, Qt::Key_PageUp, 2}, {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left, 4}, {0x2C, Qt::Key_Print},     {0x2D, Qt::Key_Insert, 2},
    {0x30, Qt::Key_0, 10},     {0x41, Qt::Key_A, 26},   {0x70, Qt::Key_F1, 24},    {0x91, Qt::Key_ScrollLock},
};

Qt::Key KeyOf(quint16 hotKey)
{
    const int code = hotKey & 0xFF;
    for (const TKeyRun& run : KeyRuns) {
        // Code 0x26 lies in the run of four from 0x25, so it gives Key_Left + 1, which is Key_Up.
        if (code >= run.FirstCode && code < run.FirstCode + run.Count)
            return Qt::Key(run.FirstKey + code - run.FirstCode);
    }
    return Qt::Key_unknown;
}

TShiftState ShiftStateOf(quint16 hotKey)
{
    // For 0xC023 the bits 0x4000 and 0x8000 are set, which gives Ctrl and Alt without Shift.
    return TShiftState()
        .setFlag(ssShift, hotKey & 0x2000)
        .setFlag(ssCtrl, hotKey & 0x4000)
        .setFlag(ssAlt, hotKey & 0x8000);
}

} // namespace

bool IsHotKey(quint16 hotKey, int key, TShiftState shift)
{
    // Codes outside the table also give Key_unknown, so without the first test an unknown key
    // would match them.
    return key != Qt::Key_unknown && key == KeyOf(hotKey)
           && (shift & (ssShift | ssCtrl | ssAlt)) == ShiftStateOf(hotKey);
}
