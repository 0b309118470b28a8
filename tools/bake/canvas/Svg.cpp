/*
 * Renders SVG documents into pixels through librsvg and cairo, and can lay a thickened, lowered
 * silhouette in one colour under the result. DrawSvg settles the size, renders to a cairo surface
 * and repacks that surface into a Raster's bytes; Underlay later edits such bytes in place.
 * Failures that librsvg reports go through Raise, which frees the GError as it throws.
 */
#include "bake/canvas/Svg.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "engine/canvas/Coverage.h"
#include "engine/core/Error.h"

namespace {

constexpr int channels = 4;
constexpr float opaque = 255;

[[noreturn]] void Raise(GError* error) {
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
    throw Error("the SVG cannot be drawn: {}", error->message);
}

Vec2 SizeOf(RsvgHandle* svg) {
    double width = 0, height = 0;
    // This fails when the width and height give no size in pixels, for instance because they are
    // percentages. The viewBox then stands in for them: one of 0 0 48 24 makes a drawing of 48 by
    // 24.
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height)) {
        return {width, height};
    }
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox) {
        throw Error("the SVG has neither a size nor a viewBox");
    }
    return {viewBox.width, viewBox.height};
}

}  // namespace

void Raster::Underlay(float radius, int drop, Color colour) {
    Coverage silhouette{size, {}};
    for (size_t i = channels - 1; i < pixels.size(); i += channels) {
        silhouette.values.push_back(pixels[i]);
    }
    silhouette = silhouette.Grown(radius, 0);
    const Vec4 premultiplied(colour.Rgb() * colour.a, colour.a);
    uint8_t* pixel = pixels.data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x, pixel += channels) {
            // Row 0 is the bottom one, so looking up at y + drop is what moves the silhouette
            // down.
            const float covered = std::max(silhouette.At(x, y), silhouette.At(x, y + drop));
            // The drawing stays in front: where its alpha is 51, 1 - 51 / 255 = 0.8 of the
            // underlay shows through, and where it is 255, none does.
            const Vec4 under = premultiplied * covered * (1 - pixel[channels - 1] / opaque);
            for (int channel = 0; channel < channels; ++channel) {
                pixel[channel] = static_cast<uint8_t>(std::min(pixel[channel] + under[channel] + 0.5f, opaque));
            }
        }
    }
}

Raster DrawSvg(const std::string& document, float pixelsPerUnit) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) {
        Raise(error);
    }
    // A tiny drawing still gets 1 pixel each way, as rounding could otherwise leave it with none.
    Raster raster{glm::max(IVec2(glm::round(SizeOf(svg.get()) * pixelsPerUnit)), 1), {}};
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.size.x, raster.size.y), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(raster.size.x), static_cast<double>(raster.size.y)};
    if (!rsvg_handle_render_document(svg.get(), pen.get(), &viewport, &error)) {
        Raise(error);
    }
    // cairo may hold drawing back until a flush, so the bytes must not be read before it.
    cairo_surface_flush(surface.get());

    const uint8_t* data = cairo_image_surface_get_data(surface.get());
    // cairo keeps the top row first and a Raster the bottom one, so the rows are taken from the
    // last to the first.
    for (int y = raster.size.y - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface.get()));
        for (int x = 0; x < raster.size.x; ++x) {
            // An ARGB32 pixel is one native-endian number with alpha in its top byte, already
            // premultiplied. Shifting the number, rather than reading its bytes, gives R, G, B, A
            // on any machine.
            for (const int shift : {16, 8, 0, 24}) {
                raster.pixels.push_back(static_cast<uint8_t>(row[x] >> shift));
            }
        }
    }
    return raster;
}
