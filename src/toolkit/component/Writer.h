#pragma once

#include "toolkit/component/Component.h"
#include "toolkit/component/ComponentText.h"

/// The root and its components as they are now, in the form that TReader takes. Left out are values at their
/// declared default, empty strings, zero floats, and handlers that were not bound by name.
TTextObject DescribeComponent(TComponent* root);

inline QString WriteComponentText(TComponent* root)
{
    return FormatComponentText(DescribeComponent(root));
}
