#pragma once

#include "toolkit/widgets/StockControl.h"

/// One line of text to type in.
class TEdit : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    /// False keeps the selection while the focus is elsewhere.
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    /// Binds only what the user enters; 0 is no limit.
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    /// The text has really changed, by the user or by the program.
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    Q_CLASSINFO("Defaults",
                "BorderStyle=bsSingle Color=clWindow HideSelection=True MaxLength=0 ParentColor=False ReadOnly=False")

public:
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    explicit TEdit(TComponent* owner = nullptr);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style) { ChangeLook(FBorderStyle, style); }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool hide) { ChangeLook(FHideSelection, hide); }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length) { FMaxLength = length; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { ChangeLook(FReadOnly, readOnly); }
    QString Text() const { return FText; }
    void SetText(const QString& text);
    /// Whether the user has changed the text since the program last set it.
    bool Modified() const { return FModified; }

    QString SelText() const;
    void Select(int start, int length);
    /// Puts the caret where a click at this point would.
    void PlaceCaret(QPoint point);

    TNotifyEvent OnChange;

protected:
    /// Whether an edit by the user may lead to this text.
    virtual bool Accepts(const QString& text) const;

    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;

private:
    QString FText;
    TBorderStyle FBorderStyle = bsSingle;
    int FMaxLength = 0;
    bool FHideSelection = true;
    bool FReadOnly = false;
    bool FModified = false;
};
