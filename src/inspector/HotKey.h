#pragma once

#include "toolkit/widgets/Input.h"

constexpr quint16 CtrlAltEnd = 0xC023;

/// Whether a key with exactly these modifiers is the one that a TInspector's HotKey stands for.
bool IsHotKey(quint16 hotKey, int key, TShiftState shift);
