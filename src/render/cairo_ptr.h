#pragma once
// Owning handles for the C objects of Cairo, Pango and librsvg, so a early
// return never leaks a surface or a parsed document.
#include <utility>

#include <cairo.h>
#include <glib-object.h>

namespace et {

// A counted reference to a cairo surface: copying takes another reference.
class CairoSurface {
public:
    CairoSurface() = default;
    // Takes ownership of one reference (as returned by cairo_*_create).
    explicit CairoSurface(cairo_surface_t* s) : s_(s) {}
    CairoSurface(const CairoSurface& o) : s_(o.s_ ? cairo_surface_reference(o.s_) : nullptr) {}
    CairoSurface(CairoSurface&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    CairoSurface& operator=(CairoSurface o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~CairoSurface() {
        if (s_) cairo_surface_destroy(s_);
    }
    cairo_surface_t* get() const { return s_; }
    explicit operator bool() const { return s_ != nullptr; }

private:
    cairo_surface_t* s_ = nullptr;
};

class CairoContext {
public:
    explicit CairoContext(cairo_surface_t* target) : cr_(cairo_create(target)) {}
    CairoContext(const CairoContext&) = delete;
    CairoContext& operator=(const CairoContext&) = delete;
    ~CairoContext() { cairo_destroy(cr_); }
    cairo_t* get() const { return cr_; }
    operator cairo_t*() const { return cr_; }

private:
    cairo_t* cr_;
};

// Any GObject (RsvgHandle, PangoLayout, PangoContext).
template <class T>
class GObjectPtr {
public:
    GObjectPtr() = default;
    explicit GObjectPtr(T* p) : p_(p) {}
    GObjectPtr(const GObjectPtr&) = delete;
    GObjectPtr& operator=(const GObjectPtr&) = delete;
    GObjectPtr(GObjectPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    GObjectPtr& operator=(GObjectPtr&& o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~GObjectPtr() {
        if (p_) g_object_unref(p_);
    }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace et
