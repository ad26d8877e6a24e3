/*
 * Turns a tree of objects into indented text, which FLines collects line by line. AddObject
 * recurses into child objects, and AddProperties and AddValue call each other for the items of
 * collections. Add starts a line and Continue extends the last one, so a short value follows its
 * "Name = " on the same line, while pieces that need lines of their own come below it, one level
 * deeper.
 */
#include "platform/Text.h"
#include "toolkit/component/ComponentText.h"

namespace {

// Counted in characters before quoting for a string, and in hex digits for binary data, where 64
// digits hold 32 bytes.
constexpr qsizetype LineLength = 64;

/// Always begins with a quote, by which readers of single lines know the pieces of a long string.
QString Quote(QStringView text)
{
    QString quoted = "'";
    bool open = true;
    for (const QChar character : text) {
        // The quote opens or closes where printable and control characters meet: "Play", CR, LF,
        // "or" becomes 'Play'#13#10'or'.
        const bool printable = character >= u' ';
        if (std::exchange(open, printable) != printable)
            quoted += u'\'';
        if (!printable)
            quoted += u'#' + QString::number(character.unicode());
        else
            quoted += character == u'\'' ? QString("''") : QString(character);
    }
    // A text that ends in a character code has its quote closed already.
    return open ? quoted + u'\'' : quoted;
}

class TFormatter {
public:
    void AddObject(const TTextObject& object, int level)
    {
        Add(level, "object " + (object.Name.isEmpty() ? object.ClassName : object.Name + ": " + object.ClassName));
        AddProperties(object.Properties, level + 1);
        for (const TTextObject& child : object.Children)
            AddObject(child, level + 1);
        Add(level, "end");
    }

    QString Text() const { return JoinLines(FLines); }

private:
    void AddProperties(const TTextProperties& properties, int level)
    {
        for (const TTextProperty& property : properties) {
            Add(level, property.Path + " = ");
            AddValue(property.Value, level + 1);
        }
    }

    void AddValue(const TTextValue& value, int level)
    {
        switch (value.Kind) {
        case TTextValue::TKind::Number:
        case TTextValue::TKind::Identifier:
            return Continue(value.Text);
        case TTextValue::TKind::String:
            return AddString(value.Text, level);
        case TTextValue::TKind::Set:
            return Continue(u'[' + value.Items.join(", ") + u']');
        case TTextValue::TKind::List:
            Continue("(");
            for (const QString& line : value.Items)
                Add(level, Quote(line));
            return Continue(")");
        case TTextValue::TKind::Binary:
            Continue("{");
            // 40 bytes make two lines, of 32 and 8 bytes.
            for (qsizetype start = 0; start < value.Bytes.size(); start += LineLength / 2)
                Add(level, value.Bytes.mid(start, LineLength / 2).toHex().toUpper());
            return Continue("}");
        case TTextValue::TKind::Collection:
            Continue("<");
            for (const TTextProperties& item : value.Collection) {
                Add(level, "item");
                AddProperties(item, level + 1);
                Add(level, "end");
            }
            return Continue(">");
        }
    }

    void AddString(QStringView text, int level)
    {
        if (text.size() <= LineLength)
            return Continue(Quote(text));
        // 100 characters make a piece of 64 with " +" after it and a last one of 36.
        while (!text.isEmpty()) {
            qsizetype length = std::min(text.size(), LineLength);
            // Keeps a surrogate pair together: its first half moves to the next line with the
            // second.
            if (length < text.size() && text[length].isLowSurrogate())
                --length;
            Add(level, Quote(text.first(length)) + (length < text.size() ? " +" : ""));
            text = text.sliced(length);
        }
    }

    void Add(int level, const QString& line) { FLines.append(QString("  ").repeated(level) + line); }
    void Continue(const QString& text) { FLines.last() += text; }

    QStringList FLines;
};

} // namespace

QString FormatComponentText(const TTextObject& object)
{
    TFormatter formatter;
    formatter.AddObject(object, 0);
    return formatter.Text();
}
