/*
 * Loads a picture file into a QLabel image box, resolving its name first and emptying the box on
 * any failure.
 */
#include "platform/pictures.h"

#include "platform/file_names.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace platform {

bool LoadPicture(QLabel* box, const std::string& file, const std::string& folder) {
    if (!box) return false;
    // Set even when loading fails, so a picture set later also stretches.
    box->setScaledContents(true);
    if (file.empty()) {
        ClearPicture(box);
        return false;
    }
    QImageReader reader(QString::fromStdString(ResolveFileName(file, folder)));
    // The format is judged from the file's bytes, not its extension.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        ClearPicture(box);
        return false;
    }
    box->setPixmap(QPixmap::fromImage(image));
    return true;
}

void ClearPicture(QLabel* box) {
    if (box) box->setPixmap(QPixmap());
}

} // namespace platform
