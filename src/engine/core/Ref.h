#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class Handle;
template <class T>
class Weak;

// The base of every counted object. Make one with make<T>() or create<T>(), own it with Handle<T> and refer to it with
// Weak<T> where it may go away first. Counts are not atomic: counted objects belong to the main thread.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int useCount() const { return owners; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    template <class T>
    friend class Handle;
    template <class T>
    friend class Weak;

    // Outlives the object for as long as a weak handle asks after it.
    struct Trace {
        int watchers = 1;
        bool alive = true;
    };

    void retain() const { ++owners; }
    void release() const {
        if (--owners == 0)
            destroy();
    }
    void destroy() const;
    Trace* watch() const;
    static void unwatch(Trace* trace);

    // Starts at 1, so that a constructor may hand out handles to its own object.
    mutable int owners = 1;
    mutable Trace* trace = nullptr;
};

// Shares the ownership of a counted object. It converts from and to a plain pointer, which only borrows.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : object(pointer), counted(pointer) { retain(); }
    Handle(const Handle& other) : object(other.object), counted(other.counted) { retain(); }
    Handle(Handle&& other) noexcept { swap(other); }
    template <class U>
    Handle(const Handle<U>& other) requires std::convertible_to<U*, T*> : Handle(other.get()) {}
    ~Handle() {
        if (counted)
            counted->release();
    }

    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }
    void reset() { *this = nullptr; }

    // Takes over the count that a new object starts with.
    static Handle adopt(T* fresh) {
        Handle handle;
        handle.object = fresh;
        handle.counted = fresh;
        return handle;
    }

private:
    void retain() const {
        if (counted)
            counted->retain();
    }
    void swap(Handle& other) noexcept {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
    }

    T* object = nullptr;
    const Ref* counted = nullptr; // The same object; kept apart so that a header need only declare T.
};

// Refers to a counted object without keeping it, and reads as null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : object(pointer), trace(pointer ? static_cast<const Ref*>(pointer)->watch() : nullptr) {}
    template <class U>
    Weak(const Handle<U>& handle) requires std::convertible_to<U*, T*> : Weak(handle.get()) {}
    Weak(const Weak& other) : object(other.object), trace(other.trace) {
        if (trace)
            ++trace->watchers;
    }
    Weak(Weak&& other) noexcept { swap(other); }
    ~Weak() { Ref::unwatch(trace); }

    Weak& operator=(Weak other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return trace && trace->alive ? object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = nullptr; }

private:
    void swap(Weak& other) noexcept {
        std::swap(object, other.object);
        std::swap(trace, other.trace);
    }

    T* object = nullptr;
    Ref::Trace* trace = nullptr;
};

// Constructs a counted object from the arguments.
template <class T, class... Args>
Handle<T> make(Args&&... args) {
    return Handle<T>::adopt(new T(std::forward<Args>(args)...));
}

// Builds a counted object in two phases: the default constructor, then init(args...). Null when init fails.
template <class T, class... Args>
Handle<T> create(Args&&... args) {
    Handle<T> object = make<T>();
    if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    return object;
}

} // namespace engine
