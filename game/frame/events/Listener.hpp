#pragma once
// A bus listener: one object and one of its methods, called with the raise's
// record. Two listeners are equal when they name the same object and method, so
// a fresh Listener::Of<&T::M>(this) unregisters the one registered earlier.
//
// The method may take no record, `const EventArgs*`, or a pointer to one record
// kind (`const IntArgs*`): a record of another kind, or none, arrives as null.
// Another kind is a publisher's mistake, so debug builds also log it as an
// error; release builds only pay for the cast.

#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/EventTypes.hpp"

#include <type_traits>
#include <typeinfo>

namespace Vond::Managers::Events {

namespace detail {
// One error line: the event, the record kind the listener expects, the one it got.
void ReportWrongRecord(EventTypes eventType, const std::type_info& expected, const EventArgs& got);
} // namespace detail

class Listener {
public:
    // `eventType` is the event being raised, for the wrong-record line.
    using Thunk = void (*)(void* target, const EventArgs* args, EventTypes eventType);

    Listener() = default;

    template <auto Method, typename T> static Listener Of(T* target) {
        return Listener(const_cast<void*>(static_cast<const void*>(target)), &Call<Method, T>);
    }
    // A free function, for tools and tests.
    template <auto Function> static Listener Of() { return Listener(nullptr, &CallFree<Function>); }

    void operator()(const EventArgs* args, EventTypes eventType) const { thunk(target, args, eventType); }
    bool operator==(const Listener& other) const { return target == other.target && thunk == other.thunk; }
    const void* Target() const { return target; }
    explicit operator bool() const { return thunk != nullptr; }

private:
    Listener(void* target, Thunk thunk) : target(target), thunk(thunk) {}

    template <typename Arg> static Arg Convert(const EventArgs* args, [[maybe_unused]] EventTypes eventType) {
        using Record = std::remove_cv_t<std::remove_pointer_t<Arg>>;
        if constexpr (std::is_same_v<Record, EventArgs>) {
            return args;
        } else {
            Arg record = dynamic_cast<Arg>(args);
#ifndef NDEBUG
            if (!record && args) {
                detail::ReportWrongRecord(eventType, typeid(Record), *args);
            }
#endif
            return record;
        }
    }

    template <typename T, typename C, typename R>
    static void Invoke(T* obj, R (C::*method)(), const EventArgs*, EventTypes) {
        (obj->*method)();
    }
    template <typename T, typename C, typename R, typename A>
    static void Invoke(T* obj, R (C::*method)(A), const EventArgs* args, EventTypes eventType) {
        (obj->*method)(Convert<A>(args, eventType));
    }

    template <auto Method, typename T>
    static void Call(void* target, const EventArgs* args, EventTypes eventType) {
        Invoke(static_cast<T*>(target), Method, args, eventType);
    }

    template <auto Function> static void CallFree(void*, const EventArgs* args, EventTypes) {
        using F = decltype(Function);
        if constexpr (std::is_invocable_v<F>) {
            Function();
        } else {
            Function(args);
        }
    }

    void* target = nullptr;
    Thunk thunk = nullptr;
};

} // namespace Vond::Managers::Events
