#pragma once

#include "app/GradientForm.h"

class TButton;
class TCheckBox;
class TFormStorage;
class TFTShell;

/// Lets the user make Quor the program that opens songs and playlists.
class TFileAssociationsForm : public TGradientForm {
    Q_OBJECT

public:
    explicit TFileAssociationsForm(TComponent* owner);

    TField<TCheckBox> CheckBox1{this, "CheckBox1"};
    TField<TCheckBox> CheckBox2{this, "CheckBox2"};
    TField<TCheckBox> CheckBox3{this, "CheckBox3"};
    TField<TFTShell> FTShell1{this, "FTShell1"};
    TField<TFTShell> FTShell2{this, "FTShell2"};
    TField<TFTShell> FTShell3{this, "FTShell3"};
    TField<TButton> Button1{this, "Button1"};
    /// The user does not want to be asked at the start.
    TField<TCheckBox> CheckBox4{this, "CheckBox4"};
    TField<TFormStorage> FormStorage1{this, "FormStorage1"};

    /// Whether the settings hold a tick for CheckBox4. This needs neither the window nor a look at the desktop.
    static bool IsSwitchedOff();
    /// Whether this very program file opens all three types now.
    bool AllRegistered() const;

public Q_SLOTS:
    /// Ticks and disables the boxes of the types that are registered. A box is never enabled again.
    void CheckEnables();
    void FormActivate(TObject*);
    void FormClose(TObject*, TCloseAction&);
    void Button1Click(TObject*);
    void Button2Click(TObject*) { Close(); }

private:
    struct TFileType {
        TCheckBox* Box;
        TFTShell* Shell;
        const char* Description;

        bool IsRegistered() const;
        void Register() const;
    };

    std::array<TFileType, 3> FileTypes() const;
};

inline QPointer<TFileAssociationsForm> FileAssociationsForm;
