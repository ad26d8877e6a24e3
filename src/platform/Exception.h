#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

/// The base of all of Quor's errors. Its message is written for the user, who will see it in a message box.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);

    QString Message() const { return QString::fromUtf8(FMessage); }
    const char* what() const noexcept override { return FMessage.constData(); }

private:
    QByteArray FMessage;
};

/// A file that cannot be opened, read or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

/// Data that ends early or makes no sense.
class EReadError : public Exception {
public:
    explicit EReadError(const QString& message = "Stream read error");
};

/// A request that the object cannot meet in its present state, or with these values.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

/// An object that is not of the class that its user needs.
class EInvalidCast : public Exception {
public:
    EInvalidCast();
};
