#pragma once

#include "toolkit/component/Persistent.h"

#include <QPointer>

#include <array>
#include <memory>
#include <span>

/// The value of an event, whatever its parameters: empty, or something to call. Copies are cheap and compare equal,
/// so a handler can be kept, replaced by another that calls it, and put back. It becomes empty when its target dies.
class THandler {
    Q_GADGET

public:
    explicit operator bool() const { return FBinding && (!FBinding->HasTarget || FBinding->Target); }
    bool operator==(const THandler& other) const { return FBinding == other.FBinding; }

    /// The name that it was bound by; empty for a handler that code has assigned.
    QString Name() const;

    /// Points the handler at a slot of the target. Raises an error when there is none of that name or its parameters
    /// are not the event's.
    void Bind(QObject* target, const QString& slotName);
    /// Takes over what another handler of the same event type calls, or an empty one's nothing.
    void CopyBinding(const THandler& source);

protected:
    struct TParameter {
        QMetaType Type;
        bool ByReference;
    };
    /// Takes the arguments the way Qt's meta-calls do: a place for the result, then a pointer to each.
    using TCall = std::function<void(void**)>;

    explicit THandler(std::span<const TParameter> parameters)
        : FParameters(parameters)
    {
    }

    void BindCall(QObject* target, TCall call, const QString& name = {});
    void Invoke(void** arguments) const;

private:
    struct TBinding {
        QPointer<QObject> Target;
        bool HasTarget;
        TCall Call;
        QString Name;
    };

    bool Fits(const QMetaMethod& method) const;

    std::span<const TParameter> FParameters;
    std::shared_ptr<const TBinding> FBinding;
};

/// An event with these parameters. A component holds one as a public member and publishes it with
/// Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange). Raising an empty event does nothing.
///
///     timer->OnTimer = {this, &TPlayer::TimerTick};
///     timer->OnTimer = {this, [this](TObject*) { Step(); }};
template <typename... Args>
class TEvent : public THandler {
public:
    TEvent(std::nullptr_t = nullptr)
        : THandler(Parameters())
    {
    }

    /// Calls a method of the target, or any function, for as long as the target lives.
    template <std::derived_from<QObject> TTarget, typename TFunction>
    TEvent(TTarget* target, TFunction function)
        : TEvent()
    {
        if constexpr (std::is_member_function_pointer_v<TFunction>)
            BindCall(target, Unpacking(std::bind_front(function, target)));
        else
            BindCall(target, Unpacking(std::move(function)));
    }

    template <typename TFunction>
        requires(!std::derived_from<TFunction, THandler> && std::invocable<TFunction, Args...>)
    TEvent(TFunction function)
        : TEvent()
    {
        BindCall(nullptr, Unpacking(std::move(function)));
    }

    void operator()(Args... arguments) const
    {
        std::array<void*, sizeof...(Args) + 1> pointers{nullptr, const_cast<std::remove_cvref_t<Args>*>(&arguments)...};
        Invoke(pointers.data());
    }

private:
    static std::span<const TParameter> Parameters()
    {
        static constexpr std::array<TParameter, sizeof...(Args)> parameters{TParameter{
            QMetaType::fromType<std::remove_cvref_t<Args>>(), std::is_same_v<Args, std::remove_cvref_t<Args>&>}...};
        return parameters;
    }

    template <typename TFunction>
    static TCall Unpacking(TFunction function)
    {
        return [function = std::move(function)](void** pointers) mutable {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                function(*static_cast<std::remove_reference_t<Args>*>(pointers[Index + 1])...);
            }(std::index_sequence_for<Args...>());
        };
    }
};

using TNotifyEvent = TEvent<TObject*>;
