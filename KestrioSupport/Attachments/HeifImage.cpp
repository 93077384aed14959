/*
 * Decodes the primary picture of a HEIF file in memory into a QImage that owns its pixels. The
 * libheif steps build on one another, from context to handle to decoded image, and each result
 * goes into a unique_ptr, so an early return frees what was made so far. Every failure checked
 * here gives a null QImage.
 */
#include "Attachments/HeifImage.h"

#include <libheif/heif.h>

#include <memory>

namespace Kestrio::HeifImage {

namespace {

struct FreeContext {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct FreeHandle {
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct FreeImage {
    void operator()(heif_image *image) const { heif_image_release(image); }
};

} // namespace

QImage decode(const QByteArray &data)
{
    // The context reads `data` in place, so the bytes must outlive it; the caller's reference
    // spans the whole call.
    const std::unique_ptr<heif_context, FreeContext> context(heif_context_alloc());
    if (!context
        || heif_context_read_from_memory_without_copy(context.get(), data.constData(), size_t(data.size()), nullptr)
                .code
            != heif_error_Ok)
        return {};
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image_handle, FreeHandle> handle(rawHandle);
    heif_image *rawImage = nullptr;
    // The decoder applies the picture's rotation and mirroring itself.
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, FreeImage> image(rawImage);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    // Bytes from one row to the next. Rows may be padded, so it can exceed the 4 * width bytes of
    // the RGBA pixels.
    int stride = 0;
    const uint8_t *pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    // Copied: the pixels belong to the libheif image, released on return.
    return QImage(pixels, width, height, stride, QImage::Format_RGBA8888).copy();
}

} // namespace Kestrio::HeifImage
