#pragma once

#include "inspector/resources/ResourceList.h"

/// A resource that can be assigned to a TStrings, whose lines it replaces.
class TTextResource : public TResourceItem {
    Q_OBJECT

public:
    using TResourceItem::TResourceItem;

protected:
    void AssignTo(TPersistent* destination) const override;
    virtual QStringList ReadLines(TByteReader data) const = 0;
};

/// A block of sixteen strings: one line, with its number, for each that is not empty.
class TStringResource : public TTextResource {
    Q_OBJECT

public:
    using TTextResource::TTextResource;

protected:
    QStringList ReadLines(TByteReader data) const override;
};

/// A menu as an indented outline. An "ENDPOPUP" ends each pop-up, and a last one the menu itself.
class TMenuResource : public TTextResource {
    Q_OBJECT

public:
    using TTextResource::TTextResource;

protected:
    QStringList ReadLines(TByteReader data) const override;
};
