/*
 * Keeps a callable of any matching type in one raw buffer and pairs it with a static table of four
 * functions made for that type. Calls, copies, moves and destruction go through the table, so the
 * Callback itself need not know the type. A null ops means empty, whatever bytes the buffer holds.
 * For a large callable the buffer holds just an owning pointer, and HeapOps follows it.
 */
#pragma once
// A copyable callable like std::function, but with room for 96 bytes of
// captures inside itself: the lambdas game code hands to timers, tweens and
// moves (a few handles, a vector or two) fit without touching the heap, so a
// warm frame that schedules work allocates nothing. Larger callables still
// work; they are kept on the heap.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Signature> class Callback;

template <typename R, typename... Args> class Callback<R(Args...)> {
public:
    static constexpr std::size_t kInlineBytes = 96;

    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}

    // Excluding Callback itself leaves copies and moves to their own constructors, even from a
    // non-const Callback, which this template would otherwise match better.
    template <
        typename F, typename D = std::decay_t<F>,
        typename = std::enable_if_t<!std::is_same_v<D, Callback> && std::is_invocable_r_v<R, D&, Args...>>>
    Callback(F&& f) {
        // A null pointer or an empty std::function makes an empty Callback, so the bool test tells
        // the truth about it.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value) {
            if (!f) {
                return;
            }
        }
        if constexpr (FitsInline<D>()) {
            ::new (static_cast<void*>(storage)) D(std::forward<F>(f));
            ops = &InlineOps<D>::table;
        } else {
            *reinterpret_cast<D**>(storage) = new D(std::forward<F>(f));
            ops = &HeapOps<D>::table;
        }
    }

    Callback(const Callback& other) : ops(other.ops) {
        if (ops) {
            ops->copy(storage, other.storage);
        }
    }
    Callback(Callback&& other) noexcept : ops(other.ops) {
        if (ops) {
            ops->move(storage, other.storage);
            // The move has already destroyed or taken the source's callable, so its destructor
            // must not run destroy on it.
            other.ops = nullptr;
        }
    }
    Callback& operator=(const Callback& other) {
        if (this != &other) {
            // The copy is made first: if it throws, this callback still holds its old callable.
            Callback copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            // Reset leaves ops null, so assigning from an empty callback ends up empty too.
            Reset();
            if (other.ops) {
                ops = other.ops;
                ops->move(storage, other.storage);
                other.ops = nullptr;
            }
        }
        return *this;
    }
    Callback& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~Callback() { Reset(); }

    explicit operator bool() const noexcept { return ops != nullptr; }

    // Calling an empty callback throws std::bad_function_call, as std::function does.
    R operator()(Args... args) const {
        if (!ops) {
            throw std::bad_function_call();
        }
        // The call is const but the callable is not: a mutable lambda that counts its calls keeps
        // its count from one call to the next.
        return ops->invoke(const_cast<unsigned char*>(storage), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;
        void (*destroy)(void*) noexcept;
    };

    template <typename T> struct IsStdFunction : std::false_type {};
    template <typename S> struct IsStdFunction<std::function<S>> : std::true_type {};

    template <typename D> static constexpr bool FitsInline() {
        // A 100-byte lambda goes to the heap. So does a small one whose move may throw, because
        // Callback's own move is noexcept and a throw there would end the program.
        return sizeof(D) <= kInlineBytes && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }

    template <typename D> struct InlineOps {
        static D& Get(void* p) { return *std::launder(reinterpret_cast<D*>(p)); }
        static R Invoke(void* p, Args&&... args) { return std::invoke(Get(p), std::forward<Args>(args)...); }
        static void Copy(void* to, const void* from) {
            ::new (to) D(*std::launder(reinterpret_cast<const D*>(from)));
        }
        // Moves the object and ends the old one in a single step, so the source buffer is raw
        // bytes afterwards.
        static void Move(void* to, void* from) noexcept {
            ::new (to) D(std::move(Get(from)));
            Get(from).~D();
        }
        static void Destroy(void* p) noexcept { Get(p).~D(); }
        static constexpr Ops table{&Invoke, &Copy, &Move, &Destroy};
    };

    template <typename D> struct HeapOps {
        static D*& Get(void* p) { return *reinterpret_cast<D**>(p); }
        static R Invoke(void* p, Args&&... args) { return std::invoke(*Get(p), std::forward<Args>(args)...); }
        static void Copy(void* to, const void* from) {
            *reinterpret_cast<D**>(to) = new D(**reinterpret_cast<D* const*>(from));
        }
        // Only the pointer changes hands, so a heap callable is moved without an allocation and
        // keeps its address.
        static void Move(void* to, void* from) noexcept {
            *reinterpret_cast<D**>(to) = Get(from);
            Get(from) = nullptr;
        }
        static void Destroy(void* p) noexcept { delete Get(p); }
        static constexpr Ops table{&Invoke, &Copy, &Move, &Destroy};
    };

    void Reset() noexcept {
        if (ops) {
            // ops is cleared before the destroy call, so a destructor that reaches back to this
            // callback finds it empty.
            const Ops* old = ops;
            ops = nullptr;
            old->destroy(storage);
        }
    }

    // Left uninitialised; the bytes mean something only while ops is set. The alignment matches
    // the limit FitsInline checks.
    alignas(std::max_align_t) unsigned char storage[kInlineBytes];
    const Ops* ops = nullptr;
};

} // namespace Engine
