/*
 * Reads the text form into a tree by recursive descent. FRest is the text still to be read: the
 * Take methods cut from its front, and SkipBlanks counts the lines it passes for the error
 * messages. ParseAll takes one object, whose properties and children may mix in any order until
 * its "end". Errors go through Fail, which throws, so no half-read tree is returned.
 */
#include "toolkit/component/ComponentText.h"

#include <QScopedValueRollback>

namespace {

// Bounds the recursion, so that deep nesting ends in an error and not in an overflow of the stack.
// Objects and collections count together.
constexpr int MaxNesting = 64;

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool IsHexDigit(QChar character)
{
    return IsDigit(character) || (character.toUpper() >= u'A' && character.toUpper() <= u'F');
}

bool IsNameCharacter(QChar character)
{
    // isLetterOrNumber also accepts letters beyond ASCII, which the limit keeps out of names.
    return character == u'_' || (character.unicode() < 0x80 && character.isLetterOrNumber());
}

class TParser {
public:
    TParser(QStringView text, const QString& fileName)
        : FRest(text)
        , FFileName(fileName)
    {
    }

    TTextObject ParseAll()
    {
        if (!TakeKeyword(u"object"))
            Fail("\"object\" expected");
        TTextObject object = ParseObject();
        SkipBlanks();
        if (!FRest.isEmpty())
            Fail("Text after the last \"end\"");
        return object;
    }

private:
    TTextObject ParseObject()
    {
        // Lives until the method is left, also by an exception, and then sets the count back.
        const auto nesting = Nest();
        TTextObject object;
        object.Line = FLine;
        object.ClassName = ParseName();
        // The first name is the class unless a colon follows: in "PlayBtn: TButton" it moves to
        // Name and TButton takes its place.
        if (Take(u':'))
            object.Name = std::exchange(object.ClassName, ParseName());

        while (!TakeKeyword(u"end")) {
            if (TakeKeyword(u"object"))
                object.Children.push_back(ParseObject());
            else
                object.Properties.push_back(ParseProperty());
        }
        return object;
    }

    TTextProperty ParseProperty()
    {
        const QString path = ParseName();
        // Errors name the property being read; the outer one returns when a property inside a
        // collection is done.
        const QScopedValueRollback subject(FSubject, path);
        const int line = FLine;
        Expect(u'=');
        return {path, ParseValue(), line};
    }

    TTextValue ParseValue()
    {
        using enum TTextValue::TKind;
        if (Take(u'['))
            return {.Kind = Set, .Items = ParseSet()};
        if (Take(u'('))
            return {.Kind = List, .Items = ParseList()};
        if (Take(u'{'))
            return {.Kind = Binary, .Bytes = ParseBinary()};
        if (Take(u'<'))
            return {.Kind = Collection, .Collection = ParseCollection()};
        // The failed attempts above have skipped the blanks, so Next is the first character of the
        // value.
        if (AtString())
            return {.Kind = String, .Text = ParseString()};
        if (IsDigit(Next()) || Next() == u'-' || Next() == u'$') {
            // E is a hex digit too, so 1.5E-3 is taken whole, as is $FF. The number stays text.
            const auto inNumber = [](QChar c) { return IsHexDigit(c) || QStringView(u"+-$.").contains(c); };
            return {.Kind = Number, .Text = TakeWhile(inNumber).toString()};
        }
        return {.Kind = Identifier, .Text = ParseName()};
    }

    QStringList ParseSet()
    {
        QStringList members;
        while (!Take(u']')) {
            if (!members.isEmpty())
                Expect(u',');
            members.append(ParseName());
        }
        return members;
    }

    QStringList ParseList()
    {
        QStringList lines;
        while (!Take(u')'))
            lines.append(ParseString());
        return lines;
    }

    QByteArray ParseBinary()
    {
        QByteArray bytes;
        while (!Take(u'}')) {
            const QStringView digits = TakeWhile(IsHexDigit);
            // Each run must hold whole bytes: 0A1F passes, 0A1 fails. An empty run means a foreign
            // character or the end of the text.
            if (digits.isEmpty() || digits.size() % 2 != 0)
                Fail("Invalid binary value");
            bytes += QByteArray::fromHex(digits.toLatin1());
        }
        return bytes;
    }

    std::vector<TTextProperties> ParseCollection()
    {
        const auto nesting = Nest();
        std::vector<TTextProperties> items;
        while (!Take(u'>')) {
            if (!TakeKeyword(u"item"))
                Fail("\"item\" expected");
            TTextProperties& item = items.emplace_back();
            while (!TakeKeyword(u"end"))
                item.push_back(ParseProperty());
        }
        return items;
    }

