// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/label_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <QByteArray>
#include <algorithm>
#include <climits>
#include <cmath>

#include "panes/pane_fonts.h"

namespace tallix {
namespace {

// Where a glyph's outline, in font units with y upwards, lands in a mask's
// pixels, also with y upwards as the rasteriser counts them.
struct Placement {
    qreal scaleX;
    qreal scaleY;
    qreal offsetX;
    qreal offsetY;
};

// Adds coverage rather than replacing it, so the antialiased edges of two
// neighbouring glyphs that share a pixel both count.
struct MaskTarget {
    QImage* mask;
};

void AddSpans(int y, int count, const FT_Span* spans, void* user) {
    QImage& mask = *static_cast<MaskTarget*>(user)->mask;
    const int row = mask.height() - 1 - y;
    if (row < 0 || row >= mask.height()) return;
    uchar* line = mask.scanLine(row);
    for (int i = 0; i < count; ++i) {
        const int from = std::max<int>(spans[i].x, 0);
        const int to = std::min<int>(spans[i].x + spans[i].len, mask.width());
        for (int x = from; x < to; ++x) line[x] = static_cast<uchar>(std::min(255, line[x] + spans[i].coverage));
    }
}

FT_Fixed ToFixed(qreal v) { return static_cast<FT_Fixed>(std::lround(v * 65536.0)); }
FT_Pos ToSubpixels(qreal v) { return static_cast<FT_Pos>(std::lround(v * 64.0)); }

// One style of the bundled face, read once and measured in font units. The
// font data is the program's own resource memory, which outlives the face.
class Typeface {
public:
    explicit Typeface(bool bold) : data_(BundledFontData(bold)) {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return;
        }
        if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(data_.constData()),
                               static_cast<FT_Long>(data_.size()), 0, &face_) != 0) {
            face_ = nullptr;
            return;
        }
        unitsPerEm_ = std::max<int>(face_->units_per_EM, 1);
        lineBox_ = face_->ascender - face_->descender;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        capHeight_ = os2 && os2->version >= 2 ? os2->sCapHeight : face_->ascender;
    }
    ~Typeface() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Pixels per font unit at the size.
    qreal Scale(int pixelSize) const { return static_cast<qreal>(pixelSize) / unitsPerEm_; }
    qreal LineBox(int pixelSize) const { return lineBox_ * Scale(pixelSize); }
    qreal CapHeight(int pixelSize) const { return capHeight_ * Scale(pixelSize); }

    bool HasAllGlyphs(const QString& text) const {
        if (!face_) return false;
        const QList<uint> chars = text.toUcs4();
        return std::all_of(chars.begin(), chars.end(), [&](uint c) { return FT_Get_Char_Index(face_, c) != 0; });
    }

    // The ink of the text in pixels at the size, y downwards from the baseline.
    QRectF InkBox(const QString& text, int pixelSize) const {
        FT_BBox ink{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
        ForEachGlyph(text, [&](FT_Outline& outline, FT_Pos pen) {
            FT_BBox box;
            FT_Outline_Get_BBox(&outline, &box);
            ink.xMin = std::min(ink.xMin, box.xMin + pen);
            ink.xMax = std::max(ink.xMax, box.xMax + pen);
            ink.yMin = std::min(ink.yMin, box.yMin);
            ink.yMax = std::max(ink.yMax, box.yMax);
        });
        if (ink.xMin > ink.xMax) return {};
        const qreal k = Scale(pixelSize);
        const auto pixels = [k](FT_Pos subpixels) { return static_cast<qreal>(subpixels) * k; };
        return QRectF(QPointF(pixels(ink.xMin), -pixels(ink.yMax)), QPointF(pixels(ink.xMax), -pixels(ink.yMin)));
    }

    void Render(const QString& text, const Placement& at, QImage& mask) const {
        MaskTarget target{&mask};
        FT_Raster_Params params{};
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        params.gray_spans = &AddSpans;
        params.user = &target;
        params.clip_box = FT_BBox{0, 0, mask.width(), mask.height()};
        const FT_Matrix matrix{ToFixed(at.scaleX * 64), 0, 0, ToFixed(at.scaleY * 64)};
        ForEachGlyph(text, [&](FT_Outline& outline, FT_Pos pen) {
            FT_Outline_Transform(&outline, &matrix);
            const qreal penX = at.scaleX * static_cast<qreal>(pen) + at.offsetX;
            FT_Outline_Translate(&outline, ToSubpixels(penX), ToSubpixels(at.offsetY));
            FT_Outline_Render(library_, &outline, &params);
        });
    }

private:
    // Calls visit(outline, pen) for each glyph with ink, the pen being the
    // glyph's origin along the baseline in font units. Unscaled loads are
    // unhinted: the outline exactly as designed.
    template <typename Visit>
    void ForEachGlyph(const QString& text, Visit visit) const {
        if (!face_) return;
        FT_Pos pen = 0;
        FT_UInt previous = 0;
        for (const uint c : text.toUcs4()) {
            const FT_UInt glyph = FT_Get_Char_Index(face_, c);
            if (previous != 0 && FT_HAS_KERNING(face_)) {
                FT_Vector kern{};
                if (FT_Get_Kerning(face_, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0) pen += kern.x;
            }
            previous = glyph;
            if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0) continue;
            FT_GlyphSlot slot = face_->glyph;
            const FT_Pos advance = slot->advance.x;
            if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) visit(slot->outline, pen);
            pen += advance;
        }
    }

    QByteArray data_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int unitsPerEm_ = 1;
    qreal lineBox_ = 1;
    qreal capHeight_ = 0;
};

