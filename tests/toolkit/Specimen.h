/*
 * Provides a component that holds plain values, a string list, a collection, a link to another
 * component, an event and binary data, for tests to store, load and inspect. Some properties reach
 * their field directly, while others pass through a getter and setter that can refuse or copy a
 * value. The component also records what happens to it: whether its link was set when loading
 * ended, and which components it was told were removed.
 */
#pragma once

#include "toolkit/component/Collection.h"
#include "toolkit/component/Component.h"
#include "toolkit/component/Strings.h"
#include "toolkit/component/ValueTypes.h"

#include <QVariant>

class TSpecimenItem : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(int Weight MEMBER Weight)

public:
    using TCollectionItem::TCollectionItem;
    int Weight = 0;
};

class TSpecimenItems : public TCollection {
    Q_OBJECT

protected:
    // The collection makes its items here, so each has the specimen's item type and is constructed
    // with this collection as its argument.
    std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<TSpecimenItem>(this); }
};

/// A component with a published property of every kind.
class TSpecimen : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Number READ Number WRITE SetNumber)
    Q_PROPERTY(qint8 Tiny MEMBER Tiny)
    Q_PROPERTY(char Letter MEMBER Letter)
    Q_PROPERTY(QChar WideLetter MEMBER WideLetter)
    Q_PROPERTY(bool Flag MEMBER Flag)
    Q_PROPERTY(TMood Mood MEMBER Mood)
    Q_PROPERTY(TTastes Tastes READ Tastes WRITE SetTastes)
    Q_PROPERTY(float Single MEMBER Single)
    Q_PROPERTY(long double Extended MEMBER Extended)
    Q_PROPERTY(TCurrency Price MEMBER Price)
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(TShortString Brief MEMBER Brief)
    Q_PROPERTY(TWideString Wide MEMBER Wide)
    Q_PROPERTY(QVariant Any MEMBER Any)
    Q_PROPERTY(TStrings* Lines READ Lines WRITE SetLines)
    Q_PROPERTY(TSpecimenItems* Items READ Items WRITE SetItems)
    Q_PROPERTY(TSpecimen* Friend MEMBER Friend)
    Q_PROPERTY(TAskEvent OnAsk MEMBER OnAsk)
    Q_CLASSINFO("Defaults", "Number=0 Tiny=0 Letter=97 WideLetter=97 Flag=True Mood=mdCalm Tastes=[tsSweet]")

public:
    enum TMood { mdCalm, mdGlad, mdCross };
    Q_ENUM(TMood)
    enum TTaste { tsSweet = 1, tsSour = 2, tsBitter = 4 };
    // The tastes are single bits, so a set is their sum: sweet and bitter together are 5.
    Q_DECLARE_FLAGS(TTastes, TTaste)
    Q_FLAG(TTastes)
    using TAskEvent = TEvent<TObject*, int, bool&>;

    using TComponent::TComponent;

    int Number() const { return FNumber; }
    // Throws before storing, so a refused 13 leaves the former number in place.
    void SetNumber(int number)
    {
        if (number == 13)
            throw Exception("Unlucky");
        FNumber = number;
    }
    TTastes Tastes() const { return FTastes; }
    void SetTastes(TTastes tastes) { FTastes = tastes; }
    TStrings* Lines() { return &FLines; }
    // The contents are assigned and the pointer is not kept, so Lines() returns the same list for
    // the component's whole life. Items work in the same way.
    void SetLines(const TStrings* lines) { FLines.Assign(lines); }
    TSpecimenItems* Items() { return &FItems; }
    void SetItems(const TSpecimenItems* items) { FItems.Assign(items); }

    void DefineProperties(TFiler& filer) override
    {
        // Blob has no Q_PROPERTY and reaches the filer through this pair of functions instead. The
        // last argument is false while Blob is empty.
        filer.DefineProperty<QByteArray>(
            "Blob", [this](const QByteArray& bytes) { Blob = bytes; }, [this] { return Blob; }, !Blob.isEmpty());
    }

    // These initial values, with those of FNumber and FTastes, agree with the "Defaults" class
    // info, where 97 is the code of 'a'. Change both together.
    qint8 Tiny = 0;
    char Letter = 'a';
    QChar WideLetter = u'a';
    bool Flag = true;
    TMood Mood = mdCalm;
    float Single = 0;
    long double Extended = 0;
    TCurrency Price;
    QString Text;
    TShortString Brief;
    TWideString Wide;
    QVariant Any;
    // A link without ownership; the component never deletes its friend.
    TSpecimen* Friend = nullptr;
    QByteArray Blob;
    TAskEvent OnAsk;

    // Stays false until Loaded runs, and then tells whether Friend was already set at that moment.
    bool HadFriendWhenLoaded = false;
    // In the order of the notifications. The list keeps no component alive, so use its pointers
    // for comparison.
    QList<const TComponent*> Removed;

public Q_SLOTS:
    // Has the parameters of TAskEvent, so it can serve as an OnAsk handler; 4 gives true.
    void IsEven(TObject*, int number, bool& answer) { answer = number % 2 == 0; }
    // Takes an int& where TAskEvent has a bool&, so its signature does not fit that event.
    void Double(TObject*, int number, int& answer) { answer = number * 2; }

protected:
    void Loaded() override
    {
        TComponent::Loaded();
        HadFriendWhenLoaded = Friend != nullptr;
    }
    void Notification(TComponent* removed) override { Removed.append(removed); }

private:
    int FNumber = 0;
    TTastes FTastes = tsSweet;
    TStrings FLines;
    TSpecimenItems FItems;
};