    /// Quoted runs and character codes that touch each other are one piece; "+" joins pieces.
    QString ParseString()
    {
        QString text;
        do {
            SkipBlanks();
            if (!AtString())
                Fail("String expected");
            // No blanks are skipped here, so in a list 'a' 'b' are two lines and 'a'#13'b' is one.
            while (AtString())
                text += Next() == u'#' ? ParseCharacterCode() : ParseQuoted();
        } while (Take(u'+'));
        return text;
    }

    QString ParseCharacterCode()
    {
        Advance();
        bool valid = false;
        // Not valid without digits or above 65535.
        const ushort code = TakeWhile(IsDigit).toUShort(&valid);
        if (!valid)
            Fail("Invalid character code");
        return QChar(code);
    }

    QString ParseQuoted()
    {
        Advance();
        // Stops at a line end, so that an unclosed quote is reported on its own line and
        // SkipBlanks misses no line.
        QString text = TakeWhile([](QChar c) { return c != u'\'' && c != u'\n'; }).toString();
        if (Next() != u'\'')
            Fail("Unterminated string");
        Advance();
        // A doubled quote stands for one, and its second half opens the next run.
        return Next() == u'\'' ? text + u'\'' : text;
    }

    QString ParseName()
    {
        SkipBlanks();
        const QStringView name = TakeWhile([](QChar c) { return IsNameCharacter(c) || c == u'.'; });
        // This also ends the loops of ParseObject and ParseCollection when an "end" is missing.
        if (name.isEmpty() || IsDigit(name.front()))
            Fail(FRest.isEmpty() ? "Unexpected end of the text" : "Name expected");
        return name.toString();
    }

    bool TakeKeyword(QStringView keyword)
    {
        SkipBlanks();
        if (!FRest.startsWith(keyword, Qt::CaseInsensitive))
            return false;
        // The word must end here: "Endless" does not begin with the keyword "end".
        const QStringView after = FRest.sliced(keyword.size());
        if (!after.isEmpty() && IsNameCharacter(after.front()))
            return false;
        FRest = after;
        return true;
    }

    bool Take(QChar symbol)
    {
        SkipBlanks();
        if (Next() != symbol)
            return false;
        Advance();
        return true;
    }

    void Expect(QChar symbol)
    {
        if (!Take(symbol))
            Fail(QString("\"%1\" expected").arg(symbol));
    }

    template <typename TPredicate>
    QStringView TakeWhile(TPredicate belongs)
    {
        const qsizetype length = std::ranges::find_if_not(FRest, belongs) - FRest.begin();
        // The old rest is cut to what belongs, while FRest moves on. The result is a view of the
        // caller's text, not a copy.
        return std::exchange(FRest, FRest.sliced(length)).first(length);
    }

    void SkipBlanks()
    {
        // Characters up to the space count as blanks, and CR LF as one line.
        FLine += int(TakeWhile([](QChar c) { return c <= u' '; }).count(u'\n'));
    }
    // The null character at the end of the text matches no symbol, so callers that test Next never
    // advance past the end.
    QChar Next() const { return FRest.isEmpty() ? QChar() : FRest.front(); }
    void Advance() { FRest = FRest.sliced(1); }
    bool AtString() const { return Next() == u'\'' || Next() == u'#'; }

    QScopedValueRollback<int> Nest()
    {
        if (FNesting == MaxNesting)
            Fail("Nested too deeply");
        return QScopedValueRollback(FNesting, FNesting + 1);
    }

    [[noreturn]] void Fail(const QString& reason) const { throw EDescriptionError(FFileName, FLine, FSubject, reason); }

    QStringView FRest;
    QString FFileName;
    QString FSubject;
    int FLine = 1;
    int FNesting = 0;
};

} // namespace

// One call of arg fills the three places in a single pass, so a "%2" in a file name stays as it
// is. A message may read "main.txt:12: Hint: String expected".
EDescriptionError::EDescriptionError(const QString& fileName, int line, const QString& subject, const QString& reason)
    : EReadError(QString("%1:%2: %3")
                     .arg(fileName, QString::number(line), subject.isEmpty() ? reason : subject + ": " + reason))
{
}

bool IsIdentifier(QStringView text)
{
    // "Btn1" passes; "1Btn", "Font.Style" and an empty text do not.
    return !text.isEmpty() && !IsDigit(text.front()) && std::ranges::all_of(text, IsNameCharacter);
}

TTextObject ParseComponentText(QStringView text, const QString& fileName)
{
    return TParser(text, fileName).ParseAll();
}
