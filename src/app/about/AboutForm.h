#pragma once

#include "app/GradientForm.h"

class TFormDsg;
class TFormStorage;
class TImage;
class TPanel;
class TShadowLabel;

/// Shows the program's credits on one page and those of the loaded morph on another.
class TQ2AboutForm : public TGradientForm {
    Q_OBJECT

public:
    enum TPanelKind { pkProgram, pkMorph, pkCreditsEditing };

    explicit TQ2AboutForm(TComponent* owner);

    TField<TPanel> TabButtonPanel{this, "TabButtonPanel"};
    TField<TPanel> OKButtonPanel{this, "OKButtonPanel"};
    TField<TPanel> AboutQuorPanel{this, "AboutQuorPanel"};
    TField<TPanel> AboutMorphPanel{this, "AboutMorphPanel"};
    TField<TShadowLabel> MorphTabBtn{this, "MorphTabBtn"};
    TField<TImage> ProgramIcon{this, "ProgramIcon"};
    TField<TShadowLabel> MorphNameLabel{this, "MorphNameLabel"};
    TField<TImage> MorphLogo{this, "MorphLogo"};
    TField<TFormDsg> AboutFormDsg{this, "AboutFormDsg"};
    /// The credits' share of a morph file.
    TField<TFormStorage> MorphInfoStorage{this, "MorphInfoStorage"};

    /// Whether a morph has replaced the placeholder for its name.
    bool HasMorphCredits() const;
    /// Lays the window out, without showing it. While the credits are edited, it is the morph page alone.
    void ShowPanel(TPanelKind kind);
    /// Shows the window and lets the user lay out the morph page, until it is closed.
    void EditCredits();

public Q_SLOTS:
    void FormActivate(TObject*);
    void FormClose(TObject*, TCloseAction&);
    void OKButtonClick(TObject*) { Close(); }
    void QuorAboutButtonClick(TObject*) { ShowPanel(pkProgram); }
    void MorphAboutButtonClick(TObject*);
    void AboutFormDsgSelectObject(TObject*, TComponent* component, int, int);
    void AboutFormDsgDeleteObject(TObject* sender, TComponent* component, int x, int y, bool& canDelete);

private:
    void ShowMorphPageAlone();
};

inline QPointer<TQ2AboutForm> Q2AboutForm;
