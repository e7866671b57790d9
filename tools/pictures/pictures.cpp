/*
 * Draws the game's fixed pictures and one shield logo per team onto 200 x 200 RGB images with
 * QPainter, and saves them as JPEG. Each picture function builds its own canvas, paints it and
 * returns the image without touching the disk. WritePictures is the one step that writes files: it
 * saves the maple leaf and the coin first, then walks the league's team rows and draws a logo for
 * each row that names a logo file. It stops at the first save that fails.
 */
#include "pictures.h"

#include "common/league.h"
#include "common/numbers.h"
#include "platform/fonts.h"
#include "platform/palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <filesystem>

namespace {

// Side of every square canvas in pixels; the coordinates in the drawing code below are laid out
// for 200.
constexpr int Size = 200;
constexpr int JpegQuality = 90;

// A maple leaf in a 100 x 100 box: the right half from the top point down to the stem,
// mirrored for the left.
QPolygonF MapleLeaf() {
    const QPointF right[] = {{50, 2},  {57, 16}, {65, 12}, {61, 35}, {75, 22}, {79, 30}, {95, 27},
                             {89, 44}, {95, 48}, {72, 63}, {76, 72}, {53, 68}, {53, 94}};
    QPolygonF leaf;
    for (const QPointF& p : right) leaf << p;
    // Walks back from the stem to index 1, so the top point on the axis appears once and the
    // outline closes on it; the stem point (53, 94) comes back as (47, 94), leaving a stem 6 units
    // wide.
    for (int i = static_cast<int>(std::size(right)) - 1; i >= 1; --i)
        leaf << QPointF(100 - right[i].x(), right[i].y());
    return leaf;
}

QImage Canvas(const QColor& background) {
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

} // namespace

QImage MapleLeafPicture() {
    QImage image = Canvas(QColor(128, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 8, Size - 16, Size - 16));
    // Translate then scale: the leaf's 100 x 100 box lands at (20, 18) to (180, 178), inside the
    // white frame that runs from 8 to 192; pen widths set after this are scaled by 1.6 too.
    p.translate(20, 18);
    p.scale(1.6, 1.6);
    p.setPen(QPen(QColor(120, 90, 10), 1.2));
    p.setBrush(QColor(232, 184, 40));
    p.drawPolygon(MapleLeaf());
    p.setPen(QPen(QColor(160, 120, 20), 1.0));
    // In leaf coordinates, so it runs down the leaf's axis at x = 50.
    p.drawLine(QPointF(50, 90), QPointF(50, 30)); // the midrib
    return image;
}

QImage CoinLogoPicture() {
    QImage image = Canvas(QColor(0, 0, 96));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The coin.
    p.setPen(QPen(QColor(120, 120, 120), 4));
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QRectF(14, 14, Size - 28, Size - 28));
    // A football across it, with its laces.
    p.setPen(QPen(QColor(60, 30, 10), 3));
    p.setBrush(QColor(140, 70, 20));
    p.drawEllipse(QRectF(40, 70, 120, 60));
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(75, 100), QPointF(125, 100));
    // Laces at x = 82, 91, 100, 109 and 118: five short strokes across the seam line from 75 to
    // 125.
    for (int x = 82; x <= 118; x += 9) p.drawLine(QPointF(x, 93), QPointF(x, 107));
    p.setPen(QPen(QColor(0, 0, 96)));
    p.setFont(platform::DesignFont("Arial", 18, true));
    p.drawText(QRectF(0, 30, Size, 36), Qt::AlignCenter, "KIV");
    p.drawText(QRectF(0, 134, Size, 36), Qt::AlignCenter, "VUD");
    return image;
}

QImage TeamLogoPicture(const std::string& city, int color1, int color2) {
    QColor fill = platform::PaletteColor(color1);
    QColor mark = platform::PaletteColor(color2);
    // Equal colours would hide the border and the initial against the shield, so the mark becomes
    // black on a light fill (lightness above 127) and white on a dark one.
    if (fill == mark) mark = fill.lightness() > 127 ? Qt::black : Qt::white;
    QImage image = Canvas(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(20, 16);
    shield.lineTo(180, 16);
    shield.lineTo(180, 96);
    shield.cubicTo(180, 150, 130, 172, 100, 188);
    shield.cubicTo(70, 172, 20, 150, 20, 96);
    shield.closeSubpath();
    p.setPen(QPen(mark, 10));
    p.setBrush(fill);
    p.drawPath(shield);
    p.setPen(mark);
    p.setFont(platform::DesignFont("Arial", 72, true));
    // An empty city gives "?" rather than an empty text.
    const std::string initial = city.empty() ? "?" : city.substr(0, 1);
    p.drawText(QRectF(20, 20, 160, 150), Qt::AlignCenter, QString::fromStdString(initial));
    return image;
}

bool WritePictures(const std::string& folder, const League& league,
                   std::vector<std::string>* written, std::string* error) {
    // Joins folder and name and saves at JpegQuality; the error text is set only when a pointer
    // was given, and a name is added to written only after its save succeeds.
    auto save = [&](const QImage& image, const std::string& name) {
        const std::string path = (std::filesystem::path(folder) / name).string();
        if (!image.save(QString::fromStdString(path), "JPEG", JpegQuality)) {
            if (error) *error = "cannot write " + path;
            return false;
        }
        if (written) written->push_back(name);
        return true;
    };
    if (!save(MapleLeafPicture(), "goldmapleleaf.jpg")) return false;
    if (!save(CoinLogoPicture(), "kivlogo.jpg")) return false;
    // Team rows start at 1; the loop ends at whichever is smaller, NumTeams or MaxGameTeams, and
    // skips rows with no LogoFile.
    for (int t = 1; t <= league.NumTeams && t <= MaxGameTeams; ++t) {
        const LeagueTeam& row = league.Teams[t];
        if (row.LogoFile.empty()) continue;
        // The colour fields go through LeadingNumber and NearestEven to become whole palette
        // indices before the lookup.
        const QImage logo = TeamLogoPicture(row.City, NearestEven(LeadingNumber(row.Color1)),
                                            NearestEven(LeadingNumber(row.Color2)));
        if (!save(logo, row.LogoFile)) return false;
    }
    return true;
}
