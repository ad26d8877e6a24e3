#pragma once

#include "platform/Exception.h"

#include <QStringList>

#include <vector>

// The text form of components, as a tree that knows no classes:
//
//     object PlayBtn: TTransparentButton
//       Hint = 'Play'#13#10'or resume'
//       Font.Style = [fsBold]
//       OnClick = PlayBtnClick
//     end

struct TTextProperty;
using TTextProperties = std::vector<TTextProperty>;

struct TTextValue {
    enum class TKind { Number, Identifier, String, Set, List, Binary, Collection };

    TKind Kind = TKind::Identifier;
    /// Of a number, an identifier or a string.
    QString Text = {};
    /// The members of a set or the lines of a list.
    QStringList Items = {};
    QByteArray Bytes = {};
    std::vector<TTextProperties> Collection = {};
};

struct TTextProperty {
    /// A property's name, or names joined by "." that lead into the objects that properties hold.
    QString Path;
    TTextValue Value;
    int Line = 0;
};

struct TTextObject {
    QString Name;
    QString ClassName;
    TTextProperties Properties = {};
    std::vector<TTextObject> Children = {};
    int Line = 0;
};

/// A description that cannot be read. The message is "file:line: property: reason".
class EDescriptionError : public EReadError {
public:
    EDescriptionError(const QString& fileName, int line, const QString& subject, const QString& reason);
};

/// An ASCII letter or "_", then any number of those and of digits.
bool IsIdentifier(QStringView text);

/// `fileName` serves the error messages only.
TTextObject ParseComponentText(QStringView text, const QString& fileName);
/// Lines end in CR LF.
QString FormatComponentText(const TTextObject& object);
