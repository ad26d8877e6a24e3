/*
 * Describes a font as plain values that are published as properties and can be turned into a
 * QFont. The values sit together in one TData, which the inline getters read directly. The inline
 * setters all go through Change, so OnChange is raised only when a value really differs. The size
 * in points has no field of its own.
 */
#pragma once

#include "toolkit/component/Event.h"
#include "toolkit/graphics/Color.h"

#include <QFont>

class TFont : public TPersistent {
    Q_OBJECT
    /// Only kept: all text is Unicode.
    Q_PROPERTY(quint8 Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    /// In pixels: of the characters when negative, of the whole line when positive.
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(TFontPitch Pitch READ Pitch WRITE SetPitch)
    /// The height in points.
    Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)
    Q_CLASSINFO("Defaults", "Pitch=fpDefault")

public:
    enum TFontPitch { fpDefault, fpVariable, fpFixed };
    Q_ENUM(TFontPitch)
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    // Each style is a bit of its own, so bold and italic together are 1 | 2 = 3.
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    quint8 Charset() const { return FData.Charset; }
    void SetCharset(quint8 charset) { Change(FData.Charset, charset); }
    TColor Color() const { return FData.Color; }
    void SetColor(TColor color) { Change(FData.Color, color); }
    int Height() const { return FData.Height; }
    void SetHeight(int height) { Change(FData.Height, height); }
    QString Name() const { return FData.Name; }
    void SetName(const QString& name) { Change(FData.Name, name); }
    TFontPitch Pitch() const { return FData.Pitch; }
    void SetPitch(TFontPitch pitch) { Change(FData.Pitch, pitch); }
    int Size() const;
    void SetSize(int size);
    TFontStyles Style() const { return FData.Style; }
    void SetStyle(TFontStyles style) { Change(FData.Style, style); }

    void Assign(const TPersistent* source) override;

    QFont ToQFont() const;
    /// Takes the family, the size and the style; the rest stays.
    void SetFromQFont(const QFont& font);

    TNotifyEvent OnChange;

private:
    struct TData {
        quint8 Charset = 1;
        TColor Color = clWindowText;
        int Height = -11;
        QString Name = QStringLiteral("MS Sans Serif");
        TFontPitch Pitch = fpDefault;
        TFontStyles Style;

        // Compares every member, so a field added to TData counts without further code.
        bool operator==(const TData&) const = default;
    };

    // T is deduced from both arguments, so a setter must pass exactly the field's type.
    template <typename T>
    void Change(T& field, const T& value)
    {
        if (StoreIfChanged(field, value))
            OnChange(this);
    }

    TData FData;
};

// Has to stand outside the class. Without it, fsBold | fsItalic would be a plain int, which
// SetStyle does not accept.
Q_DECLARE_OPERATORS_FOR_FLAGS(TFont::TFontStyles)
