/*
 * Tests property and event rows without a window. Rows are built from live objects, through a
 * filter where a test needs a short list, and values are typed, stepped or switched through the
 * rows and read back from the object or as text. Rows refer to objects that they do not keep
 * alive, so several tests free an object and go on using its rows.
 */
#include "inspector/EventRows.h"
#include "inspector/PropertyRows.h"
#include "support/Support.h"
#include "toolkit/Specimen.h"
#include "toolkit/widgets/Label.h"

#include <QLocale>

using testing::ElementsAre;

namespace {

TPropertyRow RowOf(TObject* object, const QString& name)
{
    return {.Object = object, .Property = FindProperty(object, name)};
}

QStringList NamesOf(const TPropertyRows& rows)
{
    QStringList names;
    for (int index = 0; index < rows.Count(); ++index)
        names.append(rows.At(index).NameText());
    return names;
}

TFilterPropertyEvent Only(const QStringList& names)
{
    // Captures the names by value, as the filter outlives the argument it was made from.
    return [names](TObject*, const QString& name, bool& isOk) { isOk = names.contains(name); };
}

} // namespace

TEST(Rows, TypedTextIsSetOrRefusedAndShownByKind)
{
    // Each case gets a new specimen, so a refused value shows the initial one. 2147483648 is one
    // more than an int can hold. Floating point values are rounded to five significant digits:
    // 1234567 becomes 1.2346E6, and 99999.9 becomes 1E5. Accepted does not imply changed: Letter
    // still shows 97 after 98 was typed.
    const std::tuple<QString, QString, bool, QString> cases[] = {
        // property  typed  accepted  shown
        {"Number", "-42", true, "-42"},
        {"Number", "12x", false, "0"},
        {"Number", "2147483648", false, "0"},
        {"Mood", "MDCROSS", true, "mdCross"},
        {"Mood", "1", false, "mdCalm"},
        {"Flag", "False", true, "False"},
        {"Single", "1234.5", true, "1,234.5000000000"},
        {"Single", "1,234.5", false, "0.0000000000"},
        {"Single", "1e300", false, "0.0000000000"},
        {"Extended", "-0.123456", true, "-0.1234600000"},
        {"Extended", "99999.9", true, "1E5"},
        {"Extended", "1234567", true, "1.2346E6"},
        {"Text", " a b ", true, " a b "},
        {"Brief", "short", true, "short"},
        {"Wide", "unseen", true, ""},
        {"Letter", "98", true, "97"},
        {"Tastes", "7", true, "(Set...)"},
        {"Lines", "x", true, "TStrings"},
        {"Friend", "x", true, "TSpecimen (Nil.)"},
    };
    for (const auto& [property, typed, accepted, shown] : cases) {
        TSpecimen specimen;
        const TPropertyRow row = RowOf(&specimen, property);
        EXPECT_EQ(row.SetValueText(typed), accepted) << qPrintable(property + ' ' + typed);
        EXPECT_EQ(row.ValueText(), shown);
    }

    QLocale::setDefault(QLocale::German);
    // 1234.56 is rounded to 1234.6, then written with the separators of the default locale.
    EXPECT_EQ(FloatValueText(1234.56L), "1.234,6000000000");
}

TEST(Rows, AStockCursorShowsBelowZeroHoweverItIsTyped)
{
    TLabel label;
    const TPropertyRow row = RowOf(&label, "Cursor");
    // 65515 is 65536 - 21, the same 16 bits as -21 read without a sign.
    for (const QString typed : {"-21", "65515"}) {
        // Reset, so that the second spelling cannot pass on the result of the first.
        label.SetCursor(crDefault);
        EXPECT_TRUE(row.SetValueText(typed));
        EXPECT_EQ(row.ValueText(), "-21") << qPrintable(typed);
    }
}

