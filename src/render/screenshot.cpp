/*
 * Paints the stage into an in-memory image, then streams it as PNG to a file. The file is opened
 * only after painting, so a failure to make the image leaves an existing picture untouched. Cairo
 * passes the encoded bytes to writeAll piece by piece, through the descriptor that writeScreenshot
 * opens and closes.
 */
#include "render/screenshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "render/painter.h"

namespace et {

namespace {

cairo_status_t writeAll(void* fd, const unsigned char* data, unsigned int length) {
    while (length > 0) {
        // A short write leaves the rest for the next round: with 1000 of 4096 bytes taken, 3096
        // remain.
        const ssize_t n = ::write(*static_cast<int*>(fd), data, length);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, or the loop could spin without progress.
        if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
        data += n;
        length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

// Opens the picture's file for writing: never a folder made on the way, never
// a pipe or device that could block the run, and not inherited by programs the
// app starts.
Result<int> openPicture(const std::string& path) {
    // O_NONBLOCK makes a pipe with no reader fail here instead of waiting for one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return Error{"screenshot: cannot write " + path + ": its folder does not exist"};
        return Error{"screenshot: cannot write " + path + ": " + std::strerror(err)};
    }
    struct stat st;
    // Emptied only once known to be a regular file, so open() gets no O_TRUNC.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return Error{"screenshot: cannot write " + path + ": not a regular file"};
    }
    return fd;
}

}  // namespace

Status writeScreenshot(const Stage& stage, ArtLibrary& art, const std::string& png_path) {
    const int w = static_cast<int>(Stage::kWidth), h = static_cast<int>(Stage::kHeight);
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Error{"screenshot: cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " image"};
    {
        CairoContext cr(surface.get());
        Painter(art).paintStage(cr, stage, w, h);
    }
    ET_TRY(int fd, openPicture(png_path));
    const cairo_status_t st = cairo_surface_write_to_png_stream(surface.get(), writeAll, &fd);
    // Closed on failure too; close() can itself report a lost write, but a stream error is
    // reported first.
    const bool closed = ::close(fd) == 0;
    if (st != CAIRO_STATUS_SUCCESS)
        return Error{"screenshot: cannot write " + png_path + ": " + cairo_status_to_string(st)};
    if (!closed) return Error{"screenshot: cannot write " + png_path + ": " + std::strerror(errno)};
    return Status::success();
}

}  // namespace et
