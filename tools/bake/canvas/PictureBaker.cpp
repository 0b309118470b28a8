/*
 * Bakes pictures that are written as SVG fragments or as requests for a model, and SVG files that
 * are already whole. A picture is first merged with the chain of sources it uses, then drawn at
 * its resolution, given its outlines and stored with its size in pixels and in canvas units. For a
 * fragment, the gradients and drawings it refers to are gathered into the document's definitions,
 * along with those that they refer to in turn.
 */
#include <functional>
#include <set>

#include "bake/Baker.h"
#include "bake/canvas/ModelPortrait.h"
#include "engine/render/Texture.h"

namespace {

/// Pixels to a canvas unit: sharp on a screen 1080 pixels wide.
constexpr float defaultResolution = 2;
/// Canvas units left free around a model, for its outline.
constexpr float modelMargin = 6;

/// A picture's own keys over those of the one that it uses, with the parameters worked out.
Value Resolve(const Value& body, const Value& given, BakeContext& context) {
    Value own = Substitute(body, BindParameters(body, given));
    own.Erase("params");
    if (!own.Has("use")) {
        return own;
    }
    const Value& name = own["use"];
    // A drawing is preferred over a picture of the same name.
    const Source* style = context.TryFind("drawing", name.Text());
    // The parameters in "with" have already been filled in by Substitute, so values given to this
    // body reach the one it uses. The recursion ends at a body without "use".
    Value merged = Resolve((style ? *style : context.Find("picture", name)).body, own["with"], context);
    own.Erase("use");
    own.Erase("with");
    // The body's own keys win over the inherited ones. "use" and "with" had to go first, or
    // BakePicture would refuse them in the result.
    Merge(merged, own);
    return merged;
}

/// The definitions that a drawing refers to by "#name" and does not hold itself.
class Definitions {
public:
    explicit Definitions(BakeContext& context) : context(context) {}

    void AddFor(const std::string& svg) {
        for (const std::string_view opening : {"url(#", "href=\"#"}) {
            for (size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, at + 1)) {
                const size_t start = at + opening.size();
                const std::string name = svg.substr(start, svg.find_first_of(")\"", start) - start);
                // A name is noted before its definition is added, so each is added once, and
                // drawings that refer to each other do not go round for ever. For "url(#sky)" the
                // name is sky, and it is passed over if the fragment has an id="sky" itself.
                if (svg.find("id=\"" + name + '"') == svg.npos && added.insert(name).second) {
                    Add(name);
                }
            }
        }
    }

    std::string text;

private:
    void Add(const std::string& name) {
        if (const Source* gradient = context.TryFind("gradient", name)) {
            AddGradient(name, gradient->body.Items());
            return;
        }
        const Source* drawing = context.TryFind("drawing", name);
        drawing = drawing ? drawing : context.TryFind("picture", name);
        if (!drawing) {
            throw Error("no gradient, drawing or picture is named '{}'", name);
        }
        const std::string svg = Resolve(drawing->body, {}, context).Require("svg").Text();
        text += fmt::format(R"(<g id="{}">{}</g>)", name, svg);
        // The group is closed before this call, so the definitions it needs follow it instead of
        // landing inside it.
        AddFor(svg);
    }

    void AddGradient(const std::string& name, const Value::List& colours) {
        // From the default start at 0, 0 to x2 = 0, y2 = 1 the gradient runs straight down, with
        // the first colour at the top. The stops are evenly spaced: three colours lie at 0, 0.5
        // and 1.
        text += fmt::format(R"(<linearGradient id="{}" x2="0" y2="1">)", name);
        for (int i = 0; i < Count(colours); ++i) {
            const float offset = InverseLerp(0, static_cast<float>(Count(colours) - 1), static_cast<float>(i));
            text += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, colours[i].Text());
        }
        text += "</linearGradient>";
    }

    BakeContext& context;
    std::set<std::string> added;
};

std::string WholeDocument(const Value& picture, BakeContext& context) {
    const Vec2 size = picture.Require("size").As<Vec2>();
    const std::string& svg = picture.Require("svg").Text();
    Definitions definitions(context);
    definitions.AddFor(svg);
    // The view box equals the size, so one unit of the fragment is one canvas unit; the resolution
    // comes in only when the document is drawn.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                       R"(stroke-linejoin="round" stroke-linecap="round"><defs>{2}</defs>{3}</svg>)",
                       size.x, size.y, definitions.text, svg);
}

Value Document(const Raster& raster, float resolution) {
    Value document;
    document.Set("size", Vec2(raster.size));
    // A raster of 200 by 100 pixels at a resolution of 2 has an extent of 100 by 50 canvas units.
    document.Set("extent", Vec2(raster.size) / resolution);
    document.Set("pixels", Texture::Compress(raster.pixels));
    return document;
}

Raster Draw(const Value& origin, const std::function<std::string()>& makeSvg, float resolution) {
    try {
        // The text is made inside the try block, so that an unknown definition, which is thrown
        // without a place, is reported at `origin` as well.
        return DrawSvg(makeSvg(), resolution);
    } catch (const Error& error) {
        origin.Fail("{}", error.what());
    }
}

void BakePicture(const Source& source, BakeContext& context) {
    const Value picture = Resolve(source.body, {}, context);
    // Checking after the merge covers inherited keys too.
    picture.AllowOnly({"size", "svg", "model", "slice", "resolution", "outlines", "repeats", "mipmaps"});
    const float resolution = picture.Get("resolution", defaultResolution);
    const auto makeSvg = [&] { return WholeDocument(picture, context); };
    const Vec2 pixels = picture.Require("size").As<Vec2>() * resolution;
    // A model takes precedence over "svg", which is then not even required.
    Raster raster = picture.Has("model") ? DrawModel(picture["model"], pixels, modelMargin * resolution, context)
                                         : Draw(source.body, makeSvg, resolution);
    // Widths and drops are in canvas units, so a width of 3 at a resolution of 2 is 6 pixels. Each
    // outline goes under what the raster holds by then, so the first listed lies uppermost.
    for (const Value& outline : picture["outlines"].Items()) {
        outline.AllowOnly({"width", "drop", "colour"});
        raster.Underlay(outline.Get("width", 0.0f) * resolution, RoundToInt(outline.Get("drop", 0.0f) * resolution),
                        outline.Get("colour", Color::Black()));
    }
    Value document = Document(raster, resolution);
    for (const char* key : {"slice", "repeats", "mipmaps"}) {
        if (picture.Has(key)) {
            document.Set(key, picture[key]);
        }
    }
    context.Emit("Picture", source.name, std::move(document));
}

void BakeSvgFile(const Source& source, BakeContext& context) {
    // The source is a complete document, so nothing is resolved and no definitions are added.
    Raster raster = Draw(
        source.body, [&] { return source.body.Text(); }, defaultResolution);
    context.Emit("Picture", source.name, Document(raster, defaultResolution));
}

}  // namespace

REGISTER_CACHED_BAKER("picture", BakePicture, "tools/bake/canvas", "tools/bake/models",
                      "src/engine/canvas/Coverage.cpp");
REGISTER_CACHED_BAKER("svg", BakeSvgFile, "tools/bake/canvas");
REGISTER_INCLUDED_KIND("drawing");
REGISTER_INCLUDED_KIND("gradient");