const Typeface& TypefaceOf(bool bold) {
    static const Typeface regular(false);
    static const Typeface boldFace(true);
    return bold ? boldFace : regular;
}

}  // namespace

LabelFace LabelFaceFor(int cellHeight, bool bold) {
    const Typeface& typeface = TypefaceOf(bold);
    int pixels = std::max(cellHeight, 1);
    while (pixels > 1 && typeface.LineBox(pixels) > cellHeight + 0.5) --pixels;
    return {bold, pixels};
}

qreal LineBox(LabelFace face) { return TypefaceOf(face.bold).LineBox(face.pixelSize); }

void ReadLabelTypefaces() { TypefaceOf(false); }

bool HasAllGlyphs(const QString& text, bool bold) { return TypefaceOf(bold).HasAllGlyphs(text); }

QByteArray LabelRasteriserVersion() {
    FT_Library library = nullptr;
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    if (FT_Init_FreeType(&library) == 0) {
        FT_Library_Version(library, &major, &minor, &patch);
        FT_Done_FreeType(library);
    }
    return "FreeType " + QByteArray::number(major) + '.' + QByteArray::number(minor) + '.' + QByteArray::number(patch) +
           ", face " + QByteArray::number(BundledFontData(false).size()) + '/' +
           QByteArray::number(BundledFontData(true).size());
}

void DrawFittedText(QImage& mask, const QString& text, const QRectF& box, LabelFace face) {
    const Typeface& typeface = TypefaceOf(face.bold);
    const QRectF ink = typeface.InkBox(text, face.pixelSize);
    if (ink.isEmpty()) return;
    // Capitals sit centred on the box, so points, commas and exponents keep
    // their place relative to the letters; the ink is kept inside the box.
    const qreal sx = std::min<qreal>(1.0, box.width() / ink.width());
    const qreal sy = std::min<qreal>(1.0, box.height() / ink.height());
    qreal baseline = box.center().y() + typeface.CapHeight(face.pixelSize) * sy / 2;
    baseline = std::max(baseline, box.top() - ink.top() * sy);
    baseline = std::min(baseline, box.bottom() - ink.bottom() * sy);
    // Logical x = centre + sx (x - ink centre), y = baseline - sy y, for x and
    // y in pixels at the face's size; then device pixels, y counted upwards.
    const qreal scale = mask.devicePixelRatio();
    const qreal k = typeface.Scale(face.pixelSize);
    const Placement at{scale * sx * k, scale * sy * k, scale * (box.center().x() - sx * ink.center().x()),
                       mask.height() - scale * baseline};
    typeface.Render(text, at, mask);
}

}  // namespace tallix
