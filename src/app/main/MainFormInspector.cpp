// What the property inspector shows of the program.

#include "app/main/MainForm.h"

#include "platform/Text.h"

namespace {

/// Properties that are not for the designer of a morph to change, in whatever object they occur.
constexpr const char16_t* HiddenProperties[] = {
    u"Cancel",        u"Cursor",         u"DragCursor",    u"DragMode",       u"Kind",        u"RadioItem",
    u"Checked",       u"ModalResult",    u"ParentFont",    u"ParentShowHint", u"Spacing",     u"Style",
    u"Tag",           u"ShowAccelChar",  u"FocusControl",  u"ShowDesign",     u"Icon",        u"Icons",
    u"Interval",      u"OnTimer",        u"PopupMenu",     u"Autopopup",      u"Items",       u"HideExt",
    u"HidePath",      u"LinkedMenuItem", u"Ctl3D",         u"DefaultExt",     u"Filename",    u"Filter",
    u"FilterIndex",   u"Title",          u"InitialDir",    u"Animated",       u"WinControl",  u"IniFileName",
    u"IniSection",    u"PreventResize",  u"UseRegistry",   u"StoredProps",    u"FormStyle",   u"Duplicates",
    u"KeyString",     u"Sorted",         u"ParentColor",   u"MinValue",       u"MaxValue",    u"Increment",
    u"BorderIcons",   u"HorzScrollBar",  u"VertScrollBar", u"KeyPreview",     u"Menu",        u"ObjectMenuItem",
    u"PixelsPerInch", u"Position",       u"PrintScale",    u"WindowState",    u"WindowMenu",  u"PaintGradient",
    u"Name",          u"Break",          u"GroupIndex",    u"ShortCut",       u"BorderStyle",
};

} // namespace

// Answers through isOk, overwriting whatever it held on entry. The object that owns the property
// is not looked at, so a name cannot be hidden for one class and shown for another.
void TQ1MainForm::Inspector1FilterProperty(TObject*, const QString& propName, bool& isOk)
{
    // The list names what to hide, so a property added to a component later is shown until its
    // name is entered there. Whole names are compared: "Icon" and "Icons" each need their own
    // entry, while "Caption" has none and stays visible.
    isOk = std::ranges::none_of(HiddenProperties, [&](QStringView hidden) { return SameText(hidden, propName); });
}
