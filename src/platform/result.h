#pragma once
// A tiny result type for I/O: either a value or an error message. GCC 12 has
// no std::expected, and I/O failures must be passed up explicitly, not thrown.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace et {

struct Error {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error e) : v_(std::move(e)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    const std::string& error() const { return std::get<1>(v_).message; }

private:
    std::variant<T, Error> v_;
};

// Result of an operation with no value.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error e) : err_(std::move(e.message)) {}
    static Status success() { return {}; }

    bool ok() const { return !err_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return *err_; }

private:
    std::optional<std::string> err_;
};

}  // namespace et

// `ET_TRY(Clip* c, resolve(path));` declares `c` from a Result's value, or
// returns the Result's error from the enclosing function (one returning a
// Status or any Result).
#define ET_TRY(decl, expr) ET_TRY_AS_(decl, expr, ET_TRY_NAME_(__COUNTER__))
#define ET_TRY_NAME_(n) ET_TRY_CAT_(et_try_result_, n)
#define ET_TRY_CAT_(a, b) a##b
#define ET_TRY_AS_(decl, expr, tmp)                              \
    auto tmp = (expr);                                           \
    if (!tmp) return ::et::Error{tmp.error()};                     \
    decl = std::move(tmp.value())
