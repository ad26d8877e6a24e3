#pragma once

#include "platform/CustomIniFile.h"
#include "toolkit/component/Component.h"

// Where a store keeps its values when it is told nothing else.

/// Whether DefaultRegistryKey ends in the application's title instead of the program file's name.
inline bool RegistryKeyUsesTitle = false;
/// A key between "Software" and the program's own.
inline QString RegistryCompanyName;

/// A form's class name; for what stands on a form, that name and the component's.
QString DefaultSectionFor(const TComponent* component);
/// The program file's bare name with the extension ".INI".
QString DefaultIniFileName();
QString DefaultRegistryKey();

/// The INI file of that name, or that key of the registry.
std::unique_ptr<TCustomIniFile> OpenStore(const QString& name, bool useRegistry);
