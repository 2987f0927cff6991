#pragma once
// The tariff model is written on the GUI thread while a read thread evaluates a log with it.
// Each number is a relaxed atomic, so either thread may touch it at any time without a data race
// and a change reaches the records read after it; each text is replaced and read whole under a
// lock, so a reader never sees half of a new holiday name.

#include <atomic>
#include <mutex>
#include <string>

template <typename T>
class SharedValue {
public:
    SharedValue() = default;
    SharedValue(T value)
        : value_(value) {}
    SharedValue(const SharedValue& other)
        : value_(other.load()) {}
    SharedValue& operator=(const SharedValue& other) { return *this = other.load(); }
    SharedValue& operator=(T value) {
        value_.store(value, std::memory_order_relaxed);
        return *this;
    }
    operator T() const { return load(); }
    T load() const { return value_.load(std::memory_order_relaxed); }

private:
    std::atomic<T> value_{};
};

class SharedText {
public:
    SharedText() = default;
    SharedText(const SharedText& other)
        : text_(other.get()) {}
    SharedText& operator=(const SharedText& other) { return *this = other.get(); }
    SharedText& operator=(std::string text) {
        std::lock_guard lock(mutex_);
        text_ = std::move(text);
        generation_.fetch_add(1, std::memory_order_release);
        replacements_.fetch_add(1, std::memory_order_release);
        return *this;
    }
    operator std::string() const { return get(); }
    std::string get() const {
        std::lock_guard lock(mutex_);
        return text_;
    }

    // Moves on with every replacement, so that a reader that keeps a copy (the evaluation, at
    // every record) takes the text again only when it changed, without the lock.
    unsigned generation() const { return generation_.load(std::memory_order_acquire); }

    // Moves on with every replacement of any text, after that text's own generation: a reader
    // of a list of texts (the holidays, at every record) sees with one load whether any of them
    // may have changed.
    static unsigned anyGeneration() { return replacements_.load(std::memory_order_acquire); }

private:
    mutable std::mutex mutex_;
    std::string text_;
    std::atomic<unsigned> generation_{0};
    static inline std::atomic<unsigned> replacements_{0};
};
