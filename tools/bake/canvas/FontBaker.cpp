/*
 * Bakes a font from installed font files, cut down to the characters that the content needs. The
 * needed characters are collected first, each with a text that uses it. The faces are then subset
 * in their written order, each taking what it can from those not yet covered by the general faces.
 * Whatever no face covers fails the bake, reported at the text that asked for it.
 */
#include <hb-subset.h>

#include <filesystem>
#include <map>
#include <memory>

#include <unicode/uchar.h>
#include "bake/Baker.h"
#include "engine/canvas/Unicode.h"

namespace {

// Pairs a HarfBuzz object with the function that releases it, so that it is also freed when a Fail
// leaves the function early.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Each character, with a text that it appears in.
using Characters = std::map<char32_t, const Value*>;

void AddText(const Value& text, Characters& characters) {
    for (const char32_t character : Unicode::Decode(text.Text())) {
        const auto code = static_cast<UChar32>(character);
        // Control characters such as line breaks are left out, since they need no glyph and would
        // be reported as missing. Capitals are added too, one character for one: "é" also brings
        // "É", while "ß" stays as it is.
        if (!u_iscntrl(code)) {
            characters.emplace(character, &text);
            characters.emplace(static_cast<char32_t>(u_toupper(code)), &text);
        }
    }
}

void AddAllTexts(const Value& value, Characters& characters) {
    if (value.IsText()) {
        AddText(value, characters);
    } else if (value.IsList()) {
        for (const Value& item : value.Items()) {
            AddAllTexts(item, characters);
        }
    } else if (value.IsMap()) {
        for (const Value::Entry& entry : value.Entries()) {
            AddAllTexts(entry.value, characters);
        }
    }
}

/// Printable ASCII, for what the code formats, and whatever the content's texts hold.
Characters Needed(const Source& font, BakeContext& context) {
    Characters characters;
    for (char32_t character = U' '; character <= U'~'; ++character) {
        characters.emplace(character, &font.body);
    }
    AddAllTexts(font.body["characters"], characters);
    for (const Value& kind : font.body["textsFrom"].Items()) {
        for (const Source* source : context.All(kind.Text())) {
            AddAllTexts(source->body, characters);
        }
    }
    return characters;
}

std::string FindInstalled(const Value& fileName) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // With an error code given, a folder that does not exist yields an empty range instead of
        // an exception, so the search goes on to the next one.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
            if (entry.path().filename() == fileName.Text()) {
                return entry.path();
            }
        }
    }
    fileName.Fail("no installed font is named '{}'", fileName.Text());
}

/// The face's file, cut down to those of `wanted` that it has; these are also taken out of `missing`.
Value::Bytes Subset(const Value& face, const Characters& wanted, Characters& missing) {
    const Owned<hb_blob_t> file(hb_blob_create_from_file(FindInstalled(face.Require("file")).c_str()), hb_blob_destroy);
    const Owned<hb_face_t> whole(hb_face_create(file.get(), face.Get("index", 0)), hb_face_destroy);
    const Owned<hb_set_t> has(hb_set_create(), hb_set_destroy);
    hb_face_collect_unicodes(whole.get(), has.get());

    const Owned<hb_subset_input_t> input(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
    // Without "upTo" the limit is the highest code point of Unicode, so nothing is held back.
    const auto last = static_cast<char32_t>(face.Get("upTo", int{UCHAR_MAX_VALUE}));
    // `wanted` and `missing` must be different maps, because erasing from the one being walked
    // would break the loop.
    for (const auto& [character, text] : wanted) {
        if (character <= last && hb_set_has(has.get(), character)) {
            hb_set_add(hb_subset_input_unicode_set(input.get()), character);
            missing.erase(character);
        }
    }
    const Owned<hb_face_t> cut(hb_subset_or_fail(whole.get(), input.get()), hb_face_destroy);
    if (!cut) {
        face.Fail("the font cannot be subset");
    }
    const Owned<hb_blob_t> blob(hb_face_reference_blob(cut.get()), hb_blob_destroy);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &length);
    // The bytes are copied out here, as the blob that owns them is released on return.
    return {bytes, bytes + length};
}

void BakeFont(const Source& source, BakeContext& context) {
    source.body.AllowOnly({"faces", "characters", "textsFrom"});
    Characters missing = Needed(source, context);
    // Faces made for one language each take all that the general faces before them lack.
    Characters leftByGeneralFaces = missing;
    Value faces = Value::List();
    for (Value face : source.body.Require("faces").Items()) {
        face.AllowOnly({"file", "index", "language", "upTo", "scale", "weight"});
        face.Set("file", Subset(face, leftByGeneralFaces, missing));
        // A face with a language leaves the set as it was. Two such faces in a row are therefore
        // offered the same characters and can both hold their own form of one, though the first
        // has already removed it from `missing`.
        if (!face.Has("language")) {
            leftByGeneralFaces = missing;
        }
        faces.Add(std::move(face));
    }
    if (!missing.empty()) {
        // The map is ordered, so this is the lowest missing code point.
        const auto& [character, text] = *missing.begin();
        text->Fail("the font {} has no glyph for U+{:04X}", source.name, static_cast<uint32_t>(character));
    }
    Value document;
    document.Set("faces", std::move(faces));
    context.Emit("Font", source.name, std::move(document));
}

}  // namespace

REGISTER_CACHED_BAKER("font", BakeFont, "tools/bake/canvas");
