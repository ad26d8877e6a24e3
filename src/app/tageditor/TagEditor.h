#pragma once

#include "app/GradientForm.h"
#include "app/songs/ID3Tag.h"
#include "toolkit/widgets/Buttons.h"
#include "toolkit/widgets/Edit.h"

#include <optional>

class TLegendComboBox;

/// The modal window in which the user edits a copy of a song's tag. It never touches a file.
class TQ3ID3Editor : public TGradientForm {
    Q_OBJECT

public:
    explicit TQ3ID3Editor(TComponent* owner = nullptr);

    /// Shows the editor modally on the tag of the song at this path. Gives a value only if the user saved a change.
    std::optional<TID3Tag> EditTag(const TID3Tag& tag, const QString& path);

    /// Follows every change of a box.
    TID3Tag TagData;

private Q_SLOTS:
    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormActivate(TObject* sender);
    void TitleEditChange(TObject* sender);
    void ArtistEditChange(TObject* sender);
    void AlbumEditChange(TObject* sender);
    void YearEditChange(TObject* sender);
    void CommentEditChange(TObject* sender);
    void LegendComboBox1Change(TObject* sender);
    void Panel1DblClick(TObject* sender);
    void Panel2DblClick(TObject* sender);
    void Panel3DblClick(TObject* sender);
    void Panel4DblClick(TObject* sender);
    void Panel5DblClick(TObject* sender);
    void QuorGuessPanelDblClick(TObject* sender);

private:
    void RefreshTag();
    void NoteChange();
    void CopySelection(TEdit* box, std::optional<int> maxLength = {});

    TField<TEdit> FileNameView{this, "FileNameView"};
    TField<TEdit> TitleEdit{this, "TitleEdit"};
    TField<TEdit> ArtistEdit{this, "ArtistEdit"};
    TField<TEdit> AlbumEdit{this, "AlbumEdit"};
    TField<TEdit> YearEdit{this, "YearEdit"};
    TField<TEdit> CommentEdit{this, "CommentEdit"};
    TField<TLegendComboBox> LegendComboBox1{this, "LegendComboBox1"};
    /// Its caption is "Ok" until something is changed, then "Save".
    TField<TButton> Button1{this, "Button1"};
};

inline QPointer<TQ3ID3Editor> Q3ID3Editor;
