/*
 * Declares a push button and a check box that hold their own state and override the same few hooks
 * of TStockControl. CreateWidget makes the Qt widget and UpdateWidget fills it, so properties can
 * be set before there is a widget.
 */
#pragma once

#include "toolkit/widgets/ModalResult.h"
#include "toolkit/widgets/StockControl.h"

class TButton : public TStockControl {
    Q_OBJECT
    /// Escape clicks it.
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    /// Return clicks it, unless another button has the focus.
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    /// A click gives the form this result, unless it is mrNone.
    Q_PROPERTY(TModalResult ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_CLASSINFO("Defaults", "Cancel=False Default=False ModalResult=mrNone")

public:
    explicit TButton(TComponent* owner = nullptr);

    bool Cancel() const { return FCancel; }
    // Stored without a refresh, since UpdateWidget does not read FCancel; DialogKey looks at it
    // when a key arrives.
    void SetCancel(bool cancel) { FCancel = cancel; }
    bool Default() const { return FDefault; }
    // Goes through ChangeLook because UpdateWidget hands FDefault to the push button.
    void SetDefault(bool isDefault) { ChangeLook(FDefault, isDefault); }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }

    void Click() override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    void KeyDown(int& key, TShiftState shift) override;
    // True means the key was taken: Return when Default is set, Escape when Cancel is set.
    bool DialogKey(int key) override;

private:
    TModalResult FModalResult = mrNone;
    bool FCancel = false;
    bool FDefault = false;
};

class TCheckBox : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    /// Checked has changed.
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_CLASSINFO("Defaults", "Checked=False")

public:
    explicit TCheckBox(TComponent* owner = nullptr);

    bool Checked() const { return FChecked; }
    // Raises Click on a change made by code as well as by the user, but not while the component is
    // loading.
    void SetChecked(bool checked);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;

private:
    bool FChecked = false;
};
