#pragma once

#include <QObject>

namespace ModalResults {
Q_NAMESPACE
Q_CLASSINFO("NamedIntegers", "")

/// How a modal form or a message box was left.
enum TModalResult : qint32 { mrNone, mrOk, mrCancel, mrYes, mrNo };
Q_ENUM_NS(TModalResult)

} // namespace ModalResults

using ModalResults::TModalResult;
using enum ModalResults::TModalResult;
