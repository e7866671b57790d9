/*
 * Paints a list of field primitives onto the Field canvas's image in list order, then asks the
 * canvas to repaint. Coordinates arrive in twips and are turned into pixels with Px. A primitive
 * without a palette colour uses black.
 */
#include "game/window/forms/field_painter.h"

#include "platform/geometry.h"
#include "platform/palette.h"
#include "platform/widgets.h"

#include <QPainter>

namespace game_forms {

namespace {
const QColor Foreground = Qt::black; // the picture's own text and ball colour
constexpr int LineWidth = 2;

int Px(int twips) {
    return platform::TwipsToPixels(twips);
}
} // namespace

void PaintField(platform::Canvas* field, const std::vector<FieldPrimitive>& primitives) {
    // With no canvas or no primitives, nothing is painted and no repaint is asked for.
    if (!field || primitives.empty()) return;
    QPainter painter(&field->image());
    painter.setFont(field->font());
    for (const FieldPrimitive& p : primitives) {
        const QColor color = p.color ? platform::PaletteColor(*p.color) : Foreground;
        painter.setPen(QPen(color, LineWidth));
        painter.setBrush(Qt::NoBrush);
        switch (p.kind) {
        case FieldPrimitive::Kind::Clear:
            // Clear fills the whole image with the canvas's back colour; the pen chosen above
            // plays no part.
            field->image().fill(field->backColor());
            break;
        case FieldPrimitive::Kind::Line:
            painter.drawLine(Px(p.x1), Px(p.y1), Px(p.x2), Px(p.y2));
            break;
        // The 400 by 100 box only anchors the text; TextDontClip lets longer text run past it.
        case FieldPrimitive::Kind::Text:
            // The text's left edge and top at the point.
            painter.drawText(QRect(Px(p.x1), Px(p.y1), 400, 100),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             QString::fromStdString(p.text));
            break;
        case FieldPrimitive::Kind::Ellipse:
            painter.drawEllipse(QPointF(Px(p.x1), Px(p.y1)), p.x2 / 15.0, p.y2 / 15.0);
            break;
        }
    }
    // The painter is ended before update, so the repaint sees the finished image.
    painter.end();
    field->update();
}

} // namespace game_forms
