/*
 * Stores messages as UTF-8 bytes, so that what() can return a pointer into them.
 */
#include "platform/Exception.h"

Exception::Exception(const QString& message)
    : FMessage(message.toUtf8())
{
}

EReadError::EReadError(const QString& message)
    : Exception(message)
{
}

EInvalidCast::EInvalidCast()
    : Exception("Invalid class typecast")
{
}