TEST(Rows, SubRowsNestAreNotFilteredAndGoWithTheirParent)
{
    TLabel label;
    TPropertyRows rows;
    rows.Build(&label, Only({"Left", "Font", "PopupMenu"}));
    const QStringList collapsed{"  Left", "  PopupMenu", "+Font"};
    // Left and the empty PopupMenu have nothing below them, and expanding them must change
    // nothing.
    for (const int withoutSubRows : {0, 1})
        rows.ExpandRow(withoutSubRows);
    ASSERT_EQ(NamesOf(rows), collapsed);

    rows.ExpandRow(2);
    // Row 9 is Style: Font is row 2, and its sub-rows start at 3. None of them is among the
    // filter's names.
    rows.ExpandRow(9);
    EXPECT_THAT(NamesOf(rows).sliced(2),
                ElementsAre("- Font", "    Charset", "    Color", "    Height", "    Name", "    Pitch", "    Size",
                            "  - Style", "      fsBold", "      fsItalic", "      fsUnderline", "      fsStrikeOut"));
    // Row 11 is fsItalic. Stepping it toggles the element in the font's style, whereas typed text
    // is refused for such a row.
    rows.At(11).StepValue();
    EXPECT_EQ(label.Font()->Style(), TFont::fsItalic);
    EXPECT_EQ(rows.At(10).ValueText() + rows.At(11).ValueText(), "FalseTrue");
    EXPECT_FALSE(rows.At(11).SetValueText("False"));

    // Removes the rows of Style as well, which are two levels down.
    rows.CollapseRow(2);
    EXPECT_EQ(NamesOf(rows), collapsed);
}

TEST(Rows, RowsOfAFreedObjectAreEmptyAndStillCollapse)
{
    TSpecimen specimen;
    auto other = MakeOwned<TSpecimen>();
    other->SetName("Other");
    specimen.Friend = other.get();
    TPropertyRows rows;
    rows.Build(&specimen, Only({"Friend"}));
    EXPECT_EQ(rows.At(0).ValueText(), "Other");
    // False as long as nothing has changed since the values were read.
    EXPECT_FALSE(rows.Refresh());
    rows.ExpandRow(0);

    other.reset();
    specimen.Friend = nullptr;
    EXPECT_TRUE(rows.Refresh());
    // The sub-rows stay after their object is gone, so that the list does not change under its
    // user. They refuse values and show nothing until the parent is collapsed.
    ASSERT_GT(rows.Count(), 1);
    for (int index = 1; index < rows.Count(); ++index) {
        rows.At(index).StepValue();
        EXPECT_FALSE(rows.At(index).SetValueText("1"));
        EXPECT_EQ(rows.At(index).ValueText(), "");
    }
    rows.CollapseRow(0);
    EXPECT_EQ(rows.Count(), 1);
}

TEST(Rows, SwitchedOffEventsOutliveTheRowsButNotTheirObject)
{
    auto label = MakeOwned<TLabel>();
    QStringList log;
    label->OnClick = [&](TObject*) { log.append("click"); };
    label->OnDblClick = [&](TObject*) { log.append("double"); };
    TEventRows rows;
    rows.Build(label.get());
    // Rows 0 and 1 are the two events assigned above. Row 2 has no handler, so switching it leaves
    // it unassigned.
    for (const int index : {0, 1, 2})
        rows.Switch(index);

    TLabel other;
    rows.Build(&other);
    EXPECT_EQ(rows.State(0), TEventState::Unassigned);
    // Building for another object in between must not lose the handler that was taken out, so row
    // 1 can be switched on again.
    rows.Build(label.get());
    rows.Switch(1);
    EXPECT_THAT((std::array{rows.State(0), rows.State(1), rows.State(2)}),
                ElementsAre(TEventState::SwitchedOff, TEventState::SwitchedOn, TEventState::Unassigned));
    label->OnClick(nullptr);
    label->OnDblClick(nullptr);
    EXPECT_THAT(log, ElementsAre("double"));

    label.reset();
    rows.Switch(0);
    EXPECT_EQ(rows.State(0), TEventState::Unassigned);
}
